/*
 * Fills the outlines of drawing objects with pattern lines or a solid colour.
 * cadHatchObjectsInView walks the objects and passes the eligible ones to cadHatchObject, which
 * reads the hatch value and either starts a HatchRun or asks for a solid fill. The run sweeps
 * parallel lines across the object for each line of the pattern, collects where they cross the
 * outline, sorts the crossings along the line and draws between alternate pairs, cut into dashes.
 * The pieces go to the renderer or, with cadHatchToLines set, into the document as line records. A
 * user break or the slow-hatch question can end a run early, and that comes back as -1 and ends
 * the walk too.
 */
#include "cad/render/hatch_object.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/cad_vector.h"
#include "cad/base/notices.h"
#include "cad/base/system_settings.h"
#include "cad/base/view_port.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/solid_fill.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/vmem_settings.h"
#include "platform/ui/wnd.h"

// While set, HatchRun::Output adds line records instead of drawing, cadHatchObject works on a copy
// of the object, and solid fills are left out because they have no lines to add.
bool cadHatchToLines = false;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kPointTolerance = 10.0;  // drawing units
// Two crossings of the same vertex can each be off by the point tolerance, so they count as one up
// to twice that distance.
constexpr double kPairTolerance = 2 * kPointTolerance;
constexpr double kShortPiece = 100.0;  // drawing units
constexpr double kRangeLimit = 9.9e91;
// All four bits must be set for a hatch value to name a pattern; otherwise its low 24 bits are a
// colour.
constexpr std::uint32_t kPatternBits = 0x0F000000u;
constexpr std::uint32_t kSolidBit = 0x10000000u;
constexpr std::uint32_t kOwnPensBit = 0x10000u;
constexpr std::uint8_t kNeverHatched = 11;
constexpr std::int32_t kByLayerPen = 256;
constexpr std::int32_t kDefaultHatchPen = 34;

// A steady clock does not jump when the system time is changed, so the elapsed time that CheckTime
// works out cannot turn negative or leap ahead.
std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The crossing of two segments, each widened at its ends by the point tolerance.
bool IntersectSegments(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       double& x, double& y) {
    // Cheap rejection first: if the bounding boxes lie more than the tolerance apart, the segments
    // cannot meet.
    if (std::max(x1, x2) + kPointTolerance < std::min(x3, x4) ||
        std::max(x3, x4) + kPointTolerance < std::min(x1, x2) ||
        std::max(y1, y2) + kPointTolerance < std::min(y3, y4) ||
        std::max(y3, y4) + kPointTolerance < std::min(y1, y2))
        return false;
    const double dx1 = x2 - x1, dy1 = y2 - y1, dx2 = x4 - x3, dy2 = y4 - y3;
    const double denominator = dx1 * dy2 - dy1 * dx2;
    const double length1 = cadVectorLength({dx1, dy1}), length2 = cadVectorLength({dx2, dy2});
    // The denominator is the cross product, length1 * length2 * sine of the angle between them.
    // Comparing it with the lengths makes the parallel test independent of size, and it also keeps
    // the divisions below away from zero.
    if (length1 <= 0 || length2 <= 0 || std::fabs(denominator) <= 1e-12 * length1 * length2)
        return false;
    // t is the position along the first segment and u along the second, 0 at the start and 1 at
    // the end.
    const double t = ((x3 - x1) * dy2 - (y3 - y1) * dx2) / denominator;
    const double u = ((x3 - x1) * dy1 - (y3 - y1) * dx1) / denominator;
    // The tolerance is a distance but t and u are fractions, so it is divided by the length: 10
    // units on a segment of 1000 allow t from -0.01 to 1.01.
    const double tol1 = kPointTolerance / length1, tol2 = kPointTolerance / length2;
    if (t < -tol1 || t > 1 + tol1 || u < -tol2 || u > 1 + tol2)
        return false;
    // The point is not pulled back to the segment, so it may lie up to the tolerance beyond an
    // end.
    x = x1 + t * dx1;
    y = y1 + t * dy1;
    return true;
}

// Whether the angle (radians) of a point about the centre lies on the arc
// from start to end, counter-clockwise unless cw; a full circle when the ends meet.
bool OnArc(double angle, double start, double end, bool cw, bool full) {
    if (full)
        return true;
    // A clockwise arc from start to end covers the same points as a counter-clockwise one from end
    // to start.
    if (cw)
        std::swap(start, end);
    auto wrap = [](double a) {
        a = std::fmod(a, 2 * kPi);
        return a < 0 ? a + 2 * kPi : a;
    };
    // Both angles are measured from the start, so an arc through 0 degrees needs no special case.
    // From 350 to 10 degrees the sweep is 20: a point at 5 gives 15 and is on the arc, one at 180
    // gives 190 and is not.
    return wrap(angle - start) <= wrap(end - start) + 1e-12;
}

