/*
 * Draws the solidify dialog's pictures in code and registers them as bitmaps under their resource
 * names. RegisterSolidifyPictures runs Register for each picture, which skips names that already
 * load and otherwise lets PaintSketch draw into a new bitmap. One set of sketch coordinates serves
 * both picture sizes, since Scale turns them into pixels.
 */
#include "shell/freeze_layer_pictures.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"

namespace {

// Sketch coordinates run 0..100 across and 0..50 down.
struct Scale {
    int width;
    int height;
    // Adding 0.5 before the cut to int rounds to the nearest pixel. In a 72 by 36 sketch the point
    // (22, 14) gives 16.34 and 10.58, so pixel (16, 10).
    POINT operator()(double x, double y) const {
        return POINT{static_cast<int>(x * width / 100.0 + 0.5), static_cast<int>(y * height / 50.0 + 0.5)};
    }
};

void Line(CDC& dc, const Scale& at, int width, COLORREF colour,
          std::initializer_list<std::pair<double, double>> points) {
    CPen pen(PS_SOLID, width, colour);
    CPen* old = dc.SelectObject(&pen);
    std::vector<POINT> corners;
    for (const auto& [x, y] : points)
        corners.push_back(at(x, y));
    dc.Polyline(corners.data(), static_cast<int>(corners.size()));
    // The pen must be out of the device context before it is destroyed at the end of this
    // function.
    dc.SelectObject(old);
}

enum class Outside { None, Last, Stepped, All };

// The road's surface with its fill batters, and two layers under the
// pavement: their boxes always, the batter's outside points on the layers
// the choice gives them, stepped when asked.
void PaintSketch(CDC& dc, const Scale& at, Outside outside) {
    dc.FillSolidRect(0, 0, at.width, at.height, RGB(255, 255, 255));
    const COLORREF surface = RGB(0, 0, 0), upper = RGB(0, 0, 200), lower = RGB(200, 0, 0);
    Line(dc, at, 1, surface, {{2, 44}, {22, 14}, {78, 14}, {98, 44}});
    // Both boxes are drawn open at the top: the road surface closes this one, and its bottom edge
    // closes the lower one.
    Line(dc, at, 1, upper, {{22, 14}, {22, 20}, {78, 20}, {78, 14}});
    Line(dc, at, 1, lower, {{22, 20}, {22, 27}, {78, 27}, {78, 20}});
    if (outside == Outside::All)
        Line(dc, at, 2, upper, {{6, 38}, {18, 20}, {22, 20}});
    if (outside == Outside::Stepped) {
        Line(dc, at, 2, lower, {{2, 44}, {14, 27}, {17, 27}, {17, 20}, {22, 20}});
        Line(dc, at, 2, lower, {{78, 20}, {83, 20}, {83, 27}, {86, 27}, {98, 44}});
    } else if (outside != Outside::None) {
        // Reached for Last and for All, which adds the upper layer's piece drawn above.
        Line(dc, at, 2, lower, {{2, 44}, {14, 27}, {22, 27}});
        Line(dc, at, 2, lower, {{78, 27}, {86, 27}, {98, 44}});
    }
}

void Register(int id, int width, int height, Outside outside) {
    const std::string name = AfxResourceName(id);
    CBitmap existing;
    // A bitmap already under this name is kept, so opening the dialog again paints nothing.
    if (AfxLoadBitmap(existing, name.c_str()))
        return;
    CBitmap picture;
    const Scale at{width, height};
    if (tvPaintBitmap(picture, width, height, [&](CDC& dc) { PaintSketch(dc, at, outside); }))
        AfxRegisterBitmap(name.c_str(), picture);
}

}  // namespace

void RegisterSolidifyPictures() {
    Register(kSolidifyPicture, kSolidifyPictureWidth, kSolidifyPictureHeight, Outside::Stepped);
    Register(kSolidifyNonePicture, kSolidifySketchWidth, kSolidifySketchHeight, Outside::None);
    Register(kSolidifyLastPicture, kSolidifySketchWidth, kSolidifySketchHeight, Outside::Last);
    Register(kSolidifyStepsPicture, kSolidifySketchWidth, kSolidifySketchHeight, Outside::Stepped);
    Register(kSolidifyAllPicture, kSolidifySketchWidth, kSolidifySketchHeight, Outside::All);
}
