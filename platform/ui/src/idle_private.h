#pragma once
// The idle moments of the message loops (idle_windows.cpp).

#include "platform/ui/wnd.h"

namespace tvui {

// A message reached a window from outside its handlers (input, a posted
// message, a timer): the idle windows' counts start again at the next idle
// moment. Until then an idle moment that finds them all done just waits.
void NoteMessageArrived(UINT message);

// While a tracked pop-up menu is open its owner hears the loop's idle
// moments as WM_ENTERIDLE with MSGF_MENU instead of WM_KICKIDLE; the other
// idle windows hear theirs as before.
class MenuTracking {
public:
    explicit MenuTracking(CWnd* owner);
    ~MenuTracking();
    MenuTracking(const MenuTracking&) = delete;
    MenuTracking& operator=(const MenuTracking&) = delete;

    // An idle moment of the menu's loop as the menu is shown to an answer:
    // the owner hears it as it would at the user's pace.
    void IdleMoment() const;

private:
    HWND m_outer;
};

}  // namespace tvui
