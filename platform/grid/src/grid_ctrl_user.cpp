// The grid as the user works it: focus and selection, keys, mouse, in-place
// editing, the clipboard and sorting.

#include <QHeaderView>
#include <QTimer>
#include <algorithm>
#include <numeric>

#include "grid_ctrl_impl.h"
#include "grid_ctrl_model.h"
#include "platform/grid/in_place_edit.h"
#include "platform/grid/in_place_list.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/popup_menu.h"
#include "window_impl.h"

// Returns the parent's answer, or 0 while there is no window, which EditCell reads as consent. The
// record lives on the stack, so a handler must not keep its address.
LRESULT CGridCtrl::Grid::Notify(UINT code, int row, int col) {
    if (owner.m_hWnd == nullptr) {
        return 0;
    }
    NM_GRIDVIEW record;
    record.hdr = NMHDR{owner.m_hWnd, static_cast<UINT_PTR>(owner.GetDlgCtrlID()), code};
    record.iRow = row;
    record.iColumn = col;
    return tvui::NotifyParent(owner, WM_NOTIFY, static_cast<WPARAM>(owner.GetDlgCtrlID()),
                              reinterpret_cast<LPARAM>(&record));
}

// The anchor may lie below or to the right of the end, so the corners are sorted: anchor (5,3) and
// end (2,4) give (2,3) to (5,4). In list mode the block is widened to all data columns. Without a
// selection both corners are set to a default CCellID, which callers detect with IsValid.
void CGridCtrl::Grid::Block(CCellID& topLeft, CCellID& bottomRight) const {
    if (!HasSelection()) {
        topLeft = bottomRight = CCellID();
        return;
    }
    topLeft = CCellID(std::min(anchor.row, selEnd.row), std::min(anchor.col, selEnd.col));
    bottomRight = CCellID(std::max(anchor.row, selEnd.row), std::max(anchor.col, selEnd.col));
    if (listMode) {
        topLeft.col = fixedCols;
        bottomRight.col = Cols() - 1;
    }
}

// Asks Block rather than comparing with anchor and selEnd, so list mode and reversed selections
// are covered.
bool CGridCtrl::Grid::InSelection(CCellID cell) const {
    CCellID from;
    CCellID to;
    Block(from, to);
    return from.IsValid() && cell.row >= from.row && cell.row <= to.row && cell.col >= from.col &&
           cell.col <= to.col;
}

// GVN_SELCHANGING carries the cell being left and goes out before focus changes; GVN_SELCHANGED
// carries the new one and goes out after. Setting the same cell again sends nothing.
void CGridCtrl::Grid::ChangeFocus(CCellID cell, bool notify) {
    if (cell == focus) {
        return;
    }
    if (notify && focus.IsValid()) {
        Notify(GVN_SELCHANGING, focus.row, focus.col);
    }
    focus = cell;
    ApplyFocus();
    if (notify && focus.IsValid()) {
        Notify(GVN_SELCHANGED, focus.row, focus.col);
    }
}

// Does nothing when selection is switched off, so callers such as Move need not test for it. The
// corners may come in any order, as Block sorts them.
void CGridCtrl::Grid::SelectFrom(CCellID from, CCellID to) {
    if (!selectable) {
        return;
    }
    anchor = from;
    selEnd = to;
    ApplySelection();
}

// Unlike SelectFrom, this works even when selection is switched off.
void CGridCtrl::Grid::ClearSelection() {
    anchor = selEnd = CCellID();
    ApplySelection();
}

// The steps may overshoot, since the target is held within the data cells: with 10 rows, row 3
// plus 10 stops at row 9. When no data cell has the focus, the steps are ignored and the first
// data cell is taken.
void CGridCtrl::Grid::Move(int rowStep, int colStep, bool extend) {
    if (!IsDataCell(focus)) {
        if (IsDataCell(fixedRows, fixedCols)) {
            ChangeFocus(CCellID(fixedRows, fixedCols), true);
            SelectFrom(focus, focus);
        }
        return;
    }
    // Kept before ChangeFocus overwrites focus: if nothing is selected yet, an extending move
    // starts its selection here.
    const CCellID from = focus;
    const CCellID to(std::clamp(focus.row + rowStep, fixedRows, Rows() - 1),
                     std::clamp(focus.col + colStep, fixedCols, Cols() - 1));
    ChangeFocus(to, true);
    if (extend && selectable) {
        SelectFrom(HasSelection() ? anchor : from, to);
    } else {
        SelectFrom(to, to);
    }
}

