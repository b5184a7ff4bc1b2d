#include "platform/ui/child_windows.h"

#include "window_impl.h"

namespace {

// A laid-out group box holds its rows' widgets, yet the rows are the
// dialog's children: every widget below is looked at, in order.
void CollectChildren(const CWnd& parent, const QWidget& holder, std::vector<CWnd*>& children) {
    for (QObject* object : holder.children()) {
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget == nullptr || widget->isWindow()) {
            continue;
        }
        CWnd* wnd = tvui::WndOfWidget(widget);
        if (wnd != nullptr && wnd != &parent && wnd->Data().widget == widget && wnd->GetParent() == &parent) {
            children.push_back(wnd);
        }
        CollectChildren(parent, *widget, children);
    }
}

}  // namespace

std::vector<CWnd*> uiChildWindows(const CWnd& parent) {
    std::vector<CWnd*> children;
    if (const QWidget* host = parent.m_hWnd != nullptr ? tvui::ChildHostOf(parent) : nullptr) {
        CollectChildren(parent, *host, children);
    }
    return children;
}