// Crossings of the segment a-b with a circular arc; 0 to 2 points.
int IntersectLineArc(double ax, double ay, double bx, double by, double sx, double sy, double cx, double cy,
                     double ex, double ey, bool cw, double out[4]) {
    // The radius comes from the start point alone; the end point only supplies an angle.
    const double r = cadDistance(sx, sy, cx, cy);
    if (r <= 0)
        return 0;
    const CadVector d{bx - ax, by - ay};
    const double a = cadVectorDot(d, d);
    if (a <= 0)
        return 0;
    const CadVector f{ax - cx, ay - cy};
    // Putting a + t * d into the circle's equation gives a quadratic in t; a negative discriminant
    // means the line misses the circle.
    const double b = 2 * cadVectorDot(f, d);
    const double c = cadVectorDot(f, f) - r * r;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return 0;
    const double root = std::sqrt(discriminant);
    const double start = std::atan2(sy - cy, sx - cx), end = std::atan2(ey - cy, ex - cx);
    // Start and end closer than 0.01 units mean a full circle; otherwise the zero sweep would
    // accept almost no point.
    const bool full = cadManhattanDistance(sx, sy, ex, ey) < kPointTolerance * 1e-3;
    int found = 0;
    const double ts[2] = {(-b - root) / (2 * a), (-b + root) / (2 * a)};
    // A root of zero is a tangent, where both solutions are the same point, so it is reported
    // once.
    for (int i = 0; i < (root > 0 ? 2 : 1); ++i) {
        const double t = ts[i];
        // The ends are exact here, without the widening of IntersectSegments. Family's sweep lines
        // reach well past the object, so their ends do not matter.
        if (t < 0 || t > 1)
            continue;
        const double px = ax + t * d.x, py = ay + t * d.y;
        if (!OnArc(std::atan2(py - cy, px - cx), start, end, cw, full))
            continue;
        out[2 * found] = px;
        out[2 * found + 1] = py;
        ++found;
    }
    return found;
}

double AtanDegrees(double y, double x) {
    return std::atan2(y, x) / kDegree;
}

// The length is tested along with the type so that a record too short for its layout is passed
// over instead of being read past its end.
bool IsElement(const std::uint8_t* e, int type, std::int32_t length) {
    return tRecordHeader(const_cast<std::uint8_t*>(e)).GetType() == type && cadRecordLength(e) >= length;
}

// A pattern line of the table in working form under the object's angle.
tPatternLine WorkingLine(const ::tHatchLine& stored, double hatchAngle) {
    const std::uint8_t* b = stored.bytes;
    tPatternLine line;
    line.pen = cadGet<std::int32_t>(b, HatchLineLayout::kInteger);
    line.width = cadGet<float>(b, HatchLineLayout::kReal1);
    line.angle = cadGet<float>(b, HatchLineLayout::kAngle) + hatchAngle;
    const double ox = cadGet<float>(b, HatchLineLayout::kOriginX),
                 oy = cadGet<float>(b, HatchLineLayout::kOriginY);
    // The origin turns with the pattern, so the lines keep their places relative to each other.
    // With an angle of 90 degrees an origin of (1, 0) becomes (0, 1).
    if (hatchAngle == 0) {
        line.originX = ox;
        line.originY = oy;
    } else {
        const double c = std::cos(hatchAngle * kDegree), s = std::sin(hatchAngle * kDegree);
        line.originX = ox * c - oy * s;
        line.originY = ox * s + oy * c;
    }
    line.spacing = cadGet<float>(b, HatchLineLayout::kSpacing);
    line.shift = cadGet<float>(b, HatchLineLayout::kReal5);
    line.continuous = cadGet<std::int16_t>(b, HatchLineLayout::kContinuous) == 1;
    line.period = cadGet<float>(b, HatchLineLayout::kDashSum);
    // The count comes from stored data and bounds the loop below as well as the dash walk in
    // cadDrawDashedSpan, so it is held to 0 to kMaxDashes.
    line.dashCount =
        std::clamp<int>(cadGet<std::int16_t>(b, HatchLineLayout::kDashCount), 0, HatchLineLayout::kMaxDashes);
    for (int i = 0; i < line.dashCount; ++i)
        line.dashes[i] = cadGet<float>(b, HatchLineLayout::kDashes + 4 * i);
    return line;
}

// Pattern distances shrink with the plot factor while a zoomed plot runs.
bool PlotShrinks() {
    const tHatchPlotState& plot = cadHatchPlot();
    // The test for a positive factor matters because callers divide by it. Run, Family and
    // cadDrawDashedSpan all ask here, so spacing, origin and dashes shrink together.
    return plot.zoomPlotActive && OutputKind != 0 && !plot.scaleHatch && plot.plotFactor > 0;
}

// One hatch run over one object.
class HatchRun {
public:
    HatchRun(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* original, tRenderer* renderer)
        : m_engine(engine), m_object(object), m_original(original), m_renderer(renderer) {}

    // -1 when a user break stopped it.
    int Run(const tHatchPattern& pattern, int patternIndex, bool ownPens);

private:
    void Family(tPatternLine& line, double k, double spacing, int patternIndex);
    void CheckTime(double& offset, double high, double spacing);
    void Output(double x1, double y1, double x2, double y2, std::int32_t pen, float width);
    // Once a break is noted it stays, and the prompts are not asked again. CheckTime sets the same
    // flag, so both ways of stopping unwind through the same tests.
    bool Broken() {
        if (!m_break && m_engine.Prompts().CheckUserBreak() != 0)
            m_break = true;
        return m_break;
    }

