// The error figure drawn on the CAD window's view: the cross at the
// provisional position, the scale bar in the bottom-left corner, each
// observation's line clipped to the view with its arrowhead, and the legend
// as a column at the top left.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "cad/window/cad_window.h"
#include "core/geometry_records.h"
#include "core/survey_functions.h"
#include "database/points/site_display.h"
#include "survey/adjustments/error_figure.h"
#include "survey/adjustments/error_figure_graphic.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/entry/survey_state.h"
#include "survey/fieldbooks/error_figure_book.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/error_figure_row.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2.0 * kPi;
// The labels and the legend at a fixed size on the screen (a negative
// height, some 13 pixels): the figure spans decimetres, which a text of a
// size in drawing units would dwarf or shrink to a dot.
constexpr float kTextSize = -45.0F;
// The legend's lines in the view's height.
constexpr double kLegendLines = 40.0;
constexpr short kLeftBottom = 1, kRightBottom = 7, kLeftTop = 3, kCentreTop = 6;

void Line(double y1, double x1, double y2, double x2, int pen) {
    if (CCadWindow* cad = surveyState().cad)
        cad->gsDisplayLine(y1, x1, y2, x2, pen, 1, 0.0F, nullptr);
}

void Text(const char* text, double y, double x, int pen, short justification) {
    if (CCadWindow* cad = surveyState().cad)
        cad->gsDisplayText(text, y, x, pen, justification, 0, kTextSize, 0.0F, nullptr, false, false);
}

int Pen(int field) {
    return std::clamp(errorFigureBookSettings().pens[field], 0, 255);
}

// An edge of the view the line may leave through: y or x fixed at value,
// the other coordinate spanning low to high.
struct Edge {
    bool yFixed;
    double value, low, high;
};

// The line's crossing with the edge when it lies within the edge's span; a
// line along the edge does not cross it.
bool Crossing(const Edge& edge, double y1, double x1, double dy, double dx, double& y, double& x) {
    const double along = edge.yFixed ? dy : dx;
    if (std::fabs(along) <= 1e-12)
        return false;
    // t counts along the line in units of (dy, dx) and may be negative: the line is unbounded,
    // since its start can lie outside the view. With y1 0, dy 100 and an edge at y 250, t is 2.5
    // and x is x1 + 2.5 * dx.
    const double t = ((edge.yFixed ? edge.value - y1 : edge.value - x1)) / along;
    y = edge.yFixed ? edge.value : y1 + t * dy;
    x = edge.yFixed ? x1 + t * dx : edge.value;
    const double across = edge.yFixed ? x : y;
    // Without the tolerance a line through a corner could miss both edges by rounding.
    const double tolerance = 1e-12 * std::max(std::fabs(edge.low), std::fabs(edge.high)) + 1e-12;
    return across >= edge.low - tolerance && across <= edge.high + tolerance;
}

// The second edge is tried only when the line does not cross the first within its span. When
// neither is crossed the line misses the view and the end is set to 0, 0.
void End(const Edge& first, const Edge& second, double y1, double x1, double dy, double dx, double& y, double& x) {
    if (!Crossing(first, y1, x1, dy, dx, y, x) && !Crossing(second, y1, x1, dy, dx, y, x)) {
        y = 0.0;
        x = 0.0;
    }
}

}  // namespace

// Extends the line through both points to the edges of the view; forward is the end in the
// direction from point 1 to point 2.
void surveyErrorFigureClipRay(const RRect& view, double y1, double x1, double y2, double x2, double& forwardY,
                              double& forwardX, double& backwardY, double& backwardX) {
    const Edge maxY{true, view.maxY, view.minX, view.maxX}, minY{true, view.minY, view.minX, view.maxX};
    const Edge maxX{false, view.maxX, view.minY, view.maxY}, minX{false, view.minX, view.minY, view.maxY};
    const double bearing = coreSurvDirection(y1, x1, y2, x2);
    const double dy = y2 - y1, dx = x2 - x1;
    // A bearing of 2.0 gives 1.27 and so quadrant 1, where y grows and x falls: the line leaves
    // ahead through maxY or minX and behind through minY or maxX. The clamp keeps a bearing of a
    // full turn in quadrant 3.
    const int quadrant = std::clamp(static_cast<int>(bearing / (kPi / 2.0)), 0, 3);
    // Ahead: first edge, then second; behind the same.
    const std::array<std::array<const Edge*, 4>, 4> edges{{{&maxY, &maxX, &minY, &minX},
                                                           {&maxY, &minX, &minY, &maxX},
                                                           {&minY, &minX, &maxY, &maxX},
                                                           {&minY, &maxX, &maxY, &minX}}};
    const auto& e = edges[quadrant];
    End(*e[0], *e[1], y1, x1, dy, dx, forwardY, forwardX);
    End(*e[2], *e[3], y1, x1, dy, dx, backwardY, backwardX);
}

