// The graph's vertex tools: picking, the clicks of each tool's steps, the
// moves and grades they make and the vertical curves with their preview.
// Every accepted change is saved and the family recalculated at once.

#include "core/geometry_numeric.h"
#include "string_ls_graph_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/messages.h"
#include "database/strings/string_records.h"
#include "database/strings/string_search.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "string_dialog_runners.h"
#include "string_ls_frame.h"

namespace {

// Turns left clicks on the graph into edits of the frame's working vertices. The current step in
// m_step decides what a click means: early clicks store vertex indices and advance the step, the
// last one changes heights or inserts a curve and puts the tool back at its first step, ready for
// another go. Changes made by clicking go through Accept, which marks, redraws and saves, while
// the vertex dialog's case does this itself. Stored indices refer to the working list, so they
// hold only as long as its order and count do.
constexpr const char* kExtractingText = "Busy Extracting Groundlines, please wait.";

}  // namespace

// Uses the horizontal position alone, so a click far above or below the line still picks a vertex.
// Returns -1 without a working list; callers treat a negative index as a miss.
int CLongSectionGraph::PickVertex(CPoint point) const {
    UI_LIST* working = m_frame.WorkingVertices();
    if (working == nullptr) {
        return -1;
    }
    const CPoint scroll = m_hWnd != nullptr ? GetScrollPosition() : CPoint(0, 0);
    // Mouse points are relative to the visible window, so the scroll offset is added before
    // converting to chainage.
    const double c = ChainageAt(point.x + scroll.x);
    int found = 0;
    const int i = dbfBinarySearch(working, c, found);
    CVertexEle* vertex = Working(i);
    CVertexEle* previous = vertex != nullptr ? vertex->Previous() : nullptr;
    if (previous == nullptr) {
        return i;
    }
    // The nearer in chainage; a tie goes to the later vertex.
    const double ahead = vertex->m_chainage - c, behind = c - previous->m_chainage;
    // Suppose the search gives the vertex at 20 and the one before it is at 10. A click at 14 is 6
    // behind the later and 4 past the earlier, so the earlier wins; at 15 the distances tie and
    // the later one stays.
    return ahead > behind + coreTolerance(behind) ? working->Index(previous) : i;
}

// Vertex a is moved to height z, b stays fixed, and those strictly between are put on the straight
// line joining the two.
void CLongSectionGraph::MoveAndInterpolate(int a, int b, double z) {
    CVertexEle* moved = Working(a);
    if (moved == nullptr) {
        return;
    }
    // Set ahead of the checks below, so the picked vertex still moves when there is nothing to
    // interpolate.
    moved->m_z = z;
    CVertexEle* fixed = Working(b);
    const double run = fixed != nullptr ? moved->m_chainage - fixed->m_chainage : 0;
    // Between vertices of one chainage there is no grade to put them on.
    if (fixed == nullptr || a == b || std::fabs(run) <= 1e-12) {
        return;
    }
    const int step = a > b ? 1 : -1;
    for (int i = b + step; i != a; i += step) {
        CVertexEle* v = Working(i);
        if (v != nullptr) {
            // With the fixed vertex at chainage 0 and height 10, and the moved one at 40 raised to
            // 14, a vertex at 10 gets 10 + 4 * 10 / 40 = 11. When a lies before b both differences
            // are negative and the ratio is unchanged.
            v->m_z = fixed->m_z + (z - fixed->m_z) * (v->m_chainage - fixed->m_chainage) / run;
        }
    }
}

// Here b is the static vertex and a the last one to grade. False means no height was changed,
// either because an index was bad, the dialog was not accepted or the two share a chainage; the
// caller then saves nothing.
bool CLongSectionGraph::GradeBetween(int b, int a) {
    CVertexEle* fixed = Working(b);
    CVertexEle* last = Working(a);
    if (fixed == nullptr || last == nullptr) {
        return false;
    }
    const int low = std::min(a, b), high = std::max(a, b);
    double length = 0;
    // Sums the plan distance over the vertices from the lower index to the higher, so the length
    // shown is positive whichever way the user picked them.
    for (int i = low; i < high; ++i) {
        CVertexEle* from = Working(i);
        CVertexEle* to = Working(i + 1);
        if (from != nullptr && to != nullptr) {
            length += std::hypot(to->m_x - from->m_x, to->m_y - from->m_y);
        }
    }
    double grade = 0;
    if (terrainStringGradientDialog(length, fixed->m_z, last->m_z, grade) != 1) {
        m_frame.Redraw();
        return false;
    }
    const double run = last->m_chainage - fixed->m_chainage;
    if (std::fabs(run) <= 1e-12) {
        return false;
    }
    // Measured from the static vertex towards the last one, positive rising.
    if (run < -1e-12) {
        // Turning the sign cancels the negative run. From a static vertex at 50 to a last one at
        // 20, a grade of 2 gives -30 * -2 / 100, a rise of 0.6; a vertex at 40 gets a third of it,
        // 0.2.
        grade = -grade;
    }
    const double rise = run * grade / 100;
    last->m_z = fixed->m_z + rise;
    const int step = a > b ? 1 : -1;
    for (int i = b + step; i != a; i += step) {
        CVertexEle* v = Working(i);
        if (v != nullptr) {
            v->m_z = fixed->m_z + rise * (v->m_chainage - fixed->m_chainage) / run;
        }
    }
    m_frame.Redraw();
    return true;
}