    tDrawingDocument& m_engine;
    std::uint8_t* m_object;    // what is read (a copy while adding lines)
    std::uint8_t* m_original;  // the object in the drawing
    tRenderer* m_renderer;
    tHatchCrossings m_crossings;
    // Set once in Run, so the time limit covers all the lines of the pattern together.
    std::int64_t m_start = 0;
    double m_scale = 1;
    // Cleared at the start of Family, so the slow-hatch question comes at most once for each line
    // of the pattern.
    bool m_offerMade = false;
    bool m_break = false;
};

// Prepares the lines of the pattern one by one, settling pen, angle and spacing, and leaves the
// sweep to Family.
int HatchRun::Run(const tHatchPattern& pattern, int patternIndex, bool ownPens) {
    tPatternHeader h(m_object);
    m_scale = std::fabs(static_cast<double>(cadGet<float>(m_object, PatternLayout::kScaleX)));
    // Written as a negated comparison so that NaN is caught as well and becomes 0.01. The two
    // tests keep the scale between 0.01 and 1000000.
    if (!(m_scale > 0.01))
        m_scale = 0.01;
    if (!(m_scale < 1000000.0))
        m_scale = 1000000.0;
    m_start = cadHatchClock();
    const double hatchAngle = cadGet<float>(m_object, PatternLayout::kRotation);
    const double baseScale = cadGet<double>(pattern.record, HatchEntryLayout::kValue1);
    const tHatchPlotState& plot = cadHatchPlot();
    for (const ::tHatchLine& stored : pattern.lines) {
        if (Broken())
            break;
        tPatternLine line = WorkingLine(stored, hatchAngle);
        if (!ownPens) {
            // Without its own pens the pattern takes the pen of the object's first line or arc.
            // Pen 0 is then replaced by the insert's pen if there is a renderer, and by the
            // layer's pen if it is still 0.
            line.pen = cadGet<std::int32_t>(cadObjectLineStyle(m_object), 0);
            // A perimeter by block takes the pen of the insert it is drawn in.
            if (line.pen == 0 && m_renderer != nullptr)
                line.pen = m_renderer->InsertPen();
            if (line.pen == 0)
                line.pen = kByLayerPen;
        }
        // cadSortHatchCrossings derives a sector from the angle and expects it between 0 and 360.
        // Exactly 360 is left as it is and sorts like 0.
        while (line.angle < 0)
            line.angle += 360;
        if (line.angle > 360)
            line.angle -= 360;
        const double k = baseScale * m_scale;
        double spacing = line.spacing * k;
        if (PlotShrinks())
            spacing /= plot.plotFactor;
        // A plot limited to one pen skips the other lines. The test has to follow the choice of
        // pen above, as it compares the pen that will be drawn.
        if (plot.plotPen != 0 && plot.plotPen != line.pen)
            continue;
        // Holds the spacing after any shrinking by the plot factor but before the minimum is
        // applied.
        const double unshrunk = spacing;
        if (OutputKind != 0)
            spacing = std::copysign(std::max(std::fabs(spacing), 0.02), spacing);
        // A zoomed plot starts again from the value before the minimum and uses a limit divided by
        // the plot factor: with a factor of 2 lines may lie 0.01 apart instead of 0.02.
        if (plot.zoomPlotActive && !plot.scaleHatch && plot.plotFactor > 0)
            spacing = std::copysign(std::max(std::fabs(unshrunk), 0.02 / plot.plotFactor), unshrunk);
        const double H = std::fabs(spacing * DrawingUnitsPerMm);
        if (!(H > 0) || !std::isfinite(H))
            continue;  // a pattern of base scale 0 has no lines to step through
        Family(line, k, H, patternIndex);
    }
    return m_break ? -1 : 0;
}

