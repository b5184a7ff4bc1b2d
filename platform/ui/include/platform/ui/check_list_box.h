#pragma once
// CCheckListBox: a list box whose lines carry check boxes. With the automatic
// style a click on a line's box (or Space on the current line) toggles it and
// tells the parent with CLBN_CHKCHANGE; a click on the box leaves the current
// line as it was (a click on the text selects as in any list box). SetCheck
// from code tells nobody. Usually attached to a dialog's list box with
// SubclassDlgItem.

#include "platform/ui/controls.h"

// WM_COMMAND notification: the user changed a line's check box.
inline constexpr UINT CLBN_CHKCHANGE = 40;

class CCheckListBox : public CListBox {
public:
    // BS_AUTOCHECKBOX (the user toggles the boxes) or BS_CHECKBOX (boxes shown,
    // changed by the program only); lines added later get boxes too.
    void SetCheckStyle(UINT style);
    UINT GetCheckStyle() const { return m_checkStyle; }
    // BST_UNCHECKED or BST_CHECKED.
    void SetCheck(int index, int check);
    // The line's state; LB_ERR for no such line.
    int GetCheck(int index) const;

private:
    UINT m_checkStyle = 0;
};
