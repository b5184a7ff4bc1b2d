#pragma once
// The scroll bar a dialog table places (DlgKind::ScrollBar) and the scroll
// request codes Qt's slider actions stand for.

#include "platform/win/windefs.h"

class QScrollBar;
class QWidget;

namespace tvui {

// The SB_ code of a slider action; false for an action no scroll bar reports.
bool ScrollCodeOf(int sliderAction, UINT& code);
// A scroll bar control in dialog, range 0 to 100 at 0. Its requests go to
// the dialog as WM_HSCROLL (WM_VSCROLL when vertical) with the control's
// handle; the thumb stays where the dialog last set it.
QScrollBar* MakeScrollBarControl(QWidget& dialog, bool vertical);

}  // namespace tvui
