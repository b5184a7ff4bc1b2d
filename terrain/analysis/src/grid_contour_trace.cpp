// The grid contour tracker: starts on seed edges, the walk through the
// triangles, the crossing points and the line in hand.

#include "grid_contour_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/geometry_numeric.h"

namespace {

// A triangle of the tracker: V = (r, c), W = (r, c - d), D = (r + d, c), and
// the side it was entered by (1 V-W, 2 V-D, 3 W-D).
struct GridTriangle {
    int r = 0;
    int c = 0;
    int d = 1;
    int entered = 1;
};

// Whether level lies between two heights, tol being its tolerance.
bool LevelBetween(double level, double tol, double ha, double hb) {
    return level >= std::min(ha, hb) - tol && level <= std::max(ha, hb) + tol;
}

bool LevelOnEdge(const GridContourTrace& trace, double level, int pj, int pi, int qj, int qi) {
    return LevelBetween(level, coreTolerance(level), trace.metres[pj][pi], trace.metres[qj][qi]);
}

bool Escaped(const GridContourTrace& trace) {
    return trace.escape != nullptr && *trace.escape != 0;
}

// The row edge V-W's flag, and the column edge V-D's.
unsigned char& RowFlag(GridContourTrace& trace, const GridTriangle& t) {
    return t.d > 0 ? trace.row[t.r][t.c - 1] : trace.row[t.r][t.c];
}
unsigned char& ColumnFlag(GridContourTrace& trace, const GridTriangle& t) {
    return t.d > 0 ? trace.column[t.r][t.c] : trace.column[t.r - 1][t.c];
}

// Whether a node's value lies on a level, or so near one below that the line
// would pass through the node itself (once for each edge that meets it); the
// fraction is signed, so every negative value does. Counted in intervals, not
// in metres, so that a node on 10.5 is a level's too at 0.5. Most nodes lie
// far from every level: a product with the interval's reciprocal, a few units
// in the last place off, tells them apart, and only the others are divided
// out for the exact answer.
bool OnALevel(long value, double interval, double perStep) {
    if (value < 0)
        return true;
    const double roughSteps = static_cast<double>(value) * perStep;
    const double roughFraction = roughSteps - std::floor(roughSteps);
    if (roughSteps < 1e9 && roughFraction > 0.001 && roughFraction < 0.999)
        return false;
    const double steps = static_cast<double>(value) / 1000.0 / interval;
    const double fraction = steps - std::floor(steps);
    return fraction < 0.0001 - coreTolerance(0.0001) || 1 - fraction <= coreTolerance(steps);
}

// Where level crosses the edge from node (pj, pi) to node (qj, qi).
void Crossing(const GridContourTrace& trace, double level, int pj, int pi, int qj, int qi, double& y,
              double& x) {
    const double hp = trace.metres[pj][pi], hq = trace.metres[qj][qi];
    double rise = level - hp;
    if (std::fabs(rise) <= coreTolerance(hp))
        rise = 0;
    const double t = std::fabs(rise / (hp - hq + 1e-21));
    const double s = trace.grid->spacing;
    const double px = trace.rect.minX + (pj - 1) * s, py = trace.rect.maxY - (pi - 1) * s;
    const double qx = trace.rect.minX + (qj - 1) * s, qy = trace.rect.maxY - (qi - 1) * s;
    x = px + t * (qx - px);
    y = py + t * (qy - py);
}

// Whether hypot(dy, dx) < limit (limit > 0), as hypot decides it: the
// squared sum settles all but the nearest cases, which hypot is left to.
bool NearerThan(double dy, double dx, double limit) {
    const double squared = dy * dy + dx * dx, bound = limit * limit;
    if (squared < bound * (1 - 1e-12))
        return true;
    if (squared > bound * (1 + 1e-12))
        return false;
    return std::hypot(dy, dx) < limit;
}

// The run of segments held, drawn in the line's pen.
void DrawHeld(GridContourTrace& trace) {
    if (trace.drawnPoints >= 2 && trace.drawRun != nullptr)
        trace.drawRun(trace.drawnPoints, trace.drawn, trace.pen);
    trace.drawnPoints = 0;
}

// The segment from the last point to (y, x), held with the segments before
// it where it goes on from them; a full run, or one it does not go on from,
// is drawn first.
void HoldSegment(GridContourTrace& trace, double y, double x) {
    const int held = trace.drawnPoints;
    if (held == kGridDrawnRun ||
        (held > 0 && (trace.drawn[2 * held - 2] != trace.lastY || trace.drawn[2 * held - 1] != trace.lastX)))
        DrawHeld(trace);
    if (trace.drawnPoints == 0) {
        trace.drawn[0] = trace.lastY;
        trace.drawn[1] = trace.lastX;
        trace.drawnPoints = 1;
    }
    trace.drawn[2 * trace.drawnPoints] = y;
    trace.drawn[2 * trace.drawnPoints + 1] = x;
    ++trace.drawnPoints;
}

// terrainGridContourAddPoint. The tracker's steps are the file's own, so that
// the walk calls them directly, inlined where it pays, and not through the
// library's exported names.
void AddPoint(GridContourTrace& trace, long hA, long hB, double y, double x, double level, int uphill) {
    if (trace.newLine == 0 && (hA == 0 || hB == 0))
        return;
    const double half = trace.grid->spacing / 2;
    if (NearerThan(y - trace.lastY, x - trace.lastX, half - coreTolerance(half)))
        return;
    if (trace.newLine != 0) {
        trace.line = CONTLINE{};
        trace.points.RemoveAll();
        trace.line.kind = 2;
        trace.line.height = trace.grid->kind == 1 ? level : level + trace.grid->baseLevel;
        trace.contours.lowLevel = std::min(trace.contours.lowLevel, trace.line.height);
        trace.contours.highLevel = std::max(trace.contours.highLevel, trace.line.height);
        trace.line.orientation = static_cast<std::uint8_t>(uphill);
        trace.newLine = 0;
        trace.lineOpen = true;
    } else if (trace.lastY != 0 || trace.lastX != 0) {
        HoldSegment(trace, y, x);
    }
    ++trace.line.count;
    trace.points.Add(PNT_2D_record{x, y});
    trace.lastY = y;
    trace.lastX = x;
}

void AddCrossing(GridContourTrace& trace, double level, int pj, int pi, int qj, int qi) {
    double y = 0, x = 0;
    Crossing(trace, level, pj, pi, qj, qi, y, x);
    AddPoint(trace, trace.h[pj][pi], trace.h[qj][qi], y, x, level, trace.line.orientation);
}

enum class Crossed { No, Stop, Go };

// The level on the edge from P to Q: a node without height stops the line,
// else the crossing is added.
Crossed TryEdge(GridContourTrace& trace, double level, int pj, int pi, int qj, int qi) {
    if (!LevelOnEdge(trace, level, pj, pi, qj, qi))
        return Crossed::No;
    if (trace.h[pj][pi] == 0 || trace.h[qj][qi] == 0)
        return Crossed::Stop;
    AddCrossing(trace, level, pj, pi, qj, qi);
    return Crossed::Go;
}

// Crosses side (1, 2, 3) into the neighbouring triangle; false when the line
// leaves the sheet there.
bool Step(GridContourTrace& trace, GridTriangle& t, int side) {
    const int d = t.d;
    switch (side) {
        case 1:
            RowFlag(trace, t) = 1;
            if (t.r - d < 1 || t.r - d > kGridSide)
                return false;
            t = GridTriangle{t.r, t.c - d, -d, 1};
            return true;
        case 2:
            ColumnFlag(trace, t) = 1;
            if (t.c + d < 1 || t.c + d > kGridSide)
                return false;
            t = GridTriangle{t.r + d, t.c, -d, 2};
            return true;
        default:
            t = GridTriangle{t.r + d, t.c - d, -d, 3};
            return true;
    }
}

// Follows the line from the triangle it entered until it stops.
void Track(GridContourTrace& trace, double level, GridTriangle t) {
    while (!Escaped(trace)) {
        const int wc = t.c - t.d, dr = t.r + t.d;
        if (t.entered != 1) {
            const Crossed crossed = TryEdge(trace, level, t.r, wc, t.r, t.c);
            if (crossed == Crossed::Stop)
                return;
            if (crossed == Crossed::Go) {
                if (RowFlag(trace, t) != 0 || !Step(trace, t, 1))
                    return;
                continue;
            }
        }
        if (t.entered != 2) {
            const Crossed crossed = TryEdge(trace, level, dr, t.c, t.r, t.c);
            if (crossed == Crossed::Stop)
                return;
            if (crossed == Crossed::Go) {
                if (ColumnFlag(trace, t) != 0 || !Step(trace, t, 2))
                    return;
                continue;
            }
        }
        if (t.entered == 3 || TryEdge(trace, level, dr, t.c, t.r, wc) != Crossed::Go)
            return;
        Step(trace, t, 3);
    }
}

void OpenLine(GridContourTrace& trace) {
    terrainGridContourStoreLine(trace);
    trace.newLine = 1;
}

// Starts a line on the row edge (row, column - d)-(row, column), respectively
// the column edge (row + d, column)-(row, column), which the level meets, and
// follows it; not on an edge a line has crossed or that meets a node without
// height.
void StartRow(GridContourTrace& trace, double level, int row, int column, int d) {
    if ((d > 0 ? trace.row[row][column - 1] : trace.row[row][column]) != 0)
        return;
    const long from = trace.h[row][column - d], to = trace.h[row][column];
    OpenLine(trace);
    const double tol = coreTolerance(static_cast<double>(std::labs(to)));
    trace.line.orientation =
        static_cast<double>(std::labs(to)) + tol < static_cast<double>(std::labs(from)) ? 1 : 0;
    double y = 0, x = 0;
    Crossing(trace, level, row, column - d, row, column, y, x);
    AddPoint(trace, 0, 0, y, x, level, trace.line.orientation);
    Track(trace, level, GridTriangle{row, column, d, 1});
    DrawHeld(trace);
}

void StartColumn(GridContourTrace& trace, double level, int row, int column, int d) {
    if ((d > 0 ? trace.column[row][column] : trace.column[row - 1][column]) != 0)
        return;
    const long from = trace.h[row + d][column], to = trace.h[row][column];
    OpenLine(trace);
    const double tol = coreTolerance(static_cast<double>(std::labs(to)));
    trace.line.orientation =
        static_cast<double>(std::labs(to)) + tol < static_cast<double>(std::labs(from)) ? 0 : 1;
    double y = 0, x = 0;
    Crossing(trace, level, row + d, column, row, column, y, x);
    AddPoint(trace, 0, 0, y, x, level, trace.line.orientation);
    Track(trace, level, GridTriangle{row, column, d, 2});
    DrawHeld(trace);
}

}  // namespace

