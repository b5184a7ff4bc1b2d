/*
 * Exercises windows and the application object from outside: messages, owners and children, input,
 * timers, painting, scrolling and quitting. ProbeWnd records what its handlers receive in public
 * lists. Input is made as Qt events on the client widget, either sent, which delivers them before
 * the call returns, or posted, which leaves them queued until a pump. Tests that wait for
 * something run PumpUntil, since posted messages and timers arrive only while the test's thread
 * pumps. The message queue is shared between tests, so those that post a quit also take it out
 * again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/ui/paint_dc.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "window_impl.h"

namespace {

// One recorded message with its parameters unchanged.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A window that notes what reaches it and paints a red box.
class ProbeWnd : public CWnd {
public:
    std::vector<Seen> seen;
    std::vector<UINT_PTR> timers;
    std::vector<UINT> keys;
    // Kept apart so that a test can tell which of the two key-up handlers a release went to.
    std::vector<UINT> keysUp, systemKeysUp;
    std::vector<UINT> chars;
    std::vector<std::pair<UINT, CPoint>> clicks;
    std::vector<CPoint> moves;
    std::vector<UINT> vscrolls;
    RECT lastPaint{};
    int paints = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Registered messages are 0xC000 and up, so they are noted here as well. The return value
        // 0 is what SendMessage hands back to the sender.
        if (message >= WM_USER) {
            seen.push_back({message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    void OnTimer(UINT_PTR id) override { timers.push_back(id); }
    void OnKeyDown(UINT key, UINT, UINT) override { keys.push_back(key); }
    void OnKeyUp(UINT key, UINT, UINT) override { keysUp.push_back(key); }
    void OnSysKeyUp(UINT key, UINT, UINT) override { systemKeysUp.push_back(key); }
    void OnChar(UINT c, UINT, UINT) override { chars.push_back(c); }
    void OnLButtonDown(UINT flags, CPoint p) override { clicks.emplace_back(flags, p); }
    void OnMouseMove(UINT, CPoint p) override { moves.push_back(p); }
    void OnVScroll(UINT code, UINT, CScrollBar*) override { vscrolls.push_back(code); }
    void OnPaint() override {
        CPaintDC dc(this);
        // The area this paint was asked to cover, copied out because the context is gone when
        // OnPaint returns.
        lastPaint = dc.m_rcPaint;
        ++paints;
        CBrush red(RGB(255, 0, 0));
        // The right and bottom edges are not filled: columns 10 to 29 and rows 10 to 19 turn red.
        RECT box{10, 10, 30, 20};
        dc.FillRect(&box, &red);
    }

    bool Make(DWORD style = WS_OVERLAPPEDWINDOW) {
        return Create(nullptr, "Probe", style, RECT{0, 0, 200, 120}, nullptr, 0) != FALSE;
    }
};

// Pumps until done() or two seconds pass.
bool PumpUntil(const std::function<bool()>& done) {
    // A steady clock, so a change of the system time can't lengthen or shorten the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        // Gives worker threads and timers a chance to run instead of spinning.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more after the loop, so a condition met in the last round still counts. It also
    // means done() is called again after it was true, and must then still say so.
    return done();
}

// Input events in these tests go to this widget, not to the frame around it.
QWidget* ClientOf(CWnd& wnd) {
    return wnd.Data().client;
}

TEST(Window, MessagePostedFromAWorkerThreadArrivesOnTheUiThread) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    const HWND handle = wnd.m_hWnd;
    // The worker gets a copy of the handle and doesn't touch the window object.
    std::thread worker([handle] { PostMessage(handle, WM_USER + 100, 3, 7); });
    // After the join the message has certainly been posted, so an empty list next shows that it
    // waits for a pump.
    worker.join();
    EXPECT_TRUE(wnd.seen.empty());  // nothing runs on the worker
    ASSERT_TRUE(PumpUntil([&] { return !wnd.seen.empty(); }));
    EXPECT_EQ(wnd.seen[0].message, WM_USER + 100);
    EXPECT_EQ(wnd.seen[0].wParam, 3u);
    EXPECT_EQ(wnd.seen[0].lParam, 7);
    // Sent messages arrive at once.
    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 1, 2), 0);
    // Checked without a pump in between: the sent message is already the second entry.
    EXPECT_EQ(wnd.seen.size(), 2u);
}

TEST(Window, ChildWindowTalksToItsParent) {
    ProbeWnd frame;
    ASSERT_TRUE(frame.Make());
    ProbeWnd child;
    ASSERT_TRUE(child.Create(nullptr, "Output", WS_CHILD | WS_VISIBLE, RECT{5, 5, 105, 65}, &frame, 3));
    EXPECT_EQ(child.GetParent(), &frame);
    EXPECT_EQ(child.GetDlgCtrlID(), 3);
    EXPECT_EQ(frame.GetDlgItem(3), &child);
    child.GetParent()->SendMessage(WM_USER + 100, 3, 0);
    ASSERT_EQ(frame.seen.size(), 1u);
    EXPECT_EQ(frame.seen[0].wParam, 3u);
    RECT r;
    child.GetClientRect(&r);
    // A client rectangle starts at the window's own origin: 105 - 5 = 100 wide and 65 - 5 = 60
    // high, wherever the child lies in its parent.
    EXPECT_EQ(CRect(r), CRect(0, 0, 100, 60));
}

// Of two controls with one id, the one inside an earlier child window is
// found before a later child of the window asked, and a control is found
// however deep it lies.
TEST(Window, DlgItemLooksInsideEachChildBeforeTheNext) {
    ProbeWnd frame;
    ASSERT_TRUE(frame.Make());
    ProbeWnd page;
    ASSERT_TRUE(page.Create(nullptr, "Page", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, &frame, 4));
    ProbeWnd group;
    ASSERT_TRUE(group.Create(nullptr, "Group", WS_CHILD | WS_VISIBLE, RECT{5, 5, 95, 95}, &page, 5));
    ProbeWnd inner;
    ASSERT_TRUE(inner.Create(nullptr, "Inner", WS_CHILD | WS_VISIBLE, RECT{5, 5, 50, 50}, &group, 7));
    ProbeWnd later;
    ASSERT_TRUE(later.Create(nullptr, "Later", WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 20}, &frame, 7));
    // Though "later" is a direct child of the frame with the same id, "page" was created first and
    // its whole subtree is searched before it, down through "group" to "inner".
    EXPECT_EQ(frame.GetDlgItem(7), &inner);
    EXPECT_EQ(frame.GetDlgItem(5), &group);
    EXPECT_EQ(page.GetDlgItem(7), &inner);
    EXPECT_EQ(frame.GetDlgItem(9), nullptr);
    inner.DestroyWindow();
    // With the deeper control destroyed, the same search goes on to the next child of the frame.
    EXPECT_EQ(frame.GetDlgItem(7), &later);
}

TEST(Window, APopupIsOwnedByItsParentAndTopMostWhenAsked) {
    ProbeWnd owner;
    // Created without WS_VISIBLE, so it stays hidden while the popup it owns is shown.
    ASSERT_TRUE(owner.Create(nullptr, "", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    ProbeWnd owned;
    ASSERT_TRUE(owned.CreateEx(WS_EX_TOPMOST, nullptr, "Owned", WS_POPUP | WS_VISIBLE, RECT{20, 20, 60, 60},
                               &owner, 0));
    ProbeWnd plain;
    ASSERT_TRUE(plain.Create(nullptr, "Plain", WS_POPUP | WS_VISIBLE, RECT{70, 20, 90, 40}, nullptr, 0));
    ProbeWnd child;
    // A child has a parent but no owner; it lies inside the owned popup to show that the two
    // relations are kept apart.
    ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{1, 1, 5, 5}, &owned, 1));

    EXPECT_EQ(owned.GetOwner(), &owner);
    EXPECT_EQ(owned.GetParent(), nullptr);  // a window of its own, not inside the owner
    EXPECT_EQ(plain.GetOwner(), nullptr);
    EXPECT_EQ(child.GetOwner(), nullptr);
    EXPECT_TRUE(owned.IsWindowVisible());
    EXPECT_FALSE(owner.IsWindowVisible());
    const QWidget* ownedWidget = owned.Data().widget;
    const QWidget* plainWidget = plain.Data().widget;
    EXPECT_EQ(ownedWidget->windowType(), Qt::Tool);  // no task-bar button
    EXPECT_TRUE(ownedWidget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(ownedWidget->windowFlags().testFlag(Qt::FramelessWindowHint));
    RECT outer{};
    owned.GetWindowRect(&outer);
    EXPECT_EQ(CRect(outer), CRect(20, 20, 60, 60));  // no frame around a popup without caption
    EXPECT_EQ(plainWidget->windowType(), Qt::Window);
    EXPECT_FALSE(plainWidget->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    owner.DestroyWindow();
    EXPECT_EQ(owned.GetOwner(), nullptr);  // the handle names no window any more
}

TEST(Window, AWindowShowsTheIconResourceItIsGiven) {
    CBitmap picture;
    picture.CreateBitmap(4, 4, 1, 32, nullptr);
    {
        // The block ends the context before the bitmap is registered, so the picture is no longer
        // selected into it by then.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&picture);
        dc.FillSolidRect(0, 0, 4, 4, RGB(200, 10, 20));
    }
    // The name is the number with "#" before it, which is how the numeric id 77 given to SetIcon
    // below finds it.
    ASSERT_TRUE(AfxRegisterIcon("#77", picture));
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.SetIcon(78, TRUE);  // no such icon: the id is kept, nothing shown
    EXPECT_EQ(wnd.GetIcon(TRUE), 78);
    EXPECT_TRUE(wnd.Data().widget->windowIcon().isNull());
    wnd.SetIcon(77, TRUE);
    const QIcon icon = wnd.Data().widget->windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Asked for at the picture's own size of 4 by 4, so no scaling blends the colour.
    EXPECT_EQ(icon.pixmap(4, 4).toImage().pixelColor(1, 1), QColor(200, 10, 20));
    // The registration isn't tied to the window or the bitmap, so it is taken back here for the
    // tests that follow.
    AfxUnregisterIcon("#77");
}

TEST(Window, StaleHandlesNameNothing) {
    // Held by pointer so that the window and the object can end at different moments, with the
    // handle tried after each.
    auto wnd = std::make_unique<ProbeWnd>();
    ASSERT_TRUE(wnd->Make());
    const HWND handle = wnd->m_hWnd;
    EXPECT_EQ(CWnd::FromHandle(handle), wnd.get());
    wnd->DestroyWindow();
    EXPECT_EQ(CWnd::FromHandle(handle), nullptr);
    EXPECT_FALSE(PostMessage(handle, WM_USER, 0, 0));
    wnd.reset();
    // The object is deleted by now, so this would reach freed memory if the handle still led to
    // it.
    EXPECT_EQ(SendMessage(handle, WM_USER, 0, 0), 0);
}

TEST(Window, RegisteredMessagesAreStablePerName) {
    const UINT a = RegisterWindowMessage("TerravaneRedraw");
    const UINT b = RegisterWindowMessage("TerravaneReload");
    // Registered messages lie between 0xC000 and 0xFFFF in Win32, clear of the numbers programs
    // count up from WM_USER.
    EXPECT_GE(a, 0xC000u);
    EXPECT_LE(a, 0xFFFFu);
    EXPECT_NE(a, b);
    // Asking again by name gives the same number, which lets separate parts of a program agree on
    // a message without sharing a constant.
    EXPECT_EQ(RegisterWindowMessage("TerravaneRedraw"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

TEST(Window, NestedPumpSeesEscapeAndKeepsOtherInputQueued) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    QWidget* client = ClientOf(wnd);
    // The event queue takes ownership of posted events and deletes them, hence new without a
    // delete.
    QCoreApplication::postEvent(
        client, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 6), QPointF(5, 6), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(client, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));

    MSG msg;
    // The filter covers only the key messages, so Escape is found although the mouse press was
    // queued before it.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, VK_ESCAPE);
    EXPECT_EQ(msg.hwnd, wnd.m_hWnd);
    // The first call removed the key, so nothing in the filtered range is left.
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYUP, PM_REMOVE));
    // The click was not taken: the window has not seen it yet, and gets it at the next pump.
    EXPECT_TRUE(wnd.clicks.empty());
    // PM_NOREMOVE only looks: the press must stay queued for the pump on the next line to deliver.
    EXPECT_TRUE(PeekMessage(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
    PeekAndPump();
    ASSERT_EQ(wnd.clicks.size(), 1u);
    EXPECT_EQ(wnd.clicks[0].second, CPoint(5, 6));
}

TEST(Window, MessagePostedToTheThreadIsPeekedWithoutAWindow) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    const UINT resume = RegisterWindowMessage("TerravaneResume");
    const DWORD ui = GetCurrentThreadId();
    // Posted before the worker's message, yet taken last below, because the first peeks filter for
    // the other number.
    ASSERT_TRUE(PostThreadMessage(ui, WM_USER + 5, 0, 0));
    std::thread worker([ui, resume] {
        EXPECT_TRUE(PostThreadMessage(ui, resume, 4, 9));
        EXPECT_FALSE(PostThreadMessage(GetCurrentThreadId(), resume, 0, 0));  // a worker has no queue
    });
    worker.join();
    MSG msg;
    bool taken = false;
    ASSERT_TRUE(
        PumpUntil([&] { return taken = taken || PeekMessage(&msg, nullptr, resume, resume, PM_REMOVE); }));
    EXPECT_EQ(msg.hwnd, nullptr);
    EXPECT_EQ(msg.wParam, 4u);
    EXPECT_EQ(msg.lParam, 9);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    // The earlier, unfiltered message was left in the queue by the filtered peeks.
    EXPECT_EQ(msg.message, WM_USER + 5u);
    DispatchMessage(&msg);  // reaches no window
    EXPECT_TRUE(wnd.seen.empty());
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

// The report window's pump: while a message waits, the application handles it.
TEST(Window, PeekAndPumpLoopHandlesWaitingInputWithoutBlocking) {
    CWinApp app;
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    QCoreApplication::postEvent(
        ClientOf(wnd), new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 2), QPointF(1, 2), Qt::LeftButton,
                                       Qt::LeftButton, Qt::NoModifier));
    MSG msg;
    int rounds = 0;
    // The peek leaves the message where it is and PumpMessage handles it. The count of rounds
    // stops the loop if messages never run out, which the last expectation then reports.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && rounds++ < 10) {
        ASSERT_TRUE(app.PumpMessage());
    }
    EXPECT_EQ(wnd.clicks.size(), 1u);
    EXPECT_LT(rounds, 10);
}

TEST(Window, InputArrivesWithVirtualKeysAndModifierFlags) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    QWidget* client = ClientOf(wnd);
    // Events made on the stack are sent, not posted: the window has handled each of them when
    // sendEvent returns, so no pump is needed.
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(40, 25), QPointF(40, 25), Qt::LeftButton,
                      Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    QCoreApplication::sendEvent(client, &click);
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(client, &a);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &f5);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(client, &del);

    ASSERT_EQ(wnd.clicks.size(), 1u);
    // The left button is in the flags because the event says it is held, next to the two modifier
    // keys.
    EXPECT_EQ(wnd.clicks[0].first, MK_LBUTTON | MK_SHIFT | MK_CONTROL);
    EXPECT_EQ(wnd.clicks[0].second, CPoint(40, 25));
    // Key codes run on from VK_F1, so F5 is VK_F1 + 4. The letter arrives as its upper-case key
    // code even without Shift.
    EXPECT_EQ(wnd.keys, (std::vector<UINT>{'A', VK_F1 + 4, VK_DELETE}));
    // Only the first key event carries text, and it gives the one character, in lower case as
    // typed.
    EXPECT_EQ(wnd.chars, std::vector<UINT>{'a'});
}

TEST(Window, MovingThePointerTellsTheWindowUnderItOnce) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.ShowWindow(SW_SHOW);
    POINT target{50, 40};
    // SetCursorPos works in screen coordinates, while the handler reports the point in client
    // coordinates again.
    wnd.ClientToScreen(&target);
    ASSERT_TRUE(SetCursorPos(target.x, target.y));
    ASSERT_EQ(wnd.moves, std::vector<CPoint>{CPoint(50, 40)});  // before the call returned
    POINT at{};
    GetCursorPos(&at);
    EXPECT_EQ(at.x, target.x);
    EXPECT_EQ(at.y, target.y);

    // The desktop's own report of that move does not come a second time ...
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    while (std::chrono::steady_clock::now() < end) {
        PeekAndPump();
    }
    // Still one after a tenth of a second of pumping, in which the desktop's report had time to
    // arrive.
    EXPECT_EQ(wnd.moves.size(), 1u);
    // ... but the user's next move to the same place does.
    QMouseEvent again(QEvent::MouseMove, QPointF(50, 40), QPointF(target.x, target.y), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ClientOf(wnd), &again);
    EXPECT_EQ(wnd.moves.size(), 2u);

    SetCursorPos(target.x, target.y);  // already there: no move at all
    EXPECT_EQ(wnd.moves.size(), 2u);
}

TEST(Window, KeysLetGoWithAltAndAltOrF10ThemselvesAreSystemKeys) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    QWidget* client = ClientOf(wnd);
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
    } releases[] = {{Qt::Key_A, Qt::NoModifier},
                    {Qt::Key_A, Qt::AltModifier},
                    {Qt::Key_Alt, Qt::NoModifier},
                    {Qt::Key_F10, Qt::NoModifier},
                    {Qt::Key_F9, Qt::NoModifier}};
    // Five releases go to one window, and the two lists checked afterwards must share them out
    // without loss or repeat.
    for (const auto& r : releases) {
        QKeyEvent release(QEvent::KeyRelease, r.key, r.modifiers);
        QCoreApplication::sendEvent(client, &release);
    }
    // The plain letter and F9, which is VK_F1 + 8, are ordinary keys.
    EXPECT_EQ(wnd.keysUp, (std::vector<UINT>{'A', VK_F1 + 8}));
    // The letter let go with Alt, Alt itself (VK_MENU) and F10, which is VK_F1 + 9, come as system
    // keys, in the order they were sent.
    EXPECT_EQ(wnd.systemKeysUp, (std::vector<UINT>{'A', VK_MENU, VK_F1 + 9}));
}

TEST(Window, TimersFireWithTheirIdUntilKilled) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    EXPECT_EQ(wnd.SetTimer(42, 5), 42u);
    // Two firings show that the timer repeats.
    ASSERT_TRUE(PumpUntil([&] { return wnd.timers.size() >= 2; }));
    EXPECT_EQ(wnd.timers[0], 42u);
    EXPECT_TRUE(wnd.KillTimer(42));
    // The second call finds no such timer any more and says so.
    EXPECT_FALSE(wnd.KillTimer(42));
    const std::size_t fired = wnd.timers.size();
    // Four times the 5 ms period, so a timer still alive would be due when the pump runs.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PeekAndPump();
    EXPECT_EQ(wnd.timers.size(), fired);
}

// Reaches the test's list from a message handler that can't capture. Null outside the one test
// that listens, when messages are dropped.
std::vector<std::string>* g_qtWarnings = nullptr;
void NoteQtWarning(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (g_qtWarnings)
        g_qtWarnings->push_back(text.toStdString());
}

// A child window that went with its parent took its timer along: made again,
// the window sets the timer afresh (Qt had warned of a timer id its window
// did not own, and the window kept the old one) and hears it with its id.
TEST(Window, AChildsTimersGoWithTheParentItWentWith) {
    // Declared outside the block, so the object outlives its first parent and is created a second
    // time under another.
    ProbeWnd child;
    {
        ProbeWnd frame;
        ASSERT_TRUE(frame.Make());
        ASSERT_TRUE(child.Create(nullptr, "Output", WS_CHILD | WS_VISIBLE, RECT{5, 5, 105, 65}, &frame, 3));
        // A minute is too long to fire in this test, so a firing seen later belongs to the second
        // timer.
        EXPECT_EQ(child.SetTimer(42, 60000), 42u);
        frame.DestroyWindow();
        EXPECT_EQ(child.m_hWnd, nullptr);
    }
    ProbeWnd frame;
    ASSERT_TRUE(frame.Make());
    ASSERT_TRUE(child.Create(nullptr, "Output", WS_CHILD | WS_VISIBLE, RECT{5, 5, 105, 65}, &frame, 3));
    std::vector<std::string> warnings;
    g_qtWarnings = &warnings;
    const QtMessageHandler old = qInstallMessageHandler(NoteQtWarning);
    EXPECT_EQ(child.SetTimer(42, 1), 42u);
    const bool fired = PumpUntil([&] { return !child.timers.empty(); });
    const bool killed = child.KillTimer(42);
    // Undone before the ASSERT below, which returns from the test when it fails and would
    // otherwise leave the handler pointing at a list that is gone.
    qInstallMessageHandler(old);
    g_qtWarnings = nullptr;
    ASSERT_TRUE(fired);
    EXPECT_EQ(child.timers[0], 42u);
    EXPECT_TRUE(killed);
    for (const std::string& w : warnings)
        ADD_FAILURE() << w;
}

TEST(Window, InvalidatedAreaIsPaintedThroughThePaintContext) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    // A new window is invalid as a whole, so its first update paints the full client area, as the
    // comparison with the client rectangle shows.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 1);
    RECT client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(CRect(wnd.lastPaint), CRect(client));

    wnd.UpdateWindow();  // nothing invalid: no paint
    EXPECT_EQ(wnd.paints, 1);
    RECT part{50, 40, 60, 70};
    wnd.InvalidateRect(&part);
    RECT update;
    EXPECT_TRUE(wnd.GetUpdateRect(&update));
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, 2);
    // The paint covers just the invalidated part; the area painted before isn't asked for again.
    EXPECT_EQ(CRect(wnd.lastPaint), CRect(part));

    const std::filesystem::path png = std::filesystem::temp_directory_path() / "tvui_window_test.png";
    ASSERT_TRUE(wnd.SaveAsPng(png.string().c_str()));
    const QImage saved(QString::fromStdString(png.string()));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixel(15, 15), qRgb(255, 0, 0));
    // Column 35 is right of the red box, which ends before 30, so the background shows.
    EXPECT_EQ(saved.pixel(35, 15), qRgb(255, 255, 255));
    std::filesystem::remove(png);
}

TEST(Window, HeldRedrawKeepsTheInvalidAreaUntilLetGo) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.UpdateWindow();
    const int before = wnd.paints;
    wnd.SetRedraw(FALSE);
    RECT part{10, 20, 30, 40};
    wnd.InvalidateRect(&part);
    // Neither a direct update nor the pumps below may paint while redraw is off.
    wnd.UpdateWindow();
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    EXPECT_EQ(wnd.paints, before);
    RECT update;
    EXPECT_TRUE(wnd.GetUpdateRect(&update));
    wnd.SetRedraw(TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.paints, before + 1);
    // The area noted during the hold comes back exactly, neither lost nor widened to the whole
    // window.
    EXPECT_EQ(CRect(wnd.lastPaint), CRect(part));
}

// Paints its whole client area red.
class WholeRedWnd : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        RECT all;
        GetClientRect(&all);
        dc.FillSolidRect(&all, RGB(255, 0, 0));
    }
};

TEST(Window, AnInvalidatedRegionIsPaintedOnlyWithinItsOutline) {
    WholeRedWnd wnd;
    ASSERT_TRUE(wnd.Create(nullptr, "Red", WS_OVERLAPPEDWINDOW, RECT{0, 0, 200, 120}, nullptr, 0));
    // Gets the first full paint out of the way, so that nothing but the region is invalid later.
    wnd.UpdateWindow();
    {
        // Whitens the window behind the paint's back. Any red found afterwards must come from the
        // region's paint.
        CClientDC dc(&wnd);
        dc.FillSolidRect(0, 0, 200, 120, RGB(255, 255, 255));
    }
    // The slanted side runs from (120, 20) to (20, 90). Pixel (30, 30) is inside it: 10/100 +
    // 10/70 is about 0.24, below 1. Pixel (110, 80) gives 90/100 + 60/70, about 1.76, and is
    // outside, though within the bounding box.
    const POINT triangle[3] = {{20, 20}, {120, 20}, {20, 90}};
    CRgn region;
    ASSERT_TRUE(region.CreatePolygonRgn(triangle, 3, WINDING));
    wnd.InvalidateRgn(&region, FALSE);
    RECT update;
    ASSERT_TRUE(wnd.GetUpdateRect(&update));
    // OnPaint fills the whole client area, so whatever stays white was held back by the paint
    // context's clipping.
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.Data().surface.pixel(30, 30), qRgb(255, 0, 0));
    EXPECT_EQ(wnd.Data().surface.pixel(110, 80), qRgb(255, 255, 255))
        << "inside the box, outside the outline";
    EXPECT_EQ(wnd.Data().surface.pixel(150, 100), qRgb(255, 255, 255));
    wnd.InvalidateRgn(nullptr, FALSE);
    wnd.UpdateWindow();
    EXPECT_EQ(wnd.Data().surface.pixel(150, 100), qRgb(255, 0, 0)) << "no region: the whole window";
    wnd.DestroyWindow();
}

TEST(Window, ClientContextDrawsAtOnceAndScrollingMovesThePicture) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make());
    wnd.UpdateWindow();
    {
        CClientDC dc(&wnd);
        dc.SetPixel(100, 50, RGB(0, 0, 255));
    }
    EXPECT_EQ(wnd.Data().surface.pixel(100, 50), qRgb(0, 0, 255));
    wnd.ScrollWindow(0, -10);
    // Scrolling by -10 moves the picture up: the pixel drawn in row 50 is now in row 40.
    EXPECT_EQ(wnd.Data().surface.pixel(100, 40), qRgb(0, 0, 255));
    RECT update;
    ASSERT_TRUE(wnd.GetUpdateRect(&update));
    RECT client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(update.top, client.bottom - 10);  // only the uncovered rows are to be painted
}

TEST(Window, ScrollBarsReportRequestsAndKeepTheWindowsPosition) {
    ProbeWnd wnd;
    ASSERT_TRUE(wnd.Make(WS_OVERLAPPEDWINDOW | WS_VSCROLL));
    wnd.SetScrollRange(SB_VERT, 0, 1000);
    SCROLLINFO info;
    // Only the page is passed on by this mask, so the range set just before stays as it is.
    info.fMask = SIF_PAGE;
    info.nPage = 10;
    wnd.SetScrollInfo(SB_VERT, &info);
    // Returns the position from before the call, which was 0.
    EXPECT_EQ(wnd.SetScrollPos(SB_VERT, 2000), 0);
    // The highest position is the range's end less the page plus one: 1000 - 10 + 1 = 991.
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 991);  // the last page stays whole
    wnd.SetScrollPos(SB_VERT, 500);

    QScrollBar* bar = wnd.Data().bars[SB_VERT].bar;
    // Triggers the same actions as a click on the bar's arrow or on its trough.
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(wnd.vscrolls, (std::vector<UINT>{SB_LINEDOWN, SB_PAGEUP}));
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 500);
    // OnVScroll only noted the codes and set no position, so the bar must stand at 500 again:
    // moving it is the window's decision.
    EXPECT_EQ(bar->value(), 500);
}

class TestApp : public CWinApp {
public:
    bool started = false;
    bool ended = false;
    BOOL InitInstance() override {
        started = true;
        // Posted before the loop begins, so the loop ends at once and Start returns this code.
        PostQuitMessage(3);
        return TRUE;
    }
    int ExitInstance() override {
        ended = true;
        return CWinApp::ExitInstance();
    }
};

TEST(Application, RunsItsHooksAroundTheLoopUntilQuit) {
    TestApp app;
    // Constructing the object is enough to make it the current application; Start hasn't run yet.
    EXPECT_EQ(AfxGetApp(), &app);
    EXPECT_EQ(app.Start(), 3);
    EXPECT_TRUE(app.started);
    EXPECT_TRUE(app.ended);
    // The quit was consumed by the loop.
    EXPECT_TRUE(PeekAndPump());
}

TEST(Application, NestedPumpLeavesTheQuitForTheMainLoop) {
    PostQuitMessage(0);
    // False tells a nested loop to stop, and the quit stays in the queue, as the peek below finds.
    EXPECT_FALSE(PeekAndPump());
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    // With the quit taken out the pump answers TRUE again, and later tests start without it.
    EXPECT_TRUE(PeekAndPump());
}

}  // namespace
