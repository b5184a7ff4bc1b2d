/*
 * Implements a string that owns its heap buffer and keeps a 16-bit length beside it. The buffer is
 * null after a failed construction or after being moved from, and then the length is 0.
 */
#include "cad/base/owned_string.h"

#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace {

// A new buffer holding a copy of text, or null when none can be had or its
// length does not fit the 16-bit length field.
char* CopyOf(const char* text, std::int16_t& length) {
    const std::size_t size = text != nullptr ? std::strlen(text) : 0;
    // At most 32767 characters fit; longer text is refused whole, not cut.
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()))
        return nullptr;
    char* copy = new (std::nothrow) char[size + 1];
    if (copy == nullptr)
        return nullptr;
    if (size > 0)
        std::memcpy(copy, text, size);
    copy[size] = '\0';
    length = static_cast<std::int16_t>(size);
    return copy;
}

}  // namespace

tString::tString() : tString("") {}

tString::tString(const char* text) {
    std::int16_t length = 0;
    m_text = CopyOf(text, length);
    m_length = m_text != nullptr ? length : 0;
}

// Copying from a null buffer gives an empty string with a buffer of its own.
tString::tString(const tString& other) : tString(other.m_text) {}

tString::tString(tString&& other) noexcept
    : m_text(std::exchange(other.m_text, nullptr)), m_length(std::exchange(other.m_length, 0)) {}

tString::~tString() {
    delete[] m_text;
    m_text = nullptr;
}

tString& tString::operator=(const char* text) {
    std::int16_t length = 0;
    char* copy = CopyOf(text, length);
    // The copy is made before the old buffer goes, so text may point into this very string, and a
    // failed copy keeps the old value.
    if (copy == nullptr)
        return *this;
    delete[] m_text;
    m_text = copy;
    m_length = length;
    return *this;
}

tString& tString::operator=(const tString& other) {
    return *this = other.m_text;
}

tString& tString::operator=(tString&& other) noexcept {
    // Without this test a self-move would delete the buffer it is about to take.
    if (this != &other) {
        delete[] m_text;
        m_text = std::exchange(other.m_text, nullptr);
        m_length = std::exchange(other.m_length, 0);
    }
    return *this;
}
