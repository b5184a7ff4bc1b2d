// A scroll bar control's thumb held and dragged as the user does it, so a
// test sees what the dialog does while the drag lasts.

#include <QScrollBar>

#include "platform/ui/user_input.h"
#include "window_impl.h"

namespace {

QScrollBar* BarOf(CWnd* wnd) {
    return wnd != nullptr ? qobject_cast<QScrollBar*>(wnd->Data().widget.data()) : nullptr;
}

}  // namespace

void uiDragScrollThumb(CWnd* scrollBar, int pos) {
    if (QScrollBar* bar = BarOf(scrollBar)) {
        bar->setSliderDown(true);
        bar->setSliderPosition(pos);
    }
}

void uiReleaseScrollThumb(CWnd* scrollBar) {
    if (QScrollBar* bar = BarOf(scrollBar); bar != nullptr && bar->isSliderDown())
        bar->setSliderDown(false);
}
