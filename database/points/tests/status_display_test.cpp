#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cad/base/fake_tick_source.h"
#include "database/points/database_utilities.h"
#include "database_fixture.h"
#include "platform/ui/wnd.h"

namespace {

class StatusDisplay : public DatabaseTest {
protected:
    void TearDown() override {
        dbfDispStatus(nullptr, 5);
        clock.reset();
        DatabaseTest::TearDown();
    }
    // A clock that stands still, well past any tick the status line ran
    // the messages at before.
    std::optional<tFakeTickSource> clock;
};

// Counts the posted messages that the waiting messages' runs dispatched.
class StatusPumpWindow : public CWnd {
public:
    StatusPumpWindow() { Create(nullptr, "Status pump", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    ~StatusPumpWindow() override { DestroyWindow(); }
    void Post() { PostMessage(kLook, 0, 0); }
    int Dispatched() const { return m_dispatched; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook)
            ++m_dispatched;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 93;
    int m_dispatched = 0;
};

TEST_F(StatusDisplay, TextsTakenDownRunTheWaitingMessagesWhenThePacingAllows) {
    StatusPumpWindow window;
    clock.emplace();
    window.Post();
    dbfDispStatus("Recalculating", 4);
    EXPECT_EQ(window.Dispatched(), 1) << "a text put up runs them";

    window.Post();
    dbfDispStatus(nullptr, 5);
    EXPECT_EQ(HelpLine(), "");
    EXPECT_EQ(window.Dispatched(), 1) << "taken down at once after, it does not";

    dbfDispStatus("Listing", 1);
    EXPECT_EQ(window.Dispatched(), 2);
    dbfDispStatus("curves", 1);
    window.Post();
    clock->Now() += 10;
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "Listing");
    EXPECT_EQ(window.Dispatched(), 2);
    window.Post();
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "");
    EXPECT_EQ(window.Dispatched(), 2);

    clock->Now() += 35;
    dbfDispStatus(nullptr, 5);
    EXPECT_EQ(window.Dispatched(), 4) << "once the pacing allows, taking down runs them";
}

// Puts up a text of its own when a posted message reaches it, as a command
// run from the messages that a status change lets through.
class StatusNestedWindow : public CWnd {
public:
    StatusNestedWindow() { Create(nullptr, "Status nested", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    ~StatusNestedWindow() override { DestroyWindow(); }
    void Post() { PostMessage(kPutUp, 0, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kPutUp)
            dbfDispStatus("Extracting the ground of the inner run", 4);
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kPutUp = WM_USER + 94;
};

// The help line runs the waiting messages before it paints the text it was
// given; one that puts up a text of its own freed that text under it. The
// line now ends showing what is on top.
TEST_F(StatusDisplay, ATextPutUpWhileTheLineRunsTheWaitingMessagesIsWhatItShows) {
    StatusNestedWindow window;
    clock.emplace();
    window.Post();
    dbfDispStatus("Displaying the outer run's long section", 4);
    EXPECT_EQ(HelpLine(), "Extracting the ground of the inner run");
}

TEST_F(StatusDisplay, ShowsTheTopOfAStackOfFiveTexts) {
    const char* texts[] = {"one", "two", "three", "four", "five", "six"};
    for (const char* text : texts)
        dbfDispStatus(text, 1);
    EXPECT_EQ(HelpLine(), "five");  // the sixth was ignored
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "four");
    for (int i = 0; i < 5; ++i)
        dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(StatusDisplay, ClearingKindsStartAgain) {
    dbfDispStatus("reading", 1);
    dbfDispStatus("points", 1);
    dbfDispStatus("Triangulating", 3);
    EXPECT_EQ(HelpLine(), "Triangulating");
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "");
    dbfDispStatus("Contouring", 4);
    EXPECT_EQ(HelpLine(), "Contouring");
    dbfDispStatus(nullptr, 3);
    EXPECT_EQ(HelpLine(), "");
    dbfDispStatus("left", 1);
    dbfDispStatus(nullptr, 5);
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(StatusDisplay, TextsAreCutTo80Characters) {
    const std::string longText(100, 'x');
    dbfDispStatus(longText.c_str(), 3);
    EXPECT_EQ(HelpLine(), std::string(80, 'x'));
}

}  // namespace
