#pragma once
// The plot-file reader: an HP-GL or HP-GL/2 file read instruction by
// instruction with the plot state the instructions set, handing on the
// lines, arcs, labels and layer and object changes they stand for. The
// plotter state (pen and label positions, modes, scaling) lives as long as
// the library (cadHpglScaling); the pen, line type and label settings start
// afresh with every file.

#include <cstdint>
#include <cstdio>
#include <string>

#include "cad/base/cad_export.h"

// A label of the plot file, at a point in world units.
struct tHpglLabel {
    double x = 0, y = 0;
    std::string text;
    int origin = 11;      // label origin code of the text record
    int angleTenths = 0;  // tenths of a degree
    float height = 0;     // as the text record holds it
    std::int32_t pen = 1;
    bool italic = false;
};

// Where the reader puts what it finds; points in world units, line types native.
class tHpglSink {
public:
    virtual ~tHpglSink() = default;
    virtual void Line(double x1, double y1, double x2, double y2, std::int32_t pen, int lineType) = 0;
    // From start about centre to end, clockwise when asked.
    virtual void Arc(double sx, double sy, double cx, double cy, double ex, double ey, bool clockwise,
                     std::int32_t pen, int lineType) = 0;
    virtual void Label(const tHpglLabel& label) = 0;
    // "!!!NEWLAYER name" and "!!!STARTOBJ name" labels.
    virtual void NewLayer(const std::string& name) = 0;
    virtual void StartObject(const std::string& name) = 0;
    // The share of the file read, 0 to 100.
    virtual void Progress(int percent) = 0;
    // True when the user asked to stop (Escape).
    virtual bool Stopped() = 0;
};

struct tHpglCounts {
    long tokens = 0;
    long unrecognised = 0;
};

// Reads the file (size bytes long) from its start to its end or to a stop,
// at the drawing scale (the N of 1:N).
CAD_EXPORT tHpglCounts cadReadHpgl(std::FILE* file, std::int64_t size, double drawingScale, tHpglSink& sink);
// The percentage of tokens recognised as instructions; 0 for a file without tokens.
CAD_EXPORT double cadHpglRecognisedShare(const tHpglCounts& counts);
// The native line type of plotter line type n (its sign already dropped; -1: none given).
CAD_EXPORT int cadHpglNativeLineType(int n);