// Sweeps one set of parallel lines over the object. A line is given by p, its distance from the
// drawing's origin along the normal (nx, ny), so stepping p by H moves from one hatch line to the
// next.
void HatchRun::Family(tPatternLine& line, double k, double H, int patternIndex) {
    const double a = line.angle * kDegree;
    const double cosA = std::cos(a), sinA = std::sin(a);
    const double nx = -sinA, ny = cosA;
    double ox = k * line.originX * DrawingUnitsPerMm, oy = k * line.originY * DrawingUnitsPerMm;
    if (PlotShrinks()) {
        ox /= cadHatchPlot().plotFactor;
        oy /= cadHatchPlot().plotFactor;
    }
    double low = 0, high = 0;
    cadHatchProjectionRange(nx, ny, m_object, low, high);
    // An empty range, or one with NaN, leaves nothing to sweep.
    if (!(low <= high))
        return;
    // Finds a starting line that belongs to the pattern's own raster, so that neighbouring objects
    // with the same pattern line up. With H 10, low 23 and an origin at 4, K is 2 and p is 24;
    // that lies above 20, so it drops to 14 and the walk goes 14, 24, 34. A first line short of
    // the object merely finds no crossings.
    const double K = std::floor(low / H + 0.5);
    double p = nx * ox + ny * oy + K * H;
    if (p > K * H)
        p -= std::ceil((p - K * H) / H) * H;
    m_offerMade = false;
    tPatternHeader h(m_object);
    const double left = h.Get(PatternLayout::kMinX), bottom = h.Get(PatternLayout::kMinY);
    const double right = h.Get(PatternLayout::kMaxX), top = h.Get(PatternLayout::kMaxY);
    // Extending the sweep line by the larger side of the box at both ends puts its ends outside
    // the object.
    const double E = std::max(right - left, top - bottom);
    for (; p < high && !m_break; p += H) {
        CheckTime(p, high, H);
        if (m_break)
            break;
        m_crossings.count = 0;
        double x1, y1, x2, y2;
        // Solves for the coordinate whose divisor is large. The normal has length 1, so if nx is
        // at most 0.7 in size, ny is at least 0.71, and neither branch divides by a value near
        // zero.
        if (std::fabs(nx) > 0.7) {
            y1 = bottom - E;
            y2 = top + E;
            x1 = (p - ny * y1) / nx;
            x2 = (p - ny * y2) / nx;
        } else {
            x1 = left - E;
            x2 = right + E;
            y1 = (p - nx * x1) / ny;
            y2 = (p - nx * x2) / ny;
        }
        cadCollectHatchCrossings(m_object, x1, y1, x2, y2, patternIndex, m_crossings);
        cadSortHatchCrossings(m_crossings, line.angle);
        const auto output = [this](double ax, double ay, double bx, double by, std::int32_t pen,
                                   float width) { Output(ax, ay, bx, by, pen, width); };
        // Crossings alternate between entering and leaving, so pairs are filled and the gaps
        // between them are not. Crossings at 0, 100, 200 and 300 give spans 0 to 100 and 200 to
        // 300, which leaves an inner outline open.
        for (int i = 0; i < m_crossings.count - 1;) {
            const double ax = m_crossings.x[i], ay = m_crossings.y[i];
            const double bx = m_crossings.x[i + 1], by = m_crossings.y[i + 1];
            // Only the first of two close crossings is dropped, which keeps the pairing in step:
            // 0, 5 and 100 give the span 5 to 100.
            if (cadManhattanDistance(ax, ay, bx, by) < kPairTolerance) {
                ++i;  // one crossing found twice (a vertex)
                continue;
            }
            cadDrawDashedSpan(ax, ay, bx, by, line, H, k, output);
            i += 2;
        }
        // Polls for a user break after each sweep line; the loop condition acts on the flag.
        Broken();
    }
}

tSlowHatchQuestion gSlowHatchQuestion = nullptr;

// Asks whether to go on once the run has used up its seconds. Any answer other than continue ends
// the sweep.
void HatchRun::CheckTime(double& offset, double high, double H) {
    if (m_offerMade ||
        cadHatchClock() - m_start <= static_cast<std::int64_t>(cadSystemSettings().MaxSecondsHatch) * 1000)
        return;
    // Set before asking, so the time spent waiting for the answer does not bring the question up
    // again on the next line.
    m_offerMade = true;
    tViewHost* window = m_engine.GetViewPort().Owner;
    double scale = m_scale;
    // With no question registered a slow hatch just carries on.
    const int button = gSlowHatchQuestion != nullptr
                           ? gSlowHatchQuestion(window != nullptr ? &window->HostWindow() : nullptr, scale,
                                                cadSystemSettings().MaxSecondsHatch)
                           : kSlowHatchContinue;
    const double stored = cadGet<float>(m_original, PatternLayout::kScaleX);
    // A changed scale is stored in the object for later hatching. The current run keeps m_scale
    // and the spacing already worked out from it. If a copy is being read, it gets the same value
    // so that the two agree.
    if (std::fabs(scale - stored) > 0.0001) {
        m_engine.SetDataDirty(true);
        cadPut(m_original, PatternLayout::kScaleX, static_cast<float>(scale));
        if (m_object != m_original)
            cadPut(m_object, PatternLayout::kScaleX, static_cast<float>(scale));
    }
    if (button == kSlowHatchContinue)
        return;
    // Moves the caller's p past the end of the range; the break flag also stops the remaining
    // lines of the pattern and makes Run return -1.
    offset = high + H;
    m_break = true;
    // The mark goes on the object in the drawing, since the working copy is thrown away.
    if (button == kSlowHatchDelete)
        m_engine.MarkPatternDeleted(m_original);
}

// Receives one finished piece, so a dashed line arrives as several calls and becomes several
// records when lines are being added.
void HatchRun::Output(double x1, double y1, double x2, double y2, std::int32_t pen, float width) {
    if (cadHatchToLines) {
        std::uint8_t record[kLineLength];
        // Starting from the document's prototype gives the fields not set below their values.
        std::memcpy(record, m_engine.GetPrototype(kRecLine), sizeof record);
        cadPut(record, 0, kLineLength);
        cadPut(record, LineLayout::kX1, x1);
        cadPut(record, LineLayout::kY1, y1);
        cadPut(record, LineLayout::kX2, x2);
        cadPut(record, LineLayout::kY2, y2);
        cadPut(record, LineLayout::kPen, pen);
        record[LineLayout::kLineType] = 1;
        cadPut(record, LineLayout::kWidth, width);
        tRecordFlags(record).SetSelection(0);
        // AddRecord may return null, in which case nothing is drawn for the piece.
        if (std::uint8_t* element = m_engine.AddRecord(record))
            m_engine.DrawElement(element);
        m_engine.SetDataDirty(true);
        return;
    }
    if (m_renderer != nullptr && m_renderer->GetDC() != nullptr)
        m_renderer->DisplayLine(x1, y1, x2, y2, 1, pen, width);
}

}  // namespace