// Runs along the row and wraps to the next or previous one: in a grid of 5 columns with one fixed,
// forward from (2,4) leads to (3,1). At the first or last data cell it stays put.
void CGridCtrl::Grid::MoveTab(bool back) {
    if (!IsDataCell(focus)) {
        Move(0, 0, false);
        return;
    }
    CCellID to = focus;
    if (back) {
        if (to.col > fixedCols) {
            --to.col;
        } else if (to.row > fixedRows) {
            --to.row;
            to.col = Cols() - 1;
        }
    } else if (to.col < Cols() - 1) {
        ++to.col;
    } else if (to.row < Rows() - 1) {
        ++to.row;
        to.col = fixedCols;
    }
    ChangeFocus(to, true);
    SelectFrom(to, to);
}

// Takes the editor out of use without storing its text. Both editor and editCell are empty
// afterwards, so whoever needs the cell must copy it first, as EndInPlaceEdit does.
void CGridCtrl::Grid::RetireEditor() {
    if (!editor) {
        return;
    }
    if (view) {
        // The view takes the focus before the editor is hidden; otherwise Qt would pass it from
        // the hidden widget to the next one in its order.
        view->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget* widget = editor->Data().widget) {
        widget->setProperty("tvId", -1);  // no longer the grid's editor for GetDlgItem
        widget->hide();
    }
    retired.push_back(std::move(editor));
    editCell = CCellID();
    // With the view as the timer's context, the call is dropped if the view is destroyed first,
    // and the captured pointer is then never used.
    if (view) {
        // The editor may be inside its own handler: delete it once that is done.
        QTimer::singleShot(0, view.data(), [this] { retired.clear(); });
    }
}

// The two known editor classes end themselves. Any other window, which a different
// CreateInPlaceEditControl may supply, has its text read and stored as accepted; key 0 keeps the
// focus where it is.
void CGridCtrl::Grid::EndEditNow() {
    if (!editor) {
        return;
    }
    if (auto* edit = dynamic_cast<CInPlaceEdit*>(editor.get())) {
        edit->EndEdit();
    } else if (auto* list = dynamic_cast<CInPlaceList*>(editor.get())) {
        list->EndEdit();
    } else {
        std::string text;
        editor->GetWindowText(text);
        owner.EndInPlaceEdit(text, 0, false, false);
    }
}

// Returns FALSE if the cell cannot be edited, the parent refuses, or no editor window comes about.
// By the time of the last two, an earlier edit has been ended and the focus has moved.
BOOL CGridCtrl::EditCell(int row, int col, UINT firstChar) {
    Grid& g = *m_grid;
    if (!g.editable || !g.view || !g.IsDataCell(row, col) || IsItemReadOnly(row, col)) {
        return FALSE;
    }
    g.EndEditNow();
    g.ChangeFocus(CCellID(row, col), true);
    // A block that already holds the cell is left as it is; otherwise the selection shrinks to the
    // cell.
    if (!(g.InSelection(g.focus))) {
        g.SelectFrom(g.focus, g.focus);
    }
    // Any answer other than 0 from the parent forbids the edit.
    if (g.Notify(GVN_BEGINLABELEDIT, row, col) != 0) {
        return FALSE;
    }
    const QModelIndex at = g.model->index(row - g.fixedRows, col - g.fixedCols);
    // Scrolling comes first, because visualRect gives the place in the viewport as it is scrolled
    // now, and the editor is laid exactly over it.
    g.view->scrollTo(at);
    const QRect cell = g.view->visualRect(at);
    const UINT format = GetItemFormat(row, col);
    const DWORD style = WS_CHILD | WS_VISIBLE |
                        (format & DT_RIGHT    ? ES_RIGHT
                         : format & DT_CENTER ? ES_CENTER
                                              : 0);
    // Set before the editor is created and taken back if that fails, so a failed edit leaves no
    // cell marked.
    g.editCell = CCellID(row, col);
    std::unique_ptr<CWnd> editor =
        CreateInPlaceEditControl(CRect(cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1), style,
                                 IDC_INPLACE_CONTROL, row, col, GetItemText(row, col), firstChar);
    if (!editor || editor->m_hWnd == nullptr) {
        g.editCell = CCellID();
        return FALSE;
    }
    // From here on IsEditing is TRUE. An EndInPlaceEdit that arrives during creation finds no
    // editor and is ignored.
    g.editor = std::move(editor);
    return TRUE;
}

