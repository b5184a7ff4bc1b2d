#include "core/fixed_list.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/window_font.h"

tFixedListOwner* CFixedList::Owner() const {
    CWnd* parent = GetParent();
    return parent != nullptr ? dynamic_cast<tFixedListOwner*>(parent->GetParent()) : nullptr;
}

int CFixedList::GetCharWidth() {
    // A control's own drawing context knows no font of the control's: the
    // lines are measured and drawn in the font the list shows.
    LOGFONT shown{};
    m_font.DeleteObject();
    if (GetWindowFont(this, shown))
        m_font.CreateFontIndirect(&shown);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (m_font.IsCreated())
        dc.SelectObject(&m_font);
    const int width = dc.GetTextExtent("A").cx;
    m_charWidth = width > 0 ? width : 8;
    return m_charWidth;
}

int CFixedList::PositionAt(int x) const {
    return (x + GetScrollPos(SB_HORZ) + m_charWidth / 2) / m_charWidth;
}

void CFixedList::DrawItem(DRAWITEMSTRUCT* item) {
    CDC* dc = CDC::FromHandle(item->hDC);
    tFixedListOwner* owner = Owner();
    if (dc == nullptr || owner == nullptr)
        return;
    const RECT& r = item->rcItem;
    if (m_font.IsCreated())
        dc->SelectObject(&m_font);
    // Each character in its own cell of the width the breaks and clicks are
    // counted in: the font's advance may be a fraction of a pixel narrower,
    // and a line drawn whole would drift from its breaks along the line. The
    // columns count bytes: a character of several is drawn once, in the cell
    // of its first, and the cells of the others stay blank. A line may be
    // very long: only the cells the entry's width holds are drawn.
    const std::string text = owner->FixedListText(static_cast<int>(item->itemID));
    const std::size_t cells = static_cast<std::size_t>(std::max<LONG>(r.right - r.left, 0) / m_charWidth + 1);
    const std::size_t shown = std::min(text.size(), cells);
    for (std::size_t at = 0, next = 0; at < shown; at = next) {
        next = at + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        if (text[at] != ' ')
            dc->TextOut(r.left + static_cast<int>(at) * m_charWidth, r.top, &text[at],
                        static_cast<int>(next - at));
    }
    for (int boundary : owner->ColumnBoundaries()) {
        const int x = boundary * m_charWidth;
        dc->MoveTo(x, r.top);
        dc->LineTo(x, r.bottom);
    }
}

void CFixedList::Mark(int x, bool add) {
    tFixedListOwner* owner = Owner();
    const int position = PositionAt(x);
    if (owner == nullptr || position == 0)
        return;
    if (!(add ? owner->AddColumnBoundary(position) : owner->RemoveColumnBoundary(position)))
        return;
    const int at = position * m_charWidth - GetScrollPos(SB_HORZ);
    const RECT strip{at - 1, 0, at + 1, 300};
    InvalidateRect(&strip);
}

void CFixedList::OnLButtonDown(UINT flags, CPoint point) {
    CListBox::OnLButtonDown(flags, point);
    Mark(point.x, true);
}

void CFixedList::OnRButtonDown(UINT flags, CPoint point) {
    CListBox::OnRButtonDown(flags, point);
    Mark(point.x, false);
}
