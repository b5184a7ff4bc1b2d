// The in-place editor and the drop list of the grid.

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "ug_impl.h"
#include "window_impl.h"

namespace tvgrid {

namespace {

// The editor keeps Tab and the keys that leave the cell for the grid.
class CellEditor : public QLineEdit {
public:
    CellEditor(UG* ug, QWidget* parent) : QLineEdit(parent), m_ug(ug) {}

protected:
    // Qt's QWidget::event turns Tab and Backtab into focus moves before keyPressEvent would see
    // them, so they are caught here. The event counts as handled whatever EditorKey answers, which
    // keeps Tab from leaving the grid.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
                m_ug->EditorKey(key);
                return true;
            }
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_ug->EditorKey(event)) {
            QLineEdit::keyPressEvent(event);
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        // Hiding the editor at the end of an edit can bring focus here again; editing and
        // finishing keep that from ending the edit twice. A popup such as the editor's own context
        // menu takes focus for a while and must not close the cell.
        if (!m_ug->dying && m_ug->editing && !m_ug->finishing && event->reason() != Qt::PopupFocusReason) {
            // A commit that is refused would leave an editor open without focus, so the second
            // call cancels it. With cancelMode set the first call already cancels.
            m_ug->FinishEdit(m_ug->cancelMode != 0) || m_ug->FinishEdit(true);
        }
    }

private:
    UG* m_ug;
};

class DropList : public QListWidget {
public:
    DropList(UG* ug, QWidget* parent) : QListWidget(parent), m_ug(ug) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (!m_ug->DropListKey(event)) {
            QListWidget::keyPressEvent(event);
        }
    }
    // The base handler is not called: a release on an entry chooses it, and one on empty space
    // leaves the list open.
    void mouseReleaseEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            m_ug->ChooseDropList(index.row());
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        if (!m_ug->dying && event->reason() != Qt::PopupFocusReason) {
            m_ug->CloseDropList();
        }
    }

private:
    UG* m_ug;
};

// The entries of a drop list: its label text split at LF (a CR before it dropped).
QStringList EntriesOf(const CUGCell& cell) {
    QStringList entries = QString::fromStdString(cell.GetLabelText()).split(QChar('\n'));
    for (QString& entry : entries) {
        if (entry.endsWith(QChar('\r'))) {
            entry.chop(1);
        }
    }
    // A closing LF leaves an empty last piece, which is no entry: "a\r\nb\r\n" gives a and b, and
    // an empty label gives none. Blank lines further up stay as entries.
    if (!entries.isEmpty() && entries.back().isEmpty()) {
        entries.removeLast();
    }
    return entries;
}

}  // namespace

// Both widgets are children of the viewport, so they are placed in its coordinates, as CellRect
// gives them, and Qt deletes them with it. editWnd wraps the line edit as the CWnd that
// OnEditStart and OnEditFinish receive.
void UG::MakeEditors() {
    editor = new CellEditor(this, view->viewport());
    editor->setFrame(false);
    editor->hide();
    editWnd = std::make_unique<CWnd>();
    tvui::AttachWidget(*editWnd, editor, 0, WS_CHILD, false);
    dropList = new DropList(this, view->viewport());
    dropList->hide();
}

// Opens the editor on the current cell, with the cell's text or with initial in its place. Asking
// again for the cell being edited, without initial, succeeds and keeps what was typed; any other
// request must first commit the open edit.
int UG::BeginEdit(const std::string* initial) {
    if (view == nullptr || sheet->rows <= 0 || sheet->cols <= 0) {
        return UG_ERROR;
    }
    if (editing) {
        if (initial == nullptr && editCol == sheet->curCol && editRow == sheet->curRow) {
            return UG_SUCCESS;
        }
        if (!FinishEdit(false)) {
            return UG_ERROR;
        }
    }
    // Read after the earlier edit has ended, so that a current cell changed by its handlers is the
    // one that opens.
    const int col = sheet->curCol;
    const long row = sheet->curRow;
    CUGCell cell;
    sheet->Merged(col, row, &cell);
    const CUGCellType::Kind kind = KindOf(cell);
    if (cell.GetReadOnly() || kind == CUGCellType::Kind::CheckBox || kind == CUGCellType::Kind::Color) {
        return UG_ERROR;
    }
    CWnd* edit = editWnd.get();
    // Lifts the limit of the previous edit. It has to come before OnEditStart, where a handler may
    // call SetEditLimit, and the limit must stand before setText, which cuts longer text to it.
    editor->setMaxLength(kNoEditLimit);
    if (!ctrl->OnEditStart(col, row, &edit)) {
        return UG_ERROR;
    }
    // Only an edit that starts closes an open drop list.
    CloseDropList();
    editCol = col;
    editRow = row;
    editing = true;
    // Scrolling comes before PlaceEditor, which takes the cell's rectangle from where the view
    // then stands.
    view->scrollTo(model->index(static_cast<int>(row), col));
    editor->setFont(FontOf(cell.GetFontIndex()));
    editor->setText(QString::fromStdString(initial != nullptr ? *initial : cell.Text()));
    editor->setCursorPosition(static_cast<int>(editor->text().size()));
    PlaceEditor();
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
    return UG_SUCCESS;
}

