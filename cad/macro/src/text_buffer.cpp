/*
 * Holds a copy of one text record for the whole program, with a flag that tells whether it counts
 * as set.
 */
#include "cad/macro/text_buffer.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "cad/store/record_header.h"
#include "cad/store/record_types.h"

namespace {

std::array<std::uint8_t, kTextMaxLength> g_buffer{};
bool g_set = false;

}  // namespace

void cadSetTextBuffer(const std::uint8_t* text) {
    if (text == nullptr)
        return;
    // The clamp keeps the copy inside the buffer whatever length the record states.
    const std::int32_t length = std::clamp(cadRecordLength(text), 0, kTextMaxLength);
    g_buffer.fill(0);
    std::memcpy(g_buffer.data(), text, static_cast<std::size_t>(length));
    g_set = true;
}

const std::uint8_t* cadTextBuffer() {
    return g_buffer.data();
}

bool cadTextBufferIsSet() {
    return g_set;
}

// Only the flag drops; the bytes stay readable through cadTextBuffer until the next set.
void cadClearTextBuffer() {
    g_set = false;
}
