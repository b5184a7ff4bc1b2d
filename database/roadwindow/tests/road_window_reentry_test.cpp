// A driving library's hook that ends or restarts the view from inside the
// window's own events: the window and its frame must survive the nesting,
// and every hook hears the end of its view.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/user_input.h"

namespace {

constexpr UINT kInsertCommand = 32781;

// The hooks' reactions and what each heard.
struct tReentry {
    static tReentry& State() {
        static tReentry state;
        return state;
    }
    int closeOn = -1;     // the event kind on which the first hook ends the view
    int restartOn = -1;   // ... or starts a new view with the second hook
    bool prompt = false;  // and then shows the command line's prompt, which pumps messages
    int depth = 0;
    std::vector<int> first;
    std::vector<int> second;
};

_bsRECT Section() {
    return _bsRECT{-20.0, 20.0, 110.0, 90.0};
}

void SecondHook(EVENT* event) {
    tReentry::State().second.push_back(event->kind);
}

void FirstHook(EVENT* event) {
    tReentry& state = tReentry::State();
    state.first.push_back(event->kind);
    // A hook that kept being called back would overflow the stack: stop it here.
    if (state.depth > 3)
        return;
    ++state.depth;
    if (event->kind == state.closeOn) {
        dbfCloseRoadWindow();
        if (state.prompt)
            dbfCadWindow()->gsSetPrompt("Command:");
    }
    if (event->kind == state.restartOn) {
        _bsRECT section = Section();
        dbfRoadInitView(&section, 0, &SecondHook, "Ratio", 1, SW_HIDE);
    }
    --state.depth;
}

long Count(const std::vector<int>& kinds, int kind) {
    return std::count(kinds.begin(), kinds.end(), kind);
}

class RoadWindowReentry : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        tReentry::State() = tReentry{};
    }
    void TearDown() override {
        tReentry::State() = tReentry{};
        coreSetDefaultInt("Global", "RoadWindow", 0);
        DatabaseTest::TearDown();
    }
    CRoadFrame* StartView(int permanent) {
        coreSetDefaultInt("Global", "RoadWindow", permanent);
        _bsRECT section = Section();
        EXPECT_EQ(dbfRoadInitView(&section, 0, &FirstHook, "Ratio", 1, SW_HIDE), 1);
        CRoadWnd* road = dbfRoadWnd();
        return road != nullptr ? dynamic_cast<CRoadFrame*>(road->GetParent()) : nullptr;
    }
    static void CloseBox(CRoadFrame& frame) { frame.SendMessage(WM_SYSCOMMAND, SC_CLOSE); }
    static void CloseCall(CRoadFrame&) { dbfCloseRoadWindow(); }
    std::size_t RoadFrames() const {
        std::size_t count = 0;
        for (CMDIChildWnd* child : m_frame->MDIGetChildren())
            count += dynamic_cast<CRoadFrame*>(child) != nullptr ? 1 : 0;
        return count;
    }
};