BOOL CGridCtrl::IsEditing() const {
    return m_grid->editor ? TRUE : FALSE;
}

void CGridCtrl::EndEditing() {
    m_grid->EndEditNow();
}

// The caller takes ownership. EditCell treats null, or a control without a window, as failure. The
// rectangle's right and bottom lie just outside the cell.
std::unique_ptr<CWnd> CGridCtrl::CreateInPlaceEditControl(const CRect& rect, DWORD style, UINT id, int row,
                                                          int col, const std::string& initText,
                                                          UINT firstChar) {
    return std::make_unique<CInPlaceEdit>(this, rect, style, id, row, col, initText, firstChar);
}

// Ends the edit, stores the text unless cancelled, then moves as the closing key asks. Once the
// editor is retired, a second call for the same edit returns at once.
void CGridCtrl::EndInPlaceEdit(const std::string& text, UINT lastKey, bool shift, bool cancelled) {
    Grid& g = *m_grid;
    if (!g.editor) {
        return;
    }
    // RetireEditor resets editCell, so the cell is copied first. Retiring before storing also
    // means that handlers of the stored text find the grid no longer editing.
    const CCellID cell = g.editCell;
    g.RetireEditor();
    if (!cancelled) {
        OnEndEditCell(cell.row, cell.col, text);
    }
    // The key moves the focus after a cancelled edit too. Any key not listed, 0 included, leaves
    // it in place.
    switch (lastKey) {
        case VK_RETURN:
        case VK_DOWN:
            g.Move(1, 0, false);
            break;
        case VK_UP:
            g.Move(-1, 0, false);
            break;
        case VK_LEFT:
            g.Move(0, -1, false);
            break;
        case VK_RIGHT:
            g.Move(0, 1, false);
            break;
        case VK_TAB:
            g.MoveTab(shift);
            break;
        default:
            break;
    }
}

// Both typed edits and dropped or pasted text end here. Only a text that differs is stored and
// marks the cell modified, but GVN_ENDLABELEDIT goes out in either case.
void CGridCtrl::OnEndEditCell(int row, int col, std::string text) {
    if (!IsValid(row, col)) {
        return;
    }
    if (GetItemText(row, col) != text) {
        SetItemText(row, col, text.c_str());
        SetModified(TRUE, row, col);
    }
    m_grid->Notify(GVN_ENDLABELEDIT, row, col);
}

void CGridCtrl::OnKeyDown(UINT key, UINT /*repeatCount*/, UINT /*flags*/) {
    Grid& g = *m_grid;
    if (g.editor) {
        return;  // the editor's keys that it let go of move nothing
    }
    const Qt::KeyboardModifiers modifiers = tvgridctrl::ModifiersOf(*this);
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    // A page is counted in rows of default height: a viewport of 300 with rows of 20 gives 15. The
    // inner limit prevents division by zero, the outer one keeps a page at one row or more.
    const int page = g.view ? std::max(g.view->viewport()->height() / std::max(g.defaultHeight, 1), 1) : 1;
    switch (key) {
        case 'C':
        case 'V':
            if (!control) {
                break;  // a letter: its character may start an edit
            }
            if (key == 'C') {
                OnEditCopy();
            } else {
                OnEditPaste();
            }
            return;
        case VK_UP:
            g.Move(-1, 0, shift);
            return;
        case VK_DOWN:
            g.Move(1, 0, shift);
            return;
        case VK_LEFT:
            g.Move(0, -1, shift);
            return;
        case VK_RIGHT:
            g.Move(0, 1, shift);
            return;
        case VK_PRIOR:
            g.Move(-page, 0, shift);
            return;
        case VK_NEXT:
            g.Move(page, 0, shift);
            return;
        // The step is deliberately larger than needed, and Move stops it at the first data column.
        // With Control it goes to the first data row as well; End mirrors this.
        case VK_HOME:
            g.Move(control ? -g.Rows() : 0, -g.Cols(), shift);
            return;
        case VK_END:
            g.Move(control ? g.Rows() : 0, g.Cols(), shift);
            return;
        case VK_RETURN:
            g.Move(1, 0, false);
            return;
        // Unless the grid is set to handle Tab, the key goes on to the default handling.
        case VK_TAB:
            if (g.handleTab) {
                g.MoveTab(shift);
                return;
            }
            break;
        case VK_F2:
            if (g.IsDataCell(g.focus)) {
                EditCell(g.focus.row, g.focus.col, 0);
            }
            return;
        default:
            break;
    }
    Default();
}

