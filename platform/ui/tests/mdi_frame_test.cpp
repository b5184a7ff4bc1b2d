/*
 * Exercises a main frame and its child frames: creation, activation, command and help routing,
 * closing, and arranging the children. The probe windows append a line to one shared list,
 * g_events, as their handlers run, and the tests compare that list with the expected order. Child
 * frames delete themselves some time after their windows are destroyed, so a counter of living
 * objects is watched while messages are pumped. The fixture resets the shared state before each
 * test and checks at the end that no child is left.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mdi_private.h"
#include "platform/ui/mdi_child_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

namespace {

// Shared by all probe windows, so the order across a view and its frame can be read from it. A
// test clears it just before the step it wants to see.
std::vector<std::string> g_events;

// Waits up to two seconds. The condition is asked once more at the end, so one that comes true in
// the last round still counts.
bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// A view that handles the copy command only.
class ProbeView : public CWnd {
public:
    // Returning TRUE ends the routing, so the frame must not note the copy as well.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* info) override {
        if (id == ID_EDIT_COPY) {
            g_events.push_back("view copy");
            return TRUE;
        }
        return CWnd::OnCmdMsg(id, code, extra, info);
    }
    BOOL OnHelpInfo(void*) override {
        g_events.push_back("view help");
        return FALSE;  // left to the frame
    }
};

class ProbeChild : public CMDIChildWnd {
public:
    static CWnd* CreateObject() { return new ProbeChild; }
    // CreateNewChild is given this record and makes the frame through its factory function.
    static inline const CRuntimeClass kClass{"ProbeChild", &ProbeChild::CreateObject};
    // Counts objects, not windows: a child whose window is destroyed stays counted until it has
    // been deleted.
    static inline int s_alive = 0;
    static inline bool s_failCreate = false;
    // Off unless a test asks for it, as activation lines would otherwise mix into the event lists
    // compared by the other tests.
    static inline bool s_traceActivation = false;

    ProbeChild() { ++s_alive; }
    ~ProbeChild() override { --s_alive; }

    // A member of the frame, so it lives exactly as long as the child does.
    ProbeView view;
    bool refuseClose = false;
    bool keepSystemClose = false;  // the close box's command is the child's own

    // The answer -1 makes the creation fail. The base goes first, since the view is created as a
    // child of a frame that has to be set up.
    int OnCreate(LPCREATESTRUCT cs) override {
        if (s_failCreate || CMDIChildWnd::OnCreate(cs) == -1) {
            return -1;
        }
        // The empty rectangle is enough, as the frame sizes the pane with this id to its client
        // area; GetPane finds the view by the same id.
        const BOOL made = view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{0, 0, 0, 0},
                                      this, AFX_IDW_PANE_FIRST);
        return made ? 0 : -1;
    }
    // The base offers the command to the view first. Only what comes back unhandled is noted as
    // the frame's, so copy stops at the view and paste arrives here.
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* info) override {
        if (CMDIChildWnd::OnCmdMsg(id, code, extra, info)) {
            return TRUE;
        }
        if (id == ID_EDIT_COPY || id == ID_EDIT_PASTE) {
            g_events.push_back(id == ID_EDIT_COPY ? "frame copy" : "frame paste");
            return TRUE;
        }
        return FALSE;
    }
    // Returning 0 keeps the command from the base, which would turn it into the close message, so
    // OnClose is not reached.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SYSCOMMAND && wParam == SC_CLOSE) {
            g_events.push_back("system close");
            if (keepSystemClose) {
                return 0;
            }
        }
        return CMDIChildWnd::WindowProc(message, wParam, lParam);
    }
    // It is the base that destroys the window; leaving it out is how a child refuses to close.
    void OnClose() override {
        g_events.push_back("close");
        if (!refuseClose) {
            CMDIChildWnd::OnClose();
        }
    }
    void OnDestroy() override {
        g_events.push_back("destroy");
        CMDIChildWnd::OnDestroy();
    }
    BOOL OnHelpInfo(void*) override {
        g_events.push_back("frame help");
        return TRUE;
    }
    void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd) override {
        if (!s_traceActivation) {
            return;
        }
        g_events.push_back(std::string(activate ? "on " : "off ") + NameOf(this) + " gain " +
                           NameOf(activateWnd) + " lose " + NameOf(deactivateWnd));
    }
    // Gives "-" for no window, so a line such as "off B gain - lose B" tells that no child takes
    // over.
    static std::string NameOf(CWnd* wnd) {
        if (wnd == nullptr) {
            return "-";
        }
        std::string text;
        wnd->GetWindowText(text);
        return text;
    }
};

// Any window, not a child frame.
CWnd* MakePlainWindow() {
    return new CWnd;
}
// A valid class whose object is no child frame, which CreateNewChild has to turn down.
const CRuntimeClass kPlainClass{"CWnd", &MakePlainWindow};

class MdiFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list and the switches are static and outlive a test, so what the last one left is
        // put back here.
        g_events.clear();
        ProbeChild::s_failCreate = false;
        ProbeChild::s_traceActivation = false;
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    RECT{0, 0, 900, 700}, nullptr, 0));
    }
    void TearDown() override {
        // Destroying the main frame ends the children's windows, but the objects go only as
        // messages are handled, hence the pumping before the count is checked.
        m_main.DestroyWindow();
        PumpUntil([] { return ProbeChild::s_alive == 0; });
        EXPECT_EQ(ProbeChild::s_alive, 0);
    }
    ProbeChild* NewChild() {
        // The cast holds because kClass makes nothing but a ProbeChild; a null from a failed
        // creation stays null.
        return static_cast<ProbeChild*>(m_main.CreateNewChild(&ProbeChild::kClass, 101));
    }
    static QMdiSubWindow* SubOf(CWnd& wnd) { return qobject_cast<QMdiSubWindow*>(wnd.Data().widget.data()); }

    CMDIFrameWnd m_main;
};

TEST_F(MdiFrameTest, CreatesAChildOfTheGivenClassInsideTheMainFrame) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    // The resource id given to CreateNewChild is kept as the frame's help id.
    EXPECT_EQ(child->m_nIDHelp, 101u);
    EXPECT_EQ(child->GetMDIFrame(), &m_main);
    EXPECT_EQ(m_main.MDIGetActive(), child);
    EXPECT_TRUE(child->IsWindowVisible());
    EXPECT_TRUE(child->GetStyle() & WS_CHILD);
    EXPECT_EQ(child->GetPane(), &child->view);
    QMdiSubWindow* sub = SubOf(*child);
    ASSERT_NE(sub, nullptr);
    // The title set on the frame has to show on the Qt subwindow that carries it.
    child->SetWindowText("Field Book");
    EXPECT_EQ(sub->windowTitle().toStdString(), "Field Book");

    ProbeChild* second = NewChild();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(m_main.MDIGetActive(), second);
    m_main.MDIActivate(child);
    EXPECT_EQ(m_main.MDIGetActive(), child);
}

TEST_F(MdiFrameTest, AClassThatMakesNoChildFrameOrFailsGivesNone) {
    EXPECT_EQ(m_main.CreateNewChild(&kPlainClass, 101), nullptr);
    EXPECT_EQ(m_main.CreateNewChild(nullptr, 101), nullptr);
    // OnCreate now answers -1, so the object is made but its window fails.
    ProbeChild::s_failCreate = true;
    EXPECT_EQ(NewChild(), nullptr);
    // The failed frame deletes itself once the message is handled.
    EXPECT_TRUE(PumpUntil([] { return ProbeChild::s_alive == 0; }));
    EXPECT_EQ(m_main.MDIGetActive(), nullptr);
}

TEST_F(MdiFrameTest, TheViewPaneFillsTheClientAreaAsTheFrameIsSized) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    // Only the subwindow is resized; the view has to follow without being told by the test.
    SubOf(*child)->resize(500, 400);
    RECT client{}, view{};
    // The view's rectangle is read in screen coordinates and turned into the frame's before the
    // two are compared. The width above 400 keeps a match from before the resize from counting.
    // Both rectangles are declared outside, so the failure message can show the last ones seen.
    auto filled = [&] {
        child->GetClientRect(&client);
        child->view.GetWindowRect(&view);
        child->ScreenToClient(&view);
        return client.right > 400 && CRect(client) == CRect(view);
    };
    EXPECT_TRUE(PumpUntil(filled)) << client.right << "x" << client.bottom << " view " << view.left << ","
                                   << view.top << "," << view.right << "," << view.bottom;
}

// The area of the child frames paints itself: no paint message will come
// for it, so a view that waits for its frame's pending paint would wait for ever.
TEST_F(MdiFrameTest, TheChildFramesAreaReportsNoPaintItWillNeverGet) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    m_main.Data().widget->resize(800, 600);
    // Handles what the resize left waiting, so that no earlier paint can be mistaken for a lasting
    // one.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    EXPECT_FALSE(m_main.GetUpdateRect(nullptr));
    m_main.Invalidate(TRUE);
    // Even an area just invalidated reports nothing to paint.
    EXPECT_FALSE(m_main.GetUpdateRect(nullptr));
}

TEST_F(MdiFrameTest, CommandsGoToTheViewFirstThenTheFrame) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    struct Case {
        UINT id;
        const char* expected;
        LRESULT sentTo;  // 0: the child frame, 1: the main frame
    };
    const Case cases[] = {{ID_EDIT_COPY, "view copy", 0},
                          {ID_EDIT_PASTE, "frame paste", 0},
                          {ID_EDIT_COPY, "view copy", 1},
                          {ID_EDIT_PASTE, "frame paste", 1}};
    for (const Case& c : cases) {
        g_events.clear();
        // A command sent to the main frame has to take the same way through the active child, so
        // the expected events are the same for both targets.
        CWnd& target = c.sentTo == 0 ? static_cast<CWnd&>(*child) : static_cast<CWnd&>(m_main);
        target.SendMessage(WM_COMMAND, c.id, 0);
        // Exactly one event: a command handled by the view must not reach the frame too.
        ASSERT_EQ(g_events.size(), 1u) << c.id;
        EXPECT_EQ(g_events[0], c.expected);
    }
    g_events.clear();
    // No probe handles cut, so it runs through the whole route and comes back unhandled.
    EXPECT_FALSE(m_main.OnCmdMsg(ID_EDIT_CUT, 0, nullptr, nullptr));
    EXPECT_TRUE(g_events.empty());
}

TEST_F(MdiFrameTest, ClosingTheChildDestroysAndDeletesIt) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    // The user's close button is the system's close command, which becomes the close message
    // unless the child keeps the command for itself.
    child->keepSystemClose = true;
    // Closing the Qt subwindow takes the way of the user's close button. The command is noted, but
    // no close message follows while the child keeps it.
    SubOf(*child)->close();
    EXPECT_EQ(g_events, std::vector<std::string>{"system close"});
    EXPECT_TRUE(child->IsWindow());

    child->keepSystemClose = false;
    child->refuseClose = true;
    g_events.clear();
    // The command now becomes the close message, and the window stays because OnClose does not
    // call the base.
    SubOf(*child)->close();
    EXPECT_EQ(g_events, (std::vector<std::string>{"system close", "close"}));
    EXPECT_TRUE(child->IsWindow());

    child->refuseClose = false;
    g_events.clear();
    SubOf(*child)->close();
    // With nothing refused the whole chain runs, and the window is destroyed before close()
    // returns. The object follows later, in the pumping below.
    EXPECT_EQ(g_events, (std::vector<std::string>{"system close", "close", "destroy"}));
    EXPECT_TRUE(PumpUntil([] { return ProbeChild::s_alive == 0; }));
    EXPECT_EQ(m_main.MDIGetActive(), nullptr);
}

TEST_F(MdiFrameTest, TheMainFrameDestroysItsChildrenFirst) {
    ASSERT_NE(NewChild(), nullptr);
    ASSERT_NE(NewChild(), nullptr);
    // TearDown calls this once more, on a frame whose window is already gone.
    m_main.DestroyWindow();
    EXPECT_EQ(g_events, (std::vector<std::string>{"destroy", "destroy"}));
    EXPECT_TRUE(PumpUntil([] { return ProbeChild::s_alive == 0; }));
}

// Stands outside the fixture, since here the main frame has to be deleted by the test itself, and
// so it clears the events on its own.
TEST(MdiFrame, AMainFrameDeletedWithItsWindowTakesItsChildrenDown) {
    g_events.clear();
    auto main = std::make_unique<CMDIFrameWnd>();
    ASSERT_TRUE(main->CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}, nullptr, 0));
    ASSERT_NE(main->CreateNewChild(&ProbeChild::kClass, 101), nullptr);
    // The object is deleted with its window still open, so the destructor has to bring the child
    // down.
    main.reset();
    EXPECT_EQ(g_events, std::vector<std::string>{"destroy"});
    EXPECT_TRUE(PumpUntil([] { return ProbeChild::s_alive == 0; }));
}

// A program whose last messages destroy its main frame and end it.
class EndingApp : public CWinApp {
public:
    explicit EndingApp(CMDIFrameWnd& main) : m_main(main) {}
    // Posts the quit message right after the destruction, so the child's deletion is still waiting
    // when the message loop is told to end.
    BOOL InitInstance() override {
        m_main.CreateNewChild(&ProbeChild::kClass, 101);
        m_main.DestroyWindow();
        PostQuitMessage(0);
        return TRUE;
    }
    int ExitInstance() override {
        // Counted before the base runs, at the moment by which the children must be gone.
        aliveAtExit = ProbeChild::s_alive;
        return CWinApp::ExitInstance();
    }
    // Starts at -1, a count that cannot occur, so a program that never reached ExitInstance does
    // not pass for one without children.
    int aliveAtExit = -1;

private:
    CMDIFrameWnd& m_main;
};

TEST_F(MdiFrameTest, ChildFramesDestroyedAsTheProgramEndsAreDeletedBeforeItEnds) {
    EndingApp app(m_main);
    EXPECT_EQ(app.Start(), 0);
    EXPECT_EQ(app.aliveAtExit, 0);
}

TEST_F(MdiFrameTest, FocusGivenToTheFramePassesToItsView) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    QWidget* window = m_main.Data().widget;
    window->activateWindow();
    // The focus goes only to widgets of the active window, so the main frame's window is made
    // active first.
    QApplication::setActiveWindow(window);
    child->SetFocus();
    // The frame asked for the focus, and its view has to be the one that ends up with it.
    EXPECT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &child->view; }));
}

TEST_F(MdiFrameTest, HelpKeyInTheViewReachesTheFrame) {
    ProbeChild* child = NewChild();
    ASSERT_NE(child, nullptr);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    // Sent straight to the view's client widget, so neither focus nor activation plays a part. The
    // view answers FALSE, and that is why the frame is asked next.
    QCoreApplication::sendEvent(child->view.Data().client.data(), &f1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"view help", "frame help"}));
}

TEST_F(MdiFrameTest, TheBaseStylesCanBeTakenOffBeforeCreation) {
    class PlainChild : public CMDIChildWnd {
    public:
        // The base runs first because it may add styles of its own; taking them off before it
        // would be undone.
        BOOL PreCreateWindow(CREATESTRUCT& cs) override {
            CMDIChildWnd::PreCreateWindow(cs);
            cs.style &= ~FWS_ADDTOTITLE;
            cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
            return TRUE;
        }
    };
    CMDIChildWnd framed;
    // The frame is a local object, so it must not delete itself once its window is destroyed.
    framed.m_bAutoDelete = FALSE;
    ASSERT_TRUE(framed.LoadFrame(7, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &m_main));
    // The plain base class keeps both styles, which shows that PlainChild's override is what
    // removes them below.
    EXPECT_TRUE(framed.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(framed.GetStyle() & FWS_ADDTOTITLE);
    PlainChild plain;
    plain.m_bAutoDelete = FALSE;
    ASSERT_TRUE(plain.LoadFrame(7, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &m_main));
    EXPECT_FALSE(plain.GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(plain.GetStyle() & FWS_ADDTOTITLE);
    plain.SetIcon(17000, TRUE);
    EXPECT_EQ(plain.GetIcon(TRUE), 17000);
    // The large and the small icon are kept apart: setting one leaves the other at 0.
    EXPECT_EQ(plain.GetIcon(FALSE), 0);
    // A child frame needs a main frame.
    CMDIChildWnd orphan;
    orphan.m_bAutoDelete = FALSE;
    EXPECT_FALSE(orphan.LoadFrame(7, WS_OVERLAPPEDWINDOW, nullptr));
    // Both windows end before their local objects and before the main frame, which TearDown
    // destroys.
    framed.DestroyWindow();
    plain.DestroyWindow();
}

}  // namespace

TEST_F(MdiFrameTest, ChildrenHearWhenTheyGainAndLoseActivation) {
    ProbeChild::s_traceActivation = true;
    ProbeChild* first = NewChild();
    first->SetWindowText("A");
    g_events.clear();
    ProbeChild* second = NewChild();
    second->SetWindowText("B");
    g_events.clear();
    // The second child is active at this point, being the newer one. The one losing activation is
    // told first, and both are told the same pair of windows.
    m_main.MDIActivate(first);
    EXPECT_EQ(g_events, (std::vector<std::string>{"off B gain A lose B", "on A gain A lose B"}));

    // The active child going hands activation to the one before it.
    g_events.clear();
    first->DestroyWindow();
    // Further events such as "destroy" follow the activation lines, so only the first two are
    // compared.
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[0], "off A gain B lose A");
    EXPECT_EQ(g_events[1], "on B gain B lose A");
    EXPECT_EQ(m_main.MDIGetActive(), second);

    // The last child going is told that none takes over.
    g_events.clear();
    second->DestroyWindow();
    ASSERT_FALSE(g_events.empty());
    EXPECT_EQ(g_events[0], "off B gain - lose B");
}

TEST_F(MdiFrameTest, WindowListCommandsActivateTheChildOfTheirPlace) {
    ProbeChild* first = NewChild();
    ProbeChild* second = NewChild();
    EXPECT_EQ(m_main.MDIGetChildren(), (std::vector<CMDIChildWnd*>{first, second}));
    EXPECT_EQ(m_main.MDIGetActive(), second);
    // The commands count from AFX_IDM_FIRST_MDICHILD in the order of creation, so the id itself
    // means the first child and the id plus 1 the second.
    m_main.SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD, 0);
    EXPECT_EQ(m_main.MDIGetActive(), first);
    // A place with no child is not a window-list command.
    EXPECT_EQ(m_main.SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + 5, 0), 0);
    EXPECT_EQ(m_main.MDIGetActive(), first);
}

namespace {

// Adds three named children to the fixture's main frame for the tests that arrange windows.
class MdiArrangeTest : public MdiFrameTest {
protected:
    // Three children A, B, C, C active.
    void SetUp() override {
        MdiFrameTest::SetUp();
        for (const char* name : {"A", "B", "C"}) {
            ProbeChild* child = NewChild();
            ASSERT_NE(child, nullptr);
            child->SetWindowText(name);
            m_children.push_back(child);
        }
    }
    // The index follows creation (0 is A, 1 is B, 2 is C), whatever the order from front to back
    // has become.
    QRect Geometry(int i) { return SubOf(*m_children[static_cast<std::size_t>(i)])->geometry(); }
    // Measures the viewport in which the child frames lie, not the whole main window, as the
    // expected positions are relative to it.
    QSize Client() { return m_main.Frame().area->viewport()->size(); }

    std::vector<ProbeChild*> m_children;
};

TEST_F(MdiArrangeTest, TilingSharesTheClientAreaActiveFirst) {
    // A maximised child has to be restored before it can be tiled, which the IsZoomed check in the
    // loop confirms.
    m_children[0]->ShowWindow(SW_MAXIMIZE);
    m_main.MDIActivate(m_children[2]);
    struct Case {
        int type;
        bool stacked;  // one above the other
    };
    for (const Case c : {Case{MDITILE_HORIZONTAL, true}, Case{MDITILE_VERTICAL, false}}) {
        m_main.MDITile(c.type);
        const QSize client = Client();
        // The active child C first, then the others from the front back.
        const QRect first = Geometry(2);
        EXPECT_EQ(first.topLeft(), QPoint(0, 0)) << c.type;
        // Sums the sizes along the direction of tiling. Together with the full size across and no
        // overlap, a sum equal to the client's size leaves no gap, even when it does not divide by
        // three: a height of 601 must be used to the last pixel.
        int covered = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(m_children[static_cast<std::size_t>(i)]->IsZoomed()) << c.type << " " << i;
            const QRect r = Geometry(i);
            EXPECT_EQ(c.stacked ? r.width() : r.height(), c.stacked ? client.width() : client.height())
                << c.type;
            covered += c.stacked ? r.height() : r.width();
            // Compares with the earlier children only, so each pair is looked at once.
            for (int j = 0; j < i; ++j)
                EXPECT_FALSE(r.intersects(Geometry(j))) << c.type << " " << i << " " << j;
        }
        EXPECT_EQ(covered, c.stacked ? client.height() : client.width()) << c.type;
    }
}

TEST_F(MdiArrangeTest, TilingLeavesTheMinimisedAndARowForThem) {
    m_children[1]->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(m_children[1]->IsIconic());
    // Taken before the tiling, to show afterwards that the minimised child did not move.
    const QRect icon = Geometry(1);
    m_main.MDITile(MDITILE_VERTICAL);
    EXPECT_TRUE(m_children[1]->IsIconic());
    EXPECT_EQ(Geometry(1), icon);
    // The open children give up one row as high as the minimised one: a client 500 high with a
    // title of 30 would leave them 470.
    EXPECT_EQ(Geometry(0).height(), Client().height() - icon.height());
    // Only A and C share the width, as B is minimised and takes no column.
    EXPECT_EQ(Geometry(0).width() + Geometry(2).width(), Client().width());
}

TEST_F(MdiArrangeTest, CascadeStepsTheWindowsWithTheActiveInFront) {
    m_children[2]->ShowWindow(SW_MAXIMIZE);
    // Makes A the front window with C right behind it, so B is left at the back. The cascade has
    // to follow this order and not that of creation.
    m_main.MDIActivate(m_children[0]);
    m_main.MDICascade();
    EXPECT_EQ(m_main.MDIGetActive(), m_children[0]);
    for (ProbeChild* child : m_children)
        EXPECT_FALSE(child->IsZoomed());
    // Back to front: B (behind C, which was active before A), C, A.
    const QRect back = Geometry(1), middle = Geometry(2), front = Geometry(0);
    EXPECT_EQ(back.topLeft(), QPoint(0, 0));
    EXPECT_GT(middle.x(), back.x());
    // One step goes as far right as down, and the next check wants the same step between the
    // middle and the front.
    EXPECT_EQ(middle.x() - back.x(), middle.y() - back.y());
    EXPECT_EQ(front.topLeft() - middle.topLeft(), middle.topLeft() - back.topLeft());
    EXPECT_EQ(front.size(), back.size());
    // The front window has the largest offset, so if it fits the client area the equally sized
    // ones behind it fit too.
    EXPECT_LE(front.right(), Client().width());
    EXPECT_LE(front.bottom(), Client().height());
}

TEST_F(MdiArrangeTest, IconArrangeLinesTheMinimisedUpAlongTheBottom) {
    m_children[2]->ShowWindow(SW_MINIMIZE);
    m_children[0]->ShowWindow(SW_MINIMIZE);
    // Puts A to the right of C, after C was also minimised first. A must still end up leftmost, so
    // neither place nor time of minimising decides the order.
    SubOf(*m_children[0])->move(300, 40);
    SubOf(*m_children[2])->move(10, 10);
    const QRect open = Geometry(1);
    m_main.MDIIconArrange();
    const QRect a = Geometry(0), c = Geometry(2);
    // Qt's bottom is the last row inside a rectangle, so a window touching the lower edge of a
    // client 500 high has its bottom at 499.
    EXPECT_EQ(a.bottomLeft(), QPoint(0, Client().height() - 1));
    // Right is the last column inside in the same way, so adding 1 puts C directly beside A
    // without a gap.
    EXPECT_EQ(c.left(), a.right() + 1);
    EXPECT_EQ(c.bottom(), a.bottom());
    EXPECT_EQ(Geometry(1), open);  // a window that is not minimised stays
}

}  // namespace

TEST_F(MdiFrameTest, AChildFrameOfANoCloseClassHasNoCloseBox) {
    class FixedChild : public CMDIChildWnd {
    public:
        BOOL PreCreateWindow(CREATESTRUCT& cs) override {
            CMDIChildWnd::PreCreateWindow(cs);
            // The window class carries CS_NOCLOSE and is set after the base has filled in the
            // record, so that the base cannot replace it.
            cs.lpszClass = AfxRegisterWndClass(CS_NOCLOSE, nullptr);
            return TRUE;
        }
    };
    FixedChild fixed;
    // Another local frame, which must not delete itself when it is destroyed at the end of the
    // test.
    fixed.m_bAutoDelete = FALSE;
    ASSERT_TRUE(fixed.LoadFrame(7, WS_OVERLAPPEDWINDOW | WS_VISIBLE, &m_main));
    ASSERT_NE(SubOf(fixed), nullptr);
    EXPECT_FALSE(SubOf(fixed)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(SubOf(fixed)->windowFlags() & Qt::WindowSystemMenuHint);
    // Only the close box and the system menu go; the other title buttons and the visibility asked
    // for stay.
    EXPECT_TRUE(SubOf(fixed)->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(SubOf(fixed)->isVisible());
    fixed.DestroyWindow();
}
