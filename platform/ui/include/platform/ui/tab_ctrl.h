#pragma once
// CTabCtrl: a row of tabs. Choosing a tab (the user's click, or SetCurFocus)
// tells the parent TCN_SELCHANGE once the tab is current; SetCurSel does not.
// With TCS_OWNERDRAWFIXED the control draws each tab's frame and leaves its
// inside to DrawItem (WM_DRAWITEM, offered to the control before its parent).

#include "platform/ui/wnd.h"

class CImageList;

// Tab control styles.
inline constexpr DWORD TCS_BOTTOM = 0x0002;
inline constexpr DWORD TCS_OWNERDRAWFIXED = 0x2000;
// TCITEM fields to read.
inline constexpr UINT TCIF_TEXT = 0x0001;
inline constexpr UINT TCIF_IMAGE = 0x0002;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPSTR pszText = nullptr;  // the caller's buffer of cchTextMax characters
    int cchTextMax = 0;
    int iImage = -1;  // -1: no image
    LPARAM lParam = 0;
};

inline constexpr UINT WM_DRAWITEM = 0x002B;
inline constexpr UINT ODT_TAB = 101;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;

struct DRAWITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemAction = 0;
    UINT itemState = 0;
    HWND hwndItem = nullptr;
    HDC hDC = nullptr;  // draws on the control; CDC::FromHandle gives the context
    RECT rcItem{};      // inside the tab's frame, in the control's client coordinates
    ULONG_PTR itemData = 0;
};

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertItem(int item, LPCSTR text, int image = -1);
    // Fills the fields the mask names; FALSE for a tab that does not exist.
    BOOL GetItem(int item, TCITEM* tabItem) const;
    int GetItemCount() const;
    // The tab's rectangle in the control's client coordinates.
    BOOL GetItemRect(int item, RECT* rect) const;
    int GetCurSel() const;
    int SetCurSel(int item);
    // Makes the tab current as the user's choice does, telling the parent.
    void SetCurFocus(int item);
    int GetCurFocus() const;
    BOOL DeleteAllItems();
    // The images the tabs show; the list belongs to the caller.
    CImageList* SetImageList(CImageList* images);
    CImageList* GetImageList() const { return m_images; }

    // Draws the inside of one tab of an owner-drawn control.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CImageList* m_images = nullptr;
};
