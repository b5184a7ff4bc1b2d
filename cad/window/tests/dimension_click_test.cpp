// The dimension commands driven by clicks in a real window: the records they
// add, the undo step of each, a linear dimension stacked on one clicked near
// it, a cramped text moved by the menus, and the angular dimension's radius
// and text dragged after it is added.
#include <cmath>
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
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Plays clicks (world points of the unit view) into the window, each when a
// point input waits for it, then ends the input as the DONE key command does.
class WorldClicks : public CWnd {
public:
    WorldClicks(CCadWindow& window, std::vector<std::pair<int, int>> points)
        : m_window(window), m_points(std::move(points)) {
        Create(nullptr, "feeder", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting)
            return;
        if (m_next == m_points.size()) {
            KillTimer(1);
            m_window.Engine().ExecuteCommandLine("#DONE");
            return;
        }
        const auto [x, y] = m_points[m_next++];
        const LPARAM at = MAKELPARAM(static_cast<WORD>(200 + x), static_cast<WORD>(150 - y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }

private:
    CCadWindow& m_window;
    std::vector<std::pair<int, int>> m_points;
    std::size_t m_next = 0;
};

constexpr std::int32_t kWitnessPen = 5;

class DimensionClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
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
    WorldClicks clicks(Window(), {{0, 40}, {-48, 2}, {51, -1}, {97, 3}});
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
    WorldClicks clicks(Window(), {{3, 44}, {-50, 0}, {80, 0}});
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
    WorldClicks clicks(Window(), {{0, 20}, {0, 0}, {2, 0}});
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
    WorldClicks clicks(Window(), {{0, 0}, {40, 0}, {0, 60}, {80, 1}, {-30, 100}});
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
    WorldClicks clicks(Window(), {{1, 49}});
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