void CGridCtrl::OnChar(UINT character, UINT /*repeatCount*/, UINT /*flags*/) {
    Grid& g = *m_grid;
    if (g.editor) {
        return;
    }
    // Characters below 0x20 are control codes and 0x7F is delete; neither starts an edit. Typing
    // A, 0x41, opens the editor on the focused cell and hands it that character.
    if (character >= 0x20 && character != 0x7F && g.editable && g.IsDataCell(g.focus)) {
        EditCell(g.focus.row, g.focus.col, character);
        return;
    }
    if (character == '\t' || character == '\r') {
        return;  // handled as keys
    }
    Default();
}

// An open edit is ended before the press is looked at, so its text is stored first. The pressed
// cell is noted before any early return, because OnLButtonUp needs it for headings as well.
void CGridCtrl::OnLButtonDown(UINT /*flags*/, CPoint point) {
    Grid& g = *m_grid;
    g.EndEditNow();
    const CCellID cell = GetCellFromPt(point);
    g.pressed = cell;
    if (!g.IsDataCell(cell)) {
        Default();  // the headings size columns and rows, sort or select
        return;
    }
    if (g.view) {
        g.view->setFocus(Qt::MouseFocusReason);
    }
    const bool shift = (tvgridctrl::ModifiersOf(*this) & Qt::ShiftModifier) != 0;
    // A press inside a selection of more than one cell starts a drag. Focus and selection stay
    // untouched until release, as the block is what will be dropped. With Shift held, the press
    // extends the selection instead.
    if (g.dragAndDrop && g.editable && !shift && g.InSelection(cell) && g.anchor != g.selEnd) {
        g.mouse = Grid::Mouse::Dragging;
        g.dragFrom = cell;
        return;
    }
    // Read before ChangeFocus moves the focus, which is the starting point for Shift when nothing
    // is selected.
    const CCellID from = g.HasSelection() ? g.anchor : g.focus;
    g.ChangeFocus(cell, true);
    if (shift && g.selectable && g.IsDataCell(from)) {
        g.SelectFrom(from, cell);
    } else {
        g.SelectFrom(cell, cell);
    }
    g.mouse = g.selectable ? Grid::Mouse::Selecting : Grid::Mouse::None;
}

void CGridCtrl::OnMouseMove(UINT flags, CPoint point) {
    Grid& g = *m_grid;
    if (g.mouse == Grid::Mouse::Selecting && (flags & MK_LBUTTON)) {
        const CCellID cell = GetCellFromPt(point);
        // Only entering another cell updates the selection. The focus stays on the pressed cell,
        // and only the far end follows the mouse.
        if (g.IsDataCell(cell) && !(cell == g.selEnd)) {
            g.SelectFrom(g.anchor, cell);
        }
        return;
    }
    Default();
}

void CGridCtrl::OnLButtonUp(UINT /*flags*/, CPoint point) {
    Grid& g = *m_grid;
    // The mode is cleared before anything else runs, so handlers called from here no longer see a
    // drag or selection under way.
    const Grid::Mouse mode = g.mouse;
    g.mouse = Grid::Mouse::None;
    const CCellID cell = GetCellFromPt(point);
    if (mode == Grid::Mouse::Dragging) {
        if (g.IsDataCell(cell) && !(cell == g.dragFrom)) {
            CCellID from;
            CCellID to;
            g.Block(from, to);
            // The block keeps its place relative to the grabbed cell. With the block starting at
            // (2,1), grabbed at (3,2) and released at (6,5), it lands at (5,4). A start that would
            // fall in the fixed cells is moved to the first data row or column. The source cells
            // keep their text.
            const CCellID at(cell.row - (g.dragFrom.row - from.row), cell.col - (g.dragFrom.col - from.col));
            g.DropText(CCellID(std::max(at.row, g.fixedRows), std::max(at.col, g.fixedCols)),
                       g.BlockText(from, to));
        } else {
            g.ChangeFocus(cell, true);  // a click without a drag picks the cell
            g.SelectFrom(cell, cell);
        }
    } else if (mode == Grid::Mouse::None && !g.IsDataCell(cell)) {
        Default();
    }
    // What counts as a click is decided by the cell under the press, not the one under the
    // release.
    const bool pressedOnCell = g.IsCell(g.pressed.row, g.pressed.col);
    g.pressed = CCellID();
    // Posted, so that what the release does over a heading is heard first.
    if (CWnd* parent = GetParent(); pressedOnCell && parent != nullptr && m_hWnd != nullptr) {
        parent->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), BN_CLICKED),
                            reinterpret_cast<LPARAM>(m_hWnd));
    }
}

