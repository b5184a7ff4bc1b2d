#pragma once
// The small list records every road module builds and reads: alignment
// checks, sight lines, layer names, points, horizontal elements with their
// superelevation, edge-control points and layer-work quantities. Each is a
// list element owning no heap memory; texts are cut to their arrays.

#include <cmath>

#include "core/geometry_records.h"
#include "core/ui_list.h"

class CWnd;

// A curve of the alignment that fails the design criteria.
class CHorValid : public UI_ELEMENT {
public:
    int piIndex = -1;
    double radius = 0.0;
    double transition = 0.0;
    unsigned char radiusProposed = 0;
    unsigned char transitionProposed = 0;
    char name[22] = {};
};

// Three values the list's user gives their meaning.
class Coord : public UI_ELEMENT {
public:
    Coord() = default;
    Coord(double first, double second, double third) : first(first), second(second), third(third) {}
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
};

// A point of a sight-line envelope, or a failing chainage of the check.
class HSightEle : public UI_ELEMENT {
public:
    HSightEle() = default;
    HSightEle(double y, double x, double level, double chainage, unsigned char startsRun, int group)
        : y(y), x(x), level(level), chainage(chainage), group(group), startsRun(startsRun) {}
    double y = 0.0;
    double x = 0.0;
    double level = 0.0;
    double chainage = 0.0;
    // Envelopes: the obstruction run (dashed when not 0); failures: the
    // sight distance in whole metres.
    int group = 0;
    // No line is drawn from the previous point.
    unsigned char startsRun = 0;
};

// A row of the design file's layer names.
class RdLayerElement : public UI_ELEMENT {
public:
    explicit RdLayerElement(int number) : number(number) {}
    // Takes the name and number at once when the present name is still the
    // number's default "Layer n"; otherwise asks first. The same name does
    // nothing.
    void Rename(int layerNumber, const char* newName, CWnd* owner);
    char name[256] = {};
    int number;
};

// An intersection point: plan Y and X, or chainage and level; a radius or
// curve length (0 when not used).
class CPI : public UI_ELEMENT {
public:
    CPI() = default;
    CPI(double first, double second, double third) : first(first), second(second), third(third) {}
    double first = 0.0;
    double second = 0.0;
    double third = 0.0;
};

// A point with a one-character mark the list's user gives it.
class CCoord : public UI_ELEMENT {
public:
    CCoord(double x, double y) : x(x), y(y) {}
    CCoord(const CCoord& other) : UI_ELEMENT(), x(other.x), y(other.y), value(other.value), code(other.code) {}
    CCoord& operator=(const CCoord&) = delete;
    double x;
    double y;
    double value = 0.0;
    char code = ' ';
};

// An element of the horizontal alignment as the design file holds it, with
// the superelevation development of a curve.
class HorElement : public UI_ELEMENT {
public:
    // The nearest element of type 'c' after (before) this one on its list;
    // null when there is none or element is null.
    static HorElement* NextCurve(const HorElement* element);
    static HorElement* PreviousCurve(const HorElement* element);

    // 's' straight, 't' transition, 'c' circular curve.
    char type = 0;
    // The start of the curve for 'c'.
    double startChainage = 0.0;
    double endChainage = 0.0;
    // Positive for a right-hand curve, negative for a left-hand one.
    double radius = 0.0;
    double y = 0.0;
    double x = 0.0;
    // Radians.
    double bearing = 0.0;
    short number = 0;
    // Percent.
    double superelevation = 0.0;
    double developmentIn = 0.0;
    double runOffOut = 0.0;
    double runOutIn = 0.0;
    double runOutOut = 0.0;
    // Percent of the development (run-off) length before (after) the curve.
    double developmentBeforeCurve = 0.0;
    double runOffAfterCurve = 0.0;
    int edited = 0;
};

// An edge-control point: what the edge sheets' rows or the design file's
// edge sections set at one chainage; anything none set keeps its unset mark.
// Crossfalls are slopes from left to right in percent (a normal crown is
// left +2, right -2); widths in metres; kerbs numbered over all the
// project's kerb libraries. The single layout uses the widths and kerbs
// of its own, the dual layout the pivots and the shoulder and median kerbs.
struct EdgePointData {
    static constexpr double kUnsetDouble = 3.4028234663852886e38;
    static constexpr int kUnsetInt = 2147483647;