// Returns true when no edit is left open. A refused commit returns false and leaves the editor up
// with its text; a cancel cannot be refused. A call made from inside a running finish does nothing
// and reports whether the edit is still open.
bool UG::FinishEdit(bool cancel) {
    if (!editing || finishing) {
        return !editing;
    }
    finishing = true;
    const std::string text = editor->text().toStdString();
    const int col = editCol;
    const long row = editRow;
    bool accepted = ctrl->OnEditFinish(col, row, editWnd.get(), text.c_str(), cancel ? TRUE : FALSE) != FALSE;
    if (cancel) {
        accepted = true;
    } else if (accepted) {
        // The format checks a local copy carrying the new text, so a refusal leaves the sheet
        // untouched. OnEditFinish has agreed by then; both must accept before the text is stored.
        CUGCell cell;
        sheet->Merged(col, row, &cell);
        cell.SetText(text);
        if (CUGCellFormat* format = cell.GetFormatClass();
            format != nullptr && format->ValidateCellInfo(&cell) != 0) {
            accepted = false;
        } else {
            ctrl->QuickSetText(col, row, text.c_str());
        }
    }
    if (accepted) {
        editing = false;
        // Asked before hide, which takes the focus away. If focus has already gone to another
        // window it is not pulled back to the view.
        const bool hadFocus = editor->hasFocus();
        editor->hide();
        if (hadFocus) {
            view->setFocus(Qt::OtherFocusReason);
        }
        Redraw(col, row, col, row);
    }
    finishing = false;
    return accepted;
}

// True means the key is used up; false hands it to the line edit. Keys that leave the cell commit
// first, and a refused commit keeps the editor where it is.
bool UG::EditorKey(QKeyEvent* event) {
    if (!editing) {
        return false;
    }
    int col = editCol;
    long row = editRow;
    switch (event->key()) {
        case Qt::Key_Escape:
            FinishEdit(true);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Tab:
            ++col;
            break;
        case Qt::Key_Backtab:
            --col;
            break;
        case Qt::Key_Left:
            // Left leaves the cell only from the start of the text with nothing selected;
            // otherwise it moves the cursor. Right mirrors this at the end of the text.
            if (editor->cursorPosition() > 0 || editor->hasSelectedText()) {
                return false;
            }
            --col;
            break;
        case Qt::Key_Right:
            if (editor->cursorPosition() < editor->text().size() || editor->hasSelectedText()) {
                return false;
            }
            ++col;
            break;
        default:
            return false;
    }
    if (FinishEdit(false)) {
        // The target stops at the sheet's edge and does not wrap: Tab in column 3 of 4 asks for 4
        // and gets 3. The inner max keeps the upper bound from falling below 0.
        col = std::clamp(col, 0, std::max(sheet->cols - 1, 0));
        row = std::clamp(row, 0L, std::max(sheet->rows - 1, 0L));
        Move(col, row, false);
    }
    return true;
}

void UG::PlaceEditor() {
    if (editor != nullptr && editing) {
        editor->setGeometry(CellRect(editCol, editRow).adjusted(1, 1, -1, -1));
    }
}

