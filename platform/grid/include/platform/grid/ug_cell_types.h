#pragma once
// Cell types of the grid kit: how a cell is drawn and what its mouse and
// keys do. Every grid knows the built-in types under the UGCT_ indices; a
// class adds its own instance with CUGCtrl::AddCellType, which returns the
// index the cells then carry. A type tells its grid of the user's choices
// through CUGCtrl::OnCellTypeNotify with the codes below.

#include "platform/win/windefs.h"

// Built-in cell types, known to every grid under these indices.
inline constexpr int UGCT_NORMAL = 0;    // text, number, yes/no or time, as its data type says
inline constexpr int UGCT_DROPLIST = 1;  // a list of values opened from a button at the right edge
inline constexpr int UGCT_CHECKBOX = 2;  // a check box: the text "1" when checked, else "0"
inline constexpr int UGCT_COLOR = 3;     // the cell filled with its back colour, no text

// Notification codes (the msg of OnCellTypeNotify).
inline constexpr long UGCT_DROPLISTSELECT = 101;       // a value was chosen; param: its index in the list
inline constexpr long UGCT_ELLIPSISBUTTONCLICK = 102;  // the ellipsis button was released over itself
inline constexpr long UGCT_CHECKBOXSET = 103;          // the box was toggled; param: the new state (0/1)

class CDC;
class CUGCell;
class CUGCtrl;

// A cell type's identifier, laid out as a GUID.
struct UGID {
    unsigned long Data1 = 0;
    unsigned short Data2 = 0;
    unsigned short Data3 = 0;
    unsigned char Data4[8] = {};
};

// A cell type. A class of the caller's derives from it and is added with
// CUGCtrl::AddCellType; the kit then paints the cells of that type through
// OnDraw and offers their mouse and keys to the On... calls first (a call
// returning TRUE has taken the input). Where a class does not override a
// call, the cell behaves as a plain text cell.
class CUGCellType {
public:
    enum class Kind { Normal, DropList, CheckBox, Color, Ellipsis };

    CUGCellType() = default;
    virtual ~CUGCellType() = default;
    CUGCellType(const CUGCellType&) = delete;
    CUGCellType& operator=(const CUGCellType&) = delete;

    Kind GetKind() const { return m_kind; }
    // The index the grid gave the type; -1 until it is added to one.
    int GetID() const { return m_id; }
    void SetID(int id) { m_id = id; }
    // The grid the type was added to; null before.
    CUGCtrl* GetGrid() const { return m_ctrl; }
    void SetGrid(CUGCtrl* grid) { m_ctrl = grid; }

    virtual LPCSTR GetName();
    // The type's identifier; all zeros for the plain text type.
    virtual const UGID* GetUGID();
    // Narrows rect (the cell's) to the part an editor may cover; FALSE when
    // the type leaves no such part.
    virtual BOOL GetEditArea(RECT* rect);
    // Paints the cell into rect of dc. selected: the cell is in the
    // selection; current: it is the current cell. The base paints a text cell.
    virtual void OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* cell, int selected, int current);
    // The left button pressed (updn TRUE) or let go over the cell; rect is
    // the cell and point the mouse, both in the grid window's coordinates.
    virtual BOOL OnLClicked(int col, long row, int updn, RECT* rect, POINT* point);
    virtual BOOL OnDClicked(int col, long row, RECT* rect, POINT* point);
    // The mouse moved over the cell; flags are MK_ bits.
    virtual BOOL OnMouseMove(int col, long row, POINT* point, UINT flags);
    // The current cell leaves this cell.
    virtual void OnKillFocus(int col, long row, CUGCell* cell);
    // A key (VK_ code) or a character typed while the cell is current.
    virtual BOOL OnKeyDown(int col, long row, UINT* vcKey);
    virtual BOOL OnCharDown(int col, long row, UINT* vcKey);

protected:
    explicit CUGCellType(Kind kind) : m_kind(kind) {}
    CUGCtrl* m_ctrl = nullptr;

private:
    Kind m_kind = Kind::Normal;
    int m_id = -1;
};

// A drop list: the cell's label text, split at LF, gives the entries; a
// click on the button (or Alt+Down, or F4) opens the list, and choosing an
// entry writes it into the cell and notifies UGCT_DROPLISTSELECT.
class CUGDropListType : public CUGCellType {
public:
    CUGDropListType() : CUGCellType(Kind::DropList) {}
};

class CUGCheckBoxType : public CUGCellType {
public:
    CUGCheckBoxType() : CUGCellType(Kind::CheckBox) {}
};

class CUGColorType : public CUGCellType {
public:
    CUGColorType() : CUGCellType(Kind::Color) {}
};

// A button with three dots at the cell's right edge; releasing the mouse over
// it notifies UGCT_ELLIPSISBUTTONCLICK. The cell's text shows beside it.
class CUGEllipsisType : public CUGCellType {
public:
    CUGEllipsisType() : CUGCellType(Kind::Ellipsis) {}
};
