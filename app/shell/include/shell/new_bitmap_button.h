#pragma once
// CNewBitmapButton: a push button of a dialog (BS_OWNERDRAW in its table
// entry) showing a picture named after its caption: the bitmap resource
// caption + "U", or caption + "X" while disabled when there is one. Light
// grey (192, 192, 192) in the pictures is transparent.

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

class CNewBitmapButton : public CButton {
public:
    static constexpr COLORREF kTransparent = RGB(192, 192, 192);

    // Takes over the button id of parent, loads its pictures and sizes it to
    // the normal picture plus 4 pixels each way; false when the button is not
    // there or its normal picture is missing.
    BOOL AttachToItem(UINT id, CWnd* parent);

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CBitmap m_normal;
    CBitmap m_disabled;
    CSize m_size{0, 0};  // of the normal picture
};
