// Text layout: line counting, the justification's reference line and the box.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "cad/base/cad_distances.h"
#include "cad/render/text_box.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

namespace {

// Successive lines lie this many text heights apart, times the record's own spacing factor.
constexpr double kLinePitch = 1.1;
constexpr double kTextUnit = 10000.0;  // tenths of a millimetre of paper to drawing units

float Height(const std::uint8_t* t) {
    return cadGet<float>(t, TextLayout::kHeight);
}
float Spacing(const std::uint8_t* t) {
    return cadGet<float>(t, TextLayout::kDefaults + 45);
}

}  // namespace

// Lines are split by a backslash followed by N or n, not by a newline character. Empty text is one
// line with longest 0. The count restarts at 2 after a break, so in AB\Ncde the second line counts
// 5.
int cadCountTextLines(const char* text, short* longest) {
    int lines = 1, current = 0, best = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (p[0] == '\\' && (p[1] == 'N' || p[1] == 'n')) {
            ++lines;
            best = std::max(best, current);
            current = 2;
            ++p;
            continue;
        }
        ++current;
    }
    best = std::max(best, current);
    if (longest != nullptr)
        *longest = static_cast<short>(best);
    return lines;
}

// Writes P1 and P2 as the ends of the first line's middle, which cadBuildTextBox then reads. The
// box must already hold its cosine, sine and font metrics; with fontHeight 0 fixed fractions of
// the text height replace the metrics, and with length 0 the length is estimated from the longest
// line.
void cadPlaceTextMidLine(std::uint8_t* t, tTextBox& box) {
    const double H = Height(t);
    const double W = cadGet<float>(t, TextLayout::kWidth);
    const double h = H * kTextUnit / 15;
    const double m = kTextUnit * (W != 0 ? W : H * 0.71 * 0.6) / 9;
    const double o = box.fontHeight == 0 ? 4 * h : 15 * h - box.ascent;
    const double r = box.fontHeight == 0 ? 3 * h : box.internalLeading;
    const char* text = reinterpret_cast<const char*>(t + TextLayout::kText);
    short longest = 0;
    const int n = cadCountTextLines(text, &longest);
    const double len = box.length != 0 ? box.length : 9 * m * longest;
    // The height the further lines add: 15 * h is the text height, so three lines at spacing 1 add
    // 2.2 of it and a single line adds 0.
    const double E = 15 * h * (n - 1) * Spacing(t) * kLinePitch;
    const int c = static_cast<std::int8_t>(t[TextLayout::kLorg]);
    double u = 0, v = 0;
    if (c == 0) {
        u = box.decimalOffset != 0 ? box.decimalOffset + 2.5 * m : -m;
        v = -o;
    } else if (c >= 10) {
        const int q = (c - 11) / 3, rem = (c - 11) % 3;
        if (c > 10) {
            u = q == 0 ? 0 : q == 1 ? -len / 2 : q == 2 ? 2 * m - len : 0;
            v = rem == 0 ? E - o : rem == 1 ? (15 * h + E) / 2 - 15 * h : rem == 2 ? r - 15 * h : 0;
        }
    } else {
        // Values 1 to 9 form three columns of three rows. For 5 with one line, v is -7.5 * h,
        // which the 7.5 * h added below cancels, so the middle runs through the reference point.
        const int q = (c - 1) / 3, rem = (c - 1) % 3;
        u = q == 0 ? m : q == 1 ? -len / 2 : q == 2 ? -len : 0;
        v = rem == 0 ? 2 * h + E : rem == 1 ? (15 * h + E) / 2 - 15 * h : rem == 2 ? -15 * h : 0;
    }
    const double cs = box.cosAngle, sn = box.sinAngle;
    const double px = cadGet<double>(t, TextLayout::kX) + u * cs - v * sn;
    const double py = cadGet<double>(t, TextLayout::kY) + u * sn + v * cs;
    const double sx = px - 7.5 * h * sn, sy = py + 7.5 * h * cs;
    cadPut(t, TextLayout::kP1X, sx);
    cadPut(t, TextLayout::kP1Y, sy);
    cadPut(t, TextLayout::kP2X, sx + len * cs);
    cadPut(t, TextLayout::kP2Y, sy + len * sn);
}

// Needs cadPlaceTextMidLine before each call, because it replaces the P1 and P2 it reads by the
// middle of the whole block.
void cadBuildTextBox(std::uint8_t* t, int n, tTextBox* box) {
    if (box == nullptr)
        return;
    const double h = Height(t) * kTextUnit / 15;
    const double x1 = cadGet<double>(t, TextLayout::kP1X), y1 = cadGet<double>(t, TextLayout::kP1Y);
    const double x2 = cadGet<double>(t, TextLayout::kP2X), y2 = cadGet<double>(t, TextLayout::kP2Y);
    const double s = cadDistance(x2, y2, x1, y1);
    double f, g;
    if (box->fontHeight == 0) {
        f = 3 * h;
        g = 9 * h;
    } else {
        g = box->ascent - box->internalLeading + 2 * h;
        f = box->internalLeading - h;
    }
    const double G = g + 15 * h * (n - 1) * Spacing(t) * kLinePitch;
    const double cs = box->cosAngle, sn = box->sinAngle;
    box->lineOrigin[0] = x1 - 7.5 * h * sn;
    box->lineOrigin[1] = y1 + 7.5 * h * cs;
    // Corners 0 and 1 are the upper ones along the text, 2 and 3 lie below 1 and 0.
    auto& c = box->corners;
    c[0][0] = box->lineOrigin[0] + f * sn;
    c[0][1] = box->lineOrigin[1] - f * cs;
    c[1][0] = c[0][0] + s * cs;
    c[1][1] = c[0][1] + s * sn;
    c[3][0] = c[0][0] + G * sn;
    c[3][1] = c[0][1] - G * cs;
    c[2][0] = c[1][0] + G * sn;
    c[2][1] = c[1][1] - G * cs;
    box->extents = CadRect::Empty();
    for (int k : {0, 2, 3, 1})
        box->extents.ExtendToPoint(c[k][0], c[k][1]);
    box->origin[0] = c[0][0];
    box->origin[1] = c[0][1];
    box->length = s;
    box->blockHeight = G;
    // With fontHeight 0 and one line, corners 0 and 3 lie 4.5 * h either side of P1, which
    // therefore stays; each further line moves it down by half a line distance.
    cadPut(t, TextLayout::kP1X, (c[0][0] + c[3][0]) / 2);
    cadPut(t, TextLayout::kP1Y, (c[0][1] + c[3][1]) / 2);
    cadPut(t, TextLayout::kP2X, (c[1][0] + c[2][0]) / 2);
    cadPut(t, TextLayout::kP2Y, (c[1][1] + c[2][1]) / 2);
}
