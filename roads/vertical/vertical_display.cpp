// The long section of the vertical alignment in the road window: chainage
// across, level up. Grades and curves of both carriageways with their
// markers, overlapping curves, the grade envelopes of the criteria, the
// ground, user and intersection lines and the horizontal elements' bar.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/strings/section_points.h"
#include "horizontal/road_elements.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"
#include "vertical/vertical_hook.h"

namespace {

constexpr int kXorDraw = 10;
constexpr int kNormalDraw = 13;
constexpr int kShowInfoBar = 5;
// Stands for no limit: the starting value of an extent and, with its negative, the bounds of a
// walk over the whole road.
constexpr double kNoBound = 2147483647.0;

// Starts inside out, low above high, so the first value taken sets both ends and an extent that
// took nothing fails Valid. A single value passes, its low and high being equal.
struct Extent {
    double low = kNoBound;
    double high = -kNoBound;
    void Take(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    bool Valid() const { return low <= high + verticalTolerance(high); }
    // A quarter of the span each way, never less than 5 m.
    double Margin() const { return std::max(5.0, (high - low) / 4.0); }
};

void Line(int pen, int width, double x1, double y1, double x2, double y2, int style = 0) {
    dbfRoadPlotLine(pen, width, x1, y1, x2, y2, style);
}

// The section's layer 1..128 first held, at offset 0.
bool CentreLevel(double chainage, XSECTION& section, double& level) {
    // The first layer held decides: if it gives no elevation at the centre, the higher layers are
    // not tried and the section is skipped.
    for (short layer = 1; layer <= 128; ++layer)
        if (dbfGrabSect(chainage, layer, &section) > 0)
            return dbfSectElevation(0.0, &section, level) != 0;
    return false;
}

// The road's sections from the one before `from` to the first past `to`
// (running chainages); f(chainage) for each.
template <class F>
void WalkSections(double from, double to, F f) {
    double chainage = from;
    if (dbfFindChainage(chainage, 1) == 0 || chainage == kNoChainage)
        return;
    // Starting one section early lets a line enter the view from outside its left edge. The step
    // back works on a copy, so when it fails the section found first is kept and looked up again
    // before the walk goes on.
    if (chainage > from) {
        double before = chainage;
        if (dbfPrevChainage(before, 1) != 0 && before != kNoChainage && before < chainage)
            chainage = before;
        else
            dbfFindChainage(chainage, 1);
    }
    // The test comes after the call, so the first section past the end is visited too and a line
    // can leave the view. With sections each 20 and a range of 30 to 50, the walk visits 20, 40
    // and 60. A chainage that does not advance ends it, which prevents an endless loop.
    for (;;) {
        f(chainage);
        if (chainage > to)
            return;
        const double was = chainage;
        if (dbfNextChainage(chainage, 1) == 0 || chainage == kNoChainage || chainage <= was)
            return;
    }
}

// The road open for the picture's section reads, closed again when it was
// not open before.
class RoadOpenFor {
public:
    RoadOpenFor() : m_opened(dbfRoadOpen() != 0) {}
    ~RoadOpenFor() {
        if (m_opened)
            dbfRoadClose();
    }
    // A copy would close the road a second time when it was destroyed.
    RoadOpenFor(const RoadOpenFor&) = delete;
    RoadOpenFor& operator=(const RoadOpenFor&) = delete;
    bool Open() const { return m_opened; }

private:
    bool m_opened;
};

_bsRECT ViewLimits() {
    _bsRECT view{};
    dbfRoadGetViewLimits(view);
    return view;
}

}  // namespace

// Fits the view around the sheet rows of both carriageways and the centre levels of the road's
// sections, so either source alone is enough to show a picture.
void CVerticalAlignment::InitView() {
    Extent across;
    Extent up;
    // A row with both chainage and level at zero is passed over as empty; blank rows would
    // otherwise stretch the view to the origin.
    for (int side = 0; side < 2; ++side)
        for (const VerticalRow& row : SheetRows(side, 1, -1))
            if (row.chainage != 0.0 || row.level != 0.0) {
                across.Take(row.chainage);
                up.Take(row.level);
            }
    {
        // The enclosing block closes the road again before the window's view is set up.
        const RoadOpenFor road;
        if (road.Open()) {
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            WalkSections(-kNoBound, kNoBound, [&](double chainage) {
                double level = 0.0;
                // One section record serves the whole walk, so its count is cleared before each
                // read and no points of the previous section are left counted.
                section->count = 0;
                if (CentreLevel(chainage, *section, level)) {
                    across.Take(dbfChgEquation(chainage));
                    up.Take(level);
                }
            });
        }
    }
    // A view started again tells its hook it was replaced: no end of the
    // alignment, which is what is being shown.
    VerticalEditState& state = verticalState();
    const int creating = std::exchange(state.creating, 1);
    if (across.Valid() && up.Valid()) {
        // Levels from 100 to 140 get a margin of 10 and a view from 90 to 150; a flat road still
        // gets 5 m above and below.
        const double x = across.Margin();
        const double y = up.Margin();
        // The window takes the rectangle's bottom as the view's upper edge.
        _bsRECT view{};
        view.left = across.low - x;
        view.right = across.high + x;
        view.bottom = up.high + y;
        view.top = up.low - y;
        dbfRoadInitView(&view, 1, &VerticalRoadHook, "VerRatio", 1, kShowInfoBar);
    } else {
        // With neither rows nor sections there is no extent to fit, so the view starts on fixed
        // limits of 0 and 100.
        dbfRoadUserInit(0, 100, 100, 0, 1, &VerticalRoadHook, kShowInfoBar);
    }
    // The earlier value is put back instead of 0, so a creation already under way when the view
    // was started stays marked.
    state.creating = creating;
}

// Finds the last row at or before the chainage, held between first and last. The rows must rise in
// chainage, as the search halves the range.
int CVerticalAlignment::RowAtChainage(int side, int first, int last, double chainage) {
    if (last <= first)
        return first;
    const VerticalEditState& state = verticalState();
    // Beyond the horizontal elements the answer is an end row, without reading the sheet. Redraw
    // stores these two limits before it draws the alignment.
    if (m_horElements.Count() > 0) {
        if (chainage >= state.lastElementChainage)
            return last;
        if (chainage <= state.firstElementChainage)
            return first;
    }
    if (last - first < 2)
        return first;
    VerticalRow low;
    VerticalRow high;
    GetRow(first, side, low);
    GetRow(last, side, high);
    if (chainage <= low.chainage)
        return first;
    if (chainage >= high.chainage)
        return last;
    int a = first;
    int b = last;
    // Row a stays before the chainage and row b after it until they are neighbours. For rows at 0,
    // 100, 200 and 300 and a chainage of 150, the middle is row 2, then row 3, and row 2 is
    // returned.
    while (b - a > 1) {
        const int middle = (a + b) / 2;
        VerticalRow row;
        GetRow(middle, side, row);
        if (std::fabs(row.chainage - chainage) <= verticalTolerance(chainage))
            return middle;
        if (row.chainage < chainage)
            a = middle;
        else
            b = middle;
    }
    return a;
}

VerticalGrades CVerticalAlignment::DrawTangents(int row, int side, int pen) {
    // Rows count from 1 and points from 0. The point is read before the other overload tests the
    // range, so row must already be valid here.
    const VerticalPoint& v = Points(side)[row - 1];
    return DrawTangents(row, side, pen, {v.chainage, v.level});
}

// Joins the given position to the stored neighbours, so a trial position can be drawn without
// changing the VPI itself. The grades returned are in percent; the first row sets no back grade
// and the last no front grade.
VerticalGrades CVerticalAlignment::DrawTangents(int row, int side, int pen, const VerticalPosition& point) {
    VerticalGrades grades;
    const int count = verticalState().pointCount;
    const VerticalPoint* p = Points(side);
    if (row < 1 || row > count)
        return grades;
    if (row > 1) {
        const VerticalPoint& before = p[row - 2];
        Line(pen, 0, point.chainage, point.level, before.chainage, before.level);
        // The tiny addition avoids a division by zero when both points share a chainage and is too
        // small to alter an ordinary run.
        grades.back = (point.level - before.level) / (point.chainage - before.chainage + 1e-21) * 100.0;
    }
    if (row < count) {
        const VerticalPoint& after = p[row];
        Line(pen, 0, point.chainage, point.level, after.chainage, after.level);
        const double run = after.chainage - point.chainage;
        grades.front = (after.level - point.level) / (run + 1e-21) * 100.0;
        const VerticalValues& v = roadModules().vertical;
        if (v.designCriteria && v.showEnvelopes) {
            // The envelope shows how far the steepest allowed grade reaches at the next VPI: with
            // 6 percent over 200 m, 12 m above and below this level.
            const double rise = run * v.maxGrade / 100.0;
            Line(v.gradePen, 0, point.chainage, point.level, after.chainage, point.level + rise);
            Line(v.gradePen, 0, point.chainage, point.level, after.chainage, point.level - rise);
        }
    }
    return grades;
}

void CVerticalAlignment::DrawCurve(const _bsRECT& view, int row, int side, int markers, int pen) {
    const VerticalEditState& state = verticalState();
    const int count = state.pointCount;
    const int i = row - 1;
    // The first and last VPIs have no curve, and the curve functions need a point on both sides.
    if (i < 1 || i > count - 2)
        return;
    const VerticalPoint* p = Points(side);
    const VerticalPoint& v = p[i];
    // The previous VPI is tested, not this one, so a curve just past the right edge may still be
    // drawn.
    if (p[i - 1].bvcChainage > view.right)
        return;
    const double width = view.right - view.left;
    // Top is the higher level in the limits read back, the reverse of the rectangle InitView hands
    // over.
    const double height = view.top - view.bottom;
    if (v.evcChainage >= view.left) {
        const double length = v.evcChainage - v.bvcChainage;
        // A curve lying wholly on one side of its VPI, or without length, is drawn as one straight
        // line between its ends.
        if (length * 200.0 > 1e-12 && v.chainage - v.bvcChainage > 1e-12 && v.evcChainage - v.chainage > 1e-12) {
            // Chords follow the zoom at a fiftieth of the view's width: a view of 500 m gives 10 m
            // steps. The second term limits a long curve seen close up to about 100000 chords.
            const double step = std::max(width / 50.0, length / 100000.0);
            double x = v.bvcChainage;
            double y = v.bvcLevel;
            for (double next = x + step; next < v.evcChainage; next += step) {
                const double level = CurveLevel(side, i, next);
                Line(pen, 0, x, y, next, level);
                x = next;
                y = level;
            }
            // The last chord runs to the stored end, which the steps seldom hit exactly.
            Line(pen, 0, x, y, v.evcChainage, v.evcLevel);
        } else {
            Line(pen, 0, v.bvcChainage, v.bvcLevel, v.evcChainage, v.evcLevel);
        }
        if (markers) {
            // Marker sizes come from the view's height, so they keep their size on the screen at
            // any zoom.
            const double m = height / 40.0;
            Line(pen, 0, v.bvcChainage, v.bvcLevel - m, v.bvcChainage, v.bvcLevel + m);
            Line(pen, 0, v.evcChainage, v.evcLevel - m, v.evcChainage, v.evcLevel + m);
            double ratio = coreGetDefaultDouble("Vazuv", "VerRatio", 2.0);
            if (ratio <= 0.0)
                ratio = 2.0;
            // The cross at the VPI is widened by the ratio because chainage and level are drawn to
            // different scales. A view 40 high with ratio 2 gives arms of 0.5 in level and 1 in
            // chainage.
            const double up = m / 2.0;
            const double across = ratio * m / 2.0;
            Line(pen, 0, v.chainage - across, v.level - up, v.chainage + across, v.level + up);
            Line(pen, 0, v.chainage - across, v.level + up, v.chainage + across, v.level - up);
        }
    }
    // The number is left out while a point is being moved. It counts from 0 at the first VPI, like
    // the curve numbers in the overlap message of ComputeCurves.
    if (!state.moving && roadModules().vertical.showVpi && v.chainage >= view.left && v.chainage <= view.right) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", i);
        dbfRoadPlotText(number, v.chainage, v.level + height / 10.0, -14, 0, 0, pen, 4);
    }
}