// A library that ends its command when it hears the window close, and ending
// its command closes the window.
TEST_F(RoadWindowReentry, AHookThatClosesTheWindowOnHearingItCloseHearsItOnce) {
    const struct {
        const char* name;
        int permanent;
        void (*close)(CRoadFrame&);
    } cases[] = {
        {"close call", 0, &CloseCall},
        {"close call, permanent window", 1, &CloseCall},
        {"close box, permanent window", 1, &CloseBox},
        {"close box", 0, &CloseBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRoadFrame* frame = StartView(c.permanent);
        ASSERT_NE(frame, nullptr);
        tReentry::State() = tReentry{};
        tReentry::State().closeOn = kRoadClosed;
        c.close(*frame);
        PeekAndPump();
        EXPECT_EQ(Count(tReentry::State().first, kRoadClosed), 1);
        EXPECT_EQ(dbfRoadWnd() != nullptr, c.permanent == 1);
        EXPECT_EQ(RoadFrames(), c.permanent == 1 ? 1u : 0u);
        if (dbfRoadWnd() != nullptr) {
            tReentry::State().first.clear();
            dbfRoadSendKey('A');
            EXPECT_TRUE(tReentry::State().first.empty());
        }
    }
}

// The view a hook starts when it hears the window close is the next view: its
// hook gets the window's events, or hears that view end in turn.
TEST_F(RoadWindowReentry, AViewStartedOnHearingTheWindowCloseKeepsItsHook) {
    // The close box: the new view lives on in the minimised frame of a
    // permanent window, or in a new frame.
    for (int permanent : {1, 0}) {
        SCOPED_TRACE(permanent);
        CRoadFrame* frame = StartView(permanent);
        ASSERT_NE(frame, nullptr);
        tReentry::State() = tReentry{};
        tReentry::State().restartOn = kRoadClosed;
        CloseBox(*frame);
        PeekAndPump();
        ASSERT_NE(dbfRoadWnd(), nullptr);
        EXPECT_EQ(RoadFrames(), 1u);
        EXPECT_TRUE(dbfRoadWnd()->IsActive());
        dbfRoadSendKey('A');
        EXPECT_EQ(Count(tReentry::State().second, kRoadKey), 1);
        dbfCloseRoadWindow();
    }

    // The close call: the close goes on and the new hook hears it is replaced.
    const struct {
        const char* name;
        int permanent;
    } cases[] = {{"permanent window", 1}, {"window that goes", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(StartView(c.permanent), nullptr);
        tReentry::State() = tReentry{};
        tReentry::State().restartOn = kRoadClosed;
        dbfCloseRoadWindow();
        PeekAndPump();
        EXPECT_EQ(tReentry::State().second, std::vector<int>{kRoadHookReplaced});
        EXPECT_EQ(dbfRoadWnd() != nullptr, c.permanent == 1);
        EXPECT_EQ(RoadFrames(), c.permanent == 1 ? 1u : 0u);
    }
}

// The old hook told it is replaced ends the view: the new view starts in a new window.
TEST_F(RoadWindowReentry, AHookThatClosesTheWindowWhenReplacedLeavesTheNewViewAWindow) {
    ASSERT_NE(StartView(0), nullptr);
    tReentry::State().closeOn = kRoadHookReplaced;
    _bsRECT section = Section();
    ASSERT_EQ(dbfRoadInitView(&section, 0, &SecondHook, "Ratio", 1, SW_HIDE), 1);
    PeekAndPump();
    ASSERT_NE(dbfRoadWnd(), nullptr);
    EXPECT_EQ(RoadFrames(), 1u);
    EXPECT_TRUE(dbfRoadWnd()->IsActive());
    dbfRoadSendKey('A');
    EXPECT_EQ(Count(tReentry::State().second, kRoadKey), 1);
}

// A toolbar button whose command ends with the window and shows the next
// prompt: frame, toolbar and window go while the click is still being
// handled, and the prompt's pump must not delete them under it.
TEST_F(RoadWindowReentry, AButtonWhoseCommandClosesTheWindowLeavesNoWindow) {
    CRoadFrame* frame = StartView(0);
    ASSERT_NE(frame, nullptr);
    tReentry::State().closeOn = kRoadKey;
    tReentry::State().prompt = true;
    CToolBar& bar = frame->ToolBar();
    CRect item;
    bar.GetItemRect(bar.CommandToIndex(kInsertCommand), &item);
    uiClick(&bar, item.CenterPoint());
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(RoadFrames(), 0u);
    EXPECT_EQ(Count(tReentry::State().first, kRoadClosed), 1);
    // The next view gets a window of its own.
    ASSERT_NE(StartView(0), nullptr);
    EXPECT_EQ(RoadFrames(), 1u);
}

// Escape aborts the library's command, which closes the window while the
// window still handles the key.
TEST_F(RoadWindowReentry, AnAbortThatClosesTheWindowLeavesNoWindow) {
    for (int kind : {kRoadKey, kRoadAbort}) {
        SCOPED_TRACE(kind);
        CRoadFrame* frame = StartView(0);
        ASSERT_NE(frame, nullptr);
        tReentry::State().closeOn = kind;
        uiPressKey(frame->RoadWnd(), VK_ESCAPE, 0, '\x1b');
        PeekAndPump();
        EXPECT_EQ(dbfRoadWnd(), nullptr);
        EXPECT_EQ(RoadFrames(), 0u);
        tReentry::State() = tReentry{};
    }
}

// The main frame going with a view open: the hook hears the window close and
// may try to start a view again, which finds no frame to stand in.
TEST_F(RoadWindowReentry, TheMainFrameGoingTakesTheWindowEvenIfTheHookRestartsAView) {
    ASSERT_NE(StartView(0), nullptr);
    tReentry::State().restartOn = kRoadClosed;
    m_frame->DestroyWindow();
    PeekAndPump();
    EXPECT_EQ(Count(tReentry::State().first, kRoadClosed), 1);
    EXPECT_EQ(dbfRoadWnd(), nullptr);
}

}  // namespace
