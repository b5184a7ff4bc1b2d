// One element of every kind the redraw draws, side by side in a CAD window
// on its paper: a line, the marker of a line whose ends meet, a text, a data
// item, a block insert, a hatched square and a construction line. The
// picture is saved as a PNG (also into $TV_SCREENSHOT_DIR when set) and each
// kind is found again in the window's pixels in its own pen's colour.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "cad/input/data_items.h"
#include "cad/render/hatch_object.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "platform/ui/paint_dc.h"
#include "window_fixture.h"

namespace {

constexpr int kWidth = 480, kHeight = 320;
// The pen of each kind.
constexpr std::int32_t kLinePen = 1, kMarkerPen = 2, kTextPen = 3, kItemPen = 4, kInsertPen = 5,
                       kHatchPen = 6, kGeometryPen = 9;

class ElementKindsTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n7,0,45,0,0,0,0.5\n";
        cadLoadHatchTable(m_folder.string());
    }
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }

    // The world point under a pixel of the paper view.
    void World(int X, int Y, double& x, double& y) {
        Window().GetVPort()->ScreenToDrawing(X, Y, x, y);
        Window().Engine().DrawingToWorld(x, y);
    }
    void Line(int X1, int Y1, int X2, int Y2, std::int32_t pen) {
        double x1, y1, x2, y2;
        World(X1, Y1, x1, y1);
        World(X2, Y2, x2, y2);
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, pen, 1, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Text(int X, int Y, const char* text) {
        double x, y;
        World(X, Y, x, y);
        CCadWindow& w = Window();
        const auto height = static_cast<float>(w.GetVPort()->PixelsToDrawing(20) / 10000);
        w.gsSetPrimHeader(6, 0, 0, 0, kTextPen, 1, 0, 0, 0);
        w.gsSetFont("Arial", kTextPen, height, 0, 0, 1, 1, 0, 0, 0);
        w.gsSetText(x, y, text);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void DataItem(int X, int Y, const char* text) {
        tCadEngine& e = Window().Engine();
        std::uint8_t* prototype = e.GetDrawingState().GetTextPrototype();
        cadPut(prototype, TextLayout::kHeight,
               static_cast<float>(Window().GetVPort()->PixelsToDrawing(20) / 10000));
        cadPut(prototype, TextLayout::kPen, kItemPen);
        double x, y;
        Window().GetVPort()->ScreenToDrawing(X, Y, x, y);
        cadAddDataItem(e, x, y, 0, 7, 1, text);
    }
    // A block "UNIT" holding a line by block from its base point, inserted
    // at a pixel with the insert pen.
    void BlockInsert(int X, int Y, int pixels) {
        tCadEngine& e = Window().Engine();
        AddUnitBlock(e, {{0, 0, e.DrawingToWorldLength(Window().GetVPort()->PixelsToDrawing(pixels)), 0}}, 0);
        double x, y;
        World(X, Y, x, y);
        InsertUnit(e, x, y, 0, kInsertPen);
    }
    // A square of the given side hatched with lines eight pixels apart.
    void HatchedSquare(int X, int Y, int side) {
        Line(X, Y, X + side, Y, kHatchPen);
        Line(X + side, Y, X + side, Y + side, kHatchPen);
        Line(X + side, Y + side, X, Y + side, kHatchPen);
        Line(X, Y + side, X, Y, kHatchPen);
        tPatternHeader h(Window().Engine().GetVirtualDrawing().CurrentObject());
        h.SetHatch(0x0F000001);
        const double scale = Window().GetVPort()->PixelsToDrawing(8) / (0.5 * DrawingUnitsPerMm);
        cadPut(h.Bytes(), PatternLayout::kScaleX, static_cast<float>(scale));
    }
    // A horizontal construction line through a pixel row.
    void ConstructionLine(int Y) {
        double x, y;
        Window().GetVPort()->ScreenToDrawing(0, Y, x, y);
        std::uint8_t* line = Window().Engine().GetVirtualDrawing().AddGeometryRecord(52);
        ASSERT_NE(line, nullptr);
        cadPut(line, 12, 0.0);
        cadPut(line, 20, 1.0);
        cadPut(line, 28, y);
        cadPut<std::int32_t>(line, 36, kGeometryPen);
    }

    // Pixels of a rectangle (inclusive) in a pen's colour.
    int Count(CDC& dc, int X1, int Y1, int X2, int Y2, std::int32_t pen) {
        const COLORREF colour = tDC(&dc, nullptr).PenColour(pen);
        int found = 0;
        for (int Y = Y1; Y <= Y2; ++Y)
            for (int X = X1; X <= X2; ++X)
                found += dc.GetPixel(X, Y) == colour ? 1 : 0;
        return found;
    }
};

TEST_F(ElementKindsTest, EveryKindIsDrawnInItsPen) {
    CCadWindow& w = Window(kWidth, kHeight);
    ASSERT_NE(nullptr, cadHatchTable());
    // Each kind's pen has a colour of its own, apart from the background.
    std::set<COLORREF> colours{w.Renderer().Background()};
    for (std::int32_t pen : {kLinePen, kMarkerPen, kTextPen, kItemPen, kInsertPen, kHatchPen, kGeometryPen,
                             cadStandardColours.paperBorder})
        ASSERT_TRUE(colours.insert(tDC(nullptr, nullptr).PenColour(pen)).second) << pen;
    std::uint8_t* view = w.Engine().GetDrawingState().GetViewDefaults();
    cadPut<std::int16_t>(view, 84, 64);                   // the marker style: a square
    cadPut(view, ViewSettingsLayout::kMarkerSize, -2.0);  // 2 % of the view's width

    w.gsStartPat("LINE");
    Line(110, 40, 210, 40, kLinePen);
    w.gsStartPat("MARKER");
    Line(300, 40, 300, 40, kMarkerPen);
    w.gsStartPat("TEXT");
    Text(110, 90, "TEXT");
    w.gsStartPat("ITEM");
    DataItem(300, 90, "ITEM");
    w.gsStartPat("INSERT");
    BlockInsert(110, 170, 100);
    ConstructionLine(290);
    w.gsStartPat("HATCH");
    HatchedSquare(300, 150, 80);

    const std::filesystem::path png = m_folder / "cad_window_element_kinds.png";
    ASSERT_TRUE(w.SaveAsPng(png.string().c_str()));
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);

    CClientDC dc(&w);
    EXPECT_GE(Count(dc, 110, 39, 210, 41, kLinePen), 95);
    // A dot and a square 2 % of 480 pixels from the dot to each side.
    EXPECT_GE(Count(dc, 286, 26, 314, 54, kMarkerPen), 4 * 15);
    EXPECT_GE(Count(dc, 105, 80, 200, 120, kTextPen), 40);
    EXPECT_GE(Count(dc, 295, 80, 390, 120, kItemPen), 40);
    EXPECT_GE(Count(dc, 110, 169, 210, 171, kInsertPen), 95);
    // Diagonal hatch lines fill the square; its perimeter itself is not drawn.
    EXPECT_GE(Count(dc, 305, 155, 375, 225, kHatchPen), 300);
    EXPECT_EQ(Count(dc, 300, 148, 380, 149, kHatchPen) + Count(dc, 300, 231, 380, 232, kHatchPen), 0);
    // The construction line is dotted across the whole view.
    EXPECT_GE(Count(dc, 0, 289, kWidth - 1, 291, kGeometryPen), kWidth / 10);
    // The paper's dashed outline.
    const RECT paper = w.GetVPort()->RectToScreen(*w.GetVPort()->GetPaperRect());
    EXPECT_GE(Count(dc, paper.left, 0, paper.left, kHeight - 1, cadStandardColours.paperBorder), kHeight / 3);
}

}  // namespace
