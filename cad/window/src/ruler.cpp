/*
 * Works out and draws the ruler along the bottom of the drawing window. The step starts at about a
 * tenth of the view's width, is rounded to one significant digit and then doubled until its label
 * fits in one division. Painting draws divisions of that step across the strip and writes the
 * label of a single step at the left. Layout and painting both ask the drawing window whether the
 * ruler is to be seen, and show or hide it accordingly.
 */
#include "cad/window/ruler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "cad/base/view_port.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/draw_modes.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/paint_dc.h"

namespace {

// Steps below this get no ruler, which also keeps zero and negative values away from the
// logarithm.
constexpr double kSmallestStep = 1e-7;
constexpr int kPixelsPerCharacter = 8;
constexpr std::size_t kLabelLength = 9, kMagnifiedLabelLength = 19, kUnitNameLength = 9;
// Doubling a step this often covers any view a double can hold; only a view
// port without a scale gets there.
constexpr int kMostDoublings = 200;
constexpr COLORREF kRulerGrey = RGB(192, 192, 192);

std::string Printf(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

double CurrentMagnification(tDrawingDocument& engine) {
    const tLayerTable& layers = engine.GetLayerTable();
    return layers.MagX(layers.GetCurrentLayer());
}

}  // namespace

// Rounds to one significant digit. For 37 the power of ten is 10, and 3.7 + 0.5 floors to 4,
// giving 40; 0.26 gives 0.3. The value must be above zero.
double cadRoundSignificant(double b) {
    const double c = std::pow(10.0, std::floor(std::log10(b)));
    return c * std::floor(b / c + 0.5);
}

// Fills in the step, its width in pixels and its label. It returns false when the view gives no
// usable step, and the ruler is then left without divisions.
bool cadRulerScale(tDrawingDocument& engine, tRulerScale& out) {
    const std::uint8_t* dd = engine.GetDrawingState().GetDrawingDefaults();
    const double scale = cadGet<double>(dd, DrawingDefaultsLayout::kScale);
    const double factor = cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor);
    const int units = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode);
    const bool feetInches = units == kUnitsFeetInches;
    std::string unitName;
    if (units != 0)
        unitName.assign(
            cadTextField(dd, DrawingDefaultsLayout::kUnitName),
            std::min(kUnitNameLength, cadTextFieldLength(dd, DrawingDefaultsLayout::kUnitName, 12)));
    const tViewPort& vp = engine.GetViewPort();

    double b = vp.ViewWindow().Width() * scale / (factor * 10);
    // Steps below one foot are rounded in inches: 0.3 ft is 3.6 in, rounds to 4 in, and goes back
    // to a third of a foot.
    const bool inches = feetInches && b < 1;
    if (inches)
        b *= 12;
    if (!std::isfinite(b) || b < kSmallestStep)
        return false;
    b = cadRoundSignificant(b);
    if (inches)
        b /= 12;

    const double magnification = CurrentMagnification(engine);
    out.magnified = magnification != 1;
    // The label is built anew on each pass, since its length changes with the step. A label of 4
    // characters needs 32 pixels, so a step 20 pixels wide is doubled once to 40.
    for (int doubling = 0;; ++doubling) {
        std::string label;
        if (feetInches) {
            label = cadFormatDimensionValue(engine, b);
            // A step that the dimension format rounds to nothing is shown as plain inches: 0.001
            // ft becomes 0.012 with an inch mark.
            if (label == "0\"")
                label = Printf(" %g", b * 12) + '"';
        } else {
            label = Printf(" %g", b) + unitName;
        }
        std::size_t limit = kLabelLength;
        if (out.magnified) {
            label += Printf("/%g", b / magnification);
            limit = kMagnifiedLabelLength;
        }
        // A label of 12 characters keeps its first 8 and ends in a tilde, which marks it as cut.
        if (label.size() > limit) {
            label.resize(limit);
            label.back() = '~';
        }
        // Factor and scale undo the conversion made for the first step, giving a length in drawing
        // units.
        const double pixels = vp.DrawingToPixels(b * factor / scale);
        // The test is negated so that a pixel width that is not a number also ends the loop;
        // isfinite then reports the failure.
        if (!(pixels < kPixelsPerCharacter * static_cast<double>(label.size()))) {
            out.step = b;
            out.pixels = pixels;
            out.label = std::move(label);
            return std::isfinite(pixels);
        }
        if (doubling == kMostDoublings)
            return false;
        b *= 2;
    }
}