void CGridCtrl::OnFixedRowClick(const CCellID& cell) {
    Grid& g = *m_grid;
    if (!g.IsCell(cell.row, cell.col)) {
        return;
    }
    // Clicking the sorted column turns its order round, while another column starts ascending:
    // after column 2 ascending, a click on 2 sorts descending and a click on 4 ascending. With
    // sorting off, the click selects the column's data cells.
    if (g.headerSort) {
        const bool ascending = cell.col == g.sortColumn ? !g.sortAscending : true;
        SortTextItems(cell.col, ascending ? TRUE : FALSE);
    } else if (g.selectable && g.Rows() > g.fixedRows) {
        g.ChangeFocus(CCellID(g.fixedRows, cell.col), true);
        g.SelectFrom(CCellID(g.fixedRows, cell.col), CCellID(g.Rows() - 1, cell.col));
    }
}

// Does nothing by default. The delegate calls it for each cell it paints, after background, text
// and image, so an override draws on top of them, in the view's coordinates.
void CGridCtrl::DrawCell(CDC* /*dc*/, int /*row*/, int /*col*/, const CRect& /*rect*/) {}

void CGridCtrl::OnLButtonDblClk(UINT /*flags*/, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    if (!m_grid->IsDataCell(cell)) {
        Default();
        return;
    }
    // As with F2, 0 means that no typed character opened the editor.
    EditCell(cell.row, cell.col, 0);
}

void CGridCtrl::OnRButtonDown(UINT /*flags*/, CPoint point) {
    Grid& g = *m_grid;
    g.EndEditNow();
    const CCellID cell = GetCellFromPt(point);
    if (!g.IsDataCell(cell)) {
        Default();
        return;
    }
    // A right press inside the selection keeps the block, so it is still there when NM_RCLICK is
    // sent on release.
    if (!g.InSelection(cell)) {
        g.ChangeFocus(cell, true);
        g.SelectFrom(cell, cell);
    }
}

// There is no test for a data cell, so the parent's handler must check the row and column it
// receives.
void CGridCtrl::OnRButtonUp(UINT /*flags*/, CPoint point) {
    const CCellID cell = GetCellFromPt(point);
    m_grid->Notify(NM_RCLICK, cell.row, cell.col);
}

// Cells are parted by tabs, and each row ends with a line end, the last one too: rows a, b and c,
// d give a, tab, b, line end, c, tab, d, line end. DropText reads this form back.
std::string CGridCtrl::Grid::BlockText(CCellID topLeft, CCellID bottomRight) const {
    std::string text;
    for (int row = topLeft.row; row <= bottomRight.row; ++row) {
        for (int col = topLeft.col; col <= bottomRight.col; ++col) {
            if (col > topLeft.col) {
                text += '\t';
            }
            text += owner.GetItemText(row, col);
        }
        text += "\r\n";
    }
    return text;
}

void CGridCtrl::Grid::DropText(CCellID at, const std::string& text) {
    if (!editable || !IsDataCell(at)) {
        return;
    }
    // Splits the text into rows of cells; carriage returns are skipped, so both kinds of line end
    // work. A blank line between others yields a row without cells, and the grid row it meets
    // keeps its texts.
    std::vector<std::vector<std::string>> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != '\r') {
            if (lines.back().empty()) {
                // The first cell is made at the first character, tab included, so a line that
                // starts with a tab has an empty first cell and the next text goes one column on.
                lines.back().emplace_back();
            }
            if (c == '\t') {
                lines.back().emplace_back();
            } else {
                lines.back().back() += c;
            }
        }
    }
    if (lines.back().empty()) {
        lines.pop_back();  // the line end after the last line
    }
    // Each cell is an edit of its own: the grid's end of edit checks and stores it.
    CCellID last = at;
    // Cells past the edge or read-only are passed over one by one and the rest is still stored.
    // Three lines dropped at row 8 of a 10-row grid fill rows 8 and 9.
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = 0; j < lines[i].size(); ++j) {
            const int row = at.row + static_cast<int>(i);
            const int col = at.col + static_cast<int>(j);
            if (IsDataCell(row, col) && !owner.IsItemReadOnly(row, col)) {
                owner.OnEndEditCell(row, col, lines[i][j]);
                last = CCellID(std::max(last.row, row), std::max(last.col, col));
            }
        }
    }
    // Selects from the drop point to the farthest row and column stored, or just the drop point if
    // nothing was.
    SelectFrom(at, last);
}

