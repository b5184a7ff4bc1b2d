#pragma once
// The open road's designed cross sections as a surface: each section's
// points in world coordinates, and the strip between consecutive sections
// triangulated, either into a triangle file for another design program or
// into the point database as points with the lines a triangulation keeps.

#include <cstdio>

#include "core/ui_list.h"
#include "database/road/road_records.h"

class COutputWnd;

// One cross-section point in world coordinates; x and y in the survey sense.
class CTinPnt : public UI_ELEMENT {
public:
    CTinPnt(double x, double y, double offset, double z, double value, int code)
        : x(x), y(y), offset(offset), z(z), value(value), code(code) {}

    double x;
    double y;
    double offset;  // from the centre line, negative to the left
    double z;
    double value;  // the section point's identifier
    int code;      // +-100 shoulder and +-101 median break points
};

// Appends one CTinPnt per point of the layer's section at the chainage, the
// section turned by the chainage's skew. With a base layer its section runs
// on beyond the layer's ends out to the left and right limits. 1, also when
// the chainage has no connections to place it by (nothing added); 0 with a
// message when a section has fewer than two points.
int dbfGetCoordList(CHGBASE* chainage, UI_LIST* list, short layer, double left, double right, int unused,
                    short baseLayer);

// The layer's sections from one chainage to another: with a file, a line of
// nine numbers per triangle (y, x and z of each vertex); with an output
// window and a surface, the points added to that surface of the point
// database, drawn and listed, and linked into triangles. 1 when the whole
// range was exported; 0 after an error, with its message.
int dbfExportTin(short layer, unsigned surface, FILE* file, double from, double to, char unused,
                 COutputWnd* output);
