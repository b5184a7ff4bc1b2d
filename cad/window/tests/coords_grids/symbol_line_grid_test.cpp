// The drawing grid and symbol lines, redrawn in a CAD window onto a recording
// device context: where the grid's dots and a symbol line's inserts and plain
// pieces land.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "cad/base/notices.h"
#include "cad/render/draw_modes.h"
#include "cad/render/pen_colours.h"
#include "cad/render/symbol_lines.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_types.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

struct GridSegment {
    int x1, y1, x2, y2;
};

// The segments drawn: each LineTo with the MoveTo or LineTo before it.
std::vector<GridSegment> GridSegments(const std::vector<std::string>& calls) {
    std::vector<GridSegment> found;
    int x = 0, y = 0;
    for (const std::string& call : calls) {
        int a = 0, b = 0;
        if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a;
            y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            found.push_back({x, y, a, b});
            x = a;
            y = b;
        }
    }
    return found;
}

class SymbolGridTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        Window().Renderer().SetShowPaperBorder(false);
        SymbolContinuous = false;
        cadSymbolLineState() = tSymbolLineState{};
        cadPendingNotices().clear();
    }
    void TearDown() override {
        SymbolContinuous = false;
        OutputKind = 0;
        cadPendingNotices().clear();
        WindowTest::TearDown();
    }
    std::vector<GridSegment> Redraw() {
        CRecordingDC dc(400, 300);
        Window().DrawOn(dc);
        return GridSegments(dc.GetCalls());
    }
    std::uint8_t* Grid() { return Window().Engine().GetDrawingState().GetRecord(kRecGridDefaults); }
    // Grid spacing in world units, the most columns, both switches on.
    void SetGrid(double spacing, std::int16_t columns) {
        std::uint8_t* grid = Grid();
        cadPut(grid, 10, spacing);
        cadPut(grid, 18, spacing);
        cadPut(grid, 34, columns);
        cadPut<std::int16_t>(grid, 36, 1);
        cadPut<std::int16_t>(grid, 38, 1);
    }
    // A view so many world units wide, world (0, 0) at the middle.
    void WorldView(double width) {
        double cx = 0, cy = 0;
        Window().Engine().WorldToDrawing(cx, cy);
        View(Window().Engine().WorldToDrawingLength(width), cx, cy);
        Window().GetVPort()->UpdateFromClient();
    }
    // Dots (drawn as one-pixel segments) by pixel column: the rows of each.
    static std::map<int, std::vector<int>> Dots(const std::vector<GridSegment>& segments) {
        std::map<int, std::vector<int>> columns;
        for (const GridSegment& s : segments)
            if (s.x2 == s.x1 + 1 && s.y1 == s.y2)
                columns[s.x1].push_back(s.y1);
        return columns;
    }

    // A view 1,000,000 drawing units (10 mm of paper) across 400 pixels:
    // 1 mm is 40 pixels, the drawing origin at pixel (200, 150).
    void PaperView() {
        View(1e6, 0, 0);
        Window().GetVPort()->UpdateFromClient();
    }
    // A block of a vertical tick 20 pixels high at its base point, and
    // optionally a horizontal line of the given drawing length; its key.
    std::int32_t TickBlock(double horizontal = 0) {
        tCadEngine& e = Window().Engine();
        const double world = e.DrawingToWorldLength(1.0);
        std::vector<std::array<double, 4>> lines{{0, 0, 0, 20 * 2500 * world}};
        if (horizontal > 0)
            lines.push_back({0, 0, horizontal * world, 0});
        AddUnitBlock(e, lines, 0);
        return e.GetVirtualDrawing().GetBlocks().FindByName("UNIT") >= 0 ? 0 : -1;
    }
    // A symbol line in drawing units with the symbol scale and block key, pen 3 unless given.
    void SymbolLine(double x1, double x2, float scale, std::int16_t key, double y = 0, std::int32_t pen = 3) {
        tCadEngine& e = Window().Engine();
        Window().gsStartPat("SYM");
        std::vector<std::uint8_t> line(e.GetPrototype(kRecLine), e.GetPrototype(kRecLine) + kLineLength);
        cadPut(line.data(), LineLayout::kX1, x1);
        cadPut(line.data(), LineLayout::kY1, y);
        cadPut(line.data(), LineLayout::kX2, x2);
        cadPut(line.data(), LineLayout::kY2, y);
        cadPut(line.data(), LineLayout::kPen, pen);
        line[LineLayout::kLineType] = kSymbolLineType;
        cadPut(line.data(), LineLayout::kWidth, scale);
        cadPut(line.data(), LineLayout::kStyle, key);
        ASSERT_NE(e.AddRecord(line.data()), nullptr);
    }
    // The pixel columns of the ticks standing on a pixel row and the
    // horizontal pieces drawn plain along it.
    static void Split(const std::vector<GridSegment>& segments, std::vector<int>& ticks,
                      std::vector<std::pair<int, int>>& plain, int row = 150) {
        for (const GridSegment& s : segments) {
            if (s.x1 == s.x2 && s.y1 != s.y2 && std::max(s.y1, s.y2) == row)
                ticks.push_back(s.x1);
            else if (s.y1 == row && s.y2 == row && s.x1 != s.x2)
                plain.emplace_back(std::min(s.x1, s.x2), std::max(s.x1, s.x2));
        }
        std::sort(ticks.begin(), ticks.end());
        std::sort(plain.begin(), plain.end());
    }
};

