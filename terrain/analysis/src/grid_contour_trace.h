#pragma once
// Contour lines traced through one sheet of the project grid, level by
// level. Each grid cell is split by its diagonal from (J, I) to (J + 1, I + 1);
// a line is followed from triangle to triangle across the row edges (J, I)-
// (J, I + 1), the column edges (J, I)-(J + 1, I) and the diagonals. Row and
// column edges carry a flag (crossed at this level, or touching a node without
// height), which ends a line that reaches it. Nodes and flags are numbered
// from 1, as the grid numbers them.

#include <cmath>
#include <cstdio>

#include "database/points/grid_contour_files.h"
#include "platform/win/array.h"

inline constexpr int kGridEdgeSpan = kGridSide + 2;
// The most points of a run of a line's segments drawn in one call.
inline constexpr int kGridDrawnRun = 64;

using GridEdgeFlags = unsigned char[kGridEdgeSpan][kGridEdgeSpan];

// One contouring run: the grid, the sheet in hand with its flags, the line in
// hand and the open grid contour file.
struct GridContourTrace {
    const GRIDHEADER* grid = nullptr;
    long h[kGridEdgeSpan][kGridEdgeSpan] = {};         // node values h[J][I], 0 without height
    double metres[kGridEdgeSpan][kGridEdgeSpan] = {};  // |h| / 1000, as every edge test takes it
    // The span of the heights along each row J and each column I (nodes
    // with a height only), which a level must meet for a line to start there.
    double rowLow[kGridEdgeSpan] = {}, rowHigh[kGridEdgeSpan] = {};
    double columnLow[kGridEdgeSpan] = {}, columnHigh[kGridEdgeSpan] = {};
    RRect rect;
    GridEdgeFlags baseRow = {}, baseColumn = {};
    GridEdgeFlags row = {}, column = {};
    CONTHEADER contours{};
    CONTLINE line{};
    CArray<PNT_2D_record> points;
    bool lineOpen = false;
    int newLine = 0;
    double lastY = 0, lastX = 0;  // the last added point; (0, 0) for none
    int pen = 0;
    // The segments of the line in hand not yet drawn, as (x y) pairs of the
    // window: a line goes to the window in runs, which cost it far less than
    // a call for each segment.
    double drawn[2 * kGridDrawnRun] = {};
    short drawnPoints = 0;
    // Where the runs go, in the line's pen; none leaves them undrawn.
    void (*drawRun)(short points, const double* pairs, int pen) = nullptr;
    std::FILE* file = nullptr;
    bool writeFailed = false;
    const int* escape = nullptr;  // the family's latch, set by the run's polls
};

// Loads sheet values (heights[J - 1][I - 1]) into the trace, blocks the edges
// beside nodes without height, and nudges whole-metre nodes off the levels.
// min and max are the least and greatest |value| before the nudge (left at
// 2147483647 and -2147483647 when no node has a height). false on Escape,
// polled once per J through poll.
bool terrainGridContourLoadSheet(GridContourTrace& trace, const long heights[kGridSide][kGridSide],
                                 double interval, long& min, long& max, bool (*poll)());

// Whether a line may start on the row edges of row J = row (along I), or on
// the column edges of column I = column (along J), at level.
bool terrainGridContourRowMeets(const GridContourTrace& trace, int row, double level);
bool terrainGridContourColumnMeets(const GridContourTrace& trace, int column, double level);

// The lines started along row J = row on the row edges (row, I - d)-(row, I)
// for I from `from` to `to` (either way), and along column I = column on the
// column edges (J + d, column)-(J, column) for J from `from` to `to`, each
// followed before the next start.
void terrainGridContourSeedRow(GridContourTrace& trace, double level, int row, int from, int to, int d);
void terrainGridContourSeedColumn(GridContourTrace& trace, double level, int column, int from, int to, int d);

// Adds (y, x) to the line in hand, starting a fresh line when the new-line flag
// is set; a point nearer than half the spacing to the last one is dropped.
// hA and hB are the crossed edge's node values.
void terrainGridContourAddPoint(GridContourTrace& trace, long hA, long hB, double y, double x, double level,
                                int uphill);

// Writes the line in hand, if any, to the grid contour file.
void terrainGridContourStoreLine(GridContourTrace& trace);