BOOL CRuler::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style |= 3;
    // The background has the colour the label is written on, and a change of size repaints the
    // whole strip.
    cs.lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, kRulerGrey);
    return CWnd::PreCreateWindow(cs);
}

bool CRuler::Shown() const {
    const CCadWindow* window = cadWindowOf(*m_engine);
    return window != nullptr && window->RulerShown();
}

void CRuler::ShowAsRuled(bool shown) {
    // Acts only when the state really changes, because Paint calls it too and showing the window
    // causes another paint.
    if (m_hWnd != nullptr && (IsWindowVisible() != FALSE) != shown)
        ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CRuler::Layout() {
    CCadWindow* window = cadWindowOf(*m_engine);
    if (m_hWnd == nullptr || window == nullptr)
        return;
    RECT r;
    window->GetClientRect(&r);
    // The strip takes the full width at the bottom: a client height of 600 and a ruler height of
    // 20 put its top at 580.
    r.top = r.bottom - window->GetRulerHeight();
    MoveWindow(&r, FALSE);
    ShowAsRuled(Shown());
}

void CRuler::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    Paint(dc, client);
}

void CRuler::Paint(CDC& dc, const RECT& client) {
    if (OutputKind != 0)
        return;  // a plot is being produced
    const bool shown = Shown();
    ShowAsRuled(shown);
    if (!shown)
        return;
    tRulerScale scale;
    // A step under a pixel would never leave the first division.
    if (!cadRulerScale(*m_engine, scale) || !(scale.pixels >= 1))
        return;
    const double s = scale.pixels;
    const CCadWindow* window = cadWindowOf(*m_engine);
    const int H = window->GetRulerHeight();
    const int T = client.top, B = client.bottom, R = client.right;

    cadSetNormalMode();
    const std::int32_t pen = cadStandardPen(scale.magnified ? 5 : 8);
    const std::int32_t shadow = cadStandardPen(12);
    tUseOtherhDC wrapper(&dc, &m_engine->GetLayerTable(), cadStandardColours.selectionPen);
    wrapper.SelectPen(PS_SOLID, 0, pen);
    // Draws one division's marks: full height at its start, three quarters at the middle and half
    // at the quarters. With a height of 20 they begin 0, 5 and 10 pixels below the top.
    auto ticks = [&](int x) {
        wrapper.DrawSegment(x, T, x, T + H);
        const int half = static_cast<int>(x + s / 2);
        wrapper.DrawSegment(half, T + H / 4, half, T + H);
        for (double quarter : {s / 4, 3 * s / 4}) {
            const int q = static_cast<int>(x + quarter);
            wrapper.DrawSegment(q, T + H / 2, q, T + H);
        }
    };
    for (int x = 0, division = 0; x < R; x = static_cast<int>(x + s), ++division) {
        // Every second division gets its bottom quarter filled line by line, which makes the steps
        // easy to count.
        if (division % 2 == 1) {
            const int end = static_cast<int>(x + s);
            for (int y = B - H / 4; y <= B - 1; ++y)
                wrapper.DrawSegment(x, y, end, y);
        }
        ticks(x);
        // The same marks are drawn one pixel to the right in a second pen, and the first pen is
        // then selected again for the next division.
        wrapper.SelectPen(PS_SOLID, 0, shadow);
        ticks(x + 1);
        wrapper.SelectPen(PS_SOLID, 0, pen);
    }

    CFont font;
    font.CreatePointFont(80, "MS SANS SERIF", &dc);
    CFont* oldFont = dc.SelectObject(&font);
    const UINT oldAlign = dc.SetTextAlign(TA_LEFT | TA_TOP);
    const int oldMode = dc.SetBkMode(OPAQUE);
    const COLORREF oldBack = dc.SetBkColor(kRulerGrey);
    const COLORREF oldText = dc.SetTextColor(wrapper.PenColour(pen));
    dc.TextOut(client.left, client.top, scale.label);
    dc.SetTextColor(oldText);
    dc.SetBkColor(oldBack);
    dc.SetBkMode(oldMode);
    dc.SetTextAlign(oldAlign);
    // The old font must go back before the local font is destroyed, since GDI does not free an
    // object that is still selected.
    dc.SelectObject(oldFont);

    cadSetNormalMode();
    m_engine->GetViewPort().SetObjectFlag(1);
}