// Run and CheckTime read the time only through this pointer. A replacement has to count in
// milliseconds, because the limit is the setting in seconds times 1000.
std::int64_t (*cadHatchClock)() = SteadyMilliseconds;

// One state for the whole program, created on first use and handed out by reference, so a change
// made by one caller is seen by the hatching that follows.
tHatchPlotState& cadHatchPlot() {
    static tHatchPlotState state;
    return state;
}

void tHatchCrossings::Push(double px, double py) {
    // The index is brought into range before writing and held at kHatchCrossingRoom - 1
    // afterwards. Once the room is used up, further points overwrite the last slot instead of
    // running past the arrays.
    if (count < 0 || count >= kHatchCrossingRoom)
        count = kHatchCrossingRoom - 1;
    x[count] = px;
    y[count] = py;
    if (++count >= kHatchCrossingRoom)
        count = kHatchCrossingRoom - 1;
}

// True if the pattern bits are set and the low 16 bits lie within the table. 0x0F000003 names
// entry 3 if the table counts at least 4; without a table nothing is a reference.
bool cadIsHatchPatternRef(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    if ((bits & kPatternBits) != kPatternBits)
        return false;
    const tHatchTable* table = cadHatchTable();
    // A negative count would turn into a huge unsigned number and let any index through, hence the
    // lower limit of 0.
    return table != nullptr && (bits & 0xFFFFu) < static_cast<std::uint32_t>(std::max<int>(table->count, 0));
}

// Returns the address of a pen, not a copy. It points into the object's first element if that is a
// line or arc, so it is valid only as long as the object stays where it is; otherwise it points to
// a shared default.
const std::uint8_t* cadObjectLineStyle(const std::uint8_t* object) {
    static std::uint8_t defaultStyle[8] = {};
    auto* o = const_cast<std::uint8_t*>(object);
    tPatternHeader h(o);
    if (h.GetHatch() != 0 && h.HasElements()) {
        const std::uint8_t* e = h.FirstElement();
        const std::int32_t room = h.GetObjectLength() - kPatternHeaderLength;
        const std::int32_t length = cadRecordLength(e);
        // The first element has to fit in what the object's length leaves after the header before
        // its fields are read.
        if (length <= room) {
            if (IsElement(e, kRecLine, kLineLength))
                return e + LineLayout::kPen;
            if (IsElement(e, kRecArc, kArcLength))
                return e + ArcLayout::kPen;
        }
    }
    if (cadGet<std::int32_t>(defaultStyle, 0) == 0)
        cadPut(defaultStyle, 0, kDefaultHatchPen);
    return defaultStyle;
}

void cadAccumulateRange(double value, double& minimum, double& maximum) {
    // NaN fails this comparison too, so neither it nor a huge value can spoil the range.
    if (!(std::fabs(value) < kRangeLimit))
        return;
    minimum = std::min(minimum, value);
    maximum = std::max(maximum, value);
}

// Projects the outline on the normal (nx, ny) and returns the lowest and highest value, which are
// the limits of Family's sweep. The result is true even if nothing was measured, so the caller has
// to test the range itself.
bool cadHatchProjectionRange(double nx, double ny, const std::uint8_t* object, double& minimum,
                             double& maximum) {
    minimum = kEmptyMin;
    maximum = kEmptyMax;
    cadForEachElement(const_cast<std::uint8_t*>(object), [&](std::uint8_t* e) {
        if (IsElement(e, kRecLine, kLineLength)) {
            cadAccumulateRange(
                nx * cadGet<double>(e, LineLayout::kX1) + ny * cadGet<double>(e, LineLayout::kY1), minimum,
                maximum);
            cadAccumulateRange(
                nx * cadGet<double>(e, LineLayout::kX2) + ny * cadGet<double>(e, LineLayout::kY2), minimum,
                maximum);
        } else if (IsElement(e, kRecArc, kArcLength)) {
            const double sx = cadGet<double>(e, ArcLayout::kStartX),
                         sy = cadGet<double>(e, ArcLayout::kStartY);
            const double cx = cadGet<double>(e, ArcLayout::kCentreX),
                         cy = cadGet<double>(e, ArcLayout::kCentreY);
            const double ex = cadGet<double>(e, ArcLayout::kEndX), ey = cadGet<double>(e, ArcLayout::kEndY);
            const double r = cadDistance(sx, sy, cx, cy);
            double start = AtanDegrees(sy - cy, sx - cx), end = AtanDegrees(ey - cy, ex - cx);
            const bool full = std::fabs(start - end) < 0.001;
            if (cadGet<std::int16_t>(e, ArcLayout::kCw) != 0)
                std::swap(start, end);
            // Brings the end above the start so that an arc through the 180 degree jump of atan2
            // is one rising interval.
            if (start > end)
                end += 360;
            // A circle reaches furthest along the normal at the centre plus or minus the radius.
            // Where such a point is off the arc, the arc's ends set the limit. For the upper half
            // of a circle of radius 50 about 0 and an upward normal, the top gives 50 and the
            // missing bottom is replaced by the ends at 0, so the range is 0 to 50.
            for (const double sign : {1.0, -1.0}) {
                const double px = cx + sign * r * nx, py = cy + sign * r * ny;
                double angle = AtanDegrees(py - cy, px - cx);
                if (angle < start)
                    angle += 360;
                if (angle < end || full) {
                    cadAccumulateRange(nx * px + ny * py, minimum, maximum);
                } else {
                    cadAccumulateRange(nx * sx + ny * sy, minimum, maximum);
                    cadAccumulateRange(nx * ex + ny * ey, minimum, maximum);
                }
            }
        }
        return true;
    });
    return true;
}

