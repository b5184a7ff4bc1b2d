// The graph's picture: the mapping, the layout, the labels, drop lines,
// string, overlays and ground lines, and the rubber band of the move tools.

#include "string_ls_graph_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"
#include "string_ls_frame.h"
#include "terrain_state.h"

namespace {

constexpr COLORREF kStringColour = RGB(255, 128, 64);

// The tolerance comes from the second value, so Before, After and Differs treat two chainages as
// equal while they lie within coreTolerance of b. AlignOverlayString relies on this to match
// vertices whose stored chainages differ only by rounding.
bool Before(double a, double b) {
    return a < b - coreTolerance(b);
}
bool After(double a, double b) {
    return a > b + coreTolerance(b);
}
bool Differs(double a, double b) {
    return Before(a, b) || After(a, b);
}

// A context that reports no resolution is taken as 96 per inch; a zero would collapse the margin,
// ticks and font height worked out from it.
int DevicePixels(const CDC& dc, int index) {
    const int value = dc.GetDeviceCaps(index);
    return value > 0 ? value : 96;
}

// A negative pen becomes pen 1 and a larger number keeps its low byte, so 257 also gives pen 1.
// Without a CAD window the lines are black.
COLORREF PenColour(int pen) {
    CCadWindow* cad = terrainState().cad;
    return cad != nullptr ? cad->gsGetPenColor(pen < 0 ? 1 : pen & 0xFF) : RGB(0, 0, 0);
}

bool NewPositionStep(LSToolStep step) {
    return step == LSToolStep::MoveNewPosition || step == LSToolStep::InterpolateNewPosition;
}

}  // namespace

CLongSectionGraph::CLongSectionGraph(CStringLSFrame& frame) : m_frame(frame) {}

void CLongSectionGraph::UpdateLayout() {
    if (m_hWnd != nullptr) {
        CClientDC dc(this);
        // The margin is 110 pixels at 96 per inch and grows with the resolution: at 144 it is 165.
        m_margin = 110 * DevicePixels(dc, LOGPIXELSX) / 96;
    }
    UI_LIST* working = m_frame.WorkingVertices();
    auto* first = working != nullptr ? static_cast<CVertexEle*>(working->First()) : nullptr;
    // The first working vertex sits on the axis, because PixelX measures from this chainage. An
    // empty list counts from 0.
    m_startChainage = first != nullptr ? first->m_chainage : 0;
    const double range = m_frame.MaximumElevation() - m_frame.MinimumElevation();
    // A range of 120 is labelled every 20, one of 60 every 10, and one of exactly 50 every 5,
    // since After needs the limit to be passed by more than the tolerance.
    m_labelInterval = After(range, 100) ? 20 : After(range, 50) ? 10 : 5;
    const double h = m_frame.HorizontalScale();
    const double v = m_frame.VerticalScale();
    // Scales are ground units per pixel, so a length of 500 at 0.5 needs 1000 pixels plus 110.
    // With a scale near zero the old scroll sizes stay, which avoids the division.
    if (h > 1e-12 && v > 1e-12) {
        SetScrollSizes(MM_TEXT, CSize(static_cast<int>(m_frame.Length() / h) + 110, static_cast<int>(range / v)));
    }
    Invalidate();
}

void CLongSectionGraph::SetTool(LSToolStep step) {
    // The band is erased while m_step still holds the old step. DrawRubberBand chooses its end
    // vertices by the step, and inverting removes only exactly the lines that were drawn.
    if (m_bandShown) {
        ToggleRubberBand();
    }
    m_bandShown = false;
    m_step = step;
}

void CLongSectionGraph::CancelTool() {
    if (m_bandShown) {
        ToggleRubberBand();
    }
    m_bandShown = false;
    m_step = LSToolStep::None;
    m_frame.StatusBar().SetPaneText(0, "");
}

// Adding 0.5 before the cast rounds to the nearest pixel. With margin 110, start chainage 100 and
// scale 0.5, chainage 150 gives 210.5 and so column 210. With no usable scale everything falls on
// the axis.
int CLongSectionGraph::PixelX(double chainage) const {
    const double h = m_frame.HorizontalScale();
    return h > 1e-12 ? static_cast<int>(m_margin + (chainage - m_startChainage) / h + 0.5) : m_margin;
}

// Rows grow downwards from the maximum elevation, which is row 0.
int CLongSectionGraph::PixelY(double elevation) const {
    const double v = m_frame.VerticalScale();
    return v > 1e-12 ? static_cast<int>((m_frame.MaximumElevation() - elevation) / v + 0.5) : 0;
}

