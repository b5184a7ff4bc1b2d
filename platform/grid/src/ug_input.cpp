// Mouse, keys, hints and the context menu of the grid, and moves of the current cell.

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "platform/ui/popup_menu.h"
#include "ug_impl.h"
#include "window_impl.h"

namespace tvgrid {

namespace {

struct Place {
    RECT rect{};
    POINT point{};
};

// The cell's rectangle and the point in the grid window's coordinates.
Place PlaceOf(const UG& ug, int col, long row, QWidget* from, const QPoint& at) {
    Place place;
    ug.ctrl->GetCellRect(col, row, &place.rect);
    // mapTo needs a widget that lies inside the grid window, here a viewport of the view or of a
    // heading. It reads the grid widget, so handlers that may have ended the grid call for a check
    // of view first.
    const QPoint p = from->mapTo(ug.widget.data(), at);
    place.point = POINT{p.x(), p.y()};
    return place;
}

}  // namespace

// Finds the cell under a viewport point. Section stays 0, with column and row at -1, when the
// point lies on no cell, and callers test section before using either.
Hit UG::HitAt(const QPoint& point) const {
    Hit hit;
    if (view == nullptr) {
        return hit;
    }
    const int col = view->columnAt(point.x());
    const int row = view->rowAt(point.y());
    // The view's counts can lag behind the sheet's while painting is off, so a row the view still
    // shows is checked against the sheet too.
    if (col < 0 || row < 0 || !sheet->InRange(col, row)) {
        return hit;
    }
    hit.col = col;
    hit.row = row;
    // A joined block answers as its top left cell.
    for (const Range& join : sheet->joins) {
        // With columns 2 to 4 and rows 5 to 6 joined, a point on column 3, row 6 answers as column
        // 2, row 5. While joins are disabled each cell answers for itself.
        if (joins && join.Contains(col, row)) {
            hit.col = join.startCol;
            hit.row = join.startRow;
        }
    }
    hit.section = UG_GRID;
    return hit;
}

// The path by which the mouse, the keys and the Goto calls change the current cell. It fails, with
// the current cell unchanged, when the target is outside the sheet or an open edit refuses to
// commit.
int UG::Move(int col, long row, bool extend) {
    if (!sheet->InRange(col, row) || col < 0 || row < 0) {
        return UG_ERROR;
    }
    if (editing && !FinishEdit(false)) {
        return UG_ERROR;
    }
    CloseDropList();
    const int oldCol = sheet->curCol;
    const long oldRow = sheet->curRow;
    // The old cell's own type hears that it loses focus while that cell is still current. A move
    // to the same cell skips this and OnCellChange, but still sets the anchor and scrolls.
    if ((oldCol != col || oldRow != row) && sheet->InRange(oldCol, oldRow) && oldCol >= 0 && oldRow >= 0) {
        CUGCell old;
        sheet->Merged(oldCol, oldRow, &old);
        if (CUGCellType* own = OwnType(old)) {
            own->OnKillFocus(oldCol, oldRow, &old);
        }
    }
    const bool hadBlocks = !sheet->blocks.empty();
    if (extend && multiSelect != 0) {
        // The anchor stays and the last block is redrawn from it, so the selection can shrink as
        // well as grow. From anchor column 2, row 3, a move to column 0, row 5 selects columns 0
        // to 2 and rows 3 to 5.
        const Range block{std::min(sheet->anchorCol, col), std::min(sheet->anchorRow, row),
                          std::max(sheet->anchorCol, col), std::max(sheet->anchorRow, row)};
        if (sheet->blocks.empty()) {
            sheet->blocks.push_back(block);
        } else {
            sheet->blocks.back() = block;
        }
    } else {
        // A plain move sets the anchor for the next extension but leaves the blocks alone; callers
        // that want them gone clear them first.
        sheet->anchorCol = col;
        sheet->anchorRow = row;
    }
    sheet->curCol = col;
    sheet->curRow = row;
    if (Live()) {
        view->scrollTo(model->index(static_cast<int>(row), col));
        // A changed block can touch many cells, so the whole viewport is repainted. Without blocks
        // the old and new cells are enough. hadBlocks was taken before the blocks changed.
        if (hadBlocks || !sheet->blocks.empty()) {
            view->viewport()->update();
        } else {
            Redraw(oldCol, oldRow, oldCol, oldRow);
            Redraw(col, row, col, row);
        }
    }
    // Told last, so the handler finds the new cell current and may move again itself.
    if (oldCol != col || oldRow != row) {
        ctrl->OnCellChange(oldCol, col, oldRow, row);
    }
    return UG_SUCCESS;
}

void UG::MousePress(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Hit hit = HitAt(at);
    // Taking focus first makes an open editor end its edit and an open drop list close through
    // their focusOutEvent, even when the press lands on no cell.
    view->setFocus(Qt::MouseFocusReason);
    if (hit.section == 0) {
        return;
    }
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    if (event->button() == Qt::LeftButton) {
        CUGCell cell;
        sheet->Merged(hit.col, hit.row, &cell);
        const CUGCellType::Kind kind = KindOf(cell);
        const bool hasButton = kind == CUGCellType::Kind::DropList || kind == CUGCellType::Kind::Ellipsis ||
                               kind == CUGCellType::Kind::CheckBox;
        // Remembers a press on a button; the action itself waits for MouseRelease on the same
        // cell.
        buttonPressed = hasButton && ButtonRect(CellRect(hit.col, hit.row)).contains(at);
        if (kind == CUGCellType::Kind::CheckBox) {
            buttonPressed = true;  // the whole cell toggles the box
        }
        pressedCol = hit.col;
        pressedRow = hit.row;
        if (control && multiSelect != 0) {
            // The first Ctrl press turns the current cell into a block so that it stays selected.
            // With column 1, row 1 current, a press on column 3, row 4 leaves two one-cell blocks.
            if (sheet->blocks.empty()) {
                sheet->blocks.push_back(Range{sheet->curCol, sheet->curRow, sheet->curCol, sheet->curRow});
            }
            // The new block goes in last and Move then puts the anchor on it, so a drag that
            // follows stretches this block and not the earlier ones.
            sheet->blocks.push_back(Range{hit.col, hit.row, hit.col, hit.row});
            Move(hit.col, hit.row, false);
            view->viewport()->update();
        } else if (shift && multiSelect != 0) {
            Move(hit.col, hit.row, true);
        } else {
            // Move will find no blocks after this and would repaint just two cells, so the full
            // repaint is asked for here.
            if (!sheet->blocks.empty()) {
                sheet->blocks.clear();
                view->viewport()->update();
            }
            Move(hit.col, hit.row, false);
        }
        BOOL processed = buttonPressed ? TRUE : FALSE;
        // An own type's answer replaces the one from the button test, and is passed on to the
        // grid's OnLClicked.
        if (CUGCellType* own = OwnType(cell)) {
            Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
            processed = own->OnLClicked(hit.col, hit.row, TRUE, &p.rect, &p.point) ? TRUE : FALSE;
        }
        // The type's handler may have ended the grid's widgets. PlaceOf and the lines after it
        // need them, so nothing more is done.
        if (view == nullptr) {
            return;
        }
        // A drag selects cells only when neither a button nor the cell's type took the press.
        dragging = multiSelect != 0 && !buttonPressed && !processed;
        Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
        ctrl->OnLClicked(hit.col, hit.row, TRUE, &p.rect, &p.point, processed);
        // The grid holds the mouse from its press to the release, even when
        // the press opened a window that captured it (a type's drop list).
        if (view != nullptr && QWidget::mouseGrabber() != nullptr &&
            QWidget::mouseGrabber() != view->viewport()) {
            view->viewport()->grabMouse();
        }
    } else if (event->button() == Qt::RightButton) {
        // A right press inside the selection keeps it, so the context menu can act on all of it.
        // Outside, the pressed cell becomes the current one and the blocks go.
        if (!ctrl->IsSelected(hit.col, hit.row)) {
            sheet->blocks.clear();
            Move(hit.col, hit.row, false);
            view->viewport()->update();
        }
        Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
        ctrl->OnRClicked(hit.col, hit.row, TRUE, &p.rect, &p.point, FALSE);
    }
}

void UG::MouseMove(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Hit hit = HitAt(at);
    if (hit.section != 0) {
        CUGCell cell;
        sheet->Merged(hit.col, hit.row, &cell);
        // The cell's own type hears of the move whether or not a selection is being dragged.
        if (CUGCellType* own = OwnType(cell)) {
            POINT point = PlaceOf(*this, hit.col, hit.row, view->viewport(), at).point;
            own->OnMouseMove(hit.col, hit.row, &point,
                             tvui::MouseFlagsOf(event->buttons(), event->modifiers()));
        }
    }
    if (!dragging || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    // Moves within the current cell are dropped, so Move and its repaint run once for each cell
    // entered and not for each pixel.
    if (hit.section != 0 && (hit.col != sheet->curCol || hit.row != sheet->curRow)) {
        Move(hit.col, hit.row, true);
    }
}

void UG::MouseRelease(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Hit hit = HitAt(at);
    if (event->button() == Qt::LeftButton) {
        // Gives back the mouse that MousePress may have grabbed, before a handler below can open a
        // window that needs it.
        if (QWidget::mouseGrabber() == view->viewport()) {
            view->viewport()->releaseMouse();
        }
        dragging = false;
        BOOL processed = FALSE;
        if (buttonPressed) {
            buttonPressed = false;
            // The release must be on the pressed cell; sliding off it first cancels the click. In
            // a joined block both ends are the top left cell, so any of its cells will do.
            if (hit.section != 0 && hit.col == pressedCol && hit.row == pressedRow) {
                CUGCell cell;
                sheet->Merged(hit.col, hit.row, &cell);
                const CUGCellType::Kind kind = KindOf(cell);
                const QRect button = ButtonRect(CellRect(hit.col, hit.row));
                if (kind == CUGCellType::Kind::DropList && button.contains(at)) {
                    processed = TRUE;
                    OpenDropList(hit.col, hit.row);
                } else if (kind == CUGCellType::Kind::Ellipsis && button.contains(at)) {
                    processed = TRUE;
                    ctrl->OnCellTypeNotify(cell.GetCellType(), hit.col, hit.row, UGCT_ELLIPSISBUTTONCLICK, 0);
                } else if (kind == CUGCellType::Kind::CheckBox && !cell.GetReadOnly()) {
                    processed = TRUE;
                    // An empty text or "0" counts as unchecked and becomes "1"; any other number
                    // becomes "0". The new text is stored before the notification, and the cell
                    // read beforehand supplies the old one if the handler answers FALSE.
                    const bool checked = std::atoi(cell.GetText()) == 0;
                    ctrl->QuickSetText(hit.col, hit.row, checked ? "1" : "0");
                    if (!ctrl->OnCellTypeNotify(cell.GetCellType(), hit.col, hit.row, UGCT_CHECKBOXSET,
                                                checked ? 1 : 0)) {
                        ctrl->QuickSetText(hit.col, hit.row, cell.GetText());
                    }
                }
            }
        }
        if (hit.section != 0) {
            // Read afresh, since the button's action above may have changed the cell.
            CUGCell cell;
            sheet->Merged(hit.col, hit.row, &cell);
            if (CUGCellType* own = OwnType(cell)) {
                Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
                processed = own->OnLClicked(hit.col, hit.row, FALSE, &p.rect, &p.point) ? TRUE : FALSE;
            }
            if (view == nullptr) {
                return;
            }
            Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
            ctrl->OnLClicked(hit.col, hit.row, FALSE, &p.rect, &p.point, processed);
        }
    } else if (event->button() == Qt::RightButton && hit.section != 0) {
        Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
        ctrl->OnRClicked(hit.col, hit.row, FALSE, &p.rect, &p.point, FALSE);
        // Worked out again because OnRClicked may have scrolled or resized the grid. The context
        // menu comes after both handlers.
        p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
        ctrl->OnRButtonUp(hit.col, hit.row, &p.rect, &p.point, FALSE);
        ContextMenu(hit.col, hit.row, UG_GRID, view->viewport()->mapToGlobal(at));
    }
}

void UG::MouseDouble(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const Hit hit = HitAt(at);
    if (hit.section == 0 || event->button() != Qt::LeftButton) {
        return;
    }
    // The cell's own type is asked first, and its answer goes to the grid's handler as processed.
    // OnDClicked is called whether or not the type took the click.
    BOOL processed = FALSE;
    CUGCell cell;
    sheet->Merged(hit.col, hit.row, &cell);
    if (CUGCellType* own = OwnType(cell)) {
        Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
        processed = own->OnDClicked(hit.col, hit.row, &p.rect, &p.point) ? TRUE : FALSE;
        if (view == nullptr) {
            return;
        }
    }
    Place p = PlaceOf(*this, hit.col, hit.row, view->viewport(), at);
    ctrl->OnDClicked(hit.col, hit.row, &p.rect, &p.point, processed);
}

// Turns a heading click into the sheet's numbering, where the side heading is column -1 and the
// heading rows above the cells are negative. An index below 0 means no section was hit.
void UG::HeadingPress(Qt::Orientation orientation, QMouseEvent* event, int index, bool down) {
    if (index < 0) {
        return;
    }
    const bool topHeading = orientation == Qt::Horizontal;
    QWidget* from = topHeading ? top->viewport() : sideHeading->viewport();
    const QPoint at = event->position().toPoint();
    int col = -1;
    long row = index;
    if (topHeading) {
        const int rows = std::max(sheet->thRows, 1);
        col = index;
        // Rows run from -rows at the top to -1 next to the cells, taking them as equally high.
        // With 2 rows in 40 pixels, y = 5 gives -2 and y = 25 gives -1. The clamp holds a point
        // outside the heading to its nearest row.
        row = -(rows - std::clamp(at.y() * rows / std::max(1, top->height()), 0, rows - 1));
    }
    if (down) {
        view->setFocus(Qt::MouseFocusReason);
    }
    Place p = PlaceOf(*this, col, row, from, at);
    if (event->button() == Qt::LeftButton) {
        if (topHeading) {
            ctrl->OnTH_LClicked(col, row, down ? TRUE : FALSE, &p.rect, &p.point, FALSE);
        } else {
            ctrl->OnSH_LClicked(col, row, down ? TRUE : FALSE, &p.rect, &p.point, FALSE);
        }
    } else if (event->button() == Qt::RightButton && !down) {
        ctrl->OnRButtonUp(col, row, &p.rect, &p.point, FALSE);
        ContextMenu(col, row, topHeading ? UG_TOPHEADING : UG_SIDEHEADING, from->mapToGlobal(at));
    }
}

void UG::HeadingDouble(QMouseEvent* event, int index) {
    if (index < 0) {
        return;
    }
    Place p = PlaceOf(*this, -1, index, sideHeading->viewport(), event->position().toPoint());
    ctrl->OnSH_DClicked(-1, index, &p.rect, &p.point, FALSE);
}

// Handles a key in the cells in order: the current cell's own type, the grid's own action,
// OnKeyDown, then the character. While the editor or the drop list is open the key is left to
// them.
void UG::KeyPress(QKeyEvent* event) {
    if (editing || dropList->isVisible()) {
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = (mods & Qt::ShiftModifier) != 0;
    const bool control = (mods & Qt::ControlModifier) != 0;
    const bool alt = (mods & Qt::AltModifier) != 0;
    const int key = event->key();
    int col = sheet->curCol;
    long row = sheet->curRow;
    // Keys that move, such as Enter, can carry text too. The type's OnCharDown is therefore given
    // the cell where the key began, not the one it led to.
    const int startCol = col;
    const long startRow = row;
    CUGCellType* own = nullptr;
    if (sheet->InRange(col, row) && col >= 0 && row >= 0) {
        CUGCell cell;
        sheet->Merged(col, row, &cell);
        own = OwnType(cell);
    }
    // The current cell's own type sees the key first; TRUE takes it from the kit.
    if (UINT vk = tvui::VirtualKeyOf(key); own != nullptr && vk != 0 && own->OnKeyDown(col, row, &vk)) {
        return;
    }
    long step = 1;
    // Holding Up or Down speeds up by one row every four repeats, to at most ballisticKey + 1.
    // With ballisticKey 2, repeats 1 to 3 step 1 row, 4 to 7 step 2, and later ones 3. A fresh
    // press starts over.
    if (event->isAutoRepeat() && ballisticKey > 0) {
        ++keyRepeat;
        step = std::min<long>(1 + keyRepeat / 4, ballisticKey + 1);
    } else {
        keyRepeat = 0;
    }
    bool moves = true;
    bool processed = true;
    switch (key) {
        case Qt::Key_F1:
            moves = false;
            AskHelp();
            break;
        case Qt::Key_Up:
            row -= step;
            break;
        case Qt::Key_Down:
            // Alt+Down opens the list as F4 does; OpenDropList does nothing on a cell that is not
            // a drop list.
            if (alt) {
                moves = false;
                OpenDropList(col, row);
            } else {
                row += step;
            }
            break;
        case Qt::Key_Left:
            col -= 1;
            break;
        case Qt::Key_Right:
            col += 1;
            break;
        case Qt::Key_PageUp:
            row -= RowsPerPage();
            break;
        case Qt::Key_PageDown:
            row += RowsPerPage();
            break;
        case Qt::Key_Home:
            col = 0;
            row = control ? 0 : row;
            break;
        case Qt::Key_End:
            col = sheet->cols - 1;
            row = control ? sheet->rows - 1 : row;
            break;
        case Qt::Key_Tab:
            col += 1;
            break;
        case Qt::Key_Backtab:
            col -= 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            row += 1;
            break;
        case Qt::Key_F4:
            moves = false;
            OpenDropList(col, row);
            break;
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_V:
        case Qt::Key_Insert:
            moves = false;
            // A clipboard key that the grid does not act on, such as Ctrl+V with clipboardEdits
            // off, ends as unprocessed, and OnKeyDown is told so.
            processed = control;
            if (control && key == Qt::Key_C)
                ctrl->CopySelected();
            else if (control && key == Qt::Key_X && clipboardEdits)
                ctrl->CutSelected();
            else if (control && key == Qt::Key_V && clipboardEdits)
                ctrl->Paste();
            else
                processed = false;
            break;
        default:
            moves = false;
            processed = false;
            break;
    }
    // The test for an empty sheet keeps clamp's upper bound from falling below 0. In 100 rows, a
    // page of 20 down from row 95 asks for 115 and lands on 99.
    if (moves && sheet->rows > 0 && sheet->cols > 0) {
        col = std::clamp(col, 0, sheet->cols - 1);
        row = std::clamp(row, 0L, sheet->rows - 1);
        // Shift does not extend with Tab or Enter, which step from cell to cell and drop any
        // blocks.
        const bool extend = shift && key != Qt::Key_Backtab && key != Qt::Key_Tab && key != Qt::Key_Return &&
                            key != Qt::Key_Enter;
        if (!extend && !sheet->blocks.empty()) {
            sheet->blocks.clear();
            view->viewport()->update();
        }
        Move(col, row, extend);
    }
    UINT vk = tvui::VirtualKeyOf(key);
    if (vk != 0) {
        // Comes after the move, so a handler that asks for the current cell gets the new one.
        ctrl->OnKeyDown(&vk, processed ? TRUE : FALSE);
    }
    const QString text = event->text();
    // OnKeyDown may have opened the editor, and the character must then not reach the cell as
    // well. The type also gets control characters, which the test further down keeps from the
    // grid; its TRUE ends the key here.
    if (own != nullptr && !text.isEmpty() && !control && !alt && !editing) {
        UINT character = text.at(0).unicode();
        if (own->OnCharDown(startCol, startRow, &character)) {
            return;
        }
    }
    if (!text.isEmpty() && !control && !alt && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127 &&
        !editing) {
        UINT character = text.at(0).unicode();
        ctrl->OnCharDown(&character, FALSE);
    }
}

void UG::AskHelp() {
    // As for any window: the grid first, then its parents up to the top window.
    for (CWnd* asked = ctrl; asked != nullptr && asked->m_hWnd != nullptr;) {
        // Settled before the message goes out, so that the walk's end does not depend on what a
        // help handler does to the window. A nonzero answer means help was given and stops the
        // walk.
        const bool top = asked->Data().widget == nullptr || asked->Data().widget->isWindow();
        if (asked->SendMessage(WM_HELP, 0, 0) != 0 || top) {
            break;
        }
        asked = asked->GetParent();
    }
}

bool UG::ShowHint(const QPoint& globalPoint, int col, long row, int section) {
    std::string text;
    // OnHint's answer decides whether a hint counts as shown. TRUE with an empty text still
    // counts, though the tooltip is hidden.
    hintShown = ctrl->OnHint(col, row, section, &text) != FALSE;
    lastHint = hintShown ? text : std::string();
    if (hintShown && !text.empty()) {
        QToolTip::showText(globalPoint, QString::fromStdString(text), view);
    } else {
        QToolTip::hideText();
    }
    return hintShown;
}

void UG::ContextMenu(int col, long row, int section, const QPoint& globalPoint) {
    // OnMenuStart can veto the menu. The items are read after it, so a handler may rebuild them
    // there with EmptyMenu and AddMenuItem.
    if (!menu || !ctrl->OnMenuStart(col, row, section)) {
        return;
    }
    CMenu popup;
    popup.CreatePopupMenu();
    for (const MenuItem& item : menuItems) {
        if (item.text.empty()) {
            popup.AppendMenu(MF_SEPARATOR);
        } else {
            popup.AppendMenu(MF_STRING, static_cast<UINT_PTR>(item.id), item.text.c_str());
        }
    }
    const int picked = popup.TrackPopupMenu(TPM_RETURNCMD, globalPoint.x(), globalPoint.y(), ctrl);
    // 0 is what TrackPopupMenu returns when the menu is dismissed, so an item needs a nonzero ID
    // for its choice to reach OnMenuCommand.
    if (picked != 0) {
        ctrl->OnMenuCommand(col, row, section, picked);
    }
}

}  // namespace tvgrid

int CUGCtrl::GotoCell(int col, long row) {
    if (!m_ug->sheet->InRange(col, row) || col < 0 || row < 0) {
        return UG_ERROR;
    }
    // Selected blocks stay as they are, since Move clears none. The result is also UG_ERROR when
    // an open edit refuses to commit.
    return m_ug->Move(col, row, false);
}

int CUGCtrl::GotoRow(long row) {
    return GotoCell(m_ug->sheet->curCol, row);
}

int CUGCtrl::GotoCol(int col) {
    return GotoCell(col, m_ug->sheet->curRow);
}

long CUGCtrl::GetCurrentRow() const {
    return m_ug->sheet->curRow;
}

int CUGCtrl::GetCurrentCol() const {
    return m_ug->sheet->curCol;
}

int CUGCtrl::EmptyMenu() {
    m_ug->menuItems.clear();
    return UG_SUCCESS;
}

int CUGCtrl::AddMenuItem(int ID, LPCSTR string) {
    // A null or empty text makes the item a separator in ContextMenu. Items keep the order they
    // were added in, and a repeated ID is not rejected.
    m_ug->menuItems.push_back({ID, string != nullptr ? string : ""});
    return UG_SUCCESS;
}