// Adds the points where the line a-b cuts the object's elements to crossings, in the order of the
// elements. Family clears the count beforehand, sorts afterwards and works from the count, not
// from the returned value.
int cadCollectHatchCrossings(std::uint8_t* object, double ax, double ay, double bx, double by,
                             int patternIndex, tHatchCrossings& crossings) {
    int found = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        double x = 0, y = 0;
        if (IsElement(e, kRecLine, kLineLength)) {
            found = IntersectSegments(cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                                      cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2),
                                      ax, ay, bx, by, x, y)
                        ? 1
                        : 0;
            if (found)
                crossings.Push(x, y);
        } else if (IsElement(e, kRecArc, kArcLength)) {
            const double sx = cadGet<double>(e, ArcLayout::kStartX),
                         sy = cadGet<double>(e, ArcLayout::kStartY);
            const double cx = cadGet<double>(e, ArcLayout::kCentreX),
                         cy = cadGet<double>(e, ArcLayout::kCentreY);
            const double ex = cadGet<double>(e, ArcLayout::kEndX), ey = cadGet<double>(e, ArcLayout::kEndY);
            const bool cw = cadGet<std::int16_t>(e, ArcLayout::kCw) != 0;
            const double ratio = cadGet<float>(e, ArcLayout::kAspect);
            double points[4];
            // An aspect within 0.01 of 1 is treated as a circle, and so is 0, which could not be
            // divided by.
            if (std::fabs(ratio - 1) > 0.01 && ratio != 0) {
                // An elliptical arc: cut in its own frame, where it is a circle.
                const double rotation = cadGet<float>(e, ArcLayout::kAngle) * kDegree;
                const double c = std::cos(rotation), s = std::sin(rotation);
                // Moves the centre to the origin, turns the axes level and divides the first by
                // the aspect. Straight lines stay straight under this, so the circle routine can
                // be used.
                auto in = [&](double px, double py, double& qx, double& qy) {
                    px -= cx;
                    py -= cy;
                    qx = (px * c + py * s) / ratio;
                    qy = -px * s + py * c;
                };
                double a1, a2, b1, b2, s1, s2, e1, e2;
                in(ax, ay, a1, a2);
                in(bx, by, b1, b2);
                in(sx, sy, s1, s2);
                in(ex, ey, e1, e2);
                found = IntersectLineArc(a1, a2, b1, b2, s1, s2, 0, 0, e1, e2, cw, points);
                for (int i = 0; i < found; ++i) {
                    // Undoes the steps in reverse order: stretch, turn, move. With aspect 2, no
                    // rotation and centre 0, a crossing at (50, 0) in the circle's frame is (100,
                    // 0) in the drawing.
                    const double px = points[2 * i] * ratio, py = points[2 * i + 1];
                    crossings.Push(px * c - py * s + cx, px * s + py * c + cy);
                }
            } else {
                found = IntersectLineArc(ax, ay, bx, by, sx, sy, cx, cy, ex, ey, cw, points);
                for (int i = 0; i < found; ++i)
                    crossings.Push(points[2 * i], points[2 * i + 1]);
            }
        } else if (IsElement(e, kRecPolyline, PolylineLayout::kVertices)) {
            // Collecting also writes: the polyline is stamped with the pattern's index, which is
            // why the object is not const here.
            cadPut(e, PolylineLayout::kHatch, static_cast<std::int32_t>(patternIndex & 0xFFFF));
            const int count = cadPolylineVertexCount(e);
            found = 0;
            for (int i = 0; i + 1 < count; ++i) {
                const std::uint8_t* v = e + cadPolylineVertex(i);
                const std::uint8_t* w = v + PolylineLayout::kVertexSize;
                if (IntersectSegments(cadGet<double>(v, PolylineLayout::kVx),
                                      cadGet<double>(v, PolylineLayout::kVy),
                                      cadGet<double>(w, PolylineLayout::kVx),
                                      cadGet<double>(w, PolylineLayout::kVy), ax, ay, bx, by, x, y)) {
                    // A sweep line through a vertex is found on both edges that share it; the pair
                    // tolerance in Family drops the duplicate.
                    crossings.Push(x, y);
                    found = 1;
                }
            }
        }
        return true;
    });
    return found;
}

// Orders the points in the direction of the line, which cadDrawDashedSpan relies on to run its
// dashes the right way.
void cadSortHatchCrossings(tHatchCrossings& crossings, double angle) {
    const int sector = static_cast<int>(std::trunc(angle)) / 45;
    const int n = std::clamp<int>(crossings.count, 0, kHatchCrossingRoom);
    std::vector<std::pair<double, double>> points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        points[static_cast<std::size_t>(i)] = {crossings.x[i], crossings.y[i]};
    // Sorts by the coordinate that changes most along the line, negated where it falls: y from 45
    // to 135 degrees, -x to 225, -y to 315, and x for the rest. At 100 degrees the sector is 2, so
    // points go by rising y.
    auto key = [sector](const std::pair<double, double>& p) {
        switch (sector) {
            case 1:
            case 2:
                return p.second;
            case 3:
            case 4:
                return -p.first;
            case 5:
            case 6:
                return -p.second;
            default:
                return p.first;
        }
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const auto& a, const auto& b) { return key(a) < key(b); });
    for (int i = 0; i < n; ++i) {
        crossings.x[i] = points[static_cast<std::size_t>(i)].first;
        crossings.y[i] = points[static_cast<std::size_t>(i)].second;
    }
}