    int templateIndex = kUnsetInt;
    // 1 crossfalls, 2 widths, 3 templates, 4 kerbs: the rows that made it.
    int kind = 0;
    // The horizontal curve a Crossfalls row was made for as the sheet reads
    // it (0 for a row typed by hand); only the sheets' rows carry it.
    int curveNumber = 0;
    double chainage = kUnsetDouble;
    double leftCrossfall = kUnsetDouble;
    double rightCrossfall = kUnsetDouble;
    double halfRounding = kUnsetDouble;
    double leftWidth = kUnsetDouble;
    double rightWidth = kUnsetDouble;
    int leftKerbMinus = kUnsetInt;
    int leftKerbPlus = kUnsetInt;
    int rightKerbMinus = kUnsetInt;
    int rightKerbPlus = kUnsetInt;
    double leftClPivot = kUnsetDouble;
    double rightClPivot = kUnsetDouble;
    double leftPivotSbp = kUnsetDouble;
    double rightPivotSbp = kUnsetDouble;
    double leftPivotMbp = kUnsetDouble;
    double rightPivotMbp = kUnsetDouble;
    int leftMedianKerbMinus = kUnsetInt;
    int leftMedianKerbPlus = kUnsetInt;
    int leftShoulderKerbMinus = kUnsetInt;
    int leftShoulderKerbPlus = kUnsetInt;
    int rightMedianKerbMinus = kUnsetInt;
    int rightMedianKerbPlus = kUnsetInt;
    int rightShoulderKerbMinus = kUnsetInt;
    int rightShoulderKerbPlus = kUnsetInt;
    bool dual = false;

    // Set when it differs from the mark by more than the mark's tolerance.
    static bool IsSet(double v) { return !(std::fabs(v - kUnsetDouble) <= kUnsetDouble * 1e-12 + 1e-12); }
    static bool IsSet(int v) { return v != kUnsetInt; }
};

class EdgeElement : public UI_ELEMENT, public EdgePointData {
public:
    static constexpr double kUnsetDouble = EdgePointData::kUnsetDouble;
    static constexpr int kUnsetInt = EdgePointData::kUnsetInt;

    explicit EdgeElement(bool dual);

    // Left crossfall, right crossfall, half rounding.
    void SetGrades(double chainage, double a, double b, double c);
    void SetSingleWidths(double chainage, double a, double b);
    // In the sheet's order: left CL-pivot, pivot-SBP, pivot-MBP, then the
    // right three.
    void SetDualWidths(double chainage, double a, double b, double c, double d, double e, double f);
    // side 0 left, 1 right; single: -super, +super; dual: shoulder -super,
    // +super, median -super, +super.
    void SetSingleKerbs(int side, double chainage, int a, int b);
    void SetDualKerbs(int side, double chainage, int p, int q, int r, int s);
    void SetTemplate(double chainage, int templateIndex);

    bool Dual() const { return dual; }
    EdgePointData& Data() { return *this; }
    const EdgePointData& Data() const { return *this; }
};

// One pavement layer's quantities at a chainage for the layer-work report.
class LayerWorkElement : public UI_ELEMENT {
public:
    LayerWorkElement() = default;
    LayerWorkElement(const LayerWorkElement& other);
    LayerWorkElement& operator=(const LayerWorkElement&) = delete;
    char name[36] = {};
    // Negative in cut, positive in fill.
    double netArea = 0.0;
    double spare = 0.0;
    double cutArea = 0.0;
    double fillArea = 0.0;
    double fillVolume = 0.0;
    double cutVolume = 0.0;
    // Area over the layer's thickness.
    double cutWidth = 0.0;
    double fillWidth = 0.0;
    double cutSurface = 0.0;
    double fillSurface = 0.0;
};

// One row of the element spreadsheet; the bearing as D.MMSS.
struct HorElementRow {
    short number = 0;
    char type = 0;
    double chainage = 0.0;
    double y = 0.0;
    double x = 0.0;
    double radius = 0.0;
    double bearing = 0.0;

    void Clear() { *this = HorElementRow{}; }
    void Fill(const HorElement& element);
};

// A vertical intersection point: chainage, level and curve length.
void roadZeroTriple(double triple[3]);

inline void roadClearLine(LINE_2D_record& line) {
    line = {};
}
inline void roadSetLine(LINE_2D_record& line, double x1, double y1, double x2, double y2) {
    line.start = {x1, y1};
    line.end = {x2, y2};
}
// Ends that agree to a part in 10^12 (and 1e-12 near zero) are one point.
bool roadLineEndsDiffer(const LINE_2D_record& line);
