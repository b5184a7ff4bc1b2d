#pragma once
// Window objects of the common controls, as a dialog's table makes them
// (GetDlgItem returns the object of the control's kind) or as a class
// subclasses them (SubclassDlgItem).

#include <string>

#include "platform/ui/control_looks.h"
#include "platform/ui/dialog_template.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/wnd.h"

inline constexpr int CB_ERR = -1;
inline constexpr int LB_ERR = -1;
inline constexpr int LVNI_SELECTED = 0x0002;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT TVE_EXPAND = 0x0002;
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVE_COLLAPSE = 0x0001;
inline constexpr UINT GDT_VALID = 0;
// Styles of controls made by program code.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_TYPEMASK = 0x000F;
// A check box shown as a push button that stays down while checked; a table's check box may carry it.
inline constexpr DWORD BS_PUSHLIKE = 0x1000;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
// The control draws its items and its face (CComboBox::DrawItem); a table's combo may carry it.
inline constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;
inline constexpr UINT ODT_LISTBOX = 2;
inline constexpr UINT ODT_COMBOBOX = 3;
// The list box draws its lines (CListBox::DrawItem), all as high as MeasureItem asks.
inline constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
inline constexpr DWORD UDS_AUTOBUDDY = 0x0010;
// Trackbar (slider) scroll codes sent with WM_HSCROLL.
inline constexpr UINT TB_THUMBTRACK = 5;
inline constexpr UINT TB_ENDTRACK = 8;

struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;
inline HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x10000));
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<std::intptr_t>(-0x0FFFE));

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

// The list-view notification record (LVN_ITEMCHANGED, LVN_COLUMNCLICK, NM_CLICK, NM_DBLCLK).
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
};

// Makes control as program code does, outside a dialog's table: a control
// of kind inside parent at rect (the parent's client coordinates), shown with
// WS_VISIBLE, greyed with WS_DISABLED. The object's PreSubclassWindow and then
// OnCreate run first; OnCreate returning -1 undoes it.
BOOL CreateControl(CWnd& control, DlgKind kind, LPCSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id);

class CStatic : public CWnd {
public:
    BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
};

class CButton : public CWnd {
public:
    // The kind comes from the BS_ type of style.
    BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
};

class CEdit : public CWnd {
public:
    // ES_MULTILINE makes a multi-line edit.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The most characters the user can enter; 0 lifts the limit. In a
    // multi-line edit a line break counts two (CR LF), a typed or pasted
    // insertion past the limit is cut to fit and the parent told EN_MAXTEXT,
    // and text the program sets is not cut.
    void SetLimitText(UINT maxChars);
    void LimitText(int maxChars = 0) { SetLimitText(static_cast<UINT>(maxChars)); }
    UINT GetLimitText() const;
    // Selects from start to end (end -1: to the end of the text); positions
    // count a line break as two characters, as the text reads.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE);
    void SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
};

inline constexpr UINT WM_MEASUREITEM = 0x002C;

// The size an owner-drawn control asks of one item; an item height left at 0
// keeps the toolkit's own.
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0;
    UINT CtlID = 0;
    UINT itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    ULONG_PTR itemData = 0;
};

class CComboBox : public CWnd {
public:
    // CBS_DROPDOWNLIST: a list to choose from only; otherwise an edit field with a list.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, std::string& text) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCSTR text) const;
    int SelectString(int startAfter, LPCSTR text);
    int SetItemData(int index, DWORD data);
    // CB_ERR for an index that names no item.
    DWORD GetItemData(int index) const;
    BOOL LimitText(int maxChars);
    // The least width of the drop-down list in pixels (0: the combo's width).
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const;
    // Opens (CBN_DROPDOWN first) or closes the drop-down list.
    void ShowDropDown(BOOL show = TRUE);
    BOOL GetDroppedState() const;
    // Makes edit the window object of a drop-down combo's own edit field (id
    // 1001), as subclassing that field does; FALSE for a combo without one.
    BOOL AttachEdit(CEdit& edit);