void CVerticalAlignment::DrawOverlaps(int side, int firstRow, int lastRow) {
    const int count = verticalState().pointCount;
    const VerticalPoint* p = Points(side);
    const int pen = roadModules().vertical.gradePen;
    // Each pass compares row r with row r + 1, so the loop stops one short of the last point.
    for (int r = std::max(firstRow, 1); r < std::min(lastRow, count); ++r) {
        const VerticalPoint& earlier = p[r - 1];
        const VerticalPoint& later = p[r];
        // Unlike the overlap message, this compares unrounded chainages, so a very small overlap
        // can be marked here without having been reported.
        if (earlier.evcChainage > later.bvcChainage + verticalTolerance(later.bvcChainage))
            Line(pen, 6, earlier.evcChainage, earlier.evcLevel, later.bvcChainage, later.bvcLevel);
    }
}

void CVerticalAlignment::DrawAlignment(bool normal) {
    if (!m_sheet && !ElementEntry())
        return;
    const _bsRECT view = ViewLimits();
    const VerticalValues& values = roadModules().vertical;
    for (int side = 0; side < 2; ++side) {
        // Element entry reports no sheet rows, so the test below fails and the whole alignment is
        // drawn.
        const int rows = ElementEntry() ? 0 : DataRows(side);
        const int count = Gather(side, 0);
        if (count < 2)
            continue;
        int first = 1;
        int last = count;
        // Sheet rows can stand for points only when their numbers agree. The range is then cut to
        // the view and widened by one row each way, so grades crossing an edge are still drawn.
        if (rows == count) {
            first = std::max(1, RowAtChainage(side, 1, rows, view.left) - 1);
            last = std::min(rows, RowAtChainage(side, 1, rows, view.right) + 1);
        }
        const int pen = values.pens[static_cast<std::size_t>(side)];
        // A line drawn in XOR mode is removed by drawing it again the same way, so an XOR pass can
        // be undone by repeating it with the same points and pens.
        dbfRoadSetDrawMode(normal ? kNormalDraw : kXorDraw);
        for (int r = first; r <= last; ++r) {
            DrawTangents(r, side, pen);
            DrawCurve(view, r, side, 1, pen);
        }
        // Overlaps are drawn in normal mode even after an XOR pass, and that mode is left set for
        // what is drawn next.
        dbfRoadSetDrawMode(kNormalDraw);
        DrawOverlaps(side, first, last);
    }
}

