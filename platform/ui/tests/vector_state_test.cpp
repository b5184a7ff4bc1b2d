/*
 * Checks that window procedures, and code that resumes after a modal call or a peek, find the
 * upper halves of the vector registers out of use. One test puts them in use and then delivers
 * messages by sending, painting, mouse input, posting and a timer, while the window procedure
 * samples the state on entry. The other runs modal and peek calls as named steps and collects
 * those that return with the halves in use. Both expect an empty list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "vector_state_reading.h"
#include "window_impl.h"

namespace {

// Notes, as each message reaches it, whether the registers came in use.
class VectorStateWnd : public CWnd {
public:
    std::vector<std::string> arrivedInUse;
    std::vector<std::string> arrived;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Sampled before anything else, since later work in this procedure, such as building the
        // name, could itself change the state.
        const bool inUse = VectorUpperHalvesInUse();
        const std::string name = NameOf(message);
        if (!name.empty()) {
            // Each arrival is noted whatever the state, because an empty arrivedInUse alone could
            // also mean that nothing came.
            arrived.push_back(name);
            if (inUse)
                arrivedInUse.push_back(name);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    // Constructing the paint DC validates the window; without that the paint message would keep
    // coming back.
    void OnPaint() override { CPaintDC dc(this); }

    static std::string NameOf(UINT message) {
        switch (message) {
            case WM_USER:
                return "sent message";
            case WM_USER + 1:
                return "posted message";
            case WM_PAINT:
                return "paint";
            case WM_TIMER:
                return "timer";
            case WM_LBUTTONDOWN:
                return "mouse press";
            default:
                return {};
        }
    }
};

const DlgTemplate kVectorStateDialog{3100, "Vector state", {{IDOK, DlgKind::DefPushButton, "OK"}}};

}  // namespace

class VectorStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before and after each test, so that an unused answer cannot reply to another
        // test's dialog.
        uiClearAnswers();
        // A skip in SetUp keeps the test body from running, while TearDown still runs.
        SKIP_UNLESS_VECTOR_STATE_READABLE();
    }
    void TearDown() override { uiClearAnswers(); }
};

// Each message is sent with the registers in use, as Qt's painting leaves them.
TEST_F(VectorStateTest, EveryWayAMessageReachesAWindowProcedureStartsClear) {
    VectorStateWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "Vector state", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    DirtyVectorUpperHalves();
    wnd.SendMessage(WM_USER, 0, 0);
    wnd.InvalidateRect(nullptr);
    // Set again before each delivery, because the call before may have left the registers clear.
    DirtyVectorUpperHalves();
    // Paints at once, but only because the window was invalidated above.
    wnd.UpdateWindow();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 25), QPointF(40, 25), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    DirtyVectorUpperHalves();
    // sendEvent delivers before it returns and takes no ownership, so the event can live on the
    // stack.
    QCoreApplication::sendEvent(wnd.Data().client, &press);
    ASSERT_TRUE(wnd.PostMessage(WM_USER + 1, 0, 0));
    wnd.SetTimer(7, 1);
    const auto hasArrived = [&wnd](const char* name) {
        return std::find(wnd.arrived.begin(), wnd.arrived.end(), name) != wnd.arrived.end();
    };
    // Posted messages and timers need the event loop. The deadline ends the wait after two seconds
    // if one never comes, and the checks below then name it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!(hasArrived("posted message") && hasArrived("timer")) && std::chrono::steady_clock::now() < end) {
        DirtyVectorUpperHalves();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    wnd.KillTimer(7);
    for (const char* name : {"sent message", "paint", "mouse press", "posted message", "timer"})
        EXPECT_TRUE(hasArrived(name)) << name;
    EXPECT_EQ(wnd.arrivedInUse, std::vector<std::string>{});
}

// A command goes on after a modal interaction or a look at its messages.
TEST_F(VectorStateTest, ModalInteractionsAndPeeksReturnClear) {
    // Each modal step queues its answer before it opens the box or dialog, which would otherwise
    // wait for a user.
    const std::vector<VectorStateStep> steps = {
        {"MessageBox", [] { uiQueueAnswer(IDOK), MessageBox(nullptr, "Compute?", "Roads", MB_OKCANCEL); }},
        {"DoModal",
         [] {
             CDialog dialog(kVectorStateDialog);
             uiQueueAnswer(IDOK);
             dialog.DoModal();
         }},
        {"PeekMessage", [] { MSG msg; PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE); }},
        {"PeekAndPump", [] { PeekAndPump(); }},
    };
    EXPECT_EQ(StepsLeavingUpperHalvesInUse(steps, true), std::vector<std::string>{});
}