void CGridCtrl::OnEditCopy() {
    Grid& g = *m_grid;
    CCellID from;
    CCellID to;
    g.Block(from, to);
    // Without a selection the focused cell is copied. If that is no data cell either, the function
    // returns before the clipboard is opened, and its contents stay.
    if (!from.IsValid()) {
        from = to = g.focus;
    }
    if (!g.IsDataCell(from) || !OpenClipboard(m_hWnd)) {
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_TEXT, g.BlockText(from, to));
    CloseClipboard();
}

// Only the top left corner of the selection matters, or the focused cell without one; the size of
// the pasted block comes from the text.
void CGridCtrl::OnEditPaste() {
    Grid& g = *m_grid;
    CCellID at;
    CCellID to;
    g.Block(at, to);
    if (!at.IsValid()) {
        at = g.focus;
    }
    if (!g.editable || !g.IsDataCell(at) || !OpenClipboard(m_hWnd)) {
        return;
    }
    std::string text;
    const bool got = GetClipboardData(CF_TEXT, text) != FALSE;
    // Closed before the text is stored, since storing notifies the parent and its handlers would
    // otherwise run while the clipboard is held open.
    CloseClipboard();
    if (got) {
        g.DropText(at, text);
    }
}

// Compares the texts byte by byte, so 10 comes before 9 and capital B before small a. Fixed rows
// stay where they are.
BOOL CGridCtrl::SortTextItems(int col, BOOL ascending) {
    Grid& g = *m_grid;
    if (col < 0 || col >= g.Cols()) {
        return FALSE;
    }
    // An open edit is stored first, so its text takes part in the sort and lands in its row before
    // the rows move.
    g.EndEditNow();
    const int first = g.fixedRows;
    std::vector<int> order(static_cast<size_t>(std::max(g.Rows() - first, 0)));
    std::iota(order.begin(), order.end(), first);
    // Indexed by grid row, so the row numbers in order can be used directly; the entries of the
    // fixed rows stay unused.
    std::vector<std::string> keys(static_cast<size_t>(g.Rows()));
    for (int row = first; row < g.Rows(); ++row) {
        keys[static_cast<size_t>(row)] = GetItemText(row, col);
    }
    // Descending swaps the operands instead of negating the test, since equal texts must compare
    // false both ways. Rows with equal texts thus keep their present order in either direction.
    std::stable_sort(order.begin(), order.end(), [&keys, ascending](int a, int b) {
        const std::string& x = keys[static_cast<size_t>(a)];
        const std::string& y = keys[static_cast<size_t>(b)];
        return ascending ? x < y : y < x;
    });
    // Remembered for OnFixedRowClick, which turns the order round on the next click on this
    // column.
    g.sortColumn = col;
    g.sortAscending = ascending != FALSE;
    // Heights move with their rows, by way of a separate list, as writing in place would overwrite
    // heights still to be read. With row 0 fixed, heights 20, 30, 25, 40 and order 3, 1, 2 become
    // 20, 40, 30, 25. The cells are reordered by the same list, so the two must change together.
    g.Reset([&g, &order, first] {
        std::vector<int> heights;
        heights.reserve(order.size());
        for (int row : order) {
            heights.push_back(g.heights[static_cast<size_t>(row)]);
        }
        std::copy(heights.begin(), heights.end(), g.heights.begin() + first);
        g.cells.Reorder(first, order);
    });
    return TRUE;
}

// Sorts by text as well, so numbers in cells are not compared by value.
BOOL CGridCtrl::SortItems(int col, BOOL ascending) {
    return SortTextItems(col, ascending);
}