namespace {

// A ground line's level on a section of its layer.
bool LevelOnSection(const XSECTION& section, double offset, int layer, double shift, double& level) {
    level = 0.0;
    // A section of one point has nothing to interpolate between, so at offset 0 that point's
    // elevation is used.
    if (section.count == 1 && std::fabs(offset) <= 1e-12) {
        level = section.points[0].elevation + shift;
        return true;
    }
    // A positive layer means the offset is a distance across the section. With a negative layer
    // the same field holds a point number: layer -3 and offset 101 mean point 101 on layer 3.
    if (layer > 0) {
        const int at = dbfSectTrav(offset, &section);
        if (at <= 0)
            return false;
        level = dbfInterpElevation(offset, at, &section) + shift;
        return true;
    }
    const int number = static_cast<int>(std::lround(offset));
    // 102 stands for the middle between points 100 and 101 on the same side: levels of 50.0 and
    // 50.4 give 50.2. Both points must be present.
    if (number == 102 || number == -102) {
        const int sign = number > 0 ? 1 : -1;
        const int a = dbfRelativePtno(100 * sign, section);
        const int b = dbfRelativePtno(101 * sign, section);
        if (a <= 0 || b <= 0)
            return false;
        level = (section.points[a - 1].elevation + section.points[b - 1].elevation) / 2.0;
        return true;
    }
    const int at = dbfRelativePtno(number, section);
    if (at <= 0)
        return false;
    // Positions count from 1, with 0 or less for a point not found, hence the step down for the
    // array.
    level = section.points[at - 1].elevation + shift;
    return true;
}

bool GroundLayer(int layer) {
    return std::abs(layer) >= 1 && std::abs(layer) <= 128;
}

}  // namespace

