/*
 * Maps handle numbers to window objects under one mutex, and finds the window of a widget through
 * the number kept in its tvHwnd property. Registering, removing and looking up hold the lock only
 * for their own step, while posting keeps it until the message is queued.
 */
#include <QCoreApplication>
#include <mutex>
#include <unordered_map>

#include "window_impl.h"

namespace tvui {

namespace {

// Handles are numbers handed out once and never reused, so a stale handle
// (of a destroyed window) names nothing rather than a newer window.
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::uintptr_t, CWnd*> windows;
    std::uintptr_t next = 0x100;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

HWND RegisterHandle(CWnd* wnd) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const std::uintptr_t handle = r.next;
    // Handles run 0x100, 0x104, 0x108 and so on, which leaves nullptr free to mean no window.
    r.next += 4;
    r.windows.emplace(handle, wnd);
    return reinterpret_cast<HWND>(handle);
}

void UnregisterHandle(HWND handle) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Erasing a null or already removed handle does nothing, so clean-up paths may overlap.
    r.windows.erase(reinterpret_cast<std::uintptr_t>(handle));
}

CWnd* WndOf(HWND handle) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto found = r.windows.find(reinterpret_cast<std::uintptr_t>(handle));
    return found != r.windows.end() ? found->second : nullptr;
}

bool PostToHandle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto found = r.windows.find(reinterpret_cast<std::uintptr_t>(handle));
    if (found == r.windows.end() || !found->second->Data().bridge) {
        return false;
    }
    // Qt's queue takes ownership of the message and hands it to the bridge later, in the event
    // loop of the bridge's thread.
    QCoreApplication::postEvent(found->second->Data().bridge.get(),
                                new PostedMessage(message, wParam, lParam));
    return true;
}

CWnd* WndOfWidget(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant handle = widget->property("tvHwnd");
        if (handle.isValid()) {
            // A stored handle that no longer resolves does not end the search; the walk goes on to
            // the parent widget.
            if (CWnd* wnd = WndOf(reinterpret_cast<HWND>(handle.value<qulonglong>()))) {
                return wnd;
            }
        }
    }
    return nullptr;
}

QWidget* WidgetOf(HWND handle) {
    CWnd* wnd = WndOf(handle);
    return wnd != nullptr ? wnd->Data().widget.data() : nullptr;
}

}  // namespace tvui
