// The dimension commands driven by clicks in a real window: the records they
// add, the undo step of each, a linear dimension stacked on one clicked near
// it, a cramped text moved by the menus, and the angular dimension's radius
// and text dragged after it is added.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/draw/dimension_commands.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/macro/yes_no_dlg.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "click_feeder.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"
#include "window_picture.h"

namespace {

// The pixel of a world point in the unit view.
CPoint At(int x, int y) {
    return CPoint(200 + x, 150 - y);
}

constexpr std::int32_t kWitnessPen = 5;

class DimensionClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        Window();
        // What the new window has queued (its first size and paint) goes before the view is set.
        for (int i = 0; i < 3; ++i)
            PeekAndPump();
        UnitView();
        tDimensionDefault d(cadDimensionDefaultRecord(Engine()));
        d.SetWitnessPen(kWitnessPen);
        d.SetArrowWidth(10);
        d.CopyTo(cadDimensionDefaultRecord(Engine()));
    }
    tCadEngine& Engine() { return Window().Engine(); }
    int Run(const char* verb, const char* typed = "") {
        Window().Cursor().SetSnapLetter('F');
        return Engine().Commands().InvokeVerb(verb, typed, false);
    }
    std::vector<std::vector<std::uint8_t>> Dimensions(const std::uint8_t* object = nullptr) {
        std::vector<std::vector<std::uint8_t>> out;
        auto* o = const_cast<std::uint8_t*>(object ? object : Engine().GetVirtualDrawing().CurrentObject());
        cadForEachElement(o, [&](std::uint8_t* e) {
            if (cadRecordType(e) >= kRecLinearDim && cadRecordType(e) <= kRecRadialDim)
                out.emplace_back(e, e + cadGet<std::int32_t>(e, 0));
            return true;
        });
        return out;
    }
    // A point of a record in world units.
    std::pair<double, double> W(const std::vector<std::uint8_t>& r, std::int32_t offset) {
        double x = cadGet<double>(r.data(), offset), y = cadGet<double>(r.data(), offset + 8);
        Engine().DrawingToWorld(x, y);
        return {x, y};
    }
    void ExpectAt(const std::vector<std::uint8_t>& r, std::int32_t offset, double x, double y) {
        const auto [wx, wy] = W(r, offset);
        EXPECT_NEAR(wx, x, 1e-6);
        EXPECT_NEAR(wy, y, 1e-6);
    }
    static std::string Text(const std::vector<std::uint8_t>& r) {
        return reinterpret_cast<const char*>(r.data() + cadTextOffset(cadRecordType(r.data())));
    }
    double WorldLength(double drawingLength) { return Engine().DrawingToWorldLength(drawingLength); }
    // A line between world points.
    void AddLine(double x1, double y1, double x2, double y2) {
        Engine().WorldToDrawing(x1, y1);
        Engine().WorldToDrawing(x2, y2);
        cadAddDefaultLine(Engine(), x1, y1, x2, y2);
    }
};

TEST_F(DimensionClickTest, ClickedRunningDimensionsAddOneUndoStepEach) {
    AddLine(-50, 0, 50, 0);
    AddLine(50, 0, 100, 0);
    uiQueueAnswer(IDOK, "R");
    uiQueueAnswer(IDOK, "first");
    uiQueueAnswer(IDOK, "second");
    // The witness points jump to the nearest ends of the lines.
    ClickFeeder clicks(Window(), {At(0, 40), At(-48, 2), At(51, -1), At(97, 3)});
    EXPECT_EQ(Run("HDIM"), 2);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    const double s = WorldLength(cadDimensionLineStep(Engine()));
    ExpectAt(dims[0], LinearDimLayout::kX1, -50, 0);
    ExpectAt(dims[0], LinearDimLayout::kX2, 50, 0);
    ExpectAt(dims[0], LinearDimLayout::kX3, 0, 40);
    ExpectAt(dims[1], LinearDimLayout::kX2, 100, 0);
    ExpectAt(dims[1], LinearDimLayout::kX3, 25, 40 + s);
    EXPECT_EQ(Text(dims[0]), "first");
    EXPECT_EQ(Text(dims[1]), "second");
    for (const auto& d : dims) {
        EXPECT_EQ(cadRecordType(d.data()), kRecLinearDim);
        EXPECT_EQ(cadGet<std::int32_t>(d.data(), LinearDimLayout::kPen), kWitnessPen);
    }
    // The undo step holds the object as it was before the second dimension.
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_EQ(Dimensions(Engine().GetUndo()[0].data()).size(), 1u);
}

