// A single polygon filled without an outline, against the same polygon filled
// with a second one that covers nothing (which takes the many-polygon path):
// every pixel the same for degenerate and huge outlines, both fill modes,
// hatches and mixing modes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

constexpr int kAloneSide = 48;

struct tAloneCanvas {
    CDC dc;
    CBitmap bitmap;
    tAloneCanvas() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kAloneSide, kAloneSide);
        dc.SelectObject(&bitmap);
        // A pattern under the fill, so that mixing modes show what they do.
        for (int y = 0; y < kAloneSide; ++y)
            for (int x = 0; x < kAloneSide; ++x)
                dc.SetPixel(x, y, RGB((x * 5) & 255, (y * 7) & 255, ((x ^ y) * 3) & 255));
    }
};

struct tAloneCase {
    const char* name;
    std::vector<POINT> points;
};

std::vector<tAloneCase> AloneCases() {
    const int huge = 1 << 29;
    return {
        {"all points equal", {{20, 20}, {20, 20}, {20, 20}}},
        {"two points", {{3, 3}, {40, 30}}},
        {"collinear", {{2, 2}, {20, 20}, {40, 40}, {10, 10}}},
        {"collinear on a row", {{2, 10}, {45, 10}, {20, 10}}},
        {"bow tie", {{2, 2}, {45, 45}, {45, 2}, {2, 45}}},
        {"star", {{24, 1}, {38, 46}, {1, 16}, {47, 16}, {10, 46}}},
        {"doubled back", {{5, 5}, {40, 5}, {40, 40}, {5, 40}, {5, 5}, {40, 5}, {40, 40}, {5, 40}}},
        {"huge", {{-huge, -huge}, {huge, -huge + 7}, {30, huge}}},
        {"huge sliver", {{-huge, 10}, {huge, 30}, {huge, 31}}},
        {"past the edges", {{-30, 20}, {24, -40}, {90, 20}, {24, 70}}},
        {"one pixel", {{10, 10}, {11, 10}, {11, 11}, {10, 11}}},
        // Rectangles square to the axes (a text's background) in both turnings
        // and from different corners.
        {"rectangle across", {{5, 8}, {30, 8}, {30, 20}, {5, 20}}},
        {"rectangle down", {{30, 20}, {30, 8}, {5, 8}, {5, 20}}},
        {"rectangle from its bottom right", {{30, 20}, {5, 20}, {5, 8}, {30, 8}}},
        {"rectangle past the edges", {{-10, 40}, {-10, -3}, {60, -3}, {60, 40}}},
        {"rectangle of no width", {{12, 3}, {12, 3}, {12, 30}, {12, 30}}},
        {"huge rectangle", {{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}}},
        // Sides farther apart than an int reaches.
        {"rectangle wider than an int",
         {{-1500000000, 4}, {1500000000, 4}, {1500000000, 40}, {-1500000000, 40}}},
        {"rectangle taller than an int",
         {{6, -2000000000}, {6, 2000000000}, {41, 2000000000}, {41, -2000000000}}},
        {"nearly a rectangle", {{5, 8}, {30, 8}, {31, 20}, {5, 20}}},
    };
}

std::vector<COLORREF> Pixels(CDC& dc) {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < kAloneSide; ++y)
        for (int x = 0; x < kAloneSide; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// Fills the points alone, or with a polygon of no area beside them.
std::vector<COLORREF> FillOf(const std::vector<POINT>& points, bool withEmpty, int fillMode, int rop,
                             bool hatched) {
    tAloneCanvas canvas;
    CBrush solid(RGB(200, 30, 90));
    CBrush hatch(HS_DIAGCROSS, RGB(10, 160, 40));
    canvas.dc.SelectObject(hatched ? &hatch : &solid);
    canvas.dc.SelectStockObject(NULL_PEN);
    canvas.dc.SetPolyFillMode(fillMode);
    canvas.dc.SetROP2(rop);
    std::vector<POINT> all = points;
    std::vector<int> counts{static_cast<int>(points.size())};
    if (withEmpty) {
        all.insert(all.end(), {POINT{-5, -5}, POINT{-5, -5}});
        counts.push_back(2);
    }
    EXPECT_TRUE(canvas.dc.PolyPolygon(all.data(), counts.data(), static_cast<int>(counts.size())));
    canvas.dc.SetROP2(R2_COPYPEN);
    return Pixels(canvas.dc);
}

TEST(PolygonAlone, FillsThePixelsThePathFills) {
    for (const tAloneCase& c : AloneCases())
        for (const int fillMode : {ALTERNATE, WINDING})
            for (const int rop : {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MASKPEN})
                for (const bool hatched : {false, true}) {
                    const std::vector<COLORREF> alone = FillOf(c.points, false, fillMode, rop, hatched);
                    const std::vector<COLORREF> path = FillOf(c.points, true, fillMode, rop, hatched);
                    int differing = 0;
                    for (std::size_t i = 0; i < alone.size(); ++i)
                        differing += alone[i] != path[i];
                    EXPECT_EQ(differing, 0) << c.name << " mode " << fillMode << " rop " << rop
                                            << (hatched ? " hatched" : " solid");
                }
}

// Rectangles on contexts that move or scale their logical units: the pixels
// the path fills, whether the mapping lands on whole pixels or between them.
TEST(PolygonAlone, RectanglesOnMappedContextsFillThePixelsThePathFills) {
    struct Mapping {
        const char* name;
        int originX, originY, window, viewport;
    };
    const Mapping mappings[] = {
        {"moved", 7, -4, 1, 1}, {"scaled up", 3, 2, 2, 5}, {"scaled down", -5, 0, 3, 2}};
    const std::vector<POINT> rectangle{{5, 8}, {30, 8}, {30, 20}, {5, 20}};
    for (const Mapping& m : mappings) {
        std::vector<COLORREF> fills[2];
        for (const bool withEmpty : {false, true}) {
            tAloneCanvas canvas;
            CBrush solid(RGB(200, 30, 90));
            canvas.dc.SelectObject(&solid);
            canvas.dc.SelectStockObject(NULL_PEN);
            canvas.dc.SetMapMode(MM_ANISOTROPIC);
            canvas.dc.SetWindowExt(m.window, m.window);
            canvas.dc.SetViewportExt(m.viewport, m.viewport);
            canvas.dc.SetWindowOrg(m.originX, m.originY);
            std::vector<POINT> all = rectangle;
            std::vector<int> counts{4};
            if (withEmpty) {
                all.insert(all.end(), {POINT{-5, -5}, POINT{-5, -5}});
                counts.push_back(2);
            }
            EXPECT_TRUE(canvas.dc.PolyPolygon(all.data(), counts.data(), static_cast<int>(counts.size())));
            canvas.dc.SetMapMode(MM_TEXT);
            canvas.dc.SetWindowOrg(0, 0);
            fills[withEmpty] = Pixels(canvas.dc);
        }
        EXPECT_TRUE(fills[0] == fills[1]) << m.name;
    }
}

}  // namespace
