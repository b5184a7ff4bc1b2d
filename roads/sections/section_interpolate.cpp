/*
 * Turns a list entry into an offset, reads the level there from one section and adds the point to
 * another, or relevels a section in place. Point and segment numbers count from 1, with 0 for no
 * point, and values are compared within a tolerance taken from the second one.
 */
#include "sections/section_interpolate.h"

#include <cmath>
#include <utility>

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"
#include "sections/section_level.h"

namespace {

bool above(double a, double v) {
    return a > v + coreTolerance(v);
}
bool same(double a, double v) {
    return std::fabs(a - v) <= coreTolerance(v);
}

// The offset of the point the code selects; false when none.
bool codeOffset(int code, const XSECTION& section, double& offset) {
    const int point = dbfRelativePtno(code, section);
    if (point == 0)
        return false;
    offset = section.points[point - 1].offset;
    return true;
}

}  // namespace

bool InterpEntryEmpty(double value) {
    return same(value, kInterpEmpty);
}

int InterpEntriesUsed(const InterpEntries& entries) {
    int used = 0;
    while (used < kInterpEntries && !InterpEntryEmpty(entries[used]))
        ++used;
    return used;
}

void SortInterpEntries(InterpEntries& entries) {
    for (int pass = 0; pass < kInterpEntries; ++pass) {
        bool swapped = false;
        for (int i = 0; i + 1 < kInterpEntries; ++i) {
            // Compared as a number, -9999 would sort to the front and InterpEntriesUsed would then
            // count 0. Entries on either side of an empty one are sorted apart: 5, 3, empty, 1
            // becomes 3, 5, empty, 1.
            if (InterpEntryEmpty(entries[i]) || InterpEntryEmpty(entries[i + 1]))
                continue;
            if (above(entries[i], entries[i + 1])) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        }
        if (!swapped)
            return;
    }
}

bool InterpEntryOffset(double entry, bool byCodes, const XSECTION& process, double& offset) {
    if (!byCodes) {
        offset = entry;
        return true;
    }
    // With code 101 at 7.0 and code 100 at 6.5, entry 102 gives 6.75; entry -102 reads codes -101
    // and -100.
    if (same(entry, 102) || same(entry, -102)) {
        const int side = entry > 0 ? 1 : -1;
        double outer = 0, inner = 0;
        if (!codeOffset(side * 101, process, outer) || !codeOffset(side * 100, process, inner))
            return false;
        offset = (outer + inner) / 2;
        return true;
    }
    // The fraction is dropped towards zero, so 100.7 selects code 100 and -100.7 code -100.
    return codeOffset(static_cast<int>(std::trunc(entry)), process, offset);
}

bool InterpLevelAt(double offset, const XSECTION& section, double& level) {
    const int segment = dbfSectTrav(offset, &section);
    if (segment <= 0)
        return false;
    level = dbfInterpElevation(offset, segment, &section);
    return true;
}

InterpAdd AddInterpolatedPoint(double offset, const XSECTION& levels, XSECTION& result) {
    double level = 0;
    if (!InterpLevelAt(offset, levels, level))
        return InterpAdd::Outside;
    return dbfAddOffsetElevation(offset, level, 0, 0, &result) != 0 ? InterpAdd::Added : InterpAdd::Full;
}

void RelevelSection(XSECTION& section, const XSECTION& process) {
    if (process.count < 2)
        return;
    for (int i = 0; i < section.count; ++i) {
        SECTMEM& p = section.points[i];
        // Before the first point or after the last no segment lies.
        const int k = SectionPointAtOrAfter(process, p.offset);
        // The index from 0 of a segment's end point is also the segment's number. With process
        // points at 0, 5 and 10, offset 7 gives 2, the segment from 5 to 10; offset 12 gives 3,
        // the count, and is skipped.
        if (k == 0 || k == process.count)
            continue;
        p.elevation = dbfInterpElevation(p.offset, k, &process);
    }
}