bool CVerticalAlignment::GroundLevel(double chainage, double offset, int layer, double shift, double& level) {
    level = 0.0;
    if (!GroundLayer(layer))
        return false;
    // m_section is reused by each call, so its contents last only until the next ground level is
    // read.
    m_section.capacity = kSectionCapacity;
    m_section.count = 0;
    if (dbfGrabSect(chainage, static_cast<short>(std::abs(layer)), &m_section) <= 0)
        return false;
    return LevelOnSection(m_section, offset, layer, shift, level);
}

VerticalPosition CVerticalAlignment::NearestGroundPoint(double chainage, double level) {
    VerticalPosition nearest{chainage, level};
    const VerticalGroundLine& line = m_groundLines[0];
    const _bsRECT view = ViewLimits();
    const RoadOpenFor road;
    if (!road.Open())
        return nearest;
    // A negative best means nothing has been found yet; if it stays so, the position passed in is
    // returned.
    double best = -1.0;
    // Sections are walked in running chainages while the picture is drawn past the chainage
    // equations, so the limits are converted one way and each section found is converted back.
    WalkSections(dbfEquationChg(view.left), dbfEquationChg(view.right), [&](double at) {
        double ground = 0.0;
        if (!GroundLevel(at, line.offset, line.layer, 0.0, ground))
            return;
        const double x = dbfChgEquation(at);
        // Chainage and level count alike, in metres and not in screen distance. From 112 at level
        // 52, a ground point at 120 and 52 is 8 away and beats one at 100 and 50, which is 12.2
        // away.
        const double distance = std::hypot(x - chainage, ground - level);
        if (best < 0.0 || distance < best) {
            best = distance;
            nearest = {x, ground};
        }
    });
    return nearest;
}

