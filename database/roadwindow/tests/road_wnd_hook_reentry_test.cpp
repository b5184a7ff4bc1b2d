// A driving library's hook that acts on the road window from inside an
// event: closes the view or moves the cursor.
#include <gtest/gtest.h>

#include <vector>

#include "database/points/road_window_host.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/modal_answers.h"
#include "road_input_fixture.h"

namespace {

// What the hook does when it hears an event of this kind.
int gCloseOnKind = -1;
// After closing, the hook runs the message loop as a message box does.
bool gLoopAfterClose = false;
int gMoveOnKind = -1;
PNT_2D_record gMoveTo{};

void ActingHook(EVENT* event) {
    RoadHookRecorder::Hook(event);
    if (event->kind == gCloseOnKind) {
        dbfCloseRoadWindow();
        for (int i = 0; gLoopAfterClose && i < 3; ++i)
            PeekAndPump();
    }
    if (event->kind == gMoveOnKind)
        dbfRoadSetCursorPos(gMoveTo);
}

class RoadHookReentry : public RoadInputTest {
public:
    void SetUp() override {
        gCloseOnKind = -1;
        gLoopAfterClose = false;
        gMoveOnKind = -1;
        RoadInputTest::SetUp();
        m_road->SetHookFunc(&ActingHook);
        StartView();
    }
    void TearDown() override {
        gCloseOnKind = -1;
        gMoveOnKind = -1;
        // The closed frame goes once its messages are over.
        PeekAndPump();
        RoadInputTest::TearDown();
    }
};

// The road frame going: a hook that ends its command on hearing the window
// close closes the window again from inside the close.
TEST_F(RoadHookReentry, AHookThatClosesTheWindowWhenItsFrameGoesHearsItOnce) {
    gCloseOnKind = kRoadClosed;
    m_road->GetParent()->DestroyWindow();
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadClosed});
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    m_road = nullptr;
}

// The window goes while it still handles the input that closed it.
TEST_F(RoadHookReentry, AHookThatClosesTheWindowOnAnEventEndsTheViewAtOnce) {
    struct Case {
        const char* what;
        int kind;
        void (*input)(CRoadWnd&);
        std::vector<int> heard;
    };
    const Case cases[] = {
        {"a character", kRoadKey, [](CRoadWnd& road) { uiPressKey(&road, 'Q', 0, 'q'); }, {kRoadKey, kRoadClosed}},
        {"a press", kRoadLeftDown, [](CRoadWnd& road) { uiClick(&road, POINT{40, 40}); },
         {kRoadLeftDown, kRoadClosed}},
        {"a move", kRoadCursorMoved, [](CRoadWnd& road) { road.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(70, 20)); },
         {kRoadCursorMoved, kRoadClosed}},
        // The window's menu is not offered once the window is gone.
        {"a right release", kRoadButtonUp, [](CRoadWnd& road) { uiClick(&road, POINT{40, 40}, MK_RBUTTON); },
         {kRoadRightDown, kRoadButtonUp, kRoadClosed}},
    };
    for (const bool loop : {false, true})
        for (const Case& c : cases) {
            if (m_road == nullptr) {
                m_road = createRoadWnd(0, SW_SHOW);
                ASSERT_NE(m_road, nullptr);
                m_road->SetHookFunc(&ActingHook);
                StartView();
            }
            m_road->SetRatio("Ratio", 0);
            uiClearAnswers();
            gCloseOnKind = c.kind;
            gLoopAfterClose = loop;
            Events().clear();
            c.input(*m_road);
            EXPECT_EQ(dbfRoadWnd(), nullptr) << c.what << loop;
            EXPECT_EQ(RoadHookRecorder::Kinds(), c.heard) << c.what << loop;
            EXPECT_TRUE(uiModalRecords().empty()) << c.what << loop;
            gCloseOnKind = -1;
            PeekAndPump();
            m_road = nullptr;
        }
}

TEST_F(RoadHookReentry, AHookThatPlacesTheCursorOnAMoveGetsThatMoveOnly) {
    gMoveOnKind = kRoadCursorMoved;
    gMoveTo = PNT_2D_record{150.0, 30.0};
    m_road->SetCapture();
    MoveMouse(70, 20);
    ReleaseCapture();
    EXPECT_EQ(RoadHookRecorder::Kinds(), std::vector<int>{kRoadCursorMoved});
    EXPECT_EQ(m_road->GetCursorPos().x, 150.0);
    EXPECT_EQ(m_road->GetCursorPos().y, 30.0);
    EXPECT_EQ(Pointer().x, ScreenOf(150.0, 30.0).x);
    EXPECT_EQ(Pointer().y, ScreenOf(150.0, 30.0).y);
}

}  // namespace
