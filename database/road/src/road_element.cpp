// Long-section rows: the elevations are sized by the table's line count and
// the row remembers it, as tables of different counts meet in one plot.

#include <algorithm>
#include <cstring>
#include <new>

#include "database/road/road_element.h"

RoadEle::RoadEle(int count) {
    if (count <= 0)
        return;
    elevations.reset(new (std::nothrow) double[count]());
    if (elevations)
        m_count = count;
}

RoadEle::RoadEle(const RoadEle& other, int count) : RoadEle(count) {
    chainage = other.chainage;
    kind = other.kind;
    std::memcpy(label, other.label, sizeof label);
    datum = other.datum;
    endFlag = other.endFlag;
    const int shared = std::min(m_count, other.m_count);
    if (shared > 0)
        std::copy_n(other.elevations.get(), shared, elevations.get());
}
