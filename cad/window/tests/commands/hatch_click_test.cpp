// Hatches driven by clicks into a real window: a circle perimeter from two
// clicks then hatched, a hatch picked by a click while the hatch perimeters
// flash.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "cad/draw/hatch_commands.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/tdc.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "click_feeder.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

// The pixel of a world point in a unit view of the 400 by 300 window.
CPoint UnitPixel(double x, double y) {
    return CPoint(static_cast<int>(std::lround(200 + x)), static_cast<int>(std::lround(150 - y)));
}

class HatchClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n3,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
        UnitView();
        Window().Cursor().SetSnapLetter('F');
    }
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    std::pair<double, double> Drawn(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    // The square from (0, 0) to (100, 100), four lines of the current object.
    void AddSquare() {
        const auto a = Drawn(0, 0), b = Drawn(100, 0), c = Drawn(100, 100), d = Drawn(0, 100);
        cadAddDefaultLine(Engine(), a.first, a.second, b.first, b.second);
        cadAddDefaultLine(Engine(), b.first, b.second, c.first, c.second);
        cadAddDefaultLine(Engine(), c.first, c.second, d.first, d.second);
        cadAddDefaultLine(Engine(), d.first, d.second, a.first, a.second);
    }
    // The first stored object that holds elements.
    std::vector<std::uint8_t> FirstObject() {
        std::vector<std::uint8_t> found;
        tPatternWalk walk;
        walk.data = &found;
        Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& out = *static_cast<std::vector<std::uint8_t>*>(w->data);
                tPatternHeader h(w->object);
                if (out.empty() && h.HasElements())
                    out.assign(w->object, w->object + h.GetObjectLength());
            },
            &walk);
        return found;
    }
};

TEST_F(HatchClickTest, ACirclePerimeterFromTwoClicksIsHatched) {
    ClickFeeder clicks(Window(), {UnitPixel(10, 20), UnitPixel(40, 20)});
    EXPECT_EQ(1, Engine().Commands().InvokeVerb("CIRPERIM", "", false));
    // The circle was its own undo step: the perimeter was empty before it.
    ASSERT_EQ(1u, Engine().GetUndo().size());
    EXPECT_EQ(static_cast<std::size_t>(kPatternHeaderLength), Engine().GetUndo()[0].size());
    EXPECT_EQ(0, Engine().Commands().InvokeVerb("HATCHPERIM", "251658242 1 7 1 0 0", false));
    std::vector<std::uint8_t> object = FirstObject();
    ASSERT_FALSE(object.empty());
    tPatternHeader h(object.data());
    EXPECT_EQ(0x0F000002, h.GetHatch());
    std::vector<const std::uint8_t*> arcs;
    cadForEachElement(object.data(), [&](std::uint8_t* e) {
        arcs.push_back(e);
        return true;
    });
    ASSERT_EQ(1u, arcs.size());
    const std::uint8_t* arc = arcs[0];
    ASSERT_EQ(kRecArc, cadRecordType(arc));
    const auto centre = Drawn(10, 20);
    const auto start = Drawn(40, 20);
    EXPECT_NEAR(centre.first, cadGet<double>(arc, ArcLayout::kCentreX), 1e-6);
    EXPECT_NEAR(centre.second, cadGet<double>(arc, ArcLayout::kCentreY), 1e-6);
    EXPECT_NEAR(start.first, cadGet<double>(arc, ArcLayout::kStartX), 1e-6);
    EXPECT_NEAR(start.first, cadGet<double>(arc, ArcLayout::kEndX), 1e-6);
    EXPECT_EQ(1, cadGet<std::int16_t>(arc, ArcLayout::kCw));
    EXPECT_EQ(7, cadGet<std::int32_t>(arc, ArcLayout::kPen));
}

TEST_F(HatchClickTest, APickedHatchGivesItsStyleWhileThePerimetersFlash) {
    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    vd.addpat("_");
    AddSquare();
    tPatternHeader(vd.CurrentObject()).SetHatch(0x0F000002);
    vd.addpat("_");
    uiQueueAnswer(IDOK);
    std::vector<bool> flashing;
    ClickFeeder clicks(Window(), {UnitPixel(50, 1)},
                       [&](CCadWindow&) { flashing.push_back(cadFlashingHatches()); });
    EXPECT_EQ(0x0F000002, Engine().Commands().InvokeVerb("PICKHATX", "", false));
    EXPECT_EQ(0x0F000002, cadHatchTable()->currentHatch);
    EXPECT_EQ(std::vector<bool>{true}, flashing);
    EXPECT_FALSE(cadFlashingHatches());
}