// Cuts one inside span into the pattern's dashes. The dashes are counted from the pattern's origin
// and not from the outline, so they line up across separate spans and objects.
void cadDrawDashedSpan(double a, double b, double c, double d, const tPatternLine& line, double H, double k,
                       const tHatchOutput& output) {
    if (line.continuous || line.dashCount <= 0 || !(line.period > 0)) {
        // A dash list without length would never advance: drawn solid.
        output(a, b, c, d, line.pen, line.width);
        return;
    }
    double unit = k * DrawingUnitsPerMm;
    if (PlotShrinks())
        unit /= cadHatchPlot().plotFactor;
    const double ox = line.originX * unit, oy = line.originY * unit;
    const double shift = line.shift * unit, period = line.period * unit;
    const double cosA = std::cos(line.angle * kDegree), sinA = std::sin(line.angle * kDegree);
    // u is the distance of the span's start from the origin along the line and v the distance
    // across it.
    double u = (a - ox) * cosA + (b - oy) * sinA;
    const double v = -(a - ox) * sinA + (b - oy) * cosA;
    // v divided by the spacing gives the row number; rounding removes small errors in the
    // crossing. H has no sign, so a negative spacing is applied by turning the row number round.
    double m = std::round(v / H);  // half away from zero
    if (line.spacing < 0)
        m = -m;
    // Each row moves its dashes by a further shift, which gives staggered patterns such as
    // brickwork.
    u -= m * shift;
    // A tiny negative value from rounding would otherwise wrap to almost a full period and start
    // the span in the wrong dash.
    if (std::fabs(u) < 0.001)
        u = 0;
    const double L = cadDistance(c, d, a, b);
    if (!(L > 0) || !(period > 0))
        return;
    const double dirX = (c - a) / L, dirY = (d - b) / L;
    // Floor keeps the phase from 0 up to the period for negative u as well: with period 30 and u
    // at -10 it is 20.
    const double phase = u - std::floor(u / period) * period;
    int index = 0;
    double sum = 0;
    bool found = false;
    // Looks for the dash in which the phase falls. With dashes 20 and -10 and phase 20, the first
    // sum of 20 is not above it but the second of 30 is, so the span opens with the 10 units of
    // gap.
    for (int i = 0; i < line.dashCount; ++i) {
        sum += std::fabs(line.dashes[i]) * unit;
        if (sum > phase) {
            index = i;
            found = true;
            break;
        }
    }
    // The first piece is only what is left of its dash. If rounding leaves the sum of the dashes
    // at or below the phase, the list starts from its first dash.
    double length = found ? std::min(sum - phase, L) : std::min(std::fabs(line.dashes[0]) * unit, L);
    double at = 0;
    for (;;) {
        const double dash = line.dashes[index];
        const double endAt = std::min(at + length, L);
        // A negative length is a gap: it moves the position on without output. A length of zero
        // gives a piece that starts and ends at the same point.
        if (dash >= 0) {
            const double x1 = a + dirX * at, y1 = b + dirY * at;
            const double x2 = a + dirX * endAt, y2 = b + dirY * endAt;
            // A piece under 100 units that ends close to the far end of the span is left out, so
            // no crumbs appear along the outline. A dashed span of 60 units therefore draws
            // nothing.
            const bool stub = endAt - at < kShortPiece && cadManhattanDistance(x2, y2, c, d) < kShortPiece;
            if (!stub)
                output(x1, y1, x2, y2, line.pen, line.width);
        }
        at = endAt;
        if (at >= L)
            break;
        index = (index + 1) % line.dashCount;
        length = std::fabs(line.dashes[index]) * unit;
    }
}

