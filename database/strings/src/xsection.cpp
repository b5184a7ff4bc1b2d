#include "database/strings/xsection.h"

#include <algorithm>

#include "core/messages.h"
#include "vertex_tolerance.h"

namespace {

int refuseFullSection() {
    ErrorMessage("Section is at maximum capacity\nUnable to add new points");
    return 0;
}

// Inserts a point as point number position (from 1), moving the points from
// there up by one; refused when the section would reach its capacity.
int insertPoint(XSECTION& section, int position, const SECTMEM& point) {
    if (section.count + 1 >= kSectionCapacity) {
        return refuseFullSection();
    }
    SECTMEM* at = section.points + position - 1;
    std::copy_backward(at, section.points + section.count, section.points + section.count + 1);
    *at = point;
    ++section.count;
    return 1;
}

// Number (from 1) of the point the offset goes in front of; 0 when it goes at
// the end.
int placeOf(const XSECTION& section, double offset) {
    const SECTMEM* points = section.points;
    if (section.count > 0 && offset < points[0].offset - vertexTol(points[0].offset)) {
        return 1;
    }
    for (int i = 1; i < section.count; ++i) {
        const double low = points[i - 1].offset;
        const double high = points[i].offset;
        if (low - vertexTol(low) <= offset && offset < high - vertexTol(high)) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace

int dbfAddOffsetElevation(double offset, double elevation, double identifier, char code, XSECTION* section) {
    section->capacity = kSectionCapacity;
    if (section->count >= kSectionCapacity) {
        return refuseFullSection();
    }
    const SECTMEM point{offset, elevation, identifier, static_cast<signed char>(code)};
    const int place = placeOf(*section, offset);
    if (place > 0) {
        return insertPoint(*section, place, point);
    }
    section->points[section->count++] = point;
    return 1;
}
