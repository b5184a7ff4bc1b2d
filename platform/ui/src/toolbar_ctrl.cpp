// The buttons of a toolbar: adding, states, hit tests and rows.

#include "control_bar_private.h"
#include "platform/ui/toolbar.h"
#include "toolbar_private.h"

namespace {

// Separators are skipped, since their id names no command. The first of several equal ids wins.
// The pointer goes into the vector and is valid only until buttons are added or removed.
TBBUTTON* ButtonById(CToolBar::ToolData& tool, int id) {
    for (TBBUTTON& b : tool.buttons) {
        if (!(b.fsStyle & TBSTYLE_SEP) && b.idCommand == id) {
            return &b;
        }
    }
    return nullptr;
}

// The buttons checked together with index: the run of check-group buttons around it.
std::pair<std::size_t, std::size_t> GroupOf(const std::vector<TBBUTTON>& buttons, std::size_t index) {
    // Both bits must be set, so a separator or a plain button ends the run. With group buttons at
    // 2, 3 and 4, an index of 3 gives {2, 4}.
    auto inGroup = [&buttons](std::size_t i) {
        return (buttons[i].fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP;
    };
    std::size_t first = index;
    while (first > 0 && inGroup(first - 1)) {
        --first;
    }
    std::size_t last = index;
    while (last + 1 < buttons.size() && inGroup(last + 1)) {
        ++last;
    }
    // Both ends are inclusive.
    return {first, last};
}

// Lays the bar out again where it lies, after its buttons changed.
void Refit(CToolBar& bar) {
    // Without a window there is nothing to fit, and the item rectangles stay as they were until a
    // later layout.
    if (bar.m_hWnd != nullptr) {
        tvui::FitBar(bar);
        bar.Invalidate();
    }
}

}  // namespace

// The bar keeps just the pointer and does not delete the list, which must outlive its use here.
// Button sizes do not follow the images; SetBitmapSize sets them.
CImageList* CToolBarCtrl::SetImageList(CImageList* images) {
    CImageList* previous = m_bar.Tool().images;
    m_bar.Tool().images = images;
    m_bar.Invalidate();
    return previous;
}

CImageList* CToolBarCtrl::GetImageList() const {
    return m_bar.Tool().images;
}

BOOL CToolBarCtrl::AddButtons(int count, const TBBUTTON* buttons) {
    // A null array is accepted when count is 0, where the insert adds nothing.
    if (count < 0 || (count > 0 && buttons == nullptr)) {
        return FALSE;
    }
    m_bar.Tool().buttons.insert(m_bar.Tool().buttons.end(), buttons, buttons + count);
    Refit(m_bar);
    return TRUE;
}

BOOL CToolBarCtrl::InsertButton(int index, const TBBUTTON* button) {
    auto& all = m_bar.Tool().buttons;
    // An index equal to the size is allowed and appends.
    if (button == nullptr || index < 0 || index > static_cast<int>(all.size())) {
        return FALSE;
    }
    all.insert(all.begin() + index, *button);
    Refit(m_bar);
    return TRUE;
}

BOOL CToolBarCtrl::DeleteButton(int index) {
    auto& all = m_bar.Tool().buttons;
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return FALSE;
    }
    // The buttons behind it move down by one, so indexes taken earlier no longer name the same
    // buttons.
    all.erase(all.begin() + index);
    Refit(m_bar);
    return TRUE;
}

// Hands out a copy: changing it does not change the bar. On failure the caller's structure is left
// untouched.
BOOL CToolBarCtrl::GetButton(int index, TBBUTTON* button) const {
    const auto& all = m_bar.Tool().buttons;
    if (button == nullptr || index < 0 || index >= static_cast<int>(all.size())) {
        return FALSE;
    }
    *button = all[static_cast<std::size_t>(index)];
    return TRUE;
}

int CToolBarCtrl::GetButtonCount() const {
    return static_cast<int>(m_bar.Tool().buttons.size());
}

// Replaces the whole state byte, including the wrap bit, so callers changing one flag combine it
// with GetState first.
BOOL CToolBarCtrl::SetState(int id, UINT state) {
    TBBUTTON* b = ButtonById(m_bar.Tool(), id);
    if (b == nullptr) {
        return FALSE;
    }
    const bool wasHidden = (b->fsState & TBSTATE_HIDDEN) != 0;
    b->fsState = static_cast<BYTE>(state);
    // Hiding or showing a button moves its neighbours and needs a new layout; for the other flags
    // repainting is enough.
    if (wasHidden != ((state & TBSTATE_HIDDEN) != 0)) {
        Refit(m_bar);
    }
    m_bar.Invalidate();
    return TRUE;
}

int CToolBarCtrl::GetState(int id) const {
    const TBBUTTON* b = ButtonById(m_bar.Tool(), id);
    // A state is a byte, from 0 to 255, so -1 cannot be mistaken for one.
    return b != nullptr ? b->fsState : -1;
}

