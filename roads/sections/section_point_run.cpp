/*
 * Works out which consecutive points of a section lie between two limits, then builds a second
 * section without them or with them carried in. FindPointRun gives the 0-based bounds that
 * RemovePointRun and TransferPointRun both rely on, and each of these writes its result only once
 * the bounds are known to fit. Points go in one at a time through RunFiller, which stops at the
 * first refusal.
 */
#include "sections/section_point_run.h"

#include "core/geometry_numeric.h"
#include "database/strings/section_points.h"

namespace {

// Being within the tolerance counts as being on the limit, so a point at a limit belongs to the
// run.
bool below(double a, double v) {
    return a < v - coreTolerance(v);
}
bool above(double a, double v) {
    return a > v + coreTolerance(v);
}

// Adds points to a section until it is full; the capacity message comes
// once, as every later point would be refused the same way.
class RunFiller {
public:
    explicit RunFiller(XSECTION& section) : m_section(section) {}
    void Add(const SECTMEM& p) {
        if (m_full)
            return;
        m_full = dbfAddOffsetElevation(p.offset, p.elevation, p.identifier, p.code, &m_section) == 0;
    }

private:
    XSECTION& m_section;
    bool m_full = false;
};

}  // namespace

bool FindPointRun(const PointRunLimits& limits, const XSECTION& section, int& first, int& last) {
    if (limits.byCodes) {
        // The library counts points from 1, so a result of 0 becomes -1 here and fails the test
        // below.
        first = dbfRelativePtno(limits.leftCode, section) - 1;
        last = dbfRelativePtno(limits.rightCode, section) - 1;
        return first >= 0 && last >= first;
    }
    const double left = limits.leftOffset, right = limits.rightOffset;
    if (section.count == 0 || !above(right, left) || above(section.points[0].offset, right) ||
        below(section.points[section.count - 1].offset, left))
        return false;
    first = 0;
    while (first < section.count && below(section.points[first].offset, left))
        ++first;
    last = section.count - 1;
    while (last >= 0 && above(section.points[last].offset, right))
        --last;
    // With points at 0 and 10 and limits 3 and 6, first ends at 1 and last at 0: the limits fit
    // but the run is empty, so callers must allow for first > last.
    return true;
}

bool RemovePointRun(const XSECTION& process, const PointRunLimits& limits, XSECTION& result) {
    int first = 0, last = -1;
    if (!FindPointRun(limits, process, first, last))
        return false;
    result = process;
    if (first <= last)
        dbfDeleteOffsetElevation(first + 1, last + 1, &result, 0);
    return true;
}

bool TransferPointRun(const XSECTION& process, const XSECTION& store, const PointRunLimits& limits,
                      RunTransfer action, XSECTION& result) {
    int first = 0, last = -1;
    if (!FindPointRun(limits, process, first, last))
        return false;
    result = store;
    result.capacity = kSectionCapacity;
    if (action != RunTransfer::AddPoints)
        result.count = 0;
    RunFiller filler(result);
    // The run goes in before the store's points, so when space runs out it is the store's points
    // that are left out.
    for (int i = first; i <= last; ++i)
        filler.Add(process.points[i]);
    if (action == RunTransfer::Merge) {
        if (result.count == 0) {
            result = store;
            return true;
        }
        // The span is that of the points carried, not of the limits, and is read before the
        // store's points widen it. With limits -5 and 5 and carried points at -3 and 4, a store
        // point at 4.5 stays.
        const double from = result.points[0].offset, to = result.points[result.count - 1].offset;
        for (int i = 0; i < store.count; ++i)
            if (below(store.points[i].offset, from) || above(store.points[i].offset, to))
                filler.Add(store.points[i]);
    }
    return true;
}