void UG::OpenDropList(int col, long row) {
    if (dropList == nullptr || !sheet->InRange(col, row) || col < 0 || row < 0) {
        return;
    }
    CUGCell cell;
    sheet->Merged(col, row, &cell);
    if (KindOf(cell) != CUGCellType::Kind::DropList) {
        return;
    }
    if (editing && !FinishEdit(false)) {
        return;
    }
    const QStringList entries = EntriesOf(cell);
    dropList->clear();
    dropList->addItems(entries);
    const int chosen = static_cast<int>(entries.indexOf(QString::fromStdString(cell.Text())));
    // A text that matches no entry gives -1, which becomes the first row.
    dropList->setCurrentRow(std::max(chosen, 0));
    dropCol = col;
    dropRow = row;
    const QRect cellRect = CellRect(col, row);
    const int lineHeight = std::max(dropList->sizeHintForRow(0), 1);
    // At most eight lines show and the rest scroll: 20 entries of 16 pixels with a frame of 1 give
    // 8 * 16 + 2 = 130.
    const int height =
        std::min(static_cast<int>(entries.size()), 8) * lineHeight + 2 * dropList->frameWidth();
    QRect area(cellRect.left(), cellRect.bottom() + 1, std::max(cellRect.width(), 60),
               std::max(height, lineHeight));
    // The list flips above the cell when it would pass the viewport's bottom and fits above. In a
    // viewport 300 high, a cell from 200 to 219 puts a list of 130 at 220 to 349, so it moves to
    // 70 to 199.
    if (area.bottom() > view->viewport()->height() && cellRect.top() - area.height() >= 0) {
        area.moveBottom(cellRect.top() - 1);
    }
    dropList->setGeometry(area);
    dropList->show();
    dropList->raise();
    dropList->setFocus(Qt::OtherFocusReason);
}

void UG::ChooseDropList(int index) {
    if (dropList == nullptr || !dropList->isVisible() || index < 0 || index >= dropList->count()) {
        return;
    }
    // The text is copied before the list closes. The new text is stored before the notification,
    // so the handler reads it from the cell; a handler that answers FALSE gets the old text put
    // back.
    const std::string chosen = dropList->item(index)->text().toStdString();
    CloseDropList();
    CUGCell cell;
    sheet->Merged(dropCol, dropRow, &cell);
    const std::string before = cell.Text();
    ctrl->QuickSetText(dropCol, dropRow, chosen.c_str());
    if (!ctrl->OnCellTypeNotify(cell.GetCellType(), dropCol, dropRow, UGCT_DROPLISTSELECT, index)) {
        ctrl->QuickSetText(dropCol, dropRow, before.c_str());
    }
}

void UG::CloseDropList() {
    if (!dying && dropList != nullptr && dropList->isVisible()) {
        const bool hadFocus = dropList->hasFocus();
        dropList->hide();
        // Focus returns to the view only if the list held it, so a close caused by focus going
        // elsewhere does not take it back.
        if (hadFocus) {
            view->setFocus(Qt::OtherFocusReason);
        }
    }
}

bool UG::DropListKey(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ChooseDropList(dropList->currentRow());
            return true;
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            CloseDropList();
            return true;
        default:
            return false;
    }
}

}  // namespace tvgrid

int CUGCtrl::SetEditLimit(int maxChars) {
    if (m_ug->editor == nullptr) {
        return UG_ERROR;
    }
    // Zero or less lifts the limit. BeginEdit resets it for the next edit, so a limit belongs in
    // OnEditStart or in an edit already open.
    m_ug->editor->setMaxLength(maxChars > 0 ? maxChars : tvgrid::kNoEditLimit);
    return UG_SUCCESS;
}

int CUGCtrl::StartEdit() {
    return m_ug->BeginEdit(nullptr);
}

int CUGCtrl::StartEdit(int firstKey) {
    // The key is taken as one UTF-16 unit and replaces the cell's text in the editor: 65 starts
    // the edit with "A".
    const QString key(QChar(static_cast<char16_t>(firstKey)));
    const std::string initial = key.toStdString();
    return m_ug->BeginEdit(&initial);
}

BOOL CUGCtrl::CommitEdit() {
    if (!m_ug->editing) {
        return TRUE;
    }
    if (m_ug->FinishEdit(false)) {
        return TRUE;
    }
    // Unlike FinishEdit alone, this leaves no refused edit open: the typed text is dropped and
    // FALSE tells the caller so. OnEditFinish then runs twice, first as a commit and then as a
    // cancel.
    m_ug->FinishEdit(true);
    return FALSE;
}
