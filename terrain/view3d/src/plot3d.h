#pragma once
// The 3D perspective plot: the working state of one plot, which lives only
// for its command, the set-up of its view and paper, the projection of
// survey points, and the models it draws into its output window as plain
// lines on one layer. Projected points are (X, Y) of the plot window: X from
// 0.75 A at the right end to -0.75 A, A the larger side of the model box.

#include <array>
#include <vector>

#include "core/geometry_numeric.h"
#include "core/geometry_records.h"
#include "database/points/grid_contour_files.h"
#include "plot3d_joiner.h"

class CCadWindow;
struct Plot3DFamily;

inline constexpr int kPlot3DColumns = 500;   // of each horizon
inline constexpr int kPlot3DMaxSheets = 20;  // across and down
inline constexpr int kPlot3DSheetSizes = 5;  // sheet sizes 0 to 4

// The settings' pens, in their stored order.
enum Plot3DPen {
    kPlot3DHorizontalPen,
    kPlot3DVerticalPen,
    kPlot3DBasePen,
    kPlot3DNorthPen,
    kPlot3DDesignPen,
    kPlot3DContoursPen
};
enum Plot3DType { kPlot3DLines, kPlot3DTopo, kPlot3DTopoBase, kPlot3DHorizontal, kPlot3DVertical };

inline bool plot3DAbove(double a, double b) {
    return a > b + coreTolerance(b);
}
inline bool plot3DBelow(double a, double b) {
    return a < b - coreTolerance(b);
}
inline bool plot3DSame(double a, double b) {
    return !plot3DAbove(a, b) && !plot3DBelow(a, b);
}

// One node of a grid sheet: its survey position, height above the datum,
// whether it is marked (drawn in the Design pen) and where it projects.
struct Plot3DNode {
    double y = 0;
    double x = 0;
    double height = 0;
    bool marked = false;
    Plot3DPoint at;
};

struct Plot3D {
    explicit Plot3D(Plot3DFamily& family) : settings(family) {}

    Plot3DFamily& settings;  // the dialog's, with the view quadrant
    CCadWindow* output = nullptr;
    short layer = 0;
    int type = kPlot3DLines;
    int sheetSize = 0;

    // From the grid header.
    RRect extents;
    double datum = 0;
    double interval = 0;

    bool firstFamily = true;   // the grid rows, Horizontal pen
    bool secondFamily = true;  // the grid columns, Vertical pen
    RRect box;                 // the extents widened by two intervals
    double size = 0;           // A
    double rotation[9] = {};
    double eye[3] = {};
    double distance = 0;
    double centreY = 0;
    double centreX = 0;
    double exaggeration = 1;
    double columnWidth = 0;  // -0.003 A: the window runs right to left
    // Column k (1 to 500) of each family's floating horizon; cell 0 unused.
    std::array<std::array<double, kPlot3DColumns + 1>, 2> horizons{};
    double paper[10] = {};  // projected to paper units
    double sheetFactor = 1;

    // The node traversal in every sheet: column a along y, row b along x.
    int startColumn = 1, endColumn = 41, columnStep = 1;
    int startRow = 1, endRow = 41, rowStep = 1;

    Plot3DJoiner joiner;
    Plot3DMarkedBuffer marked;
    // The plain segment drawer's last end and whether it was marked.
    bool hasLastEnd = false;
    Plot3DPoint lastEnd;
    bool lastMarked = false;
};

// The sheet size (0 to 4) of the next plot: kept while the program runs,
// never stored.
int& terrain3DPlotSheetSize();

// Clamps the view, takes the quadrant and families, and sets the model box,
// projection, plot window, horizons and paper transform up from the grid
// header; false when no family is left to draw.
bool terrain3DPlotSetup(Plot3D& plot, const GRIDHEADER& header);
// Survey y, survey x and a height above the datum to the plot window.
Plot3DPoint plot3DProject(const Plot3D& plot, double y, double x, double height);
// The ends of a line between two projected points on the sheet (x1 y1 x2
// y2); false when one projects to no number.
bool plot3DSheetLine(const Plot3D& plot, Plot3DPoint from, Plot3DPoint to, double ends[4]);
// A line between two projected points, in the pen, onto the plot's layer of
// its output window; a point that projects to no number is never drawn.
void plot3DAddLine(Plot3D& plot, Plot3DPoint from, Plot3DPoint to, int pen);
// Sets every column of both horizons below any height.
void plot3DResetHorizons(Plot3D& plot);

// The Lines model: the lines of the lines-from surface, the perimeter's
// curtain and the base rectangle.
void terrain3DPlotLines(Plot3D& plot);
// The grid models (types 1 to 4) from the project grid file, sheet by sheet.
void terrain3DPlotGrid(Plot3D& plot, const GRIDHEADER& header);
// The sheet numbers in the order the quadrant draws them; false when there
// are more than 20 sheets across or rows of sheets.
bool plot3DSheetOrder(char quadrant, int across, int total, std::vector<int>& order);
// Sets the node traversal of the quadrant.
void plot3DTraversal(Plot3D& plot);
// The grid rows (first family) and columns (second family) of one sheet.
void plot3DFamilyRows(Plot3D& plot, const long heights[kGridSide][kGridSide], const RRect& sheet);
void plot3DFamilyColumns(Plot3D& plot, const long heights[kGridSide][kGridSide], const RRect& sheet);

// The segment between two projected nodes: plain, or hidden-line tested
// against the family's horizon (0 rows, 1 columns).
void plot3DSegment(Plot3D& plot, const Plot3DNode& from, const Plot3DNode& to, int pen);
void plot3DSegmentHidden(Plot3D& plot, const Plot3DNode& from, const Plot3DNode& to, int pen, int horizon);
// The column of the plot window X falls in: 1 at the right end; outside the
// window below 1 or above 500.
int plot3DColumn(const Plot3D& plot, double X);

// The contours of the grid ("0.cnt") or of the lines-from surface, when the
// file is there.
void plot3DContours(Plot3D& plot);
// The north arrow and its compass letter beside the site.
void plot3DNorthArrow(Plot3D& plot);
// The letter of the quadrant's compass point, by the project's hemisphere.
char plot3DNorthLetter(char quadrant, bool northern);

// Whether Escape was pressed since the plot began, in the module's window or
// in the plot's own, which has the keys while it draws; sticky.
bool plot3DEscaped(Plot3D& plot);