bool terrainGridContourLoadSheet(GridContourTrace& trace, const long heights[kGridSide][kGridSide],
                                 double interval, long& min, long& max, bool (*poll)()) {
    std::fill(&trace.baseRow[0][0], &trace.baseRow[0][0] + kGridEdgeSpan * kGridEdgeSpan, 0);
    std::fill(&trace.baseColumn[0][0], &trace.baseColumn[0][0] + kGridEdgeSpan * kGridEdgeSpan, 0);
    for (int j = 1; j <= kGridSide; ++j)
        for (int i = 1; i <= kGridSide; ++i)
            trace.h[j][i] = heights[j - 1][i - 1];
    min = 2147483647;
    max = -2147483647;
    std::fill(std::begin(trace.rowLow), std::end(trace.rowLow), 1e300);
    std::fill(std::begin(trace.rowHigh), std::end(trace.rowHigh), -1e300);
    std::fill(std::begin(trace.columnLow), std::end(trace.columnLow), 1e300);
    std::fill(std::begin(trace.columnHigh), std::end(trace.columnHigh), -1e300);
    const double perStep = 1 / (1000.0 * interval);
    for (int j = 1; j <= kGridSide; ++j) {
        if (poll != nullptr && poll())
            return false;
        for (int i = 1; i <= kGridSide; ++i) {
            if (i < kGridSide && (trace.h[j][i] == 0 || trace.h[j][i + 1] == 0))
                trace.baseRow[j][i] = 1;
            if (j < kGridSide && (trace.h[j][i] == 0 || trace.h[j + 1][i] == 0))
                trace.baseColumn[j][i] = 1;
            long& value = trace.h[j][i];
            trace.metres[j][i] = 0;
            if (value == 0)
                continue;
            min = std::min(min, std::labs(value));
            max = std::max(max, std::labs(value));
            if (OnALevel(value, interval, perStep))
                value += 5;
            const double m = static_cast<double>(std::labs(value)) / 1000.0;
            trace.metres[j][i] = m;
            // A node nudged to 0 has no height, and no part in the spans.
            if (value == 0)
                continue;
            trace.rowLow[j] = std::min(trace.rowLow[j], m);
            trace.rowHigh[j] = std::max(trace.rowHigh[j], m);
            trace.columnLow[i] = std::min(trace.columnLow[i], m);
            trace.columnHigh[i] = std::max(trace.columnHigh[i], m);
        }
    }
    return true;
}

