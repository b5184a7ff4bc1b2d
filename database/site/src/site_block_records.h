#pragma once
// The full point and line passes' walk of the plot window a block at a time:
// each record the walk takes decoded once, where it lies in its cache page,
// and kept while its block is walked, so that the lines' far ends, which
// mostly lie in the same block, are read without going back to the database.
// It visits the points the window walk (dbfStartCoord, dbfNextCoord) visits,
// in its order and as it gives them.

#include <cstddef>
#include <utility>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_blocks.h"
#include "database/points/survey_coord.h"
#include "site_point_walk.h"

class tSiteBlockRecords {
public:
    // The records of the block at (row, column) that the walk of bounds
    // takes; false when an error ended the read.
    bool Read(int row, int column, const tPointWalkBounds& bounds);
    std::size_t Size() const { return m_refs.size(); }
    unsigned Ref(std::size_t i) const { return m_refs[i]; }
    // Record i as the walk gives it (a comma in its name made "_"): the
    // kept record, or copy made from it. Grab looks beside it first.
    const SURVCOORD& Walked(std::size_t i, SURVCOORD& copy) const;
    // As dbfGrabCoord, from the block when the walk took ref from it. Most
    // of a point's line slots are empty, and 0 names no point.
    bool Grab(SURVCOORD& rec, unsigned ref) const { return ref != 0 && GrabNamed(rec, ref); }

private:
    bool GrabNamed(SURVCOORD& rec, unsigned ref) const;

    std::vector<unsigned> m_refs;
    std::vector<SURVCOORD> m_records;
    // The references in order, each with its record's place.
    std::vector<std::pair<unsigned, std::size_t>> m_sorted;
    // The record walked last: a survey's lines mostly join the points
    // stored before and after a point.
    mutable std::size_t m_walked = 0;
};

// visit(ref, point, records) for each point of the plot window, with the
// status text, progress and Escape polls of the point walk (cancel set to 1
// on Escape); records is the block the point lies in.
template <class Visit>
void SiteWalkPlotBlocks(int& cancel, const char* status, Visit visit) {
    RRect window;
    dbfGetPlotWindow(window);
    const tPointBlocks blocks = dbfBlocksOf(window);
    const tPointWalkBounds bounds(window);
    tSiteBlockRecords records;
    SiteWalkShowing(
        cancel, status,
        [&](auto step) {
            SURVCOORD copy{};
            for (int row = blocks.minRow; row <= blocks.maxRow; ++row)
                for (int column = blocks.minColumn; column <= blocks.maxColumn; ++column) {
                    // A walk an error ends goes no further.
                    if (!records.Read(row, column, bounds))
                        return;
                    for (std::size_t i = 0; i < records.Size(); ++i) {
                        if (!step(records.Ref(i), records.Walked(i, copy)))
                            return;
                    }
                }
        },
        [&](unsigned ref, const SURVCOORD& point) { visit(ref, point, records); });
}