void CVerticalAlignment::ReadGroundLines() {
    int any = 0;
    for (std::size_t n = 0; n < m_groundLines.size(); ++n) {
        char key[32];
        char text[256] = "";
        std::snprintf(key, sizeof key, "Line%zu", n + 1);
        coreGetJobDefault("VertCurve", key, "", text, sizeof text);
        VerticalGroundLine& line = m_groundLines[n];
        // A line with no stored setting reads as off, on layer 1 with no offset or shift.
        line.on = coreGetFieldInt(text, 0, 1, ',');
        line.pen = coreGetFieldInt(text, 0, 2, ',');
        line.offset = coreGetFieldDouble(text, 0.0, 3, ',');
        line.layer = coreGetFieldInt(text, 1, 4, ',');
        line.shift = coreGetFieldDouble(text, 0.0, 5, ',');
        // The ground line dialog shows the height as read here.
        roadModules().vertical.groundLines[n].height = line.shift;
        any |= line.on != 0;
    }
    // One line switched on is enough; otherwise DrawGroundLines returns before it opens the road.
    verticalState().groundLinesOn = any;
}

void CVerticalAlignment::BuildGroundLine(bool tell) {
    const VerticalGroundLine& line = m_groundLines[0];
    if (!line.on)
        return;
    const RoadOpenFor road;
    if (!road.Open())
        return;
    double chainage = -kNoBound;
    if (dbfFindChainage(chainage, 1) == 0 || chainage == kNoChainage) {
        if (tell)
            ErrorMessage("No chainages could be found. Please Coordinate your Horizontal alignment");
        return;
    }
    // The old points go only once the road is open and a chainage is found, so an early return
    // leaves the earlier ground line as it was.
    m_groundPoints.Destroy();
    // The points keep running chainages, without the conversion used for drawing. A section that
    // gives no level adds no point.
    WalkSections(chainage, kNoBound, [&](double at) {
        double level = 0.0;
        if (GroundLevel(at, line.offset, line.layer, line.shift, level))
            m_groundPoints.Add(new VerticalGroundPoint(at, level));
    });
}

