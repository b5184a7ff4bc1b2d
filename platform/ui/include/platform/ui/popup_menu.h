#pragma once
// Pop-up menus tracked at a screen point, and the mouse position they open at.
// Tracking goes through the modal-answer queue first (modal_answers.h): a
// queued answer with IDOK picks the command whose number its text holds (a
// number the menu does not have, or any other answer, closes it without a
// pick); unanswered without a screen it closes without a pick.

#include <memory>
#include <string>

#include "platform/ui/ui_defs.h"

class CWnd;

inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT TPM_LEFTALIGN = 0x0000;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RETURNCMD = 0x0100;

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    // A command item (MF_STRING, with MF_CHECKED for a check mark; '&' marks
    // its hot key) or a separator line (MF_SEPARATOR).
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCSTR text = nullptr);
    BOOL DestroyMenu();
    int GetMenuItemCount() const;
    // The menu at x, y (TPM_CENTERALIGN: centred across x). The command picked
    // is posted to the owner as WM_COMMAND; with TPM_RETURNCMD it is returned
    // instead (0: none). Without it the result is TRUE when one was picked.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner);

private:
    struct Items;
    std::unique_ptr<Items> m_items;
};

// The mouse position in screen coordinates.
BOOL GetCursorPos(POINT* point);