TEST_F(SymbolGridTest, GridCoarsensOneTwoFiveUntilItFitsTheColumns) {
    struct Case {
        double spacing, view;
        std::int16_t columns;
        double drawn;
    };
    // 1000 / 10 is 100 columns: 20 gives 50, 50 gives 20; 400 / 10 is exactly 40.
    const Case cases[] = {
        {10, 1000, 40, 50}, {10, 400, 40, 10}, {10, 401, 40, 20}, {10, 1000, 5, 200}, {2.5, 1000, 40, 25}};
    for (const Case& c : cases) {
        SetGrid(c.spacing, c.columns);
        WorldView(c.view);
        const auto dots = Dots(Redraw());
        EXPECT_DOUBLE_EQ(cadGet<double>(Grid(), 26), c.drawn) << c.spacing << " over " << c.view;
        // Columns the drawn spacing apart, in pixels, across the whole view.
        const double pixels = 400 * c.drawn / c.view;
        ASSERT_GE(dots.size(), 2u) << c.view;
        EXPECT_NEAR(static_cast<double>(dots.size()), 400 / pixels, 1.0) << c.view;
        EXPECT_NEAR(std::next(dots.begin())->first - dots.begin()->first, pixels, 1.0) << c.view;
        EXPECT_LE(dots.begin()->first, pixels);
        const std::vector<int>& rows = dots.begin()->second;
        EXPECT_NEAR(static_cast<double>(rows.size()), 300 / pixels, 1.0) << c.view;
    }
}

TEST_F(SymbolGridTest, GridDotsSitOnMultiplesOfTheSpacingInTheGridPen) {
    SetGrid(10, 40);
    cadPut(Grid(), 40, std::int32_t{9});
    WorldView(400);  // one world unit a pixel, world origin at (200, 150)
    CRecordingDC dc(400, 300);
    Window().DrawOn(dc);
    const auto dots = Dots(GridSegments(dc.GetCalls()));
    ASSERT_TRUE(dots.count(200));
    EXPECT_TRUE(dots.count(210));
    EXPECT_FALSE(dots.count(205));
    const auto& rows = dots.at(200);
    EXPECT_NE(std::find(rows.begin(), rows.end(), 150), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), 140), rows.end());
    const COLORREF pen9 = tDC(nullptr, nullptr).PenColour(9);
    const auto& calls = dc.GetCalls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.rfind("SelectPen(", 0) == 0 && c.find("," + std::to_string(pen9) + ")") != std::string::npos;
    }));
}

TEST_F(SymbolGridTest, GridNeedsBothSwitchesAndIsNotPrinted) {
    SetGrid(10, 40);
    WorldView(400);
    ASSERT_FALSE(Dots(Redraw()).empty());
    cadPut<std::int16_t>(Grid(), 38, 0);
    EXPECT_TRUE(Dots(Redraw()).empty());
    cadPut<std::int16_t>(Grid(), 38, 1);
    cadPut<std::int16_t>(Grid(), 36, 0);
    EXPECT_TRUE(Dots(Redraw()).empty());
    cadPut<std::int16_t>(Grid(), 36, 1);
    OutputKind = 5;
    EXPECT_TRUE(Dots(Redraw()).empty());
}