void CVerticalAlignment::DrawGroundLines(const _bsRECT& view) {
    if (!verticalState().groundLinesOn)
        return;
    // Where each line has got to: the last point reached, from which the next piece is drawn.
    struct Shown {
        const VerticalGroundLine* line;
        bool started = false;
        double x = 0.0;
        double y = 0.0;
    };
    std::vector<Shown> shown;
    for (const VerticalGroundLine& line : m_groundLines)
        if (line.on && GroundLayer(line.layer))
            shown.push_back({&line});
    if (shown.empty())
        return;
    const RoadOpenFor road;
    if (!road.Open())
        return;
    // One walk for all the lines, each layer read once a section: the
    // reads are most of a redraw.
    std::vector<short> layers;
    // The sign of a layer only tells how its offset is read, so lines on layers 3 and -3 share one
    // read.
    for (const Shown& s : shown)
        if (std::find(layers.begin(), layers.end(), std::abs(s.line->layer)) == layers.end())
            layers.push_back(static_cast<short>(std::abs(s.line->layer)));
    std::vector<std::unique_ptr<XSECTION>> sections(layers.size());
    for (auto& section : sections) {
        section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
    }
    std::vector<bool> held(layers.size());
    WalkSections(dbfEquationChg(view.left), dbfEquationChg(view.right), [&](double at) {
        for (std::size_t k = 0; k < layers.size(); ++k) {
            sections[k]->count = 0;
            held[k] = dbfGrabSect(at, layers[k], sections[k].get()) > 0;
        }
        const double x = dbfChgEquation(at);
        for (Shown& s : shown) {
            const std::size_t k = static_cast<std::size_t>(
                std::find(layers.begin(), layers.end(), std::abs(s.line->layer)) - layers.begin());
            double level = 0.0;
            // A section without a level is skipped but the line stays started, so the next level
            // found is joined straight across the gap.
            if (!held[k] || !LevelOnSection(*sections[k], s.line->offset, s.line->layer, s.line->shift, level))
                continue;
            if (s.started)
                Line(s.line->pen, 0, s.x, s.y, x, level);
            s.started = true;
            s.x = x;
            s.y = level;
        }
    });
}

void CVerticalAlignment::DrawUserLines() {
    const VerticalValues& v = roadModules().vertical;
    for (const UserLine& line : v.userLines)
        if (line.plot)
            Line(line.pen, 0, line.fromChainage, line.fromElevation, line.toChainage, line.toElevation);
    if (!coreGetJobDefaultInt("Intersections", "VertShow", 1))
        return;
    const int pen = coreGetJobDefaultInt("Intersections", "VertPen", 1);
    // An intersection line with a level of exactly 0 at either end is taken as having no level and
    // is not drawn.
    for (const auto* lines : {&v.leftIntersections, &v.rightIntersections})
        for (const IntersectLine& line : *lines)
            if (line.fromLevel != 0.0 && line.toLevel != 0.0)
                Line(pen, 0, line.fromChainage, line.fromLevel, line.toChainage, line.toLevel);
}

