#pragma once
// Two small controls: a tree that shows a notice while it holds no items, and
// a combo box that lists the installed fonts.

#include "platform/ui/controls.h"

// The tree's notice when it is empty.
inline constexpr const char* kEmptyTreeNotice = "There are no strings to display.";

class CEmptyTreeCtrl : public CTreeCtrl {
public:
    // While empty: the notice, centred and wrapped, a third of the way down.
    BOOL OnEraseBkgnd(CDC* dc) override;
    // Right clicks are handled here, so the parent hears none from this tree.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CFontCombo : public CComboBox {
public:
    // Adds each installed font family once, whatever its character sets.
    void PreSubclassWindow() override;
};