// Draws straight to the window outside normal painting, so the line is not kept and disappears
// when that area is next repainted.
void CLongSectionGraph::DrawPreview(const std::vector<CurvePoint>& profile) {
    if (m_hWnd == nullptr || profile.empty()) {
        return;
    }
    CClientDC dc(this);
    // Sets the device context up for the current scroll position, which lets the curve be drawn in
    // the same logical pixels as the graph.
    OnPrepareDC(&dc);
    CPen pen(PS_SOLID, kCurvePreviewWidth, kCurvePreviewColour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(PixelX(profile.front().chainage), PixelY(profile.front().z));
    for (std::size_t i = 1; i < profile.size(); ++i) {
        dc.LineTo(PixelX(profile[i].chainage), PixelY(profile[i].z));
    }
    // The pen is destroyed before the device context, being declared after it, and GDI must not
    // delete a pen that is still selected.
    dc.SelectObject(old);
}

// The callback lets the shared curve routine show its proposed profile on this graph. A false
// result tells the caller that there is nothing to accept.
bool CLongSectionGraph::InsertVerticalCurve(int a, int b, double length) {
    UI_LIST* working = m_frame.WorkingVertices();
    if (working == nullptr) {
        return false;
    }
    return stringsInsertVerticalCurve(*working, a, b, length, m_frame.m_hWnd,
                                      [this](const std::vector<CurvePoint>& profile) { DrawPreview(profile); });
}

// Without a working list the length is 0, which the caller takes to mean that no curve can be
// made.
double CLongSectionGraph::CurveLengthThroughPoint(int a, int b, double c, double z) {
    UI_LIST* working = m_frame.WorkingVertices();
    return working != nullptr ? stringsCurveLengthThroughPoint(*working, a, b, c, z, m_frame.m_hWnd) : 0;
}

// Call it after the working list has been changed. Redraw merely invalidates the windows, so the
// save is requested without waiting for a repaint.
void CLongSectionGraph::Accept() {
    m_frame.SetModified();
    m_frame.Redraw();
    m_frame.SaveAndRecalculate();
}

void CLongSectionGraph::Prompt(const char* text) {
    m_frame.SetPrompt(text);
}

// A click that misses usually returns with the step unchanged, so the user can simply click again.
// The smooth and curve-length end steps differ: they return to their start step even on a miss.
void CLongSectionGraph::OnLButtonDown(UINT flags, CPoint point) {
    CScrollView::OnLButtonDown(flags, point);
    if (m_frame.IsBusy()) {
        return;
    }
    if (m_frame.IsExtracting()) {
        ErrorMessage(kExtractingText, m_frame.m_hWnd);
        return;
    }
    if (m_step == LSToolStep::None) {
        return;
    }
    m_lastClick = point;
    switch (m_step) {
        case LSToolStep::EditVertex: {
            const int i = PickVertex(point);
            CVertexEle* vertex = Working(i);
            if (vertex == nullptr) {
                return;
            }
            // The offsets from a parent are never offered: the save keeps
            // elevations only, so an accepted offset change would be lost.
            int absolute = 1;
            if (terrainStringEditVertexDialog(m_frame.StringName(), vertex, absolute) == 1) {
                m_frame.SaveAndRecalculate();
                m_frame.SetModified();
            }
            m_frame.Redraw();
            return;
        }
        case LSToolStep::MovePick:
        case LSToolStep::InterpolatePick: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            m_vertexA = i;
            Prompt("Move vertex: Indicate new position");
            // The new step depends on the old one, since both tools share this case; the same
            // holds when the position is clicked.
            m_step = m_step == LSToolStep::MovePick ? LSToolStep::MoveNewPosition : LSToolStep::InterpolateNewPosition;
            // The flag is cleared first so that the toggle starts from a hidden band.
            m_bandShown = false;
            ToggleRubberBand();
            return;
        }
        case LSToolStep::MoveNewPosition:
        case LSToolStep::InterpolateNewPosition: {
            CVertexEle* moved = Working(m_vertexA);
            if (moved == nullptr) {
                return;
            }
            if (m_bandShown) {
                ToggleRubberBand();
            }
            m_bandShown = false;
            const CPoint scroll = GetScrollPosition();
            // Only the height of the click is used; the vertex keeps its chainage and plan
            // position.
            const double z = ElevationAt(point.y + scroll.y);
            const bool interpolate = m_step == LSToolStep::InterpolateNewPosition;
            if (interpolate) {
                MoveAndInterpolate(m_vertexA, m_vertexB, z);
            } else {
                moved->m_z = z;
            }
            // Interpolation starts over with a new static vertex, while a plain move goes straight
            // on to the next vertex to move.
            m_step = interpolate ? LSToolStep::InterpolateStatic : LSToolStep::MovePick;
            Accept();
            Prompt(interpolate ? "Move vertex: Indicate static point" : "Move vertex: Indicate point to move");
            return;
        }
        case LSToolStep::InterpolateStatic: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            m_vertexB = i;
            Prompt("Move vertex: Indicate point to move");
            m_step = LSToolStep::InterpolatePick;
            return;
        }
        case LSToolStep::GradeStatic: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            m_vertexB = i;
            Prompt("Grade: Indicate last vertex to grade");
            m_step = LSToolStep::GradeLast;
            return;
        }
        case LSToolStep::GradeLast: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            m_vertexA = i;
            m_step = LSToolStep::GradeStatic;
            // The static vertex is passed first here, the reverse of MoveAndInterpolate, which
            // takes the moved vertex first. The step was already reset, so a cancelled dialog also
            // leaves the tool at its start.
            if (GradeBetween(m_vertexB, m_vertexA)) {
                Accept();
            }
            Prompt("Grade: Indicate static vertex");
            return;
        }
        case LSToolStep::SmoothStart:
        case LSToolStep::CurveStart:
        case LSToolStep::PointCurveStart: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            m_vertexA = i;
            const bool smooth = m_step == LSToolStep::SmoothStart;
            Prompt(smooth ? kSmoothEndPrompt : kCurveEndPrompt);
            m_step = smooth                                ? LSToolStep::SmoothEnd
                     : m_step == LSToolStep::CurveStart    ? LSToolStep::CurveEnd
                                                           : LSToolStep::PointCurveEnd;
            return;
        }
        case LSToolStep::SmoothEnd: {
            const int e = PickVertex(point);
            m_step = LSToolStep::SmoothStart;
            // Smoothing passes a length of 0, unlike the curve tool below, which asks the user for
            // one.
            if (e >= 0 && InsertVerticalCurve(m_vertexA, e, 0)) {
                Accept();
            } else if (e >= 0) {
                m_frame.Redraw();
            }
            Prompt(kSmoothStartPrompt);
            return;
        }
        case LSToolStep::CurveEnd: {
            const int e = PickVertex(point);
            m_step = LSToolStep::CurveStart;
            double length = 0;
            // The conditions run in order: a missed vertex asks for no length, and a length that
            // is not given inserts no curve. The redraw in the other branch also wipes a preview
            // left on the graph.
            if (e >= 0 && stringsAskCurveLength(length) && InsertVerticalCurve(m_vertexA, e, length)) {
                Accept();
            } else if (e >= 0) {
                m_frame.Redraw();
            }
            Prompt(kCurveStartPrompt);
            return;
        }
        case LSToolStep::PointCurveEnd: {
            const int i = PickVertex(point);
            if (i < 0) {
                return;
            }
            // The end vertex is kept in m_vertexC because one more click is needed, the point that
            // the curve has to pass through.
            m_vertexC = i;
            Prompt(kCurvePointPrompt);
            m_step = LSToolStep::PointCurvePoint;
            return;
        }
        case LSToolStep::PointCurvePoint: {
            const CPoint scroll = GetScrollPosition();
            const double c = ChainageAt(point.x + scroll.x);
            const double z = ElevationAt(point.y + scroll.y);
            m_step = LSToolStep::PointCurveStart;
            const double length = CurveLengthThroughPoint(m_vertexA, m_vertexC, c, z);
            // A length of zero has to be stopped here, because passing 0 on would make the same
            // call as the smoothing tool instead of dropping the curve.
            if (std::fabs(length) > 1e-12 && InsertVerticalCurve(m_vertexA, m_vertexC, length)) {
                Accept();
            } else {
                m_frame.Redraw();
            }
            Prompt(kCurveStartPrompt);
            return;
        }
        case LSToolStep::None:
            return;
    }
}
