#pragma once
// The record buttons of the libraries' record-by-record dialogs: owner-drawn
// push buttons (their table entries carry BS_OWNERDRAW) showing a black
// arrow, with a bar beside it for the first and the last record. A press is
// the ordinary click: the dialog hears BN_CLICKED as from any push button.

#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

class COwnerDrawButton : public CButton {
public:
    // Made by program code, the button is owner-drawn whatever style is asked.
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The raised face; the focus frame and the pressed edge where the state has them.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CFirstButton : public COwnerDrawButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
};

class CPrevButton : public COwnerDrawButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
};

class CNextButton : public COwnerDrawButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
};

class CLastButton : public COwnerDrawButton {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
};