// Hatches one object and returns -1 if the run was stopped, otherwise 0, including when there was
// nothing to do.
int cadHatchObject(tDrawingDocument& engine, std::uint8_t* object, tRenderer* renderer) {
    // Without a pattern table only solid fills can be drawn.
    tHatchTable* table = cadHatchTable();
    std::vector<std::uint8_t> copy;
    std::uint8_t* work = object;
    if (cadHatchToLines) {
        // Adding lines may move the object: work on a copy of it.
        const std::int32_t length = tPatternHeader(object).GetObjectLength();
        // The length is checked before copying, as it decides how many bytes are read from the
        // object.
        if (length < kPatternHeaderLength || length > std::max(cadMaxPatternSize, kPatternHeaderLength))
            return 0;
        try {
            copy.reserve(static_cast<std::size_t>(std::max(cadMaxPatternSize, length)));
            copy.assign(object, object + length);
        } catch (const std::bad_alloc&) {
            cadPendingNotices().push_back({tNoticeKind::LowMemory, ""});
            return 0;
        }
        work = copy.data();
    }
    // Only an object shown in the view is hatched, also when its hatching becomes lines.
    engine.CheckPatternLayer(work);
    if (!tPatternHeader(work).Flags().IsVisible())
        return 0;
    tPatternHeader h(work);
    if (h.GetObjectType() == kNeverHatched)
        return 0;
    // The object's layer is current only while it is hatched. No return lies between this and the
    // restoring call at the end.
    const int savedLayer = engine.GetDrawLayer();
    engine.SetDrawLayer(h.GetLayer());
    // A hook point at the origin counts as not set and is taken from the outline. Starts of lines
    // take precedence; the start of an arc is used only while the point is still zero.
    if (std::fabs(h.Get(PatternLayout::kHookX)) <= 1e-12 &&
        std::fabs(h.Get(PatternLayout::kHookY)) <= 1e-12) {
        cadForEachElement(work, [&](std::uint8_t* e) {
            if (IsElement(e, kRecLine, kLineLength)) {
                h.Set(PatternLayout::kHookX, cadGet<double>(e, LineLayout::kX1));
                h.Set(PatternLayout::kHookY, cadGet<double>(e, LineLayout::kY1));
                engine.SetDataDirty(true);
            } else if (IsElement(e, kRecArc, kArcLength) && h.Get(PatternLayout::kHookX) == 0 &&
                       h.Get(PatternLayout::kHookY) == 0) {
                h.Set(PatternLayout::kHookX, cadGet<double>(e, ArcLayout::kStartX));
                h.Set(PatternLayout::kHookY, cadGet<double>(e, ArcLayout::kStartY));
                engine.SetDataDirty(true);
            }
            return true;
        });
    }
    int result = 0;
    const auto hatch = static_cast<std::uint32_t>(h.GetHatch());
    if (cadIsHatchPatternRef(h.GetHatch())) {
        const int index = static_cast<int>(hatch & 0xFFFFu);
        // cadIsHatchPatternRef has already ruled out a missing table. Index 0 and an index beyond
        // the loaded patterns give null, and the object then stays unhatched.
        const tHatchPattern* pattern =
            index > 0 && index < table->count && static_cast<std::size_t>(index) < table->patterns.size()
                ? &table->patterns[static_cast<std::size_t>(index)]
                : nullptr;
        if (pattern != nullptr && !pattern->lines.empty()) {
            // The run reads from work, but a new scale or a deletion has to reach the object
            // itself, so it gets both.
            HatchRun run(engine, work, object, renderer);
            result = run.Run(*pattern, index, (hatch & kOwnPensBit) != 0);
        }
    } else if (renderer != nullptr && !cadHatchToLines) {
        // A solid fill: a pattern number beyond the table fills in the perimeter's pen, else the value is the colour.
        std::uint32_t colour = hatch & 0xFFFFFFu;
        if ((hatch & kPatternBits) == kPatternBits)
            colour = cadGetPenRGB(engine.GetLayerTable(), cadGet<std::int32_t>(cadObjectLineStyle(work), 0),
                                  h.GetLayer()) &
                     0xFFFFFFu;
        cadFillHatchObject(work, static_cast<std::int32_t>(colour | kSolidBit), *renderer);
    }
    engine.SetDrawLayer(savedLayer);
    return result;
}

// Hatches the objects that pass the tests below. Mode 2 takes only marked ones; returns -1 if a
// run was stopped.
int cadHatchObjectsInView(tDrawingDocument& engine, int mode) {
    auto* renderer = dynamic_cast<tRenderer*>(engine.GetPainter());
    const bool boxes = cadGet<std::int16_t>(engine.GetDrawingState().GetViewDefaults(),
                                            ViewSettingsLayout::kWorkingOnly) != 0;
    // The callback captures nothing, so what it needs travels through walk.data. The context is a
    // local and must outlive the walk, which it does here.
    struct Context {
        tDrawingDocument* engine;
        tRenderer* renderer;
        int mode;
        bool boxes;
        int result = 0;
    } context{&engine, renderer, mode, boxes};
    tPatternWalk walk;
    walk.data = &context;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& c = *static_cast<Context*>(w->data);
            tPatternHeader h(w->object);
            const bool marked = h.GetMark() != 0;
            // An object needs a visible layer and a hatch value other than 0. The working-only
            // view setting has the same effect as mode 2: unmarked objects are passed over.
            if (!c.engine->GetLayerTable().IsVisible(h.GetLayer()) || (!marked && c.boxes) ||
                h.GetHatch() == 0 || (c.mode == 2 && !marked))
                return;
            if (cadHatchObject(*c.engine, w->object, c.renderer) == -1) {
                c.result = -1;
                // Tells the walk to stop, so a break in one object ends the hatching of the others
                // as well.
                w->continueCode = -1;
            }
        },
        &walk);
    return context.result;
}

std::int32_t cadPlotHatchesCommand(tDrawingDocument& engine) {
    // The result is dropped, so a stopped hatching still reports 0 to the caller.
    cadHatchObjectsInView(engine, 1);
    return 0;
}

std::int32_t cadPlotWhatCommand(tDrawingDocument& engine) {
    cadHatchObjectsInView(engine, 2);
    return 0;
}

// Registers the function that CheckTime calls; null takes it away, and slow hatches then continue
// unasked.
void cadSetSlowHatchQuestion(tSlowHatchQuestion question) {
    gSlowHatchQuestion = question;
}
