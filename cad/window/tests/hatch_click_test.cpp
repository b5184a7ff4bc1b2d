// Hatches driven by clicks into a real window: a circle perimeter from two
// clicks then hatched, a hatch picked by a click while the hatch perimeters
// flash.
#include <cmath>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "cad/draw/hatch_commands.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

// Plays clicks (world units of a unit view) into the window, each when a
// point input waits for it; with none left it ends the input as DONE does.
// Notes whether the hatch perimeters flashed while each click waited.
class HatchClicks : public CWnd {
public:
    // Keeps a reference to the window, so the window must outlive this object. Build it before
    // invoking the verb under test: the verb returns only after its point inputs have ended, and
    // the clicks come from timer ticks handled while it waits.
    HatchClicks(CCadWindow& window, std::vector<std::pair<double, double>> clicks)
        : m_window(window), m_clicks(clicks.begin(), clicks.end()) {
        Create(nullptr, "clicks", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        // Ticks that arrive before the verb asks for a point use up no click.
        if (!cadPointInput().waiting)
            return;
        if (m_clicks.empty()) {
            m_window.Engine().ExecuteCommandLine("#DONE");
            return;
        }
        // Noted before the click is sent, because the click may end the input and with it the
        // flashing.
        flashing.push_back(cadFlashingHatches());
        const auto [x, y] = m_clicks.front();
        // Removed before the messages go out, so a tick handled during them cannot play the same
        // click again.
        m_clicks.pop_front();
        // World to client pixels in the unit view, with y pointing down on screen: world (10, 20)
        // becomes pixel (210, 130).
        const LPARAM at =
            MAKELPARAM(static_cast<WORD>(std::lround(200 + x)), static_cast<WORD>(std::lround(150 - y)));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }
    std::vector<bool> flashing;

private:
    CCadWindow& m_window;
    std::deque<std::pair<double, double>> m_clicks;
};

class HatchClickTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n3,0,0,0,0.5,0,1\n";
        // The temporary stream above is closed at the end of its own statement, so the pattern
        // file is complete when the table is read from the folder.
        cadLoadHatchTable(m_folder.string());
        // The pixel formula in HatchClicks holds only in this view.
        UnitView();
        Window().Cursor().SetSnapLetter('F');
    }
    void TearDown() override {
        cadFreeHatchTable();
        WindowTest::TearDown();
    }
    tCadEngine& Engine() { return Window().Engine(); }
    // Takes its arguments by value because WorldToDrawing converts them in place.
    std::pair<double, double> Drawn(double x, double y) {
        Engine().WorldToDrawing(x, y);
        return {x, y};
    }
    // The first stored object that holds elements.
    std::vector<std::uint8_t> FirstObject() {
        std::vector<std::uint8_t> found;
        tPatternWalk walk;
        walk.data = &found;
        // The callback captures nothing; it reaches the result through the walk's data pointer.
        // The bytes are copied, so the caller owns them, and an empty result means no object held
        // elements.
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
    HatchClicks clicks(Window(), {{10, 20}, {40, 20}});
    EXPECT_EQ(1, Engine().Commands().InvokeVerb("CIRPERIM", "", false));
    // The circle was its own undo step: the perimeter was empty before it.
    ASSERT_EQ(1u, Engine().GetUndo().size());
    // The saved object is as long as a bare header, so it held no elements.
    EXPECT_EQ(static_cast<std::size_t>(kPatternHeaderLength), Engine().GetUndo()[0].size());
    // 251658242 is 0x0F000002 in decimal, the value read back from the header below.
    EXPECT_EQ(0, Engine().Commands().InvokeVerb("HATCHPERIM", "251658242 1 7 1 0 0", false));
    std::vector<std::uint8_t> object = FirstObject();
    ASSERT_FALSE(object.empty());
    tPatternHeader h(object.data());
    EXPECT_EQ(0x0F000002, h.GetHatch());
    std::vector<const std::uint8_t*> arcs;
    // Returning true keeps the walk going, so the size check below proves the arc is the only
    // element. The pointers point into object, which must stay alive and unchanged.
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
    // Start and end share the second click's x, 30 units right of the centre at (10, 20).
    EXPECT_NEAR(start.first, cadGet<double>(arc, ArcLayout::kEndX), 1e-6);
    EXPECT_EQ(1, cadGet<std::int16_t>(arc, ArcLayout::kCw));
    EXPECT_EQ(7, cadGet<std::int32_t>(arc, ArcLayout::kPen));
}

TEST_F(HatchClickTest, APickedHatchGivesItsStyleWhileThePerimetersFlash) {
    tVirtualDrawing& vd = Engine().GetVirtualDrawing();
    vd.addpat("_");
    const auto a = Drawn(0, 0), b = Drawn(100, 0), c = Drawn(100, 100), d = Drawn(0, 100);
    cadAddDefaultLine(Engine(), a.first, a.second, b.first, b.second);
    cadAddDefaultLine(Engine(), b.first, b.second, c.first, c.second);
    cadAddDefaultLine(Engine(), c.first, c.second, d.first, d.second);
    cadAddDefaultLine(Engine(), d.first, d.second, a.first, a.second);
    // Set while the four sides are still the current object, before the next addpat.
    tPatternHeader(vd.CurrentObject()).SetHatch(0x0F000002);
    vd.addpat("_");
    uiQueueAnswer(IDOK);
    // World (50, 1) is pixel (250, 149), just inside the square's bottom side.
    HatchClicks clicks(Window(), {{50, 1}});
    EXPECT_EQ(0x0F000002, Engine().Commands().InvokeVerb("PICKHATX", "", false));
    EXPECT_EQ(0x0F000002, cadHatchTable()->currentHatch);
    // A single entry: the verb waited for one click, and the perimeters were flashing then.
    EXPECT_EQ(std::vector<bool>{true}, clicks.flashing);
    EXPECT_FALSE(cadFlashingHatches());
}

}  // namespace
