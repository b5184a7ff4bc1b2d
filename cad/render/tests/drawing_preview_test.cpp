// The preview picture of a large drawing: lines shorter than a preview pixel
// are drawn as the redraw draws them, one dot each, and a pixel shows what
// was drawn on it last whether a dot or a whole object came last.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/store/drg_preview.h"
#include "store_fixture.h"

namespace {

constexpr std::int32_t kFrame = 3, kFirst = 2, kSecond = 4;

class DrawingPreviewTest : public StoreTest {
public:
    void AddPenLine(double x1, double y1, double x2, double y2, std::int32_t pen) {
        auto r = FromPrototype(kRecLine);
        cadPut(r.data(), LineLayout::kX1, x1);
        cadPut(r.data(), LineLayout::kY1, y1);
        cadPut(r.data(), LineLayout::kX2, x2);
        cadPut(r.data(), LineLayout::kY2, y2);
        cadPut(r.data(), LineLayout::kPen, pen);
        Engine().AddRecord(r.data());
    }
    // Pens of colours of their own: none shared with another, the paper's border or the background.
    void SetUp() override {
        StoreTest::SetUp();
        std::copy(std::begin(cadPenTable), std::end(cadPenTable), m_saved);
        cadPenTable[kFrame] = 0x00C000;
        cadPenTable[kFirst] = 0x0000C0;
        cadPenTable[kSecond] = 0xC00000;
        cadPenTable[11] = 0x404040;
    }
    void TearDown() override {
        std::copy(std::begin(m_saved), std::end(m_saved), cadPenTable);
        StoreTest::TearDown();
    }
    COLORREF Colour(std::int32_t pen) { return cadGetPenRGB(Engine().GetLayerTable(), pen, 0); }
    int Count(const tRgbImage& image, std::int32_t pen) {
        const COLORREF c = Colour(pen);
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.At(x, y);
                n += p[0] == GetRValue(c) && p[1] == GetGValue(c) && p[2] == GetBValue(c);
            }
        return n;
    }

private:
    COLORREF m_saved[kPenCount] = {};
};

TEST_F(DrawingPreviewTest, PixelShowsWhatWasDrawnOnItLast) {
    // A frame 1900 by 1000 units, 10 units to a preview pixel; at (955, 500)
    // objects of many short lines (dots) and an object the renderer draws.
    struct Step {
        bool dots;  // else a line through the dots' pixel
        std::int32_t pen;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool firstShown, secondShown;
    };
    const std::vector<Case> cases = {
        {"dots of another pen", {{true, kFirst}, {true, kSecond}}, false, true},
        {"dots back over dots", {{true, kFirst}, {true, kSecond}, {true, kFirst}}, true, false},
        {"dots back over a line", {{true, kFirst}, {false, kSecond}, {true, kFirst}}, true, true},
        {"a line over dots", {{true, kFirst}, {false, kSecond}}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreTest::TearDown();
        StoreTest::SetUp();
        Drawing().addpat("FRAME");
        AddPenLine(0, 0, 1900, 0, kFrame);
        AddPenLine(0, 1000, 1900, 1000, kFrame);
        for (const Step& step : c.steps) {
            Drawing().addpat("_");
            if (step.dots)
                for (int i = 0; i < 20; ++i)
                    AddPenLine(955, 500, 956, 500.5, step.pen);
            else
                AddPenLine(900, 500, 1010, 500, step.pen);
        }
        Drawing().addpat("_");
        tRgbImage image;
        tPreviewView view;
        ASSERT_TRUE(cadRenderPreview(Engine(), image, &view));
        ASSERT_NEAR(view.width, 1900, 1e-6);
        EXPECT_GT(Count(image, kFrame), 300) << "the frame";
        EXPECT_EQ(Count(image, kFirst) > 0, c.firstShown);
        EXPECT_EQ(Count(image, kSecond) > 0, c.secondShown);
    }
}

TEST_F(DrawingPreviewTest, GridOfShortLinesFillsItsArea) {
    // 200 by 100 lines of a tenth of a pixel, 5 units apart: every pixel of
    // the grid's area holds several, and none lies outside it.
    Drawing().addpat("FRAME");
    AddPenLine(0, 0, 1900, 0, kFrame);
    AddPenLine(0, 1000, 1900, 1000, kFrame);
    for (int row = 0; row < 100; ++row) {
        Drawing().addpat("ROW");
        for (int i = 0; i < 200; ++i)
            AddPenLine(500 + 5 * i, 250 + 5 * row, 501 + 5 * i, 250 + 5 * row, kFirst);
    }
    Drawing().addpat("_");
    tRgbImage image;
    ASSERT_TRUE(cadRenderPreview(Engine(), image));
    // 1000 by 500 units: 100 by 50 pixels, give or take a row or column at the edges.
    const int shown = Count(image, kFirst);
    EXPECT_GE(shown, 99 * 49);
    EXPECT_LE(shown, 101 * 51);
}

TEST_F(DrawingPreviewTest, ASmallObjectShowsItsFirstElementOnly) {
    // As in the redraw: an object a fraction of a pixel across draws its first
    // line, not the lines after it, whatever they are.
    Drawing().addpat("FRAME");
    AddPenLine(0, 0, 1900, 0, kFrame);
    AddPenLine(0, 1000, 1900, 1000, kFrame);
    Drawing().addpat("SMALL");
    AddPenLine(955, 500, 956, 500.5, kFirst);
    AddPenLine(957, 502, 958, 502.5, kSecond);
    Drawing().addpat("_");
    tRgbImage image;
    ASSERT_TRUE(cadRenderPreview(Engine(), image));
    EXPECT_GT(Count(image, kFirst), 0);
    EXPECT_EQ(Count(image, kSecond), 0);
}

}  // namespace