    // Draws one item (itemID -1: the face of an empty selection) of an
    // owner-drawn combo; rcItem is the item's picture.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    // Sets the height of one item of an owner-drawn combo (asked before its
    // list shows); the default leaves it to the toolkit.
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class CListBox : public CWnd {
public:
    // LBS_OWNERDRAWFIXED: the lines are drawn by DrawItem, MeasureItem's height each.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text);
    int InsertString(int index, LPCSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple-selection lists: selects or clears a line (-1: every line);
    // GetSel is positive for a selected line.
    int SetSel(int index, BOOL select = TRUE);
    int GetSel(int index) const;
    int GetSelCount() const;
    int GetText(int index, std::string& text) const;
    int FindStringExact(int startAfter, LPCSTR text) const;
    int SetItemData(int index, DWORD data);
    DWORD GetItemData(int index) const;
    // How far in pixels the lines scroll sideways: no further, and not at all
    // when the list is as wide (0 until set).
    void SetHorizontalExtent(int pixels);
    int GetHorizontalExtent() const;

    // Draws one line of an owner-drawn list (ODT_LISTBOX); rcItem is the line's picture.
    virtual void DrawItem(DRAWITEMSTRUCT* item);
    // Sets the height of the lines of an owner-drawn list; 0 leaves it to the toolkit.
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

inline constexpr UINT LVCF_WIDTH = 0x2, LVCF_TEXT = 0x4;
// A list view whose rows hold no texts: its parent gives each cell's text
// as it is shown (LVN_GETDISPINFO); SetItemCount sets how many rows it has.
inline constexpr DWORD LVS_OWNERDATA = 0x1000;
inline constexpr UINT LVIF_TEXT = 0x1;

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    // The list's buffer of cchTextMax characters; the parent copies the text
    // into it or points it at text of its own that outlives the notification.
    LPSTR pszText = nullptr;
    int cchTextMax = 0;
};

struct NMLVDISPINFO {
    NMHDR hdr;
    LVITEM item;
};

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = 0;
    int cx = 0;
    LPCSTR pszText = nullptr;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1);
    // The column's heading (LVCF_TEXT) and width (LVCF_WIDTH) as the mask says.
    BOOL SetColumn(int column, const LVCOLUMN* values);
    int GetColumnCount() const;
    int InsertItem(int item, LPCSTR text);
    BOOL SetItemText(int item, int subItem, LPCSTR text);
    std::string GetItemText(int item, int subItem) const;
    int GetItemCount() const;
    // The number of rows of an owner-data list (LVS_OWNERDATA); FALSE for any other list.
    BOOL SetItemCount(int count);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    // The next item after start (-1: from the first) with the state flags (LVNI_SELECTED).
    int GetNextItem(int start, int flags) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    BOOL SetItemData(int item, DWORD data);
    DWORD GetItemData(int item) const;
    BOOL EnsureVisible(int item, BOOL partialOk);
};

class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    std::string GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCSTR text);
    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    BOOL Expand(HTREEITEM item, UINT code);
    // The item's state bits of mask: TVIS_EXPANDED, TVIS_SELECTED.
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    // Expands the item's parents and scrolls it into view.
    BOOL EnsureVisible(HTREEITEM item);
    BOOL SetItemData(HTREEITEM item, DWORD data);
    DWORD GetItemData(HTREEITEM item) const;
    UINT GetCount() const;
};

// Up-down buttons. The position only changes when the notification
// (UDN_DELTAPOS, which the control sees first through OnChildNotify) allows it.
class CSpinButtonCtrl : public CWnd {
public:
    // UDS_AUTOBUDDY takes the control made before it as the buddy.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
};

class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    int SetPos(int pos);
    int GetPos() const;
    int SetStep(int step);
    int StepIt();
};

class CSliderCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(int minPos, int maxPos, BOOL redraw = FALSE);
    void GetRange(int& minPos, int& maxPos) const;
    void SetPos(int pos);
    int GetPos() const;
    void SetTicFreq(int frequency);
    int SetPageSize(int size);
};

class CDateTimeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    DWORD GetTime(SYSTEMTIME* time) const;
    BOOL SetTime(const SYSTEMTIME* time);
};
