#include "database/strings/xsection.h"

#include <algorithm>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "section_grades.h"

namespace {

int refuseFullSection() {
    ErrorMessage("Section is at maximum capacity\nUnable to add new points");
    return 0;
}

// The offset a point is placed by: its own less the tolerance, so that an
// offset within the tolerance of it goes after it.
double lowered(double offset) {
    return offset - coreTolerance(offset);
}

// Number (from 1) of the point the offset goes in front of; 0 when it goes at
// the end.
int placeOf(const XSECTION& section, double offset) {
    const SECTMEM* points = section.points;
    if (section.count == 0) {
        return 0;
    }
    double low = lowered(points[0].offset);
    if (offset < low) {
        return 1;
    }
    for (int i = 1; i < section.count; ++i) {
        const double high = lowered(points[i].offset);
        if (low <= offset && offset < high) {
            return i + 1;
        }
        low = high;
    }
    return 0;
}

// placeOf's answer where the lowered offsets rise from point to point: the
// first point lowered past the offset, found by halving (most points come
// last, which is looked at first).
int orderedPlaceOf(const XSECTION& section, double offset) {
    const int count = section.count;
    if (count == 0 || !(offset < lowered(section.points[count - 1].offset))) {
        return 0;
    }
    const SECTMEM* past = std::upper_bound(section.points, section.points + count - 1, offset,
                                           [](double o, const SECTMEM& p) { return o < lowered(p.offset); });
    return static_cast<int>(past - section.points) + 1;
}

// The point put in at place (placeOf's number), or refused when the section
// is full.
int addAt(XSECTION& section, const SECTMEM& point, int place) {
    section.capacity = kSectionCapacity;
    if (section.count >= kSectionCapacity) {
        return refuseFullSection();
    }
    SECTMEM copy = point;
    if (place > 0) {
        return dbfInsertOffsetElevation(place, 1, &copy, &section, 0);
    }
    section.points[section.count++] = point;
    return 1;
}

// Fills the n slots in front of point position + n leftwards, each from the
// point right of it.
void buildLeftwards(XSECTION& section, int position, int n, SECTMEM* given, double markerPercent) {
    for (int k = 1; k <= n; ++k) {
        const int slot = position + n - k;
        SECTMEM& p = given[k - 1];
        p.elevation = levelDifference(p, section, slot + 1, slot + 2, markerPercent);
        const SECTMEM& right = section.points[slot];
        section.points[slot - 1] = {right.offset - p.offset, right.elevation + p.elevation, p.identifier,
                                    p.code};
    }
}

// Fills the n slots behind point position rightwards, each from the point
// left of it.
void buildRightwards(XSECTION& section, int position, int n, SECTMEM* given, double markerPercent) {
    for (int k = 1; k <= n; ++k) {
        const int slot = position + k;
        SECTMEM& p = given[k - 1];
        p.elevation = levelDifference(p, section, slot - 1, slot - 2, markerPercent);
        const SECTMEM& left = section.points[slot - 2];
        section.points[slot - 1] = {left.offset + p.offset, left.elevation + p.elevation, p.identifier,
                                    p.code};
    }
}

}  // namespace

int dbfInsertOffsetElevation(int position, int n, SECTMEM* points, XSECTION* section, int mode) {
    section->capacity = kSectionCapacity;
    const int count = section->count;
    if (mode != 0 && count < 2) {
        return 0;
    }
    // A relative point needs its neighbour, point position, to exist.
    const int lastPosition = mode == 0 ? count + 1 : count;
    if (n < 0 || position < 1 || position > lastPosition) {
        return 0;
    }
    if (count + n >= kSectionCapacity) {
        return refuseFullSection();
    }
    const double markerPercent = mode == 0 ? 0 : markerGrade(*section, mode);
    // Building rightwards keeps point position where it is.
    const int firstMoved = mode > 0 ? position + 1 : position;
    SECTMEM* from = section->points + firstMoved - 1;
    std::copy_backward(from, section->points + count, section->points + count + n);
    section->count = static_cast<std::int16_t>(count + n);
    if (mode == 0) {
        std::copy(points, points + n, section->points + position - 1);
    } else if (mode < 0) {
        buildLeftwards(*section, position, n, points, markerPercent);
    } else {
        buildRightwards(*section, position, n, points, markerPercent);
    }
    return 1;
}

int dbfAddOffsetElevation(double offset, double elevation, double identifier, char code, XSECTION* section) {
    const SECTMEM point{offset, elevation, identifier, static_cast<signed char>(code)};
    return addAt(*section, point, placeOf(*section, offset));
}

tSectionFiller::tSectionFiller(XSECTION& section) : m_section(section) {
    for (int i = 1; i < section.count && m_ordered; ++i) {
        m_ordered = lowered(section.points[i - 1].offset) <= lowered(section.points[i].offset);
    }
}

int tSectionFiller::Add(double offset, double elevation, double identifier, char code) {
    const SECTMEM point{offset, elevation, identifier, static_cast<signed char>(code)};
    const int place = m_ordered ? orderedPlaceOf(m_section, offset) : placeOf(m_section, offset);
    if (addAt(m_section, point, place) == 0) {
        return 0;
    }
    // Once two lowered offsets fall out of order the halving could miss the
    // first place placeOf takes: it is placeOf from then on.
    const int at = place > 0 ? place - 1 : m_section.count - 1;
    const double mine = lowered(offset);
    const SECTMEM* points = m_section.points;
    if (at > 0 && !(lowered(points[at - 1].offset) <= mine)) {
        m_ordered = false;
    }
    if (at + 1 < m_section.count && !(mine <= lowered(points[at + 1].offset))) {
        m_ordered = false;
    }
    return 1;
}