TEST_F(DimensionClickTest, AFirstTextPositionNearADimensionStacksOneStepBesideIt) {
    AddLine(-50, 0, 80, 0);
    EXPECT_EQ(Run("HDIM", "R [0,40] [-50,0] [50,0] ! [#]"), 1);
    uiQueueAnswer(IDOK, "over");
    ClickFeeder clicks(Window(), {At(3, 44), At(-50, 0), At(80, 0)});
    EXPECT_EQ(Run("HDIM", "R"), 1);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 2u);
    const double s = WorldLength(cadDimensionLineStep(Engine()));
    ExpectAt(dims[1], LinearDimLayout::kX3, 15, 40 + s);
}

TEST_F(DimensionClickTest, ACrampedChainedTextMovesUpAndToTheRight) {
    AddLine(0, 0, 2, 0);
    uiQueueAnswer(IDOK, "AB");
    uiQueueAnswer(IDOK, "1");  // up
    uiQueueAnswer(IDOK, "2");  // right
    ClickFeeder clicks(Window(), {At(0, 20), At(0, 0), At(2, 0)});
    EXPECT_EQ(Run("HDIM", "C"), 1);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    // Half the width of at least three characters, 1.5 arrow lengths and half
    // the dimension's length along it from the middle; one step up.
    const double width = Window().Renderer().DimensionTextWidth("AB", 0, 0) * 3 / 2;
    const float arrow = cadGet<float>(Engine().GetDrawingState().GetRecord(kRecArrowDefaults),
                                      ArrowLayout::kHeadLength - ArrowLayout::kStyle);
    const double along = WorldLength(width / 2 + arrow * 1.5 * kDimensionUnit) + 1;
    const double s = WorldLength(cadDimensionLineStep(Engine()));
    ExpectAt(dims[0], LinearDimLayout::kX3, 1 + along, 20 + s);
    const auto menus = [] {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "Menu")
                texts.push_back(r.text);
        return texts;
    }();
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_NE(menus[0].find("Up"), std::string::npos);
    EXPECT_NE(menus[1].find("Right"), std::string::npos);
}

TEST_F(DimensionClickTest, AnAngleTakesADraggedRadiusAndTextPosition) {
    uiQueueAnswer(IDOK);  // an angle
    uiQueueAnswer(IDOK);  // not between lines
    uiQueueAnswer(IDOK, "right");
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);  // not satisfied with the radius
    uiQueueAnswer(CYesNoDlg::kOtherAnswer);  // nor with the text position
    ClickFeeder clicks(Window(), {At(0, 0), At(40, 0), At(0, 60), At(80, 1), At(-30, 100)});
    EXPECT_EQ(Run("ADIM"), 0);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    const auto& d = dims[0];
    EXPECT_EQ(cadRecordType(d.data()), kRecAngularDim);
    EXPECT_EQ(Text(d), "right");
    EXPECT_EQ(cadGet<std::int32_t>(d.data(), AngularDimLayout::kPen), kWitnessPen);
    ExpectAt(d, AngularDimLayout::kLeg1X, 40, 0);
    // The second leg on its own direction at the dragged radius.
    const auto [lx, ly] = W(d, AngularDimLayout::kLeg2X);
    EXPECT_NEAR(lx, 0, 1e-6);
    EXPECT_NEAR(ly, std::hypot(80.0, 1.0), 1e-6);
    ExpectAt(d, AngularDimLayout::kTextX, -30, 100);
    ASSERT_EQ(Engine().GetUndo().size(), 1u);
    EXPECT_TRUE(Dimensions(Engine().GetUndo()[0].data()).empty());
}

