// ENQUIRE TEXTEXT in a window: a text laid out with the text default at
// angle 0 and measured by the window's renderer, in world lengths.

#include <memory>
#include <string>

#include "cad/base/macro_state.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "window_fixture.h"

namespace {

class EnquiryWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Starts from empty macro state, so a variable found later was set by the test itself; the
        // text macro is entered afterwards because freeing would discard it.
        cadFreeMacroState();
        cadMacroState().EnterTextMacro("extents.mac");
    }
    void TearDown() override {
        cadFreeMacroState();
        WindowTest::TearDown();
    }
    // Reads a numeric macro variable. A failed lookup is reported under the variable's name but
    // does not stop the test.
    static double Number(const char* name) {
        double value = -1;
        EXPECT_EQ(macGetNumericVar(name, value), 0) << name;
        return value;
    }
};

TEST_F(EnquiryWindowTest, TextExtentsAtAngleZeroInWorldLengths) {
    CCadWindow& w = Window();
    View(400000, 0, 0);
    // Height 3.5, left justified, turned 45 degrees: the measure ignores the turn.
    w.gsSetTextParameters(3.5, 1, 0, 0, 1, "DejaVu Sans", 3, 450, 0, 0, 0, 0, 0, 0, 0, 0);
    tCadEngine& engine = w.Engine();
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W1 H1");
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT \"WIDE WIDE WIDE\" W3 H3");

    EXPECT_GT(Number("W1"), Number("H1"));
    // Three words and two spaces must measure well over twice one word, which shows that the
    // quoted text is taken whole and not cut at its first space.
    EXPECT_GT(Number("W3"), 2.5 * Number("W1"));
    EXPECT_DOUBLE_EQ(Number("H3"), Number("H1"));
    // The angle is held in tenths of a degree, so 450 is the 45 degrees set above: measuring at
    // angle 0 must leave the default as it was.
    EXPECT_EQ(cadGet<std::int16_t>(engine.GetDrawingState().GetTextDefault(), TextDefaultLayout::kAngle),
              450);

    // The same text unturned measures the same; twice as high, about twice the height.
    w.gsSetTextParameters(3.5, 1, 0, 0, 1, "DejaVu Sans", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W0 H0");
    EXPECT_DOUBLE_EQ(Number("W0"), Number("W1"));
    EXPECT_DOUBLE_EQ(Number("H0"), Number("H1"));
    w.gsSetTextParameters(7, 1, 0, 0, 1, "DejaVu Sans", 3, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    engine.ExecuteCommandLine("ENQUIRE TEXTEXT WIDE W2 H2");
    // The tolerance is 15 percent of the single height: if H1 were 4, H2 could lie between 7.4 and
    // 8.6.
    EXPECT_NEAR(Number("H2"), 2 * Number("H1"), 0.15 * Number("H1"));
}

// A drawing window's frame in the multiple-document main window.
class DrawingFrame : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new DrawingFrame; }
    // Hands CreateNewChild the function that makes the frame, so the main window can create a
    // DrawingFrame from the class description alone.
    static inline const CRuntimeClass kClass{"DrawingFrame", &DrawingFrame::CreateObject};
};

TEST_F(EnquiryWindowTest, TitlesOfTheDrawingWindows) {
    CMDIFrameWnd main;
    ASSERT_TRUE(
        main.CreateEx(0, nullptr, "Terravane", WS_OVERLAPPEDWINDOW, RECT{0, 0, 800, 600}, nullptr, 0));
    CMDIChildWnd* site = main.CreateNewChild(&DrawingFrame::kClass, 0);
    ASSERT_NE(site, nullptr);
    // Only this frame gets a drawing window; the second one stays empty, which is why NUMWINDOWS
    // is expected to be 1 with two frames open.
    auto window = std::make_unique<CCadWindow>(site);
    ASSERT_TRUE(window->CreateView(300, 200));
    site->SetWindowText("site.drg");
    CMDIChildWnd* roads = main.CreateNewChild(&DrawingFrame::kClass, 0);
    ASSERT_NE(roads, nullptr);
    roads->SetWindowText("roads.drg");
    // Makes the frame without the drawing window active, so that the active title differs from the
    // title of window 0.
    main.MDIActivate(roads);

    tCadEngine& engine = window->Engine();
    // Set beforehand because index 1 is past the only drawing window: the enquiry must leave the
    // variable alone, not blank it.
    macSetStringVar("N1$", "kept");
    engine.ExecuteCommandLine("ENQUIRE WINDOWNAME 0 W0$");
    engine.ExecuteCommandLine("ENQUIRE WINDOWNAME 1 N1$");
    engine.ExecuteCommandLine("ENQUIRE ACTIVEWINDOWNAME A$");
    engine.ExecuteCommandLine("ENQUIRE NUMWINDOWS N");
    std::string text;
    EXPECT_EQ(macGetStringVar("W0$", text), 0);
    EXPECT_EQ(text, "site.drg");
    EXPECT_EQ(macGetStringVar("A$", text), 0);
    EXPECT_EQ(text, "roads.drg");
    EXPECT_EQ(macGetStringVar("N1$", text), 0);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(Number("N"), 1);

    // The drawing window sits inside a frame of the main window, so it is released first, while
    // its parent still exists.
    window.reset();
    main.DestroyWindow();
}

TEST_F(EnquiryWindowTest, AWindowOutsideAFrameHasNoTitles) {
    tCadEngine& engine = Window().Engine();
    engine.ExecuteCommandLine("ENQUIRE WINDOWNAME 0 W$");
    engine.ExecuteCommandLine("ENQUIRE ACTIVEWINDOWNAME A$");
    std::string text;
    // The lookup gives -1 for a variable that does not exist, so neither enquiry may create one,
    // not even an empty string.
    EXPECT_EQ(macGetStringVar("W$", text), -1);
    EXPECT_EQ(macGetStringVar("A$", text), -1);
}

}  // namespace
