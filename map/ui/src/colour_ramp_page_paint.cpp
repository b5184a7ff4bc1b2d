// The page's swatches: the ramp's ends, the ramp itself in 50 bands, and the
// fixed outline colour while it is the one used; a click on a swatch opens
// the colour chooser on its colour.

#include "core/colour_functions.h"
#include "frame_swatch.h"
#include "map/legends/colour_ramp_gen.h"
#include "map/themes/legend.h"
#include "map/ui/colour_ramp_page.h"
#include "platform/ui/control_looks.h"

namespace {

constexpr int kRampBands = 50;
constexpr int kSwatchFrames[] = {CColourRampPage::kStartColour, CColourRampPage::kEndColour,
                                 CColourRampPage::kRampBox, CColourRampPage::kFixedOutline};

}  // namespace

// Below the frame's top edge and clear of its lines.
CRect CColourRampPage::GetSwatch(int id) const {
    // The result is in the page's client coordinates, which suits the hit tests in OnLButtonUp;
    // PaintSwatch has to shift it.
    CRect swatch = mapFrameSwatch(*this, id);
    if (id == kRampBox) {
        swatch.right -= 3;
    }
    return swatch;
}

void CColourRampPage::PaintOverSwatches() {
    for (const int id : kSwatchFrames) {
        // The id is captured by value because the loop variable is gone when the painter runs; the
        // page is captured by pointer and so must outlive its use.
        uiSetPaintOver(*GetDlgItem(id), [this, id](CDC& dc) { PaintSwatch(dc, id); });
    }
}

void CColourRampPage::RedrawNow() {
    for (const int id : kSwatchFrames) {
        GetDlgItem(id)->Invalidate();
    }
}

// dc is the frame's own: the swatch moves from page to frame coordinates.
void CColourRampPage::PaintSwatch(CDC& dc, int id) const {
    CRect frame;
    GetDlgItem(id)->GetWindowRect(&frame);
    // The frame is brought from screen to page coordinates, so its corner can be subtracted from
    // the swatch: a frame at 90 and a swatch at 93 give 3 in the frame's dc.
    ScreenToClient(&frame);
    CRect swatch = GetSwatch(id);
    swatch.OffsetRect(-frame.left, -frame.top);
    const CLegend& legend = Legend();
    switch (id) {
        case kStartColour:
            dc.FillSolidRect(&swatch, legend.RampStartColour);
            break;
        case kEndColour:
            dc.FillSolidRect(&swatch, legend.RampEndColour);
            break;
        case kRampBox:
            PaintRamp(dc, swatch);
            break;
        default:
            // With the outline inverted nothing is filled and the frame stays empty.
            if (m_outlineInverse == 0) {
                dc.FillSolidRect(&swatch, legend.RampOutlineColour);
            }
            break;
    }
}

void CColourRampPage::PaintRamp(CDC& dc, const CRect& box) const {
    const CLegend& legend = Legend();
    const CColourRampGen ramp(legend.RampStartColour, legend.RampEndColour, legend.RampHSL);
    const double width = box.Width();
    const double step = width / kRampBands;
    // An empty box would give a step of 0, with which the loop below could not advance.
    if (step <= 0) {
        return;
    }
    // x stays fractional so that rounding does not add up. A box 120 wide has a step of 2.4 and
    // bands 0 to 2, 2 to 4, 4 to 7: each starts where the last ended, leaving no gaps. The
    // position passed to the ramp runs 0, 0.02, 0.04 and so on.
    for (double x = box.left; static_cast<int>(x) < box.right; x += step) {
        double hue = 0, saturation = 0, lightness = 0;
        ramp.GetRampColour((x - box.left) / width, hue, saturation, lightness);
        const CRect band(static_cast<int>(x), box.top, static_cast<int>(x + step), box.bottom);
        dc.FillSolidRect(&band, coreHSLtoRGB(hue, saturation, lightness));
    }
}

void CColourRampPage::OnLButtonUp(UINT flags, CPoint point) {
    CLegend& legend = Legend();
    COLORREF* colour = nullptr;
    if (GetSwatch(kStartColour).PtInRect(point)) {
        colour = &legend.RampStartColour;
    } else if (GetSwatch(kEndColour).PtInRect(point)) {
        colour = &legend.RampEndColour;
    } else if (m_outlineInverse == 0 && GetSwatch(kFixedOutline).PtInRect(point)) {
        colour = &legend.RampOutlineColour;
    }
    // A null colour means that no editable swatch was hit, and the chooser is then not opened.
    if (colour != nullptr && CLegend::GetNewColour(*colour, m_hWnd) != 0) {
        RedrawNow();
    }
    CResizablePage::OnLButtonUp(flags, point);
}
