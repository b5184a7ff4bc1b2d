#pragma once
// CFixedList: an owner-drawn list box of fixed-width text lines in which the
// user marks column boundaries by clicking (left adds one, right removes it).
// The lines and the boundaries belong to the list's owner, the window two
// levels up, which implements tFixedListOwner.

#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/ui/controls.h"
#include "platform/ui/tab_ctrl.h"

class tFixedListOwner {
public:
    virtual ~tFixedListOwner() = default;
    virtual std::string FixedListText(int item) = 0;
    // False when nothing changed.
    virtual bool AddColumnBoundary(int position) = 0;
    virtual bool RemoveColumnBoundary(int position) = 0;
    virtual const std::vector<int>& ColumnBoundaries() const = 0;
};

class CFixedList : public CListBox {
public:
    // The width of "A" in the list's font; the owner calls it once the list
    // exists and shows its font, which the lines are then drawn in.
    int GetCharWidth();
    // The character position a click at x stands for.
    int PositionAt(int x) const;

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;

private:
    tFixedListOwner* Owner() const;
    void Mark(int x, bool add);

    int m_charWidth = 8;
    CFont m_font;
};