TEST_F(SymbolGridTest, GridWithoutASpacingOrColumnsDrawsOrEndsSafely) {
    SetGrid(0, 40);
    WorldView(400);
    EXPECT_TRUE(Dots(Redraw()).empty());
    SetGrid(10, 0);  // no columns allowed: coarsened until one fits
    EXPECT_LE(Dots(Redraw()).size(), 2u);
}

TEST_F(SymbolGridTest, IsometricGridLowersOddColumnsHalfARow) {
    SetGrid(20, 40);
    cadPut<std::int16_t>(Window().Engine().GetDrawingState().GetDrawingDefaults(), 184, 1);
    WorldView(400);
    const auto dots = Dots(Redraw());
    // Columns 20 * sqrt(3) / 2 apart, rows 20 apart; the origin's column is even.
    ASSERT_TRUE(dots.count(200));
    auto odd = dots.upper_bound(200);
    ASSERT_NE(odd, dots.end());
    EXPECT_NEAR(odd->first - 200, 17.3, 1.0);
    std::set<int> even(dots.at(200).begin(), dots.at(200).end());
    EXPECT_TRUE(even.count(150));
    for (int y : odd->second) {
        EXPECT_FALSE(even.count(y)) << y;
        EXPECT_TRUE(even.count(y + 10) || even.count(y - 10)) << y;
    }
}

TEST_F(SymbolGridTest, SymbolsSitAtTheRepeatDistanceWithPlainEnds) {
    struct Case {
        double length;  // in symbols (one symbol is 1 mm, 40 pixels)
        std::vector<int> ticks;
        std::vector<std::pair<int, int>> plain;
    };
    const Case cases[] = {
        {1, {200}, {}},
        // a quarter gap, two symbols, a quarter tail
        {2.5, {210, 250}, {{200, 210}, {290, 300}}},
        // the second cell reaches the far end: plain
        {2, {200}, {{240, 280}}},
        {3, {200, 240}, {{280, 320}}},
    };
    PaperView();
    const std::int32_t key = TickBlock();
    ASSERT_EQ(key, 0);
    // One line a row, 40 pixels apart.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        SymbolLine(0, cases[i].length * 1e5, 1.0f, static_cast<std::int16_t>(key),
                   -1e5 * static_cast<double>(i));
    const auto segments = Redraw();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::vector<int> ticks;
        std::vector<std::pair<int, int>> plain;
        Split(segments, ticks, plain, 150 + 40 * static_cast<int>(i));
        EXPECT_EQ(ticks, cases[i].ticks) << cases[i].length;
        EXPECT_EQ(plain, cases[i].plain) << cases[i].length;
    }
}

TEST_F(SymbolGridTest, SymbolScaleSetsTheSpacingAndPrintingDrawsSymbolsToo) {
    PaperView();
    SymbolLine(0, 4e5, 2.0f, static_cast<std::int16_t>(TickBlock()));  // two symbols of 2 mm
    std::vector<int> ticks;
    std::vector<std::pair<int, int>> plain;
    Split(Redraw(), ticks, plain);
    EXPECT_EQ(ticks, (std::vector<int>{200}));
    OutputKind = 5;
    ticks.clear();
    plain.clear();
    Split(Redraw(), ticks, plain);
    EXPECT_EQ(ticks, (std::vector<int>{200}));
}

TEST_F(SymbolGridTest, BlockWidthSpacingPlacesSymbolsNoseToTail) {
    PaperView();
    const std::int32_t key = TickBlock(0.5e5);  // half a millimetre wide: 20 pixels
    EXPECT_NEAR(BlockWidth(Window().Engine(), key), 0.5e5, 1e-6);
    SymbolLine(0, 2e5, 1.0f, static_cast<std::int16_t>(key));
    SymbolContinuous = true;
    std::vector<int> ticks;
    std::vector<std::pair<int, int>> plain;
    Split(Redraw(), ticks, plain);
    const double scale = cadGet<double>(Window().Engine().GetDrawingState().GetDrawingDefaults(),
                                        DrawingDefaultsLayout::kScale);
    ASSERT_DOUBLE_EQ(scale, 1.0);
    EXPECT_EQ(ticks, (std::vector<int>{200, 220, 240}));
}

