// The library's vertex buffer and its capacity in the project file.

#include "map/database/vertex_buffer.h"

#include <algorithm>

#include "core/defaults.h"

namespace {

constexpr const char* kSection = "MAP";
constexpr const char* kKey = "AllocateVertexSpace";

}  // namespace

// The step is held to at least 1 because Fit divides by it. A stored capacity outside 1 to
// kMostSlots gives way to the step.
void MapVertexBuffer::Allocate(int step) {
    m_step = std::clamp(step, 1, kMostSlots);
    int capacity = coreGetJobDefaultInt(kSection, kKey, m_step);
    if (capacity < 1 || capacity > kMostSlots)
        capacity = m_step;
    m_values.assign(2 * static_cast<std::size_t>(capacity), 0.0);
}

void MapVertexBuffer::Free() {
    if (m_values.empty())
        return;
    // The capacity is saved before the swap empties the vector; the swap also releases the memory,
    // which clear() would keep.
    coreSetJobDefaultInt(kSection, kKey, Capacity());
    std::vector<double>().swap(m_values);
}

bool MapVertexBuffer::Fit(int slot) {
    if (slot < 0 || slot >= kMostSlots)
        return false;
    if (slot < Capacity())
        return true;
    // Whole steps, enough to include the slot: with capacity 100, step 50 and slot 220, 120 / 50 +
    // 1 = 3 steps give 250.
    const int steps = (slot - Capacity()) / m_step + 1;
    const int capacity = static_cast<int>(std::min<long long>(Capacity() + static_cast<long long>(steps) * m_step,
                                                              kMostSlots));
    m_values.resize(2 * static_cast<std::size_t>(capacity), 0.0);
    coreSetJobDefaultInt(kSection, kKey, capacity);
    coreFlushJobDefault();
    return true;
}

MapVertexBuffer& mapVertexBuffer() {
    static MapVertexBuffer buffer;
    return buffer;
}
