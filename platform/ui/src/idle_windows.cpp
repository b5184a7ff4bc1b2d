#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <vector>

#include "idle_private.h"
#include "platform/ui/cmd_ui.h"
#include "qt_app.h"

namespace {

// A window that asked for idle time, and how far it got since the last message.
struct IdleWindow {
    HWND wnd = nullptr;
    LONG count = 0;
    bool done = false;  // it answered FALSE: nothing more until a message comes
};

// Windows asking TRUE for ever must not keep the loop from waiting: after
// this many rounds the loop waits for the next message all the same.
constexpr LONG kMostIdleRounds = 16;

struct IdleState {
    std::vector<IdleWindow> windows;
    int menusOpen = 0;         // tracked menus open now, the innermost's owner below
    HWND menuOwner = nullptr;
    bool menuTold = false;     // it heard of this idle moment
    bool inRound = false;
    QPointer<QAbstractEventDispatcher> hooked;
};

IdleState& Idle() {
    static IdleState state;
    return state;
}

// A menu's owner hears each idle moment after its loop woke.
void OnMenuLoopAwake() {
    Idle().menuTold = false;
}

// The loop is about to wait: a tracked menu's owner hears it as the
// menu's idle moment, the other idle windows as theirs.
void OnLoopIdle() {
    IdleState& idle = Idle();
    if (idle.inRound) {
        return;  // a loop a handler runs is no idle moment of its own
    }
    idle.inRound = true;
    const HWND menuOwner = idle.menusOpen > 0 ? idle.menuOwner : nullptr;
    if (idle.menusOpen > 0 && !idle.menuTold) {
        idle.menuTold = true;
        if (CWnd* owner = CWnd::FromHandle(menuOwner)) {
            owner->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
        }
    }
    bool more = true;
    for (LONG round = 0; more && round < kMostIdleRounds; ++round) {
        more = false;
        // A handler may add or take off windows: the list is read afresh each time.
        for (std::size_t i = 0; i < idle.windows.size(); ++i) {
            IdleWindow& window = idle.windows[i];
            if (window.done || (menuOwner != nullptr && window.wnd == menuOwner)) {
                continue;
            }
            CWnd* wnd = CWnd::FromHandle(window.wnd);
            const LONG count = window.count++;
            const HWND handle = window.wnd;
            const bool wantsMore = wnd != nullptr && wnd->SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, count) != 0;
            const auto same = std::find_if(idle.windows.begin(), idle.windows.end(),
                                           [handle](const IdleWindow& w) { return w.wnd == handle; });
            if (same != idle.windows.end()) {
                same->done = !wantsMore;
                more = more || wantsMore;
            }
        }
    }
    if (more) {
        for (IdleWindow& window : idle.windows) {
            window.done = true;
        }
    }
    std::erase_if(idle.windows, [](const IdleWindow& w) { return CWnd::FromHandle(w.wnd) == nullptr; });
    idle.inRound = false;
}

void HookLoops() {
    QApplication& app = tvui::EnsureApplication();
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(app.thread());
    IdleState& idle = Idle();
    if (dispatcher == nullptr || dispatcher == idle.hooked) {
        return;
    }
    idle.hooked = dispatcher;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, OnMenuLoopAwake);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, OnLoopIdle);
}

}  // namespace

void uiAddIdleWindow(CWnd* wnd) {
    if (wnd == nullptr || wnd->m_hWnd == nullptr) {
        return;
    }
    HookLoops();
    auto& windows = Idle().windows;
    if (std::none_of(windows.begin(), windows.end(), [wnd](const IdleWindow& w) { return w.wnd == wnd->m_hWnd; })) {
        windows.push_back(IdleWindow{wnd->m_hWnd});
    }
}

void uiRemoveIdleWindow(CWnd* wnd) {
    if (wnd == nullptr) {
        return;
    }
    std::erase_if(Idle().windows, [wnd](const IdleWindow& w) { return w.wnd == wnd->m_hWnd; });
}

namespace tvui {

void NoteMessageArrived(UINT message) {
    // Paints are no news for the idle work: it may have caused them.
    if (message == WM_PAINT || message == WM_ERASEBKGND) {
        return;
    }
    for (IdleWindow& window : Idle().windows) {
        window.count = 0;
        window.done = false;
    }
}

MenuTracking::MenuTracking(CWnd* owner) : m_outer(Idle().menuOwner) {
    HookLoops();
    Idle().menuOwner = owner != nullptr ? owner->m_hWnd : nullptr;
    Idle().menuTold = false;
    ++Idle().menusOpen;
}

void MenuTracking::IdleMoment() const {
    if (CWnd* owner = CWnd::FromHandle(Idle().menuOwner)) {
        owner->SendMessage(WM_ENTERIDLE, MSGF_MENU, 0);
    }
}

MenuTracking::~MenuTracking() {
    Idle().menuOwner = m_outer;
    --Idle().menusOpen;
}

}  // namespace tvui