void CVerticalAlignment::DrawElementBar(const _bsRECT& view) {
    if (m_horElements.Count() == 0)
        return;
    const double h = view.top - view.bottom;
    // The bar's lines lie a twentieth and a tenth of the view's height above its lower edge: 93
    // and 96 in a view from 90 to 150.
    const double y0 = view.bottom + h / 20.0;
    Line(CRoadWnd::kButtonFacePen, 0, view.left, y0, view.right, y0);
    Line(CRoadWnd::kButtonShadowPen, 1, view.left, y0 + h / 20.0, view.right, y0 + h / 20.0);
    const int pen = roadState().defaultPen;
    // Each element ends where the next one starts, so the last only closes the one before it and
    // gets no bar of its own.
    for (auto* e = static_cast<HorElement*>(m_horElements.First()); e && e->Next();
         e = static_cast<HorElement*>(e->Next())) {
        // The cast comes first because tolower is undefined for a negative char.
        const char type = static_cast<char>(std::tolower(static_cast<unsigned char>(e->type)));
        if (type == 't')
            continue;
        const auto* next = static_cast<HorElement*>(e->Next());
        Line(pen, type == 'c' ? 6 : 3, e->startChainage, y0, next->startChainage, y0);
    }
}

void CVerticalAlignment::DrawSightBars(const _bsRECT& view) {
    RoadState& road = roadState();
    if (!road.leftSight && !road.rightSight)
        return;
    ReadSightDisplaySettings(m_sight);
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    const double h = view.top - view.bottom;
    // Horizontal failures drawn broken, vertical ones in the direction's own
    // style.
    auto bars = [](const UI_LIST* list, double y, int pen, int plain) {
        if (!list)
            return;
        for (auto* p = static_cast<const HSightEle*>(list->First()); p && p->Next();
             p = static_cast<const HSightEle*>(p->Next())) {
            const auto* next = static_cast<const HSightEle*>(p->Next());
            // No bar joins the last point of one run to the first of the next.
            if (next->startsRun)
                continue;
            const bool flagged = p->group != 0;
            const int flag = flagged ? 2 : 0;
            // Found at sections: shown past the chainage equations.
            const double from = dbfChgEquation(p->chainage), to = dbfChgEquation(next->chainage);
            // Each stretch is drawn twice, once on the bar at the bottom of the view and once at
            // its own levels in the section.
            Line(pen, flagged ? 1 : 2, from, y, to, y, flag);
            Line(pen, flagged ? 1 : plain, from, p->level, to, next->level, flag);
        }
    };
    // A single carriageway shows both directions, a dual one just the direction set. The two bars
    // stand at different heights, 2 and 1.5 above the edge in a view 60 high, so they stay apart.
    if (!dual || m_sight.chainDirection == 0)
        bars(road.leftSight, view.bottom + h / 30.0, m_sight.ascendingPen, 3);
    if (!dual || m_sight.chainDirection == 1)
        bars(road.rightSight, view.bottom + h / 40.0, m_sight.descendingPen, 4);
}

void CVerticalAlignment::Redraw() {
    VerticalEditState& state = verticalState();
    // Set before DrawAlignment, whose row search uses these limits. With fewer than two elements
    // there is no range to take, and the earlier limits stay.
    if (m_horElements.Count() >= 2) {
        state.firstElementChainage = static_cast<HorElement*>(m_horElements.First())->startChainage;
        state.lastElementChainage = static_cast<HorElement*>(m_horElements.Last())->startChainage;
    }
    const _bsRECT view = ViewLimits();
    DrawAlignment(true);
    DrawGroundLines(view);
    DrawUserLines();
    DrawCrossingPipes();
    DrawElementBar(view);
    DrawSightBars(view);
}