TEST_F(HatchClickTest, IntersectionPerimeterRunsBetweenSnappedCrossings) {
    // A square and a circle about its lower left corner.
    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    vd.addpat("_");
    AddSquare();
    const auto a = Drawn(0, 0);
    cadAddDefaultCircle(Engine(), a.first, a.second, Engine().WorldToDrawingLength(50));
    vd.addpat("_");
    vd.InitCurrentPattern("_");
    // Along the bottom from the corner to where the circle crosses it, then
    // round the circle (the identifying pick inside the square) to the left side.
    EXPECT_EQ(
        2, Engine().Commands().InvokeVerb("INTERSECTPERIM", "[2,3] [20,1] [48,2] [35,35] [2,47] [#]", false));
    std::vector<const std::uint8_t*> parts;
    cadForEachElement(vd.CurrentObject(), [&](std::uint8_t* e) {
        parts.push_back(e);
        return true;
    });
    ASSERT_EQ(2u, parts.size());
    ASSERT_EQ(kRecLine, cadRecordType(parts[0]));
    EXPECT_NEAR(a.first, cadGet<double>(parts[0], LineLayout::kX1), 1e-3);
    EXPECT_NEAR(Drawn(50, 0).first, cadGet<double>(parts[0], LineLayout::kX2), 1e-3);
    ASSERT_EQ(kRecArc, cadRecordType(parts[1]));
    EXPECT_EQ(0, cadGet<std::int16_t>(parts[1], ArcLayout::kCw));  // counter-clockwise, through the square
    EXPECT_NEAR(Drawn(0, 50).second, cadGet<double>(parts[1], ArcLayout::kEndY), 1e-3);
}

}  // namespace

// Hatches of both kinds typed as command lines into the unit view (one world
// unit a pixel, (0, 0) in the middle); the area query leaves
// nothing. The picture is saved as a PNG (also into $TV_SCREENSHOT_DIR when set).
TEST_F(HatchClickTest, PatternAndSolidHatchesAreDrawnInsideTheirPerimeters) {
    CCadWindow& w = Window();
    w.Renderer().SetShowPaperBorder(false);
    uiQueueAnswer(IDOK);  // the area query's report
    for (const char* line : {"RECTPERIM [-180,-100] [-40,60] [#]", "HATCHPERIM 251658241 1 7 20 30 0",
                             "CIRPERIM [100,-20] [150,-20] [#]", "HATCHPERIM 65280 1 2 1 0 0",
                             "QRYAREA C [0,100] [20,100] [#] N"})
        w.Engine().ExecuteCommandLine(line);
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "hatch_commands.png"));
    CClientDC dc(&w);
    const tDC pens(&dc, nullptr);
    auto pixel = [&](int x, int y) { return dc.GetPixel(200 + x, 150 - y); };
    // Hatch lines in the hatch pen somewhere across the middle of the square.
    int hatchPixels = 0;
    for (int y = -90; y <= 50; ++y)
        hatchPixels += pixel(-120, y) == pens.PenColour(7) ? 1 : 0;
    EXPECT_GT(hatchPixels, 0);
    EXPECT_LT(hatchPixels, 100);                 // lines, not a fill
    EXPECT_EQ(RGB(0, 255, 0), pixel(100, -20));  // the middle of the filled circle
    EXPECT_NE(RGB(0, 255, 0), pixel(100, 60));   // outside it
    EXPECT_GT(cadLastAreaQuery().area, 0);
    EXPECT_TRUE(FirstObject().size() > 0);
}

TEST_F(HatchClickTest, TheWindowChoosesTheTracersPromptAndWhetherAMissedLineIsReported) {
    CCadWindow& w = Window();
    PromptFrame frame;
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    w.gsSetAutoperimPromptFlag(true);
    w.gsSetAutoPerimError(false);
    ClickFeeder clicks(w, {UnitPixel(10, 10)});
    EXPECT_EQ(0, Engine().Commands().InvokeVerb("AUTOPERIM", "0", false));
    unInitCadAPI();
    EXPECT_TRUE(frame.Shown("Place cursor outside perimeter and near a line"))
        << testing::PrintToString(frame.prompts);
    // Nothing near, and the window asks not to report it.
    for (const ModalRecord& r : uiModalRecords())
        EXPECT_NE("No line found near cursor", r.text) << r.kind;
}
