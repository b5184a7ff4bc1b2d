/*
 * Turns a crossing's millimetre sizes into outlines in metres and plots them as lines and arcs in
 * the road window. DrawCrossingBarrels spreads the barrels along x, and Barrel picks the outline
 * by the shape's text, which must match exactly, case included. The size fields change meaning
 * with the shape, so a new reading of one has to be carried through spacing, outline and label
 * drop alike.
 */
#include "vertical/crossing_shapes.h"

#include <cstdio>
#include <cstring>

#include "database/roadwindow/road_window_calls.h"

namespace {

constexpr int kLineWidth = 1;

void Line(int pen, double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(pen, kLineWidth, x1, y1, x2, y2, 0);
}

// The rectangle from its bottom's left corner.
void Rectangle(int pen, double left, double bottom, double width, double height) {
    Line(pen, left, bottom, left + width, bottom);
    Line(pen, left + width, bottom, left + width, bottom + height);
    Line(pen, left + width, bottom + height, left, bottom + height);
    Line(pen, left, bottom + height, left, bottom);
}

bool Is(const CrossEle& crossing, const char* shape) {
    return std::strcmp(crossing.shape, shape) == 0;
}

// One barrel centred at x on the invert.
void Barrel(int pen, const CrossEle& e, double x, double invert) {
    const double width = CrossingMetres(e.overallWidth);
    const double height = CrossingMetres(e.overallHeight);
    const double bottomWidth = CrossingMetres(e.size2);
    if (Is(e, "Pipe")) {
        // The centre stands half the inside height above the invert but the radius is half the
        // overall width, so the wall reaches below the invert. With 900 inside, 1000 overall and
        // an invert of 10.0, the centre is at 10.45 and the lowest point at 9.95.
        const double centre = invert + CrossingMetres(e.insideHeight) / 2.0;
        const double lowest = centre - width / 2.0;
        // The same point as start and end makes the arc a full circle.
        dbfRoadPlotArc(pen, kLineWidth, x, centre, x, lowest, x, lowest, 0);
    } else if (Is(e, "Box")) {
        Rectangle(pen, x - width / 2.0, invert, width, height);
    } else if (Is(e, "Custom")) {
        // Half of what the height exceeds size2 by goes below the invert: 1200 against 1000 puts
        // the bottom 0.1 m under it.
        Rectangle(pen, x - width / 2.0, invert - (height - bottomWidth) / 2.0, width, height);
    } else if (Is(e, "Portal")) {
        const double left = x - width / 2.0, right = left + width;
        const double knee = invert + CrossingMetres(e.kneeHeight);
        const double roof = invert + height;
        const double haunch = CrossingMetres(e.kneeOffset);
        Line(pen, left, invert, right, invert);
        Line(pen, right, invert, right, knee);
        Line(pen, right, knee, right - haunch, roof);
        Line(pen, right - haunch, roof, left + haunch, roof);
        Line(pen, left + haunch, roof, left, knee);
        Line(pen, left, knee, left, invert);
    } else if (Is(e, "Open Drain")) {
        // Left and right side widths are kept in the width and height.
        const double top = invert + CrossingMetres(e.size1);
        // A bottom width of 0 brings left and right together, so the sides meet in a V and the
        // bottom line is left out.
        const double left = x - bottomWidth / 2.0, right = left + bottomWidth;
        Line(pen, left, invert, left - width, top);
        if (bottomWidth > 0.0)
            Line(pen, left, invert, right, invert);
        Line(pen, right, invert, right + height, top);
    }
}

}  // namespace

void DrawCrossingBarrels(int pen, const CrossEle& e) {
    // An open drain's spacing is its full top width, both sides and the bottom, so neighbouring
    // drains meet at their top edges.
    const double spacing = Is(e, "Open Drain")
                               ? CrossingMetres(e.overallWidth) + CrossingMetres(e.overallHeight) + CrossingMetres(e.size2)
                               : CrossingMetres(e.overallWidth);
    const int barrels = e.count > 0 ? e.count : 1;
    // Centres the row on the offset: three barrels 1.2 m apart about 5.0 start at 5.0 - 1.8 + 0.6
    // = 3.8, then stand at 5.0 and 6.2.
    double x = e.offset - barrels * spacing / 2.0 + spacing / 2.0;
    for (int n = 0; n < barrels; ++n, x += spacing)
        Barrel(pen, e, x, e.level);
}

double CrossingLabelDrop(const CrossEle& e) {
    const double width = CrossingMetres(e.overallWidth);
    const double height = CrossingMetres(e.overallHeight);
    if (Is(e, "Open Drain"))
        return width != 0.0 ? width / 2.0 : height / 2.0;
    return height != 0.0 ? height / 2.0 : width / 2.0;
}

std::string CrossingLabelTitle(const CrossEle& e) {
    char title[400];
    if (std::strcmp(e.service, "Sewer") == 0 || std::strcmp(e.service, "Storm") == 0 ||
        std::strcmp(e.service, "Pipe") == 0)
        std::snprintf(title, sizeof title, "%s %s - %s", e.service, e.node, e.nextNode);
    else
        std::snprintf(title, sizeof title, "%s %s", e.service, e.name);
    return title;
}
