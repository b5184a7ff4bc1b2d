#pragma once
// CImageButton: an owner-drawn push button (BS_OWNERDRAW) showing bitmap
// resources by number: a normal, a pressed and a disabled picture (0: none;
// without a disabled one the normal picture is shown checkered in the face
// colour). The picture is stretched over the face or placed by the button's
// BS_ alignment bits.

#include <string>

#include "cad/base/cad_export.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"

// The alignment bits of a button's style.
inline constexpr DWORD BS_LEFT = 0x0100;
inline constexpr DWORD BS_RIGHT = 0x0200;
inline constexpr DWORD BS_CENTER = 0x0300;
inline constexpr DWORD BS_TOP = 0x0400;
inline constexpr DWORD BS_BOTTOM = 0x0800;
inline constexpr DWORD BS_VCENTER = 0x0C00;

class CAD_EXPORT CImageButton : public CButton {
public:
    CImageButton() = default;
    CImageButton(UINT normal, UINT pressed, UINT disabled, bool stretch);

    void SetImages(UINT normal, UINT pressed, UINT disabled);
    // Replace the BS_TOP / BS_BOTTOM / BS_VCENTER (or BS_LEFT / BS_RIGHT /
    // BS_CENTER) bits, repaint, and answer the old ones.
    DWORD SetVertAlignment(DWORD bits);
    DWORD SetHorzAlignment(DWORD bits);

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // The name a numbered bitmap resource is registered under ("#180").
    static std::string ResourceName(UINT id);

private:
    DWORD SetAlignment(DWORD mask, DWORD bits);

    bool m_stretch = false;
    UINT m_normal = 0;
    UINT m_pressed = 0;
    UINT m_disabled = 0;
};

// The CAD library's own numbered pictures: 180 and 181, the layer dialog's
// Up and Down arrows (18 x 18).
CAD_EXPORT void cadRegisterWindowBitmaps();
