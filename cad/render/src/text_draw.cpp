// Texts in TrueType (or other platform) fonts on the view.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/debug_switches.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/print_pens.h"
#include "cad/render/renderer.h"
#include "cad/render/rotated_display.h"
#include "cad/render/tdc.h"
#include "cad/render/text_box.h"
#include "cad/render/text_frame.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/polyline_records.h"
#include "core/geometry_numeric.h"

namespace {

// Stored text heights and widths are multiplied by this to give drawing units: 0.02 is 200.
constexpr double kTextUnit = 10000.0;
// Baseline distance as a multiple of text height and line spacing.
constexpr double kLinePitch = 1.1;
constexpr int kMaxLines = 2000;
// Font sizes in pixels stay within int's reach, however far the view is zoomed or
// however large a damaged height is.
constexpr double kMostTextPixels = 1 << 30;
// Indices of view settings: the two size limits below which a text becomes a frame or a dot, and
// the annotation mode.
constexpr std::int32_t kTextAsFrame = 28, kTextAsDot = 94, kAnnotation = 14;
constexpr std::int32_t kSpacing = TextLayout::kDefaults + 45;
constexpr std::int32_t kFrame = TextLayout::kDefaults + 85;
constexpr std::int32_t kCharset = TextLayout::kDefaults + 84;
constexpr std::int32_t kPitch = TextLayout::kDefaults + 83;

// The information context all measuring uses, so layout does not depend on the device drawn on.
CDC& MeasuringContext() {
    // Made once and shared by all texts, so whoever selects a font into it must select the old one
    // back before that font is destroyed.
    static CDC dc;
    static bool made = dc.CreateCompatibleDC(nullptr) != FALSE;
    (void)made;
    return dc;
}

// Builds the font from the style bits of the record: 1 italic, 2 bold, 4 underline, 8 strike out,
// so 6 is bold and underlined. Bits 4 and 5 hold the alignment, which DrawText reads. The
// structure starts zeroed, so a face name cut at its limit still ends in a zero.
LOGFONT FontOf(const std::uint8_t* t, int heightPixels, int widthPixels, int escapement) {
    LOGFONT f{};
    const std::int16_t style = cadGet<std::int16_t>(t, TextLayout::kStyle);
    f.lfHeight = heightPixels;
    f.lfWidth = widthPixels;
    f.lfEscapement = f.lfOrientation = escapement;
    f.lfWeight = (style & 2) ? 700 : 400;
    f.lfItalic = (style & 1) ? 1 : 0;
    f.lfUnderline = (style & 4) ? 1 : 0;
    f.lfStrikeOut = (style & 8) ? 1 : 0;
    f.lfCharSet = t[kCharset];
    f.lfPitchAndFamily = t[kPitch];
    std::strncpy(f.lfFaceName, reinterpret_cast<const char*>(t + TextLayout::kFont), LF_FACESIZE - 1);
    return f;
}

// Replaces "\D" by the degree sign and "\O" by the diameter sign, in place.
void ReplaceEscapes(char* text) {
    char* out = text;
    for (const char* p = text; *p != '\0'; ++p) {
        // Replacing shortens the text, so out never overtakes p. A backslash at the very end is
        // compared with the terminator and copied as it is.
        if (p[0] == '\\' && (p[1] == 'D' || p[1] == 'O')) {
            *out++ = static_cast<char>(p[1] == 'D' ? 176 : 216);
            ++p;
        } else {
            *out++ = *p;
        }
    }
    *out = '\0';
}

// Record texts are single bytes (the degree sign is 176); the device takes UTF-8.
void ToDeviceText(const char* text, int length, std::string& out) {
    out.clear();
    for (int i = 0; i < length; ++i) {
        // Unsigned, because a plain char may be negative above 127 and would break both the
        // comparison and the shift.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // Values from 128 to 255 take two bytes: 176 becomes 0xC2 0xB0.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}

std::string DeviceText(const char* text, int length) {
    std::string out;
    ToDeviceText(text, length, out);
    return out;
}

// One line of a text. The start pointer leads into the record's own text, so a line is valid only
// while that record lives and its text is unchanged.
struct TextLine {
    const char* start;
    int length;
    double width;        // drawing units
    std::string device;  // measured and then drawn as it is
};

// The lines of the text drawn last, kept from label to label (a site draws
// hundreds of thousands), so that a label takes no memory of its own.
std::vector<TextLine>& ScratchLines(std::size_t count) {
    // The vector only grows, so entries beyond the current text's line count still hold older
    // lines; callers must keep their own count. Being per thread, it needs no lock.
    thread_local std::vector<TextLine> lines;
    if (lines.size() < count)
        lines.resize(count);
    return lines;
}

// Debug printing: where a text line is drawn from, the block's outline and
// the font's depths below the first line's top, turned with the text (angle
// in tenths of a degree) about the line origin.
void DrawLayoutGuides(tRenderer& r, const tTextBox& box, double x, double y, int angle) {
    constexpr int kGuideLineType = 21;
    const double ox = box.lineOrigin[0], oy = box.lineOrigin[1];
    r.DrawMarker(x, y, 14, 5, 4);
    r.DrawMarker(box.origin[0], box.origin[1], 1, 7, 4);
    r.DrawMarker(ox, oy, 3, 4, 4);
    cadDisplayRotatedFrame(r, ox, oy, ox + box.length, oy - box.blockHeight, ox, oy, angle, 8,
                           kGuideLineType);
    // Down the block is (sin, -cos) from the baseline direction (cos, sin).
    r.DrawMarker(ox + box.blockHeight * box.sinAngle, oy - box.blockHeight * box.cosAngle, 255, 7, 8);
    // Each depth is drawn as a guide a quarter of the block's length, measured down from the line
    // origin.
    const double depths[4] = {box.fontHeight, box.ascent, box.ascent + box.descent, box.internalLeading};
    const std::int32_t pens[4] = {9, 10, 11, 12};
    for (int k = 0; k < 4; ++k)
        cadDisplayRotatedLine(r, ox, oy - depths[k], ox + box.length / 4, oy - depths[k], ox, oy, angle,
                              pens[k], kGuideLineType);
}

}  // namespace

// Callback for GrayString, which passes it the context to draw into. The text goes at the origin
// of that context in the font carried by the data, and FALSE reports that the font could not be
// made. The data must stay alive until GrayString returns.
BOOL cadGrayTextOutput(HDC handle, LPARAM data, int) {
    const tGrayText& grey = *reinterpret_cast<const tGrayText*>(data);
    CDC* dc = CDC::FromHandle(handle);
    CFont font;
    if (dc == nullptr || !font.CreateFontIndirect(&grey.font))
        return FALSE;
    CFont* old = dc->SelectObject(&font);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(0, 0, grey.text);
    // The local font has to leave the context before its destructor deletes it.
    dc->SelectObject(old);
    return TRUE;
}

// Sets the context's background mode, raster operation and text colour for the current draw mode.
// The old background mode and colour are returned where pointers are given. Output other than the
// view is treated as normal mode.
void tRenderer::SetTextColours(std::int32_t pen, std::int16_t* oldBackground, std::int32_t* oldColour) {
    CDC* dc = m_dc->GetDC();
    if (oldBackground != nullptr)
        *oldBackground = static_cast<std::int16_t>(dc->GetBkMode());
    if (oldColour != nullptr)
        *oldColour = static_cast<std::int32_t>(dc->GetTextColor());
    const int mode = OutputKind != 0 ? kModeNormal : gDrawMode;
    dc->SetBkMode(TRANSPARENT);
    dc->SetROP2(R2_COPYPEN);
    switch (mode) {
        case kModeNormal:
            pen = LayerPen(pen, pen);
            if (OutputKind == 0 && cadContrastPen7 && pen == 7) {
                const COLORREF b = Background();
                // Pen 7 contrasts with the background: a weighted brightness above 765 gives
                // black, otherwise white. A white background gives 6 * 255 = 1530, hence black
                // text; a black one gives 0, hence white.
                pen = kDirectColour |
                      (3 * GetGValue(b) + 2 * GetRValue(b) + GetBValue(b) > 3 * 255 ? 0 : 0xFFFFFF);
            }
            break;
        case kModeErase:
            // Erasing means writing the text again in the background colour.
            pen = kDirectColour | static_cast<std::int32_t>(Background());
            break;
        case kModeInvert:
            dc->SetROP2(R2_NOT);
            break;
        case kModeXor:
            // Alternates between the highlight colours and the view's, so that a
            // text drawn twice is shown and then restored.
            dc->SetROP2(R2_XORPEN);
            dc->SetBkMode(OPAQUE);
            // Every call in this mode flips the toggle, so a text must come through here exactly
            // once per drawing or the restoring pass gets the wrong colours.
            if (!m_highlightToggle) {
                dc->SetBkColor(m_dc->PenColour(cadStandardColours.highlightBackground));
                pen = cadStandardColours.highlightPen;
            } else {
                dc->SetBkColor(Background());
            }
            m_highlightToggle = !m_highlightToggle;
            break;
        case kModeOverride:
            pen = gOverridePen;
            break;
        case kModeSelected:
            // A selection background of 0 means none is set, and the selection pen is used
            // instead.
            pen = cadStandardColours.selectionBackground == 0 ? cadStandardColours.selectionPen
                                                              : cadStandardColours.selectionBackground;
            break;
        default:
            break;
    }
    pen = cadPrintPenColour(pen, m_dc->PenColour(pen), Background());
    // The mask leaves the plain RGB value for the context.
    dc->SetTextColor(m_dc->PenColour(pen) & 0xFFFFFF);
}

// Pushes the corners outwards along the turned axes. Corners 0 and 3 are at the start of the
// lines, 1 and 2 at the end, 0 and 1 at the top, 2 and 3 at the bottom.
void tRenderer::AddTextBoxMargins(const std::uint8_t* t, tTextBox& box) {
    auto& c = box.corners;
    // Angles are in tenths of a degree, so 3600 is a full turn and counts as not rotated.
    const bool rotated = cadGet<std::int16_t>(t, TextLayout::kAngle) % 3600 != 0;
    const double cs = box.cosAngle, sn = box.sinAngle;
    const double side = 1.51 * box.marginBase;
    for (int k : {0, 3}) {
        c[k][0] -= side * cs;
        c[k][1] -= side * sn;
    }
    double right = side;
    if (rotated && box.fontPixelHeight < 20)
        right += 0.07 * cadDistance(c[1][0], c[1][1], c[0][0], c[0][1]);
    for (int k : {1, 2}) {
        c[k][0] += right * cs;
        c[k][1] += right * sn;
    }
    const double up = 0.1 * box.fontHeight;
    // With a font height of 100 the top gains 10, and the bottom gains 1, or 12 when the text is
    // rotated.
    const double down = 0.01 * box.fontHeight + (rotated ? 0.11 * box.fontHeight : 0);
    for (int k : {0, 1}) {
        c[k][0] -= up * sn;
        c[k][1] += up * cs;
    }
    for (int k : {2, 3}) {
        c[k][0] += down * sn;
        c[k][1] -= down * cs;
    }
}

void tRenderer::DrawTextOutline(const std::uint8_t* t, const tTextBox& box) {
    const auto& c = box.corners;
    const std::int32_t pen = cadGet<std::int32_t>(t, TextLayout::kPen);
    constexpr double kOutlineWidth = 0.25;
    // An outline whose width comes to no pixels goes as one run of its four
    // sides, drawn as the four lines would be.
    const tPolylineVertex sides[5] = {
        tPolylineVertex::Point(c[0][0], c[0][1]), tPolylineVertex::Point(c[1][0], c[1][1]),
        tPolylineVertex::Point(c[2][0], c[2][1]), tPolylineVertex::Point(c[3][0], c[3][1]),
        tPolylineVertex::Point(c[0][0], c[0][1])};
    if (DisplayThinLines(sides, 1, pen, kOutlineWidth))
        return;
    // The modulo closes the outline: the last side runs from corner 3 back to corner 0.
    for (int k = 0; k < 4; ++k)
        DisplayLine(c[k][0], c[k][1], c[(k + 1) % 4][0], c[(k + 1) % 4][1], 1, pen, kOutlineWidth);
}

void tRenderer::FillTextBackground(const std::uint8_t*, const tTextBox& box) {
    if (m_dc == nullptr)
        return;
    POINT points[4];
    for (int k = 0; k < 4; ++k) {
        int X, Y;
        ViewPort().WorldToScreen(box.corners[k][0], box.corners[k][1], X, Y);
        points[k] = {X, Y};
    }
    // A null pen leaves the filled area without a border. The fill is white for output other than
    // the view, and the view's background on the view.
    m_dc->SelectPen(PS_NULL, 0, 0);
    m_dc->SelectBrush(BS_SOLID, OutputKind != 0 ? RGB(255, 255, 255) : Background(), 0);
    m_dc->GetDC()->Polygon(points, 4);
}

// Runs the layout of DrawText without drawing. The member pointer is what makes DrawText collect
// the lines, and it must be cleared before returning because it points to a local. A text that
// DrawText gives up on early yields an empty list.
std::vector<tTextLinePlace> tRenderer::PlaceTextLines(std::uint8_t* t) {
    std::vector<tTextLinePlace> places;
    m_placedLines = &places;
    tTextBox box;
    DrawText(t, false, box);
    m_placedLines = nullptr;
    return places;
}

// Lays out a text record and draws it unless draw is false, leaving the measured block in box.
// Small texts are reduced to a dot, a frame or a single line. Each path returns 0. The record is
// worked on in place: its escapes stay replaced, while its height is restored. The paths that
// return before the box is reset leave the caller's box as it was.
int tRenderer::DrawText(std::uint8_t* t, bool draw, tTextBox& box) {
    // Layout works without a device, since all measuring uses the shared context.
    if (m_dc == nullptr && draw)
        return 0;
    tViewPort& vp = ViewPort();
    char* text = reinterpret_cast<char*>(t + TextLayout::kText);
    const int n = std::min(cadCountTextLines(text), kMaxLines);
    const double V = vp.ViewWindow().Height();
    std::int32_t pen = cadGet<std::int32_t>(t, TextLayout::kPen);
    // Pen 0 takes the pen of the surrounding insert, or 7 if there is none.
    if (pen == 0)
        pen = m_insertPen != 0 ? m_insertPen : 7;
    const float storedHeight = cadGet<float>(t, TextLayout::kHeight);
    // A negative height is a fixed screen height in points (so never too small
    // to read, however far out the view is); the record gets it back at the end.
    struct HeightKeeper {
        std::uint8_t* t;
        float height;
        // As a destructor it runs on each of the many returns below.
        ~HeightKeeper() { cadPut(t, TextLayout::kHeight, height); }
    } keeper{t, storedHeight};
    if (storedHeight < 0) {
        // The height is rounded to whole points and used as that many pixels: -35.28 gives 10.
        // Dividing by the text unit keeps the later multiplication valid.
        const double points = std::floor(-storedHeight / 3.527777778 + 0.5);
        cadPut(t, TextLayout::kHeight, static_cast<float>(vp.PixelsToDrawing(points) / kTextUnit));
    }
    // The height of all lines together is compared with a fraction of the view's height; a text
    // below it becomes one short segment, and only if its own point is within the clip.
    if (draw &&
        std::fabs(cadGet<float>(t, TextLayout::kHeight)) * kTextUnit * n < ViewDouble(kTextAsDot) * V &&
        OutputKind == 0) {
        const double x = cadGet<double>(t, TextLayout::kX), y = cadGet<double>(t, TextLayout::kY);
        if (vp.WorldClip().ContainsPointTol(x, y)) {
            std::int32_t p = pen;
            int lt = 0, w = 0;
            ResolveDrawPen(p, lt, w);
            m_dc->SelectPen(PS_SOLID, 0, p);
            int X, Y;
            vp.WorldToScreen(x, y, X, Y);
            m_dc->DrawSegment(X, Y, X + 1, Y);
        }
        return 0;
    }
    const double height = cadGet<float>(t, TextLayout::kHeight);
    const double width = cadGet<float>(t, TextLayout::kWidth);
    if (!std::isfinite(height) || !std::isfinite(width))
        return 0;  // a size that is no number gives no letters to draw
    // A fresh box keeps values of a previously drawn text out of this one.
    box = tTextBox{};
    const int angle = cadGet<std::int16_t>(t, TextLayout::kAngle);
    box.cosAngle = 1;
    box.sinAngle = 0;
    if (angle != 0) {
        const double a = angle / 10.0 * std::numbers::pi / 180;
        box.cosAngle = std::cos(a);
        box.sinAngle = std::sin(a);
    }
    // Done before the lines are split, as the line pointers and widths must refer to the final
    // text.
    ReplaceEscapes(text);

    // A nought size at an endless view scale is no number, which has no int
    // to become: it is drawn at none.
    const auto pixels = [&](double size) {
        const double drawn = vp.DrawingToPixels(size * kTextUnit);
        // Clamped while still a double, because converting a value outside int's range is
        // undefined.
        return std::isnan(drawn) ? 0 : static_cast<int>(std::clamp(drawn, -kMostTextPixels, kMostTextPixels));
    };
    // Negative, so that Windows takes it as character height. It is kept at -1 or below, because 0
    // would ask for a default size.
    int fontPixels = -pixels(height);
    if (fontPixels >= 0)
        fontPixels = -1;
    // Width 0 lets Windows choose the letters' natural width.
    const int widthPixels = std::fabs(width) <= 1e-12 ? 0 : pixels(width);
    CDC& ic = MeasuringContext();
    CFont measuring;
    LOGFONT description = FontOf(t, fontPixels, widthPixels, 0);
    if (!measuring.CreateFontIndirect(&description))
        return 0;
    // From here until the old font is selected back there must be no return: the context is shared
    // and would keep a font that is destroyed with this call.
    CFont* oldMeasuring = ic.SelectObject(&measuring);
    // As many lines as the breaks give, up to the most drawn.
    const std::size_t mostLines = static_cast<std::size_t>(std::max(n, 1));
    // The reference stays valid only while no other call makes the scratch vector grow.
    std::vector<TextLine>& lines = ScratchLines(mostLines);
    std::size_t lineCount = 0;
    double widest = 0;
    // Lines are split at a backslash followed by N or n, so "A\NB" gives "A" and "B", and a break
    // at the end gives a last empty line. Text beyond the line limit is left out.
    for (const char* p = text;;) {
        const char* end = p;
        while (*end != '\0' && !(end[0] == '\\' && (end[1] == 'N' || end[1] == 'n')))
            ++end;
        TextLine& line = lines[lineCount++];
        line.start = p;
        line.length = static_cast<int>(end - p);
        ToDeviceText(p, line.length, line.device);
        line.width = vp.PixelsToDrawing(ic.GetTextExtent(line.device).cx);
        widest = std::max(widest, line.width);
        if (*end == '\0' || lineCount == mostLines)
            break;
        p = end + 2;
    }
    // On the view this mode ends in a frame instead of letters, so the font metrics are not
    // fetched.
    if (gDrawMode == kModeInvert && OutputKind == 0) {
        cadBuildTextBox(t, n, &box);
    } else {
        TEXTMETRIC tm;
        ic.GetTextMetrics(&tm);
        box.length = widest;
        box.fontHeight = vp.PixelsToDrawing(tm.tmHeight);
        box.ascent = vp.PixelsToDrawing(tm.tmAscent);
        box.descent = vp.PixelsToDrawing(tm.tmDescent);
        box.internalLeading = vp.PixelsToDrawing(tm.tmInternalLeading);
        box.externalLeading = vp.PixelsToDrawing(tm.tmExternalLeading);
        box.marginBase = box.internalLeading;
    }
    // Aligns on the decimal point: the offset is minus the width up to and including the first
    // dot, so for "12.50" it is that of "12.". A text with no dot before a newline character or
    // its end keeps the offset of the fresh box.
    if (t[TextLayout::kLorg] == 0) {
        const char* dot = text;
        while (*dot != '\0' && *dot != '.' && *dot != '\n')
            ++dot;
        if (*dot == '.')
            box.decimalOffset =
                -vp.PixelsToDrawing(ic.GetTextExtent(DeviceText(text, static_cast<int>(dot - text) + 1)).cx);
    }
    cadPlaceTextMidLine(t, box);
    cadBuildTextBox(t, n, &box);
    AddTextBoxMargins(t, box);
    auto& c = box.corners;
    const double cs = box.cosAngle, sn = box.sinAngle;
    // Axis adjustment.
    double degrees = angle / 10.0;
    // Negative angles gain one full turn so that the ranges below fit: -90 becomes 270.
    if (degrees < -1e-12)
        degrees += 360;
    auto within = [](double v, double lo, double hi) {
        return v >= lo - coreTolerance(lo) && v <= hi + coreTolerance(hi);
    };
    // Shifts the corners by the descent, the top ones by half of it and the bottom ones by all of
    // it. The default signs move straight down the block, along (sin, -cos). Within 10 degrees of
    // an axis the smaller component is reversed. At 0 degrees with a descent of 20 the top drops
    // by 10 and the bottom by 20.
    double F = 1, G = -1;
    if (within(degrees, 350, 1e300) || within(degrees, -1e300, 10) || within(degrees, 170, 190))
        F = G = -1;
    else if (within(degrees, 80, 100) || within(degrees, 260, 280))
        F = G = 1;
    for (int k : {0, 1}) {
        c[k][0] += F * box.descent / 2 * sn;
        c[k][1] += G * box.descent / 2 * cs;
    }
    for (int k : {2, 3}) {
        c[k][0] += F * box.descent * sn;
        c[k][1] += G * box.descent * cs;
    }
    ic.SelectObject(oldMeasuring);
    // A height of 0.02 with spacing 1 gives a pitch of 220 drawing units.
    const double pitch = height * cadGet<float>(t, kSpacing) * kTextUnit * kLinePitch;
    // 1 centres the lines, 2 sets them to the right, other values to the left.
    const int alignment = (cadGet<std::int16_t>(t, TextLayout::kStyle) >> 4) & 3;
    // Where line k starts: down the block by the line pitch, along it by its alignment.
    auto lineStart = [&](std::size_t k, double& x, double& y) {
        const TextLine& line = lines[k];
        // In a block 100 long, a line of 40 starts 30 along when centred and 60 along when set
        // right.
        const double d = alignment == 1   ? (box.length - line.width) / 2
                         : alignment == 2 ? box.length - line.width
                                          : 0;
        x = box.lineOrigin[0] + k * pitch * sn + d * cs;
        y = box.lineOrigin[1] - k * pitch * cs + d * sn;
    };
    // Serves PlaceTextLines. The text is copied because the line only points into the record, and
    // it keeps the record's single bytes, not the device's UTF-8.
    if (m_placedLines != nullptr) {
        for (std::size_t k = 0; k < lineCount; ++k) {
            tTextLinePlace place;
            lineStart(k, place.x, place.y);
            place.text.assign(lines[k].start, static_cast<std::size_t>(lines[k].length));
            m_placedLines->push_back(std::move(place));
        }
        return 0;
    }
    if (!draw)
        return 0;

    // The caller still gets the finished box for a text outside the clip. Output other than the
    // view is not culled here.
    if (box.extents.DisjointFrom(vp.WorldClip()) && OutputKind == 0)
        return 0;
    const int annotation = ViewShort(kAnnotation);
    // Letters give way to a frame when they are too small for the view, when the annotation
    // setting is 4 or 5, or in invert mode.
    if (OutputKind == 0 && (height * kTextUnit < ViewDouble(kTextAsFrame) * V || annotation == 4 ||
                            annotation == 5 || gDrawMode == kModeInvert)) {
        SetTextColours(pen);
        cadDisplayTextFrame(*this, box, pen, false);
        return 0;
    }
    // The same font as measured, only turned, so the measured widths still hold.
    LOGFONT drawing = description;
    drawing.lfEscapement = drawing.lfOrientation = angle;
    if (fontPixels == 0)
        return 0;
    // Letters of one or two pixels cannot be read, so a single line along the top edge of the box
    // stands for them.
    if (fontPixels >= -2) {
        DisplayLine(c[0][0], c[0][1], c[1][0], c[1][1], 1, pen, 0);
        return 0;
    }
    CFont font;
    if (!font.CreateFontIndirect(&drawing))
        return 0;
    CDC* dc = m_dc->GetDC();
    // The old font must be selected back before this function ends, since the new one is a local.
    CFont* oldFont = dc->SelectObject(&font);
    box.fontPixelHeight = std::abs(fontPixels);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    SetTextColours(pen);
    const std::uint8_t frame = t[kFrame];
    if (gDrawMode != kModeSelected && (frame & 3) != 0) {
        // The frame's pens and brushes change the colours; they are put back
        // as set, not set again (the XOR highlight would alternate).
        const COLORREF textColour = dc->GetTextColor(), bkColour = dc->GetBkColor();
        const int bkMode = dc->GetBkMode(), rop = dc->GetROP2();
        // Bit 1 fills and bit 2 outlines. Filling comes first, or it would cover the inner half of
        // the outline.
        if (frame & 1)
            FillTextBackground(t, box);
        if (frame & 2)
            DrawTextOutline(t, box);
        dc->SetTextColor(textColour);
        dc->SetBkColor(bkColour);
        dc->SetBkMode(bkMode);
        dc->SetROP2(rop);
    }
    for (std::size_t k = 0; k < lineCount; ++k) {
        const std::string& device = lines[k].device;
        double lx = 0, ly = 0;
        lineStart(k, lx, ly);
        int X, Y;
        vp.WorldToScreen(lx, ly, X, Y);
        dc->TextOut(X, Y, device);
        // An unrotated selected text is drawn a second time, greyed, over the same spot. The data
        // for the callback lives in this block, which outlasts the call.
        if (gDrawMode == kModeSelected && angle == 0) {
            const tGrayText grey{drawing, device};
            const CSize size = dc->GetTextExtent(device);
            CBrush brush(m_dc->PenColour(cadStandardColours.greyedText));
            dc->GrayString(&brush, cadGrayTextOutput, reinterpret_cast<LPARAM>(&grey),
                           static_cast<int>(device.size()), X, Y, size.cx, size.cy);
        }
        if (cadDebugSwitches().debugPrinting != 0)
            DrawLayoutGuides(*this, box, lx, ly, angle);
    }
    dc->SelectObject(oldFont);
    if (cadDebugSwitches().debugPrinting != 0)
        DisplayLine(cadGet<double>(t, TextLayout::kP1X), cadGet<double>(t, TextLayout::kP1Y),
                    cadGet<double>(t, TextLayout::kP2X), cadGet<double>(t, TextLayout::kP2Y), 14, 2, 0);
    // Style bit 0x80 adds a frame after the letters are drawn.
    if (cadGet<std::int16_t>(t, TextLayout::kStyle) & 0x80)
        cadDisplayTextFrame(*this, box, pen, true);
    return 0;
}