TEST_F(DimensionClickTest, APickedCircleGetsADiameterOnItsArrow) {
    double cx = 0, cy = 0;
    Engine().WorldToDrawing(cx, cy);
    cadAddDefaultCircle(Engine(), cx, cy, 50 / WorldLength(1));
    uiQueueAnswer(IDOK, "D100");
    uiQueueAnswer(IDOK);  // text on the arrow
    ClickFeeder clicks(Window(), {At(1, 49)});
    EXPECT_EQ(Run("RDIM"), 1);
    const auto dims = Dimensions();
    ASSERT_EQ(dims.size(), 1u);
    const auto& d = dims[0];
    EXPECT_EQ(cadRecordType(d.data()), kRecRadialDim);
    EXPECT_EQ(Text(d), "D100");
    EXPECT_EQ(cadGet<std::int32_t>(d.data(), RadialDimLayout::kFlags) & 0x10000, 0);
    EXPECT_EQ(d[LinearDimLayout::kArrow2], 1);
    const auto [rx, ry] = W(d, RadialDimLayout::kRimX);
    EXPECT_NEAR(std::hypot(rx, ry), 50, 1e-6);  // moved onto the circle
    EXPECT_EQ(Window().Cursor().SnapLetter(), 'F');
}

}  // namespace

namespace {

// Every kind of dimension these commands make, typed as command lines into a
// window of 480 by 320 pixels, one world unit a pixel, (0, 0) in the middle.
// The picture is saved as a PNG (also into $TV_SCREENSHOT_DIR when set).
class DimensionPictureTest : public WindowTest {};

TEST_F(DimensionPictureTest, EveryKindIsDrawnInTheWitnessPen) {
    CCadWindow& w = Window(480, 320);
    ShowWorldCentred(w, 480);
    tCadEngine& engine = w.Engine();
    // Sizes of a dimension in world units: text 9, arrows 7 by 3, witness gap 2 and overshoot 3.
    const auto paper = [&](double world) { return engine.WorldToDrawingLength(world) / kDimensionUnit; };
    tDimensionDefault d(cadDimensionDefaultRecord(engine));
    d.SetTextHeight(static_cast<float>(paper(9)));
    d.SetTextWidth(0);
    d.SetArrowLength(paper(7));
    d.SetArrowWidth(paper(3));
    d.SetGap(paper(2));
    d.SetOvershoot(paper(3));
    d.SetWitnessPen(4);
    d.CopyTo(cadDimensionDefaultRecord(engine));
    for (const char* line :
         {"PEN 1", "LINE [-220,-60] [-80,-60] [-80,40] [-220,40] [-220,-60] [#]",
          "LINE [0,-120] [90,-60] [#]", "LINE [110,-120] [220,-120] [#]", "LINE [110,-120] [190,-60] [#]",
          "CIR [160,80] [200,80] [#]", "ARC [-10,60] [30,100] [70,60] [#]",
          "HDIM R [-150,-95] [-220,-60] [-150,-60] ! [-80,-60] ! [#]",
          "VDIM C [-45,0] [-80,-60] [-80,-10] ! [-80,40] ! [#]",
          "ODIM Y [-220,40] [-220,75] [-150,40] ! [-80,40] ! [#]", "SDIM N [0,-120] [90,-60] ! [30,-70] [#]",
          "ADIM Y N [110,-120] [220,-120] [190,-60] ! Y Y", "RDIM [160,120] ! Y [#]",
          "ADIM N Y [30,100] ! Y Y"})
        engine.ExecuteCommandLine(line);
    w.Refresh();
    ASSERT_TRUE(SavePicture(w, m_folder, "dimension_commands.png"));
    WorldPixels pixels(w, 480, 320);
    const auto near = [&](int x, int y) { return pixels.Near(x, y, 4); };
    EXPECT_GT(near(-210, -95), 0);  // the horizontal dimension line
    EXPECT_GT(near(-45, -50), 0);   // the vertical one
    EXPECT_GT(near(-150, 60), 0);   // an ordinate's witness line
    EXPECT_GT(near(160, 100), 0);   // the diameter of the circle
    EXPECT_EQ(near(-150, 0), 0);    // nothing inside the outline
}

}  // namespace
