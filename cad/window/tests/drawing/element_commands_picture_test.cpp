// A site plan drawn only with the element commands, typed as command lines
// into a window of 640 by 480 pixels, one world unit a pixel, (0, 0) in the
// middle: a lot with its survey texts and a corner label, a hatched house, a
// pond filled solid, a manhole with its data item and radius, a kerb arc, a
// line of posts, dimensions, a balloon with a leader, an arrow, a valve
// symbol and a coordinate table. The picture is saved as a PNG (also into
// $TV_SCREENSHOT_DIR when set) and every kind of element is looked for.
#include <fstream>
#include <string>
#include <vector>

#include "cad/draw/balloons.h"
#include "cad/draw/symbol_files.h"
#include "cad/store/selection_marks.h"
#include "cad/input/data_items.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/window/coord_table_drawing.h"
#include "found_elements.h"
#include "symbol_window_fixture.h"
#include "window_picture.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

class ElementCommandsPictureTest : public SymbolWindowTest {
public:
    void SetUp() override {
        SymbolWindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n3,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
    }
    void TearDown() override {
        cadFreeHatchTable();
        SymbolWindowTest::TearDown();
    }
    // A symbol file of one valve, a bow tie about its reference point in pen 4.
    void LoadValve() {
        tCadEngine file;
        const double k = file.WorldToDrawingLength(1.0);
        file.GetVirtualDrawing().addpat("VALVE");
        const double lines[][4] = {{-8, -5, 8, 5}, {8, 5, 8, -5}, {8, -5, -8, 5}, {-8, 5, -8, -5}};
        for (const auto& l : lines)
            cadPut<std::int32_t>(cadbuild::AddLine(file, l[0] * k, l[1] * k, l[2] * k, l[3] * k),
                                 LineLayout::kPen, 4);
        tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookX, 0.0);
        tPatternHeader(file.GetVirtualDrawing().CurrentObject()).Set(PatternLayout::kHookY, 0.0);
        file.GetVirtualDrawing().addpat("_");
        const std::string path = (m_folder / "valves.drg").string();
        ASSERT_EQ(cadStoreDrawing(file, path, 0, 0, 0), 0);
        uiQueueAnswer(IDOK);  // absolute symbols
        uiQueueAnswer(IDOK);  // attributes become texts
        ASSERT_EQ(cadLoadSymbolFile(Window().Engine(), path), 0);
        uiClearAnswers();
    }
};

TEST_F(ElementCommandsPictureTest, ASitePlanOfEveryKindTheCommandsMake) {
    CCadWindow& w = Window(kWidth, kHeight);
    ShowWorldCentred(w, kWidth);
    tCadEngine& engine = w.Engine();
    tDrawingState& state = engine.GetDrawingState();
    // Texts 10 world units high, in the drawing and in the dimension defaults.
    const float height = static_cast<float>(engine.WorldToDrawingLength(10) / 10000.0);
    cadPut(state.GetTextDefault(), TextDefaultLayout::kHeight, height);
    cadPut<std::int32_t>(state.GetTextDefault(), TextDefaultLayout::kPen, 3);
    std::uint8_t* dim = state.GetRecord(kRecDimDefault);
    cadPut(dim, DimDefaultLayout::kText + TextDefaultLayout::kHeight, height);
    cadPut(dim, DimDefaultLayout::kText + TextDefaultLayout::kPen, std::int32_t(4));
    // Arrows in pen 2 with heads 12 by 6 world units.
    std::uint8_t* arrow = state.GetRecord(kRecArrowDefaults);
    cadPut(arrow, 10, std::int32_t(2));
    cadPut(arrow, 14, static_cast<float>(engine.WorldToDrawingLength(12) / 10000.0));
    cadPut(arrow, 18, static_cast<float>(engine.WorldToDrawingLength(6) / 10000.0));
    cadPut(state.GetRecord(kRecTextBalloon), TextBalloonLayout::kArrows, std::int16_t(1));
    cadBalloonLabel() = "1";
    LoadValve();

    const std::vector<std::string> lines = {
        "PEN 1", "LINE [-300,-220] [-20,-220] [-20,-20] [-300,-20] [-300,-220] [#]",
        "SURVEYDM [-300,-220] [-20,-220] [-20,-20] [-300,-20] [-300,-220] [#]",
        "LABCOORD N \"%.1f, %.1f\" [-20,-20] ! [#]", "PEN 5"};
    for (const std::string& line : lines)
        engine.ExecuteCommandLine(line.c_str());
    w.gsStartPat("HOUSE");
    engine.ExecuteCommandLine("RECTPERIM [-250,-170] [-120,-80] [#]");
    engine.ExecuteCommandLine("HATCHPERIM 251658241 1 7 20 30 0");
    w.gsStartPat("POND");
    engine.ExecuteCommandLine("CIRPERIM [-70,-150] [-45,-150] [#]");
    engine.ExecuteCommandLine("HATCHPERIM 65280 1 2 1 0 0");
    w.gsStartPat("_");
    for (const char* line :
         {"PEN 6", "CIR [80,-60] [92,-60] [#]", "DATA [80,-60] \"MH 12\" Y [#]", "PEN 2",
          "ARC [20,120] [100,160] [180,120] [#]", "POINT [20,60] [60,60] [100,60] [140,60] [180,60] [#]",
          "TEXT [-290,200] \"Lot 12 site plan\" [#]", "HDIM C [-185,-60] [-250,-80] [-120,-80] ! [#]",
          "ADIM Y N [190,-190] [290,-190] [250,-120] ! Y Y", "RDIM [92,-60] ! Y [#]",
          "BALLOON [-200,120] ! [-200,60] [-185,-75] [#] [#]", "ARROW [260,200] [210,150] [#] [#]",
          "ADDSYM VALVE [140,60] 1 0"})
        engine.ExecuteCommandLine(line);
    const std::vector<tCoordTableColumn> columns = {{"ID", 0, 60}, {"X", 0, 80}, {"Y", 0, 80}};
    const std::vector<CoordEl> entries = {{"P1", -300, -220, 0, ""},
                                          {"P2", -20, -220, 0, ""},
                                          {"P3", -20, -20, 0, ""},
                                          {"P4", -300, -20, 0, ""}};
    std::unique_ptr<CCoordTable2> table = cadLayoutCoordTable(w, columns, entries, 1, true);
    table->SetOrigin(20, -100);
    table->Draw();
    cadClearSelectionMarks(engine);  // ADDSYM leaves its symbol selected
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "element_commands.png"));

    // Every kind of element the commands make is in the drawing.
    for (const int type :
         {kRecLine, kRecArc, kRecText, kRecDataItem, kRecLinearDim, kRecAngularDim, kRecRadialDim, kRecArrow})
        EXPECT_FALSE(FindElements(engine, type).empty()) << type;
    WorldPixels pixels(w, kWidth, kHeight);
    EXPECT_GT(pixels.Near(80, -48, 6), 0);   // the top of the manhole
    EXPECT_GT(pixels.Near(100, 160, 2), 0);  // the top of the kerb arc
    EXPECT_GT(pixels.Near(148, 65, 4), 0);   // the valve's right side
    CClientDC dc(&w);
    EXPECT_EQ(dc.GetPixel(kWidth / 2 - 70, kHeight / 2 + 150), RGB(0, 255, 0));  // the pond's middle
}

}  // namespace