// Gives the lowest chainage that PixelX rounds to this column. In the example of PixelX, column
// 210 gives 99.5 * 0.5 + 100 = 149.75, which maps back to 210.
double CLongSectionGraph::ChainageAt(int x) const {
    return (x - m_margin - 0.5) * m_frame.HorizontalScale() + m_startChainage;
}

// The same half pixel as in ChainageAt, but as rows run downwards it gives the highest elevation
// that falls on row y.
double CLongSectionGraph::ElevationAt(int y) const {
    return m_frame.MaximumElevation() - (y - 0.5) * m_frame.VerticalScale();
}

std::vector<LSAxisLabel> CLongSectionGraph::AxisLabels() const {
    std::vector<LSAxisLabel> labels;
    const double scale = m_frame.VerticalScale();
    if (scale <= 1e-12 || m_labelInterval <= 0) {
        return labels;
    }
    // From the minimum itself, not from a whole multiple of the interval.
    for (double v = m_frame.MinimumElevation(); v < m_frame.MaximumElevation(); v += m_labelInterval) {
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", v);
        // With a minimum of 12.3, a maximum of 24 and an interval of 5 the labels stand at 12.3,
        // 17.3 and 22.3 and read 12, 17 and 22. The text is rounded, the position is not, and the
        // maximum itself gets no label.
        labels.push_back({v, static_cast<int>((m_frame.MaximumElevation() - v) / scale), text});
    }
    return labels;
}

// The tools' vertex indices are -1 until something is picked, so a negative index gives null and
// callers must test for it.
CVertexEle* CLongSectionGraph::Working(int index) const {
    UI_LIST* working = m_frame.WorkingVertices();
    return working != nullptr && index >= 0 ? static_cast<CVertexEle*>(working->Get(index)) : nullptr;
}

void CLongSectionGraph::DrawProfile(CDC& dc, const UI_LIST& vertices, COLORREF colour) const {
    CPen pen(PS_SOLID, 0, colour);
    CPen* old = dc.SelectObject(&pen);
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true)) {
        const int x = PixelX(v->m_chainage), y = PixelY(v->m_z);
        // A vertex that starts a gap is reached without a line, but the
        // last vertex is always joined.
        if (v == vertices.First() || (v->m_gap != 0 && v != vertices.Last())) {
            dc.MoveTo(x, y);
        } else {
            dc.LineTo(x, y);
        }
    }
    // The old pen goes back before the local one is destroyed, as GDI does not delete a pen that
    // is still selected.
    dc.SelectObject(old);
}

void CLongSectionGraph::AlignOverlayString(UI_LIST& overlay, const UI_LIST& stored, const UI_LIST& working) {
    auto* o = static_cast<CVertexEle*>(overlay.First());
    auto* s = static_cast<CVertexEle*>(stored.First());
    // Walks both lists side by side until each overlay vertex has the chainage of its stored
    // partner. With stored 0, 10, 20 and overlay 0, 5, 20, the vertex at 5 is deleted, one made
    // from the vertex at 20 is put in at 10, and the vertex at 20 then meets the stored 20.
    while (o != nullptr && s != nullptr) {
        while (o != nullptr && Differs(o->m_chainage, s->m_chainage)) {
            // A vertex with a skew angle is dropped here even when it lies beyond s, so that it
            // never serves as the source of a copy. One whose chainage already matches does not
            // reach this loop and is kept.
            while (o != nullptr && (Before(o->m_chainage, s->m_chainage) || std::fabs(o->m_angle) > 1e-12)) {
                auto* next = static_cast<CVertexEle*>(overlay.Subtract(o));
                delete o;
                o = next;
            }
            if (o != nullptr && After(o->m_chainage, s->m_chainage)) {
                // The new vertex is made from the next overlay vertex and goes in ahead of it. The
                // walk continues from the new one, so the source is still there to meet the next
                // stored vertex.
                auto* copy = new CVertexEle(o);
                copy->m_chainage = s->m_chainage;
                overlay.Add(o, copy);
                o = copy;
            }
        }
        // The overlay ended before the edited string did; the vertices matched so far stay and
        // nothing is added beyond them.
        if (o == nullptr) {
            break;
        }
        o = static_cast<CVertexEle*>(o->UI_ELEMENT::Next());
        s = static_cast<CVertexEle*>(s->UI_ELEMENT::Next());
    }
    // Past the edited string's last vertex nothing hangs from it, as before
    // its first; kept at their file chainages they would be drawn back over
    // a string whose chainages along the plan run ahead of the file's.
    while (o != nullptr) {
        auto* next = static_cast<CVertexEle*>(overlay.Subtract(o));
        delete o;
        o = next;
    }
    // Drawn against the edited string's chainages along the plan.
    auto* w = static_cast<CVertexEle*>(working.First());
    // Pairing by position works only after the matching above, when the nth overlay vertex belongs
    // to the nth stored one, and it needs the working list to be in the stored order.
    for (auto* v = static_cast<CVertexEle*>(overlay.First()); v != nullptr && w != nullptr;
         v = static_cast<CVertexEle*>(v->UI_ELEMENT::Next()), w = static_cast<CVertexEle*>(w->UI_ELEMENT::Next())) {
        v->m_chainage = w->m_chainage;
    }
    // A ring's working list ends with its first vertex again; an overlay
    // that runs the whole ring is closed the same way.
    if (working.Count() == stored.Count() + 1 && overlay.Count() == stored.Count() && overlay.Count() > 1) {
        // For a ring of 4 stored vertices the working list has 5; an overlay with all 4 gets a
        // fifth at the last working chainage, so its closing side is drawn.
        auto* copy = new CVertexEle(static_cast<CVertexEle*>(overlay.First()));
        copy->m_chainage = static_cast<CVertexEle*>(working.Last())->m_chainage;
        overlay.Add(nullptr, copy);
    }
}