// A by-layer symbol line or arc takes the pen of the layer that was current
// when a symbol-style element was last added, whatever layer it lies on.
TEST_F(SymbolGridTest, ByLayerSymbolsTakeTheSymbolLayersPen) {
    PaperView();
    CCadWindow& w = Window();
    tLayerTable& layers = w.Engine().GetLayerTable();
    const int a = layers.Add("A"), b = layers.Add("B");
    cadPut(layers.layers[static_cast<std::size_t>(a)].bytes, LayerDefLayout::kPen, std::int32_t{5});
    cadPut(layers.layers[static_cast<std::size_t>(b)].bytes, LayerDefLayout::kPen, std::int32_t{6});
    const std::int32_t key = TickBlock();
    layers.SetCurrentLayer(a);
    SymbolLine(0, 2e5, 1.0f, static_cast<std::int16_t>(key), 0, kByLayerPen);
    w.gsSetPrimHeader(4, 0, 0, static_cast<short>(a), kByLayerPen, kSymbolLineType, 1, 0, 0);
    w.gsSetArc(1, 0, 0, 0, 1, 0, 0, 1, 0);  // a circle of 1 mm world about the origin
    w.gsAddPrim();
    layers.SetCurrentLayer(b);
    SymbolLine(0, 2e5, 1.0f, static_cast<std::int16_t>(key), -1e5, 3);
    EXPECT_EQ(w.Engine().symbolLayer, b);
    CRecordingDC dc(400, 300);
    w.DrawOn(dc);
    const auto& calls = dc.GetCalls();
    auto penOf = [&](int pen) {
        return "SelectPen(0,0," + std::to_string(cadGetPenRGB(layers, pen, -1)) + ")";
    };
    EXPECT_NE(std::find(calls.begin(), calls.end(), penOf(6)), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), penOf(5)), calls.end());
}

TEST_F(SymbolGridTest, SymbolsSwitchedOffOrBlockMissingDrawPlain) {
    PaperView();
    SymbolLine(0, 2e5, 1.0f, static_cast<std::int16_t>(TickBlock()));
    cadPut<std::int16_t>(Window().Engine().GetDrawingState().GetViewDefaults(), 26, 0);
    std::vector<int> ticks;
    std::vector<std::pair<int, int>> plain;
    Split(Redraw(), ticks, plain);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(plain, (std::vector<std::pair<int, int>>{{200, 280}}));

    cadPut<std::int16_t>(Window().Engine().GetDrawingState().GetViewDefaults(), 26, 1);
    SymbolLine(0, 2e5, 1.0f, -1);  // its block was not found
    cadPendingNotices().clear();
    Redraw();
    ASSERT_EQ(cadPendingNotices().size(), 1u);
    EXPECT_EQ(cadPendingNotices()[0].text, "Drawing has symbol linestyles, but block  not found in drawing");
    cadPendingNotices().clear();
    Redraw();
    EXPECT_TRUE(cadPendingNotices().empty());  // once until a drawing is loaded
}

TEST_F(SymbolGridTest, ConstructionLinesCrossTheWholeView) {
    WorldView(400);
    tCadEngine& e = Window().Engine();
    double ox = 0, oy = 0;
    e.WorldToDrawing(ox, oy);
    auto add = [&](double a, double b, double c) {
        std::uint8_t* line = e.GetVirtualDrawing().AddGeometryRecord(52);
        ASSERT_NE(line, nullptr);
        cadPut(line, 12, a);
        cadPut(line, 20, b);
        cadPut(line, 28, c);
        cadPut<std::int32_t>(line, 36, 9);
    };
    add(0, 1, oy);  // horizontal through the origin
    add(1, 0, ox);  // vertical through the origin
    // Solid, so that each line is one segment.
    cadPut<std::int16_t>(e.GetDrawingState().GetRecord(kRecGeometryLinePen), 14, 1);
    const auto segments = Redraw();
    // A segment between two points, either way round, give or take a pixel.
    auto spans = [&](int x1, int y1, int x2, int y2) {
        auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        return std::any_of(segments.begin(), segments.end(), [&](const GridSegment& s) {
            return (near(s.x1, x1) && near(s.y1, y1) && near(s.x2, x2) && near(s.y2, y2)) ||
                   (near(s.x1, x2) && near(s.y1, y2) && near(s.x2, x1) && near(s.y2, y1));
        });
    };
    EXPECT_TRUE(spans(0, 150, 400, 150));
    EXPECT_TRUE(spans(200, 300, 200, 0));
}

}  // namespace
