// The 16 x 15 pictures of the control-bar buttons, drawn in code by name.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cad/window/bar_owner_controls.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr int kW = 16, kH = 15;
// Colours are 0x00RRGGBB, the layout of a 32-bit bitmap's pixels, with red and blue the other way
// round than in a COLORREF. A value from RGB() must not be mixed in: RGB(192, 0, 0) is 0x0000C0,
// which is kBlue here.
constexpr std::uint32_t kFace = 0xC0C0C0, kBlack = 0x000000, kRed = 0xC00000, kGreen = 0x008000,
                        kBlue = 0x0000C0;

// A canvas kept row by row from the top, without padding, so that its array can go to CreateBitmap
// as it is. It starts out in the face colour, and the shapes all reach the array through Set.
struct tPicture {
    std::array<std::uint32_t, kW * kH> pixels;
    tPicture() { pixels.fill(kFace); }
    void Set(int x, int y, std::uint32_t c) {
        // Points outside are dropped, not wrapped: without the test x = 16 in row 0 would land on
        // index 16, the first pixel of row 1.
        if (x >= 0 && x < kW && y >= 0 && y < kH)
            pixels[static_cast<std::size_t>(y * kW + x)] = c;
    }
    void Line(int x0, int y0, int x1, int y1, std::uint32_t c) {
        // One step per pixel of the longer axis, so a line has no gaps, and both ends are drawn.
        // From 6,11 to 13,3 there are 8 steps; step 4 gives x = 6 + 28 / 8 = 9 and y = 11 - 32 / 8
        // = 7. When both ends are the same point, steps is 0 and the division must be skipped.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i)
            Set(x0 + (steps == 0 ? 0 : (x1 - x0) * i / steps), y0 + (steps == 0 ? 0 : (y1 - y0) * i / steps),
                c);
    }
    void Box(int x0, int y0, int x1, int y1, std::uint32_t c) {
        Line(x0, y0, x1, y0, c);
        Line(x1, y0, x1, y1, c);
        Line(x1, y1, x0, y1, c);
        Line(x0, y1, x0, y0, c);
    }
    void Circle(int cx, int cy, int r, std::uint32_t c) {
        // 64 points around the circle lie about r / 10 pixels apart, so the outline stays closed
        // up to a radius of about 10.
        for (int a = 0; a < 64; ++a) {
            const double t = a * 3.14159265358979 / 32;
            Set(cx + static_cast<int>(std::lround(r * std::cos(t))),
                cy + static_cast<int>(std::lround(r * std::sin(t))), c);
        }
    }
};

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// char above 127 can have.
std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Names are compared exactly and must come in lower case. Later strokes cover earlier ones, so
// their order counts. An unknown name gives false and leaves the picture blank.
bool Draw(const std::string& name, tPicture& p) {
    if (name == "focusbutton") {
        p.Line(2, 7, 12, 7, kBlack);
        p.Line(12, 7, 8, 3, kBlack);
        p.Line(12, 7, 8, 11, kBlack);
    } else if (name == "done") {
        p.Line(2, 7, 6, 11, kGreen);
        p.Line(6, 11, 13, 3, kGreen);
        p.Line(3, 7, 6, 10, kGreen);
    } else if (name == "cancel") {
        p.Line(3, 3, 12, 12, kRed);
        p.Line(12, 3, 3, 12, kRed);
        p.Line(4, 3, 12, 11, kRed);
    } else if (name == "cir") {
        p.Circle(7, 7, 5, kBlue);
    } else if (name == "rect") {
        p.Box(2, 3, 13, 11, kBlue);
    } else if (name == "line") {
        p.Line(2, 12, 13, 2, kBlue);
    } else if (name == "patperim") {
        p.Box(2, 2, 13, 12, kBlue);
        // Diagonal hatching clipped to the box: d = 8 runs from 2,8 to 8,2, and d = 16 from 6,12
        // to 13,6.
        for (int d = 4; d < 24; d += 4)
            p.Line(std::max(2, d - 10), std::min(12, d), std::min(13, d), std::max(2, d - 10), kBlack);
    } else if (name == "perimint") {
        p.Line(1, 4, 14, 4, kBlue);
        p.Line(1, 10, 14, 10, kBlue);
        p.Line(4, 1, 4, 13, kBlue);
        p.Line(11, 1, 11, 13, kBlue);
        p.Box(3, 3, 5, 5, kRed);
    } else if (name == "autoperim") {
        p.Line(2, 12, 7, 2, kBlue);
        p.Line(7, 2, 13, 8, kBlue);
        p.Line(13, 8, 2, 12, kBlue);
        p.Line(9, 11, 13, 11, kRed);
        p.Line(13, 11, 11, 9, kRed);
    } else if (name == "delselec") {
        p.Box(2, 3, 13, 11, kBlack);
        p.Line(4, 5, 11, 9, kRed);
        p.Line(11, 5, 4, 9, kRed);
    } else if (name == "hmirror") {
        p.Line(7, 1, 7, 13, kBlack);
        p.Line(1, 7, 5, 4, kBlue);
        p.Line(1, 7, 5, 10, kBlue);
        p.Line(13, 7, 9, 4, kBlue);
        p.Line(13, 7, 9, 10, kBlue);
    } else if (name == "vmirror") {
        p.Line(1, 7, 14, 7, kBlack);
        p.Line(7, 1, 4, 5, kBlue);
        p.Line(7, 1, 10, 5, kBlue);
        p.Line(7, 13, 4, 9, kBlue);
        p.Line(7, 13, 10, 9, kBlue);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// The case of the name does not matter. Null means either an unknown name or a bitmap that could
// not be made; an owner button without a picture paints nothing.
std::unique_ptr<CBitmap> cadLoadBarBitmap(const std::string& name) {
    tPicture picture;
    if (!Draw(Lower(name), picture))
        return nullptr;
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->CreateBitmap(kW, kH, 1, 32, picture.pixels.data()))
        return nullptr;
    return bitmap;
}