void CLongSectionGraph::DrawOverlays(CDC& dc) const {
    // A paint let through while the editor saves must not read the file
    // being rewritten; the redraw after the save draws them.
    if (m_frame.IsBusy()) {
        return;
    }
    for (int n = 0; n < kStringLSSets; ++n) {
        if (const UI_LIST* overlay = m_frame.OverlayString(n)) {
            DrawProfile(dc, *overlay, PenColour(m_frame.Settings().overlay[n].pen));
        }
    }
}

void CLongSectionGraph::OnDraw(CDC* dc) {
    UI_LIST* working = m_frame.WorkingVertices();
    const double vScale = m_frame.VerticalScale();
    // Leaves before any division by a scale. PrintInto also comes through here, so all sizes below
    // follow the context passed in, not the screen.
    if (working == nullptr || std::fabs(m_frame.HorizontalScale()) <= 1e-12 || std::fabs(vScale) <= 1e-12) {
        return;
    }
    const int px = DevicePixels(*dc, LOGPIXELSX);
    const int py = DevicePixels(*dc, LOGPIXELSY);
    m_margin = 110 * px / 96;
    const int tick = 5 * px / 96;
    const int halfLabel = 10 * py / 96;
    // A negative height asks GDI for character height. The sum is 8.5 * py / 72 rounded to whole
    // pixels: at 96 it is 8520 / 720, which gives 11.
    CFont font;
    // 8.5 points.
    font.CreateFont(-(85 * py + 360) / 720, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_TT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH, "Arial");
    CFont* oldFont = dc->SelectObject(&font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    for (const LSAxisLabel& label : AxisLabels()) {
        dc->MoveTo(m_margin, label.y);
        dc->LineTo(m_margin - tick, label.y);
        // The text ends half a tick beyond the tick: at 96 per inch the tick runs from 110 to 105
        // and the box stops at 103, with ten pixels above and below the label's row.
        CRect box(0, label.y - halfLabel, m_margin - 3 * tick / 2, label.y + halfLabel);
        dc->DrawText(label.text, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
    dc->SetBkMode(oldMode);
    dc->SelectObject(oldFont);

    {
        CPen pen(PS_SOLID, 0, kStringColour);
        CPen* old = dc->SelectObject(&pen);
        // The row of the minimum elevation, rounded as PixelY does, where the drop lines end.
        const int bottom =
            static_cast<int>((m_frame.MaximumElevation() - m_frame.MinimumElevation()) / vScale + 0.5);
        for (auto* v = static_cast<CVertexEle*>(working->First()); v != nullptr; v = v->Next(true)) {
            const int x = PixelX(v->m_chainage);
            dc->MoveTo(x, PixelY(v->m_z));
            dc->LineTo(x, bottom);
        }
        dc->SelectObject(old);
    }
    DrawProfile(*dc, *working, kStringColour);
    DrawOverlays(*dc);
    for (int n = 0; n < kStringLSSets; ++n) {
        UI_LIST* ground = m_frame.GroundLine(n);
        if (m_frame.Settings().ground[n].enabled == 0 || ground == nullptr || ground->Count() == 0) {
            continue;
        }
        CPen pen(PS_SOLID, 0, PenColour(m_frame.Settings().ground[n].pen));
        CPen* old = dc->SelectObject(&pen);
        std::vector<POINT> points;
        for (auto* g = static_cast<CVertexEle*>(ground->First()); g != nullptr; g = g->Next(true)) {
            points.push_back(POINT{PixelX(g->m_chainage), PixelY(g->m_z)});
        }
        dc->Polyline(points.data(), static_cast<int>(points.size()));
        dc->SelectObject(old);
    }
    // A repaint wipes the band, so it is drawn again and marked as shown, and the next toggle then
    // erases it. The technology test keeps it off printers.
    if (NewPositionStep(m_step) && dc->GetDeviceCaps(TECHNOLOGY) == DT_RASDISPLAY) {
        DrawRubberBand(*dc);
        m_bandShown = true;
    }
}

void CLongSectionGraph::PrintInto(CDC* dc, CSize size) {
    // OnDraw overwrites m_margin and the print needs other scroll sizes, so the screen's values
    // are kept here and put back afterwards, the sizes before the position that was read with
    // them.
    const CSize total = GetTotalSize();
    const CPoint scroll = GetScrollPosition();
    const int margin = m_margin;
    const int px = dc->GetDeviceCaps(LOGPIXELSX) > 0 ? dc->GetDeviceCaps(LOGPIXELSX) : 96;
    m_margin = 110 * px / 96;
    SetScrollSizes(MM_TEXT, size);
    OnDraw(dc);
    m_margin = margin;
    SetScrollSizes(MM_TEXT, total);
    ScrollToPosition(scroll);
}

void CLongSectionGraph::DrawRubberBand(CDC& dc) const {
    UI_LIST* working = m_frame.WorkingVertices();
    CVertexEle* moved = Working(m_vertexA);
    if (working == nullptr || moved == nullptr) {
        return;
    }
    CVertexEle* before = moved->Previous();
    CVertexEle* after = moved->Next(false);
    // The static vertex replaces the neighbour on its own side. With a = 7 and b = 3 the band runs
    // from vertex 3 to the cursor and on to vertex 8, since the vertices between will lie on that
    // straight line.
    if (m_step == LSToolStep::InterpolateNewPosition) {
        CVertexEle* fixed = Working(m_vertexB);
        if (fixed != nullptr && m_vertexB < m_vertexA) {
            before = fixed;
        } else if (fixed != nullptr && m_vertexB > m_vertexA) {
            after = fixed;
        }
    }
    const CPoint scroll = GetScrollPosition();
    // m_lastClick is in client pixels while PixelX and PixelY give logical ones, so the scroll is
    // added.
    const CPoint click(m_lastClick.x + scroll.x, m_lastClick.y + scroll.y);
    CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    // Inverting makes a second pass over the same lines restore the picture, which is how
    // ToggleRubberBand erases.
    const int mode = dc.SetROP2(R2_NOT);
    if (before != nullptr) {
        dc.MoveTo(PixelX(before->m_chainage), PixelY(before->m_z));
        dc.LineTo(click);
    }
    if (after != nullptr) {
        dc.MoveTo(click);
        dc.LineTo(PixelX(after->m_chainage), PixelY(after->m_z));
    }
    dc.SetROP2(mode);
    dc.SelectObject(old);
}

void CLongSectionGraph::ToggleRubberBand() {
    if (m_hWnd == nullptr) {
        return;
    }
    CClientDC dc(this);
    // Moves the origin by the scroll position, which DrawRubberBand expects of its context.
    OnPrepareDC(&dc);
    DrawRubberBand(dc);
    m_bandShown = !m_bandShown;
}

void CLongSectionGraph::OnMouseMove(UINT flags, CPoint point) {
    CScrollView::OnMouseMove(flags, point);
    if (!m_frame.IsReady() || m_frame.IsBusy()) {
        return;
    }
    if (NewPositionStep(m_step)) {
        // The old band must go before m_lastClick changes, as its lines are worked out again from
        // that point.
        if (m_bandShown) {
            ToggleRubberBand();
        }
        m_lastClick = point;
        ToggleRubberBand();
    }
    const CPoint scroll = GetScrollPosition();
    m_frame.UpdateStatus(0, point.x + scroll.x, point.y + scroll.y);
}
