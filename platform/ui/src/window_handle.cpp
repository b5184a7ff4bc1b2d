#include "window_handle.h"

#include <QObject>
#include <QWidget>
#include <unordered_map>

namespace tvui {

namespace {

// Handles are small numbers handed out once and never reused, so a stale
// handle cannot name a newer window that happens to reuse the same address.
struct HandleTable {
    std::unordered_map<std::uintptr_t, QWidget*> widgets;
    std::unordered_map<const QWidget*, std::uintptr_t> handles;
    std::uintptr_t next = 0x10;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

HWND HandleOf(QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    HandleTable& table = Table();
    if (auto found = table.handles.find(widget); found != table.handles.end()) {
        return reinterpret_cast<HWND>(found->second);
    }
    const std::uintptr_t handle = table.next;
    table.next += 0x10;
    table.widgets.emplace(handle, widget);
    table.handles.emplace(widget, handle);
    QObject::connect(widget, &QObject::destroyed, [widget, handle] {
        Table().widgets.erase(handle);
        Table().handles.erase(widget);
    });
    return reinterpret_cast<HWND>(handle);
}

QWidget* WidgetOf(HWND handle) {
    auto found = Table().widgets.find(reinterpret_cast<std::uintptr_t>(handle));
    return found != Table().widgets.end() ? found->second : nullptr;
}

}  // namespace tvui
