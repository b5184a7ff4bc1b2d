#include <algorithm>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"
#include "database/strings/xsection.h"

namespace {

// Whether the section runs into the window at all: one lying across it
// without a point inside still has its levels there.
bool reaches(const XSECTION& section, double left, double right) {
    const double first = section.points[0].offset;
    const double last = section.points[section.count - 1].offset;
    return left <= right && first <= right + coreTolerance(right) && last >= left - coreTolerance(left);
}

bool hasPointAt(const XSECTION& section, double offset) {
    return std::any_of(section.points, section.points + section.count,
                       [&](const SECTMEM& p) { return coreNear(p.offset, offset); });
}

// Cuts the section at the offset, keeping the side opposite to side, with an
// end point at the offset levelled from its segment. The end point goes into
// the room the cut made (a cut that takes no point leaves one at the offset),
// so a full section still gets it, and not twice.
void cutAt(XSECTION& section, double offset, int side) {
    const int segment = dbfSectTrav(offset, &section);
    const SECTMEM end{offset, dbfInterpElevation(offset, segment, &section), 0, 0};
    dbfRemoveOffsetElevation(offset, &section, side);
    if (segment == 0 || hasPointAt(section, offset))
        return;
    SECTMEM* points = section.points;
    if (side < 0)
        std::copy_backward(points, points + section.count, points + section.count + 1);
    points[side < 0 ? 0 : section.count] = end;
    ++section.count;
}

}  // namespace

void dbfDeleteOffsetElevation(int first, int last, XSECTION* section, int mode) {
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(section->count));
    if (last < first) {
        return;
    }
    if (mode <= 0) {
        std::copy(section->points + last, section->points + section->count, section->points + first - 1);
    }
    section->count = static_cast<std::int16_t>(section->count - (last - first + 1));
}

void dbfRemoveOffsetElevation(double offset, XSECTION* section, int side) {
    const SECTMEM* begin = section->points;
    const SECTMEM* end = section->points + section->count;
    if (side < 0) {
        const SECTMEM* kept = std::find_if(
            begin, end, [&](const SECTMEM& p) { return p.offset >= offset - coreTolerance(offset); });
        if (kept != end) {
            dbfDeleteOffsetElevation(1, static_cast<int>(kept - begin), section, 0);
        }
    } else if (side > 0) {
        const SECTMEM* cut =
            std::find_if(begin, end, [&](const SECTMEM& p) { return p.offset > offset + coreTolerance(offset); });
        dbfDeleteOffsetElevation(static_cast<int>(cut - begin) + 1, section->count, section, 1);
    }
}

void dbfChopSect(double left, double right, XSECTION* section) {
    section->capacity = kSectionCapacity;
    if (section->count == 0) {
        return;
    }
    if (!reaches(*section, left, right)) {
        section->count = 0;
        return;
    }
    const double last = section->points[section->count - 1].offset;
    if (right < last - coreTolerance(last)) {
        cutAt(*section, right, 1);
    }
    const double first = section->points[0].offset;
    if (left > first + coreTolerance(first)) {
        cutAt(*section, left, -1);
    }
}

void dbfSortSect(XSECTION* section) {
    // Insertion sort: the tolerant comparison is no strict ordering, and a
    // point moves only past points it clearly lies left of.
    SECTMEM* points = section->points;
    for (int i = 1; i < section->count; ++i) {
        const SECTMEM moving = points[i];
        int j = i;
        for (; j > 0 && points[j - 1].offset > moving.offset + coreTolerance(moving.offset); --j) {
            points[j] = points[j - 1];
        }
        points[j] = moving;
    }
}