BOOL CToolBarCtrl::CheckButton(int id, BOOL check) {
    auto& all = m_bar.Tool().buttons;
    TBBUTTON* b = ButtonById(m_bar.Tool(), id);
    if (b == nullptr) {
        return FALSE;
    }
    if (check && (b->fsStyle & TBSTYLE_CHECKGROUP) == TBSTYLE_CHECKGROUP) {
        // One button of a group is checked at a time.
        const auto [first, last] = GroupOf(all, static_cast<std::size_t>(b - all.data()));
        // Clears the whole run, the wanted button included, so the check has to be set after this
        // loop. Unchecking skips the loop and can leave a group with none checked.
        for (std::size_t i = first; i <= last; ++i) {
            all[i].fsState &= ~TBSTATE_CHECKED;
        }
    }
    b->fsState = static_cast<BYTE>(check ? (b->fsState | TBSTATE_CHECKED) : (b->fsState & ~TBSTATE_CHECKED));
    m_bar.Invalidate();
    return TRUE;
}

// Changes one bit and keeps the rest: disabling a button with state 5, enabled and checked, leaves
// 1. An unknown id gives -1 and stops before SetState.
BOOL CToolBarCtrl::EnableButton(int id, BOOL enable) {
    const int state = GetState(id);
    return state >= 0 && SetState(id, enable ? (state | TBSTATE_ENABLED) : (state & ~TBSTATE_ENABLED));
}

BOOL CToolBarCtrl::PressButton(int id, BOOL press) {
    const int state = GetState(id);
    return state >= 0 && SetState(id, press ? (state | TBSTATE_PRESSED) : (state & ~TBSTATE_PRESSED));
}

BOOL CToolBarCtrl::IsButtonChecked(int id) const {
    const int state = GetState(id);
    // The sign test matters: -1 has all bits set, so without it an unknown id would count as
    // checked.
    return state >= 0 && (state & TBSTATE_CHECKED) ? TRUE : FALSE;
}

BOOL CToolBarCtrl::IsButtonEnabled(int id) const {
    const int state = GetState(id);
    return state >= 0 && (state & TBSTATE_ENABLED) ? TRUE : FALSE;
}

BOOL CToolBarCtrl::IsButtonPressed(int id) const {
    const int state = GetState(id);
    return state >= 0 && (state & TBSTATE_PRESSED) ? TRUE : FALSE;
}

// Returns separators too, so callers that want a button test the style themselves. Hidden buttons
// are passed over by their state, whatever rectangle they last had.
int CToolBarCtrl::HitTest(const POINT* point) const {
    const CToolBar::ToolData& tool = m_bar.Tool();
    if (point == nullptr) {
        return -1;
    }
    for (std::size_t i = 0; i < tool.itemRects.size() && i < tool.buttons.size(); ++i) {
        if (!(tool.buttons[i].fsState & TBSTATE_HIDDEN) && tool.itemRects[i].PtInRect(*point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void CToolBarCtrl::SetRows(int rows, BOOL /*larger*/, RECT* rect) {
    CToolBar::ToolData& tool = m_bar.Tool();
    // The wrap states come first, because the layout below reads them to measure the rows.
    tvui::WrapToRows(tool, rows);
    const CSize size = tvui::LayOutButtons(tool, tvui::ToolbarShape::Wrapped);
    // A floating bar keeps this width.
    tool.mruWidth = size.cx;
    if (rect != nullptr) {
        *rect = RECT{0, 0, size.cx, size.cy};
    }
    Refit(m_bar);
}

int CToolBarCtrl::GetRows() const {
    return tvui::CountRows(m_bar.Tool());
}

BOOL CToolBarCtrl::GetItemRect(int index, RECT* rect) const {
    const CToolBar::ToolData& tool = m_bar.Tool();
    // Checked against the rectangles and not the buttons: a button that was never laid out fails
    // here. A hidden one succeeds after a layout, with an empty rectangle.
    if (rect == nullptr || index < 0 || index >= static_cast<int>(tool.itemRects.size())) {
        return FALSE;
    }
    *rect = tool.itemRects[static_cast<std::size_t>(index)];
    return TRUE;
}

// Separators never match but do count towards the index: with command 10, a separator and command
// 20, the id 20 gives 2.
int CToolBarCtrl::CommandToIndex(UINT id) const {
    const auto& all = m_bar.Tool().buttons;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!(all[i].fsStyle & TBSTYLE_SEP) && static_cast<UINT>(all[i].idCommand) == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

CSize CToolBarCtrl::GetButtonSize() const {
    return m_bar.Tool().buttonSize;
}

BOOL CToolBarCtrl::SetButtonSize(CSize size) {
    if (size.cx <= 0 || size.cy <= 0) {
        return FALSE;
    }
    m_bar.Tool().buttonSize = size;
    Refit(m_bar);
    return TRUE;
}

BOOL CToolBarCtrl::SetBitmapSize(CSize size) {
    // Tested before the margin is added, since a size of -3 would become 4 and pass SetButtonSize.
    // An image of 16 by 15 gives the default button of 23 by 22.
    if (size.cx <= 0 || size.cy <= 0) {
        return FALSE;
    }
    // A button is its image with a margin of 3 and 4 pixels.
    return SetButtonSize(CSize(size.cx + 7, size.cy + 7));
}