// Draws an arrowhead at the end e of the line from f, with the label beside it. Sense 1 turns the
// head round to point inward; other values put the apex on e itself. With a tick of 0.1 the base
// lies 0.1 behind e and is 0.04 wide; for sense 1 the apex lies 0.12 behind e and the base 0.02.
void surveyErrorFigureArrow(int sense, double tick, double direction, const char* label, double ey, double ex,
                            double fy, double fx, int pen) {
    // The floor keeps the division defined when both ends coincide, as they do at 0, 0 for a line
    // outside the view.
    const double length = std::max(std::hypot(ey - fy, ex - fx), 1e-8);
    const double uy = (ey - fy) / length, ux = (ex - fx) / length;
    const double ny = ux, nx = -uy;
    const double t = tick;
    double apexY = ey, apexX = ex, baseY = ey - t * uy, baseX = ex - t * ux;
    double labelY = ey - 1.2 * t * uy, labelX = ex - 1.2 * t * ux;
    if (sense == 1) {
        apexY = labelY;
        apexX = labelX;
        baseY = ey - 0.2 * t * uy;
        baseX = ex - 0.2 * t * ux;
    }
    const double leftY = baseY + 0.2 * t * ny, leftX = baseX + 0.2 * t * nx;
    const double rightY = baseY - 0.2 * t * ny, rightX = baseX - 0.2 * t * nx;
    Line(apexY, apexX, leftY, leftX, pen);
    Line(leftY, leftX, rightY, rightX, pen);
    Line(rightY, rightX, apexY, apexX, pen);
    Line(ey, ex, labelY, labelX, pen);
    const std::string name = surveyBookName(label);
    // The inner fmod keeps the sign of its argument, so a turn is added before the second: 480
    // degrees becomes 120, and -30 becomes 330. Between 135 and 315 degrees the label is justified
    // at its right end, otherwise at its left.
    const double below = std::fmod(std::fmod(direction, kTurn) + kTurn, kTurn);
    const bool leftward = below > 2.356194490192345 && below < 5.497787143782138;
    Text(name.c_str(), labelY, labelX, pen, leftward ? kRightBottom : kLeftBottom);
}

void surveyErrorFigureLegend(int index, const char* name, double distance, int pen) {
    RRect view;
    dbfGetViewRect(view);
    const double t = errorFigureState().tick;
    // Row 2 falls one pitch below the top and row 3 two; in a view 8 high the pitch is 0.2. A row
    // the drawing skips leaves its line empty.
    const double pitch = view.SizeX() / kLegendLines;
    char text[96];
    std::snprintf(text, sizeof text, "%-8s = %.1lf km", name, distance / 1000.0);
    Text(text, view.minY + t, view.maxX - pitch * (index - 1), pen, kLeftTop);
}

void surveyErrorFigureDraw(int rows) {
    const ErrorFigureTables& tables = errorFigureTables();
    const ErrorFigureState& figure = errorFigureState();
    if (tables.stations.size() < 2)
        return;
    RRect view;
    dbfGetViewRect(view);
    const ErrorFigureStation& p = tables.stations[1];
    const double t = figure.tick;
    const int defaultPen = surveyState().defaultPen;
    Line(p.y + t, p.x, p.y - t, p.x, defaultPen);
    Line(p.y, p.x + t, p.y, p.x - t, defaultPen);
    const double barY = view.minY + t, barX = view.minX + 2.0 * t;
    Line(barY, barX, barY + figure.scaleLength, barX, defaultPen);
    char length[32];
    std::snprintf(length, sizeof length, "%.1lf", std::fabs(figure.scaleLength));
    Text("0", barY, barX - 0.5 * t, defaultPen, kCentreTop);
    Text(length, barY + figure.scaleLength, barX - 0.5 * t, defaultPen, kCentreTop);
    for (int r = 2; r <= rows; ++r) {
        ErrorFigureRow row;
        surveyErrorFigureReadRow(row, r);
        const ErrorFigureObservation& o = tables.observations[r];
        const bool atStation = o.from == 1;
        const ErrorFigureStation& k = tables.stations[atStation ? o.to : o.from];
        double fy = 0, fx = 0, by = 0, bx = 0;
        int pen = Pen(2);
        // The line runs through the known station k at the oriented bearing. A ray observed at the
        // station to fix leads to k, so its head points out at the forward end; one observed at k
        // comes from there, so its head points in at the backward end. Either way the head is on
        // the side of k.
        if (row.code == '%') {
            double y2 = 0, x2 = 0;
            // The 100.0 only sets a direction, as the clipping extends the line both ways.
            coreSurvPolar(k.y, k.x, o.value, 100.0, y2, x2);
            surveyErrorFigureClipRay(view, k.y, k.x, y2, x2, fy, fx, by, bx);
            pen = Pen(atStation ? 1 : 0);
            Line(by, bx, fy, fx, pen);
            if (atStation)
                surveyErrorFigureArrow(0, t, o.value, k.name.c_str(), fy, fx, by, bx, pen);
            else
                surveyErrorFigureArrow(1, t, o.value + kPi, k.name.c_str(), by, bx, fy, fx, pen);
        } else if (row.code == '*') {
            // A distance puts the station on a circle round k, drawn here as the straight line
            // square to the join at the booked distance. With a join of 1000.00 and 1000.12
            // booked, it passes 0.12 beyond the provisional position.
            double distance = 0, bearing = 0;
            coreSurvJoin(k.y, k.x, p.y, p.x, distance, bearing);
            double qy = 0, qx = 0, y2 = 0, x2 = 0;
            coreSurvPolar(k.y, k.x, bearing, row.value, qy, qx);
            coreSurvPolar(qy, qx, bearing + kPi / 2.0, 100.0, y2, x2);
            surveyErrorFigureClipRay(view, qy, qx, y2, x2, fy, fx, by, bx);
            Line(by, bx, fy, fx, pen);
        } else {
            continue;
        }
        surveyErrorFigureLegend(r, k.name.c_str(), std::hypot(p.y - k.y, p.x - k.x), pen);
    }
}