bool terrainGridContourRowMeets(const GridContourTrace& trace, int row, double level) {
    const double tol = coreTolerance(level);
    return level >= trace.rowLow[row] - tol && level <= trace.rowHigh[row] + tol;
}

bool terrainGridContourColumnMeets(const GridContourTrace& trace, int column, double level) {
    const double tol = coreTolerance(level);
    return level >= trace.columnLow[column] - tol && level <= trace.columnHigh[column] + tol;
}

void terrainGridContourSeedRow(GridContourTrace& trace, double level, int row, int from, int to, int d) {
    // Most edges of a seed line hold no level: passed over in a tight loop.
    const int step = from <= to ? 1 : -1;
    const double tol = coreTolerance(level);
    const double* heights = trace.metres[row];
    for (int column = from; column != to + step; column += step)
        if (LevelBetween(level, tol, heights[column - d], heights[column]))
            StartRow(trace, level, row, column, d);
}

void terrainGridContourSeedColumn(GridContourTrace& trace, double level, int column, int from, int to,
                                  int d) {
    const int step = from <= to ? 1 : -1;
    const double tol = coreTolerance(level);
    for (int row = from; row != to + step; row += step)
        if (LevelBetween(level, tol, trace.metres[row + d][column], trace.metres[row][column]))
            StartColumn(trace, level, row, column, d);
}

void terrainGridContourAddPoint(GridContourTrace& trace, long hA, long hB, double y, double x, double level,
                                int uphill) {
    AddPoint(trace, hA, hB, y, x, level, uphill);
    DrawHeld(trace);
}

void terrainGridContourStoreLine(GridContourTrace& trace) {
    if (!trace.lineOpen)
        return;
    trace.lineOpen = false;
    if (!trace.writeFailed && dbfStoreContour(&trace.line, trace.points, trace.file) == 0)
        trace.writeFailed = true;
}
