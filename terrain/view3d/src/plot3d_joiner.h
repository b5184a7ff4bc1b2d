#pragma once
// The 3D plot's joiner, which merges connected pieces of one pen and
// direction class into one line before they reach the drawing, and the
// buffer of marked-node pieces drawn as one polyline in the Design pen.

#include <vector>

struct Plot3D;

struct Plot3DPoint {
    double x = 0;
    double y = 0;
};

// The pending line: pen 0 while there is none.
struct Plot3DJoiner {
    int pen = 0;
    double direction = 0;
    Plot3DPoint start;
    Plot3DPoint end;
};

inline constexpr int kPlot3DMarkedCapacity = 997;
inline constexpr int kPlot3DMoveTo = 0;
inline constexpr int kPlot3DDrawTo = 1;

struct Plot3DMarkedEntry {
    Plot3DPoint at;
    int code = kPlot3DMoveTo;
};

struct Plot3DMarkedBuffer {
    std::vector<Plot3DMarkedEntry> entries;
    bool hasData = false;
};

// The direction class of a piece: 10000 when it is level, else its inverse
// slope rounded down to a multiple of 0.2.
double plot3DDirectionClass(Plot3DPoint from, Plot3DPoint to);
// A piece continues the pending line when it starts at its end (to four
// decimals) with its pen and direction class; otherwise the pending line is
// drawn and the piece waits in its place.
void plot3DJoinLine(Plot3D& plot, Plot3DJoiner& joiner, Plot3DPoint from, Plot3DPoint to, int pen);
// Draws the pending line, if any, and empties the joiner.
void plot3DEndLine(Plot3D& plot, Plot3DJoiner& joiner);

// Appends a move or draw entry; a full buffer is drawn first and restarted
// from its last point, so that the polyline goes on unbroken.
void plot3DAddMarked(Plot3D& plot, Plot3DPoint at, int code);
// Draws every draw entry from the entry before it in the Design pen through
// a joiner of its own, and empties the buffer. The plot's own pending line
// is left as it was.
void plot3DFlushMarked(Plot3D& plot);
