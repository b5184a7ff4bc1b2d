#pragma once
// One grid row (a line of constant y) at a time: the crossings of the
// triangulation's lines with it, joined into runs, and the node heights
// interpolated along the runs. Heights are above the grid's datum.

#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry_records.h"
#include "grid_volume_escape.h"
#include "grid_volumes.h"

// Both ends of the crossed line carry this surface flag: two such crossings
// side by side bound a gap the runs do not bridge.
inline constexpr int kGridBoundaryCrossing = 3;
// The first and the last entry of a run.
inline constexpr int kGridRunEnd = 1;
// A row keeps at most this many crossings.
inline constexpr int kGridMaxCrossings = 4998;

struct GridRowEntry {
    double x = 0;
    double height = 0;
    int code = 0;
};
using GridRowList = std::vector<GridRowEntry>;

// A node's height, in millimetres truncated toward zero.
using GridBlock = std::vector<std::int32_t>;  // group g, value h at g * kGridSide + h
inline GridBlock terrainGridEmptyBlock() {
    return GridBlock(kGridSide * kGridSide, 0);
}
std::int32_t terrainGridMillimetres(double metres);

// The tolerant comparisons of the grid: a <= b within |b| * 1e-12 + 1e-12.
bool terrainGridAtMost(double a, double b);
bool terrainGridBelow(double a, double b);

// What a row is cut against: the lines that the points of surface within
// 1.5 hole distances of the row own and that reach grown (the sheet widened
// by hole) along the row, wherever their owners lie along it.
struct GridRowCut {
    unsigned short surface = 1;
    double hole = 0;
    RRect grown;
    double datum = 0;
};

// The lines the surface's points near one sheet's rows own, for its rows.
class GridSheetLines {
public:
    // Reads them for the rows of sheet; false on Escape.
    bool Gather(const GridRowCut& cut, const RRect& sheet, GridEscape& escape);
    // The rows to cut: from the lowest to the highest y of the surface's
    // points inside the grown sheet and of its lines' parts there; false
    // when there are none or all lie at one y, as no line then crosses a row.
    bool RowRange(const RRect& sheet, double& low, double& high) const;
    // The crossings of the row at y with the lines of the points within 1.5
    // hole distances of it, unsorted. Rows are cut in rising y after each
    // Gather.
    void CutRow(double y, GridRowList& crossings);

private:
    struct Line {
        double px, py, pz, qx, qy, qz;
        double low, high;  // the ends' y
        bool boundary;
    };
    GridRowCut m_cut;
    std::vector<Line> m_lines;  // by their lower end
    std::size_t m_entered = 0;  // lines whose lower end a row has reached
    std::vector<std::size_t> m_spanning;
    double m_lowY = 0;
    double m_highY = 0;
};

// Sorts by x, drops a crossing at the x of one found before it, and keeps
// the first kGridMaxCrossings found; true when some had to be dropped for it.
bool terrainGridSortRow(GridRowList& crossings);

// The runs of the sorted crossings: neighbours at most hole apart join.
// Ground runs reach half an interval beyond their ends, design runs do not.
void terrainGridBuildRuns(const GridRowList& crossings, double hole, double interval, bool groundPass,
                          GridRowList& runs);

// Node heights of node row k (0 at the sheet's minimum y) from the runs into
// block, each node given a height drawn as a point with pen in the CAD window
// (when there is one). Nodes outside the grid's x extent, before, after or
// between runs stay as they were.
void terrainGridRowHeights(int k, const RRect& sheet, const GRIDHEADER& header, const GridRowList& runs,
                           GridBlock& block, int pen);
// The same heights, each node given one told to given at its (y, x).
using GridNodeGiven = std::function<void(double y, double x)>;
void terrainGridRowNodes(int k, const RRect& sheet, const GRIDHEADER& header, const GridRowList& runs,
                         GridBlock& block, const GridNodeGiven& given);
