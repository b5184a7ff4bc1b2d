#pragma once
// Hatching of hatch objects: the object's line, arc and polyline elements are
// the perimeter; every line family of its pattern (HATCH.PAT) is cut against
// them, the crossings paired into inside spans and the dashes of each span
// drawn, or, while the hatch-to-lines switch is on, added to the drawing as
// line elements. Slow perimeters offer to be skipped, deleted or rescaled.

#include <cstdint>
#include <functional>

#include "cad/base/cad_export.h"

class CWnd;

class tDrawingDocument;
class tRenderer;

// What plotting sets while it runs (nothing while drawing on the screen).
struct tHatchPlotState {
    bool zoomPlotActive = false;
    double plotFactor = 1.0;   // drawing scale divided by plot scale
    bool scaleHatch = false;   // print profile SCALEHATCH
    std::int32_t plotPen = 0;  // the only pen drawn while a plot runs pen by pen
};
CAD_EXPORT tHatchPlotState& cadHatchPlot();

// While set, every dash becomes a line element of the current object.
extern CAD_EXPORT bool cadHatchToLines;
// Milliseconds of a steady clock; tests may put their own clock here.
extern CAD_EXPORT std::int64_t (*cadHatchClock)();

inline constexpr int kHatchCrossingRoom = 200;  // at most 199 crossings count

struct CAD_EXPORT tHatchCrossings {
    double x[kHatchCrossingRoom] = {};
    double y[kHatchCrossingRoom] = {};
    std::int16_t count = 0;
    // Crossings beyond the room are dropped.
    void Push(double px, double py);
};

// A pattern line in working form: the file's values with the object's
// angle and rotated origin, in millimetres of paper at scale 1.
struct tPatternLine {
    std::int32_t pen = 0;
    float width = 0;
    double angle = 0;
    double spacing = 0;
    double originX = 0, originY = 0;
    double shift = 0;
    bool continuous = true;
    double period = 0;
    int dashCount = 0;
    double dashes[6] = {};
};

// A dash to draw or add: end points (drawing units), pen and width.
using tHatchOutput =
    std::function<void(double x1, double y1, double x2, double y2, std::int32_t pen, float width)>;

// True for a pattern reference (bits 24 to 27 set) naming a pattern of the table.
CAD_EXPORT bool cadIsHatchPatternRef(std::int32_t value);
// The style record (pen first) of the object's first element when the object
// is hatched and that element is a line or arc; else the library's default
// style, pen 34.
CAD_EXPORT const std::uint8_t* cadObjectLineStyle(const std::uint8_t* object);
// Widens the range by a value below 9.9e91 in magnitude.
CAD_EXPORT void cadAccumulateRange(double value, double& minimum, double& maximum);
// The range of the projections of the object's lines and arcs on (nx, ny).
CAD_EXPORT bool cadHatchProjectionRange(double nx, double ny, const std::uint8_t* object, double& minimum,
                                        double& maximum);
// Crossings of the segment a-b with the perimeter elements; polylines take the
// pattern index as their fill value. The number found by the last element tried.
CAD_EXPORT int cadCollectHatchCrossings(std::uint8_t* object, double ax, double ay, double bx, double by,
                                        int patternIndex, tHatchCrossings& crossings);
// Orders the crossings along a line of the angle (degrees, 0 to 360).
CAD_EXPORT void cadSortHatchCrossings(tHatchCrossings& crossings, double angle);
// The dashes of the inside span (a, b)-(c, d) of a pattern line; spacing H
// in drawing units, k the pattern scale.
CAD_EXPORT void cadDrawDashedSpan(double a, double b, double c, double d, const tPatternLine& line,
                                  double spacing, double scale, const tHatchOutput& output);

// Fills one hatch object: drawn through the renderer, or added as lines while
// cadHatchToLines is set. -1 when a user break stopped it, else 0.
// The question asked when one perimeter takes too long (the style commands
// register their dialog): the scale, which receives the edited scale, and the
// seconds allowed; 1065 skip, 1064 delete, 1066 continue or IDCANCEL. Without
// one the hatching goes on.
inline constexpr int kSlowHatchDelete = 1064;
inline constexpr int kSlowHatchSkip = 1065;
inline constexpr int kSlowHatchContinue = 1066;
using tSlowHatchQuestion = int (*)(CWnd* parent, double& scale, int seconds);
CAD_EXPORT void cadSetSlowHatchQuestion(tSlowHatchQuestion question);

CAD_EXPORT int cadHatchObject(tDrawingDocument& engine, std::uint8_t* object, tRenderer* renderer);
// Hatches the hatch objects of visible layers in the view: mode 1 all,
// mode 2 only the marked ones.
CAD_EXPORT int cadHatchObjectsInView(tDrawingDocument& engine, int mode);
// The verbs PLOTHAT and PLOTWHAT.
CAD_EXPORT std::int32_t cadPlotHatchesCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadPlotWhatCommand(tDrawingDocument& engine);
