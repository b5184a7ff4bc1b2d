/*
 * Backs a set of Windows-style control classes with Qt widgets. The Create methods pick a DlgKind
 * and go through CreateControl, which builds the widget, attaches it to the CWnd object and runs
 * the creation hooks. Later calls fetch that widget with As, which doubles as the check that the
 * control exists and has the expected Qt class, then translate arguments and results between
 * Windows and Qt conventions. Changes to list contents are mostly made with the widget's signals
 * blocked, so code listening for user actions does not hear them. Rows, strings and item data live
 * in the Qt widgets, not in the control objects.
 */
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeWidget>

#include "combo_widget.h"
#include "dialog_builder.h"
#include "list_extent.h"
#include "multi_line_edit.h"
#include "owner_data_rows.h"
#include "up_down_widget.h"
#include "window_impl.h"

namespace {
// The attached widget as a W, or null when there is none or it is of another class. Callers use
// the null to answer with their failure value, and CEdit uses it to tell a one-line field from a
// multi-line one.
template <typename W>
W* As(const CWnd* wnd) {
    return dynamic_cast<W*>(wnd->Data().widget.data());
}
// Item data sits one role above Qt::UserRole, so it does not collide with a value stored under
// Qt's own default user role. The combo box, list box, list view and tree methods share it, and
// setters and getters must agree on it.
const int kDataRole = Qt::UserRole + 1;
// The id of a combo box's own edit field.
const UINT kComboEditId = 1001;
// The control made before widget in the same parent.
QWidget* PreviousSibling(const QWidget* widget) {
    QWidget* previous = nullptr;
    // children() lists objects in the order they were added, so the last widget seen before
    // reaching this one is the nearest earlier sibling. Children that are not widgets are passed
    // over, and a first widget gets null. The widget must have a parent.
    for (QObject* child : widget->parentWidget()->children()) {
        if (child == widget) {
            break;
        }
        if (child->isWidgetType()) {
            previous = static_cast<QWidget*>(child);
        }
    }
    return previous;
}

DlgKind ButtonKindOf(DWORD style) {
    // The button type is a number in the low bits of the style, not a set of flags, so it is
    // masked out and compared whole. Types without a case of their own, owner-drawn ones among
    // them, become a plain push button.
    switch (style & BS_TYPEMASK) {
        case BS_DEFPUSHBUTTON:
            return DlgKind::DefPushButton;
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return DlgKind::CheckBox;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DlgKind::RadioButton;
        case BS_GROUPBOX:
            return DlgKind::GroupBox;
        default:
            return DlgKind::PushButton;
    }
}

// An owner-drawn control's WM_DRAWITEM or WM_MEASUREITEM of its own kind,
// handed to its DrawItem or MeasureItem; false for any other message.
template <typename Control>
bool OfferOwnerDraw(Control& control, UINT ctlType, UINT message, LPARAM lParam) {
    if (message == WM_DRAWITEM) {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // The CtlType test keeps a control from taking a message meant for another kind: a combo
        // box passes ODT_COMBOBOX and leaves an ODT_LISTBOX item alone. A null lParam counts as
        // not handled.
        if (item != nullptr && item->CtlType == ctlType) {
            control.DrawItem(item);
            return true;
        }
    } else if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (measure != nullptr && measure->CtlType == ctlType) {
            control.MeasureItem(measure);
            return true;
        }
    }
    return false;
}

}  // namespace

// Common path of the Create methods. The order matters: the widget is attached first, then gets
// its geometry, enabled state and buddy, so PreSubclassWindow and the creation message find a
// control that is already set up. Returns FALSE if the control already has a window, if there is
// no parent to host it, or if the creation message is refused.
BOOL CreateControl(CWnd& control, DlgKind kind, LPCSTR text, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id) {
    QWidget* parentWidget = parent != nullptr ? tvui::ChildHostOf(*parent) : nullptr;
    if (control.m_hWnd != nullptr || parentWidget == nullptr) {
        return FALSE;
    }
    DlgControl entry;
    entry.id = static_cast<int>(id);
    entry.kind = kind;
    entry.text = text;
    entry.style = style;
    QWidget* widget = tvui::MakeControl(entry, *parentWidget);
    tvui::AttachWidget(control, widget, id, style, true);
    // Windows gives edges where Qt wants a size. A rectangle from left 10 to right 60 becomes
    // width 50; one from 10 to 5 would be -5 and is held at 0.
    widget->setGeometry(rect.left, rect.top, std::max<int>(rect.right - rect.left, 0),
                        std::max<int>(rect.bottom - rect.top, 0));
    widget->setEnabled(!(style & WS_DISABLED));
    // UDS_AUTOBUDDY pairs the spin control with the widget made just before it, so a dialog has to
    // create the edit field first and the spin control second.
    if (auto* spin = dynamic_cast<tvui::UpDownWidget*>(widget); spin != nullptr && (style & UDS_AUTOBUDDY)) {
        spin->buddy = PreviousSibling(widget);
    }
    control.PreSubclassWindow();
    CREATESTRUCT cs = tvui::CreateStructOf(nullptr, text, style, 0, rect, parent, id);
    if (!tvui::SendCreate(control, cs)) {
        return FALSE;
    }
    // Visibility comes last, so the creation handler has finished before the control can appear on
    // screen.
    widget->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CStatic::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::Static, text, style, rect, parent, id);
}
BOOL CButton::Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, ButtonKindOf(style), caption, style, rect, parent, id);
}
BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The multi-line choice is carried by the kind from here on, and the ES_MULTILINE bit is taken
    // out of the style that is passed along.
    const DlgKind kind = (style & ES_MULTILINE) ? DlgKind::MultiLineEdit : DlgKind::Edit;
    return CreateControl(*this, kind, nullptr, style & ~ES_MULTILINE, rect, parent, id);
}
BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The class may set its own style first (an owner-drawn list).
    CREATESTRUCT cs = tvui::CreateStructOf(nullptr, nullptr, style, 0, rect, parent, id);
    // PreCreateWindow may refuse the creation, or change the style in cs. The style is the one
    // field read back; the rectangle, parent and id go on as the caller gave them.
    if (!PreCreateWindow(cs)) {
        return FALSE;
    }
    style = cs.style;
    // CBS_DROPDOWNLIST is 3, made of the bits of CBS_SIMPLE (1) and CBS_DROPDOWN (2). A plain bit
    // test would also be true for CBS_DROPDOWN, hence the comparison with the whole value. Both
    // other styles become an editable combo box.
    const DlgKind kind =
        (style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST ? DlgKind::ComboDropList : DlgKind::ComboDropDown;
    return CreateControl(*this, kind, nullptr, style, rect, parent, id);
}
BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::ListBox, nullptr, style, rect, parent, id);
}
BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::ListView, nullptr, style, rect, parent, id);
}
BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::TreeView, nullptr, style, rect, parent, id);
}
BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::Spin, nullptr, style, rect, parent, id);
}
BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::Progress, nullptr, style, rect, parent, id);
}
BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::Slider, nullptr, style, rect, parent, id);
}
BOOL CDateTimeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateControl(*this, DlgKind::DateTimePicker, nullptr, style, rect, parent, id);
}

int CButton::GetCheck() const {
    auto* b = As<QAbstractButton>(this);
    // The answer is two-state: a button is either checked or not, and a control without a button
    // widget reads as unchecked.
    return b != nullptr && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    if (auto* b = As<QAbstractButton>(this)) {
        // Qt ignores setChecked on a button that is not checkable, so this has to come first. Any
        // value other than BST_UNCHECKED, BST_INDETERMINATE included, checks the button.
        b->setCheckable(true);
        b->setChecked(check != BST_UNCHECKED);
    }
}

void CEdit::SetLimitText(UINT maxChars) {
    // 0 lifts the limit as far as the platform allows.
    const int limit = maxChars == 0 ? 0x7FFFFFFE : static_cast<int>(std::min<UINT>(maxChars, 0x7FFFFFFE));
    if (auto* e = As<QLineEdit>(this)) {
        e->setMaxLength(limit);
    } else if (auto* m = As<tvui::MultiLineEdit>(this)) {
        m->SetLimit(limit);
    }
}

UINT CEdit::GetLimitText() const {
    // The multi-line widget keeps its own limit, while a line edit reports Qt's maximum length.
    // After SetLimitText(0) this returns 0x7FFFFFFE, not 0; 0 here means there is no edit widget.
    if (auto* m = As<tvui::MultiLineEdit>(this)) {
        return static_cast<UINT>(m->Limit());
    }
    auto* e = As<QLineEdit>(this);
    return e != nullptr ? static_cast<UINT>(e->maxLength()) : 0;
}

// Selects from start up to but not including end. A negative start removes the selection, and a
// negative end stands for the end of the text, so SetSel(0, -1) selects everything.
void CEdit::SetSel(int start, int end, BOOL /*noScroll*/) {
    if (auto* e = As<QLineEdit>(this)) {
        const int length = static_cast<int>(e->text().size());
        if (start < 0) {
            e->deselect();
            return;
        }
        const int last = end < 0 ? length : std::min(end, length);
        // Qt takes a start and a length. In a text of 5 characters, SetSel(2, -1) gives last = 5
        // and selects 3 characters from 2. Start is capped at the text length because Qt rejects a
        // start beyond it: SetSel(9, 9) puts the cursor at 5 with nothing selected.
        e->setSelection(std::min(start, length), last - std::min(start, length));
    } else if (auto* m = As<tvui::MultiLineEdit>(this)) {
        QTextCursor cursor = m->textCursor();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            const int last = end < 0 ? m->WindowsLength() : end;
            // The caller's positions are in Windows counting and have to be converted to document
            // positions; GetSel converts back. The first setPosition places the anchor, the second
            // moves the cursor and keeps the anchor, which makes the selection.
            cursor.setPosition(m->DocumentPosition(start));
            cursor.setPosition(m->DocumentPosition(last), QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so the change takes effect only once it is set back on the
        // widget.
        m->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    if (auto* e = As<QLineEdit>(this)) {
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            end = e->selectionEnd();
        } else {
            // Without a selection both values are the cursor position, since selectionStart()
            // would be -1 then.
            start = end = e->cursorPosition();
        }
    } else if (auto* m = As<tvui::MultiLineEdit>(this)) {
        const QTextCursor cursor = m->textCursor();
        start = m->WindowsPosition(cursor.selectionStart());
        end = m->WindowsPosition(cursor.selectionEnd());
    }
}

// Inserting replaces whatever is selected, or adds at the cursor when nothing is. Null text counts
// as empty and so just deletes the selection.
void CEdit::ReplaceSel(LPCSTR text, BOOL /*canUndo*/) {
    if (auto* e = As<QLineEdit>(this)) {
        e->insert(QString::fromUtf8(text != nullptr ? text : ""));
    } else if (auto* m = As<QPlainTextEdit>(this)) {
        // Windows text ends its lines with \r\n while the document needs just \n, so "a\r\nb" goes
        // in as "a\nb".
        m->insertPlainText(QString::fromUtf8(text != nullptr ? text : "").remove('\r'));
    }
}

void CEdit::SetReadOnly(BOOL readOnly) {
    if (auto* e = As<QLineEdit>(this)) {
        e->setReadOnly(readOnly != FALSE);
    } else if (auto* m = As<QPlainTextEdit>(this)) {
        m->setReadOnly(readOnly != FALSE);
    }
}

int CEdit::GetLineCount() const {
    auto* m = As<QPlainTextEdit>(this);
    // Blocks are the lines separated by line breaks; a long line that merely wraps on screen still
    // counts once. An empty document has one block, in line with the 1 given for a one-line field.
    return m != nullptr ? m->document()->blockCount() : 1;
}

// Combo boxes: the list's changes made by the program send no notification.
int CComboBox::AddString(LPCSTR text) {
    auto* c = As<QComboBox>(this);
    // Without CBS_SORT the string goes to the end. A missing widget takes this way too, and
    // InsertString then reports CB_ERR.
    if (c == nullptr || (GetStyle() & CBS_SORT) == 0) {
        return InsertString(-1, text);
    }
    // After the items it equals, as a sorted list adds.
    const QString added = QString::fromUtf8(text != nullptr ? text : "");
    int at = 0;
    // Stops at the first item greater than the new one. With "a", "B", "c" in the list, adding "b"
    // passes "a" and the equal "B" and goes in at 2. This relies on the items being in order
    // already, which InsertString with an explicit index does not ensure.
    while (at < c->count() && c->itemText(at).compare(added, Qt::CaseInsensitive) <= 0) {
        ++at;
    }
    return InsertString(at, text);
}

// Returns the index the item really got. A negative index or one past the end appends: with 3
// items, both -1 and 7 give 3.
int CComboBox::InsertString(int index, LPCSTR text) {
    auto* c = As<QComboBox>(this);
    if (c == nullptr) {
        return CB_ERR;
    }
    // Only signals sent by the combo box itself are held back. Its item model is a separate
    // object, so the combo box still learns of the new row.
    const QSignalBlocker block(c);
    const int at = index < 0 || index > c->count() ? c->count() : index;
    // The toolkit selects the first item of an empty list: a drop list shows no
    // selection then, and a drop-down's field keeps what it showed.
    const QString field = c->isEditable() ? c->currentText() : QString();
    c->insertItem(at, QString::fromUtf8(text != nullptr ? text : ""));
    if (c->count() == 1 && c->isEditable())
        c->setEditText(field);
    else if (c->count() == 1)
        c->setCurrentIndex(-1);
    return at;
}

int CComboBox::DeleteString(UINT index) {
    auto* c = As<QComboBox>(this);
    // The result is the number of items left, so 0 means the last one was just removed, while
    // CB_ERR means the index was not in the list.
    if (c == nullptr || static_cast<int>(index) >= c->count()) {
        return CB_ERR;
    }
    const QSignalBlocker block(c);
    c->removeItem(static_cast<int>(index));
    return c->count();
}

void CComboBox::ResetContent() {
    if (auto* c = As<QComboBox>(this)) {
        const QSignalBlocker block(c);
        c->clear();
    }
}

int CComboBox::GetCount() const {
    auto* c = As<QComboBox>(this);
    return c != nullptr ? c->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(this);
    return c != nullptr && c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}

// An index outside the list clears the selection and returns CB_ERR. SetCurSel(-1) is thus the way
// to deselect, and CB_ERR is its normal answer.
int CComboBox::SetCurSel(int index) {
    auto* c = As<QComboBox>(this);
    if (c == nullptr) {
        return CB_ERR;
    }
    const QSignalBlocker block(c);
    const bool valid = index >= 0 && index < c->count();
    c->setCurrentIndex(valid ? index : -1);
    return valid ? index : CB_ERR;
}

int CComboBox::GetLBText(int index, std::string& text) const {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || index < 0 || index >= c->count()) {
        text.clear();
        return CB_ERR;
    }
    text = c->itemText(index).toStdString();
    // The length is counted in UTF-8 bytes, not characters, and without a terminator: "é" counts
    // as 2. On failure the text is emptied, so no earlier value stays behind.
    return static_cast<int>(text.size());
}

int CComboBox::GetLBTextLen(int index) const {
    std::string text;
    return GetLBText(index, text);
}

int CComboBox::FindStringExact(int startAfter, LPCSTR text) const {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || text == nullptr) {
        return CB_ERR;
    }
    const QString wanted = QString::fromUtf8(text);
    // The search wraps around from after startAfter, without regard to case.
    for (int step = 1; step <= c->count(); ++step) {
        // With 4 items and startAfter 1 the order is 2, 3, 0, 1, so the starting item is tried
        // last. With startAfter -1 it is 0 to 3; adding count() keeps the sum from going negative.
        // An empty list never enters the loop, so there is no division by zero.
        const int i = (startAfter + step + c->count()) % c->count();
        if (c->itemText(i).compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return CB_ERR;
}

// Same wrapping search as FindStringExact, but an item matches if it merely begins with the text.
// The match is selected through SetCurSel, so no signal is sent; without a match the present
// selection stays.
int CComboBox::SelectString(int startAfter, LPCSTR text) {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || text == nullptr) {
        return CB_ERR;
    }
    const QString prefix = QString::fromUtf8(text);
    for (int step = 1; step <= c->count(); ++step) {
        const int i = (startAfter + step + c->count()) % c->count();
        if (c->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            return SetCurSel(i);
        }
    }
    return CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD data) {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || index < 0 || index >= c->count()) {
        return CB_ERR;
    }
    // The value is kept as a 32-bit uint, the type that GetItemData reads back.
    c->setItemData(index, QVariant::fromValue(static_cast<uint>(data)), kDataRole);
    return 0;
}

DWORD CComboBox::GetItemData(int index) const {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || index < 0 || index >= c->count()) {
        return static_cast<DWORD>(CB_ERR);
    }
    // An item whose data was never set reads as 0. A bad index gives CB_ERR cast to DWORD, which
    // cannot be told from that same value stored as data.
    return c->itemData(index, kDataRole).toUInt();
}

int CComboBox::SetDroppedWidth(UINT width) {
    auto* c = As<tvui::ComboWidget>(this);
    if (c == nullptr) {
        return CB_ERR;
    }
    // The width is just recorded in the widget here, and GetDroppedWidth reads the same field. It
    // needs a tvui::ComboWidget; a plain QComboBox gets CB_ERR.
    c->droppedWidth = static_cast<int>(width);
    return c->droppedWidth;
}

int CComboBox::GetDroppedWidth() const {
    auto* c = As<tvui::ComboWidget>(this);
    return c != nullptr ? c->droppedWidth : CB_ERR;
}

// Lets a CEdit work on the combo box's own text field. It fails for a drop list, which has no line
// edit, and for a CEdit that already has a window. No new widget is made, so of CreateControl's
// steps just the attaching and PreSubclassWindow take place.
BOOL CComboBox::AttachEdit(CEdit& edit) {
    auto* c = As<QComboBox>(this);
    if (c == nullptr || c->lineEdit() == nullptr || edit.m_hWnd != nullptr) {
        return FALSE;
    }
    tvui::AttachWidget(edit, c->lineEdit(), kComboEditId, WS_CHILD | WS_VISIBLE, false);
    edit.PreSubclassWindow();
    return TRUE;
}

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // The control's own drawing messages are tried first and the base class gets the rest. Even
    // with the empty DrawItem and MeasureItem given here the message counts as handled, and result
    // is left untouched.
    return OfferOwnerDraw(*this, ODT_COMBOBOX, message, lParam) ||
                   CWnd::OnChildNotify(message, wParam, lParam, result)
               ? TRUE
               : FALSE;
}

void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

void CListBox::DrawItem(DRAWITEMSTRUCT*) {}

void CListBox::MeasureItem(MEASUREITEMSTRUCT*) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return OfferOwnerDraw(*this, ODT_LISTBOX, message, lParam) ||
                   CWnd::OnChildNotify(message, wParam, lParam, result)
               ? TRUE
               : FALSE;
}

void CComboBox::ShowDropDown(BOOL show) {
    if (auto* c = As<QComboBox>(this)) {
        if (show) {
            c->showPopup();
        } else {
            c->hidePopup();
        }
    }
}

BOOL CComboBox::GetDroppedState() const {
    const auto* c = As<QComboBox>(this);
    return c != nullptr && c->view() != nullptr && c->view()->isVisible() ? TRUE : FALSE;
}

BOOL CComboBox::LimitText(int maxChars) {
    auto* c = As<QComboBox>(this);
    // A drop list has no line edit to limit, so this test must come before lineEdit() is used.
    if (c == nullptr || !c->isEditable()) {
        return FALSE;
    }
    // Zero or less lifts the limit, to the same value that CEdit::SetLimitText uses for 0.
    c->lineEdit()->setMaxLength(maxChars <= 0 ? 0x7FFFFFFE : maxChars);
    return TRUE;
}

void CListBox::SetHorizontalExtent(int pixels) {
    if (auto* l = As<QListWidget>(this))
        tvui::SetHorizontalExtent(*l, pixels);
}

int CListBox::GetHorizontalExtent() const {
    return tvui::HorizontalExtent(As<QListWidget>(this));
}

int CListBox::AddString(LPCSTR text) {
    return InsertString(-1, text);
}

// Places the string as the combo box version does, with a negative or too large index meaning the
// end, but needs no care for an edit field.
int CListBox::InsertString(int index, LPCSTR text) {
    auto* l = As<QListWidget>(this);
    if (l == nullptr) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    const int at = index < 0 || index > l->count() ? l->count() : index;
    l->insertItem(at, QString::fromUtf8(text != nullptr ? text : ""));
    return at;
}

int CListBox::DeleteString(UINT index) {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || static_cast<int>(index) >= l->count()) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    // takeItem removes the row and hands it to the caller, so it has to be deleted here or it
    // would leak.
    delete l->takeItem(static_cast<int>(index));
    return l->count();
}

void CListBox::ResetContent() {
    if (auto* l = As<QListWidget>(this)) {
        const QSignalBlocker block(l);
        l->clear();
    }
}

int CListBox::GetCount() const {
    auto* l = As<QListWidget>(this);
    return l != nullptr ? l->count() : LB_ERR;
}

// Reports the current row, which is not the same as the selected rows: SetSel changes the
// selection without moving the current row. In a list with multiple selection, use GetSel or
// GetSelCount for the selection.
int CListBox::GetCurSel() const {
    auto* l = As<QListWidget>(this);
    return l != nullptr && l->currentRow() >= 0 ? l->currentRow() : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto* l = As<QListWidget>(this);
    if (l == nullptr) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    const bool valid = index >= 0 && index < l->count();
    l->setCurrentRow(valid ? index : -1);
    return valid ? index : LB_ERR;
}

// Sets or clears the selection of one row, or of all rows when index is -1.
int CListBox::SetSel(int index, BOOL select) {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || index < -1 || index >= l->count()) {
        return LB_ERR;
    }
    const QSignalBlocker block(l);
    // For index 3 the loop runs for 3 alone; for -1 in a list of 4 it runs from 0 to 3. In an
    // empty list -1 does nothing and still returns 0.
    for (int i = index < 0 ? 0 : index; i < (index < 0 ? l->count() : index + 1); ++i) {
        l->item(i)->setSelected(select != FALSE);
    }
    return 0;
}

int CListBox::GetSel(int index) const {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    return l->item(index)->isSelected() ? 1 : 0;
}

int CListBox::GetSelCount() const {
    auto* l = As<QListWidget>(this);
    return l != nullptr ? static_cast<int>(l->selectedItems().size()) : LB_ERR;
}

int CListBox::GetText(int index, std::string& text) const {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || index < 0 || index >= l->count()) {
        text.clear();
        return LB_ERR;
    }
    text = l->item(index)->text().toStdString();
    return static_cast<int>(text.size());
}

int CListBox::FindStringExact(int startAfter, LPCSTR text) const {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || text == nullptr) {
        return LB_ERR;
    }
    const QString wanted = QString::fromUtf8(text);
    for (int step = 1; step <= l->count(); ++step) {
        // Goes through the rows in the same wrapping order as CComboBox::FindStringExact, so -1
        // searches from the top.
        const int i = (startAfter + step + l->count()) % l->count();
        if (l->item(i)->text().compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return LB_ERR;
}

int CListBox::SetItemData(int index, DWORD data) {
    auto* l = As<QListWidget>(this);
    if (l == nullptr || index < 0 || index >= l->count()) {
        return LB_ERR;
    }
    l->item(index)->setData(kDataRole, QVariant::fromValue(static_cast<uint>(data)));
    return 0;
}

DWORD CListBox::GetItemData(int index) const {
    auto* l = As<QListWidget>(this);
    // A bad index gives 0 here, unlike the combo box, which gives CB_ERR. An item without data
    // reads as 0 as well.
    return l != nullptr && index >= 0 && index < l->count() ? l->item(index)->data(kDataRole).toUInt() : 0;
}

// Returns the position the column got, or -1 without a widget. A position outside 0 to the present
// count means the end.
int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width) {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr) {
        return -1;
    }
    const int count = v->columnCount();
    const int at = column < 0 || column > count ? count : column;
    QStringList headings;
    for (int i = 0; i < count; ++i) {
        headings << v->headerItem()->text(i);
    }
    // Qt adds new columns at the end, so the headings are collected, the new one is put in its
    // place and the whole row is written again. With "A", "B" and a new "X" at 1 the result is
    // "A", "X", "B".
    headings.insert(at, QString::fromUtf8(heading != nullptr ? heading : ""));
    v->setColumnCount(count + 1);
    v->setHeaderLabels(headings);
    v->headerItem()->setTextAlignment(at, format == LVCFMT_RIGHT    ? Qt::AlignRight
                                          : format == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                    : Qt::AlignLeft);
    // A width of 0 or less leaves the column at the width Qt gave it.
    if (width > 0) {
        v->setColumnWidth(at, width);
    }
    return at;
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* values) {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr || values == nullptr || column < 0 || column >= v->columnCount()) {
        return FALSE;
    }
    // The mask tells which fields of the structure are filled in; the others may hold anything and
    // must not be read. A width that is not positive is ignored, and the call still succeeds.
    if (values->mask & LVCF_TEXT) {
        v->headerItem()->setText(column, QString::fromUtf8(values->pszText != nullptr ? values->pszText : ""));
    }
    if ((values->mask & LVCF_WIDTH) && values->cx > 0) {
        v->setColumnWidth(column, values->cx);
    }
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    auto* v = As<QTreeWidget>(this);
    return v != nullptr ? v->columnCount() : 0;
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr) {
        return -1;
    }
    const QSignalBlocker block(v);
    const int at = item < 0 || item > v->topLevelItemCount() ? v->topLevelItemCount() : item;
    auto* row = new QTreeWidgetItem;
    // The text given here fills column 0; the other columns stay empty until SetItemText sets
    // them.
    row->setText(0, QString::fromUtf8(text != nullptr ? text : ""));
    v->insertTopLevelItem(at, row);
    return at;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCSTR text) {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    // topLevelItem gives null for a row outside the list, so this one test covers a missing widget
    // and a bad row. The column needs its own check, because a tree item would accept text for a
    // column the view does not have.
    if (row == nullptr || subItem < 0 || subItem >= std::max(1, v->columnCount())) {
        return FALSE;
    }
    row->setText(subItem, QString::fromUtf8(text != nullptr ? text : ""));
    return TRUE;
}

namespace {
// The item delegate serves as the mark of a list whose owner supplies the texts; there is no
// separate flag. Replacing the delegate would make GetItemText and SetItemCount treat the list as
// an ordinary one.
bool HasOwnerData(const QTreeWidget& view) {
    return dynamic_cast<tvui::OwnerDataRows*>(view.itemDelegate()) != nullptr;
}
}  // namespace

std::string CListCtrl::GetItemText(int item, int subItem) const {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    if (row == nullptr)
        return {};
    // The rows of such a list are blank placeholders made by SetItemCount, so the text has to be
    // asked for. The const_cast is there because OwnerDataText takes a non-const control.
    if (HasOwnerData(*v))
        return tvui::OwnerDataText(const_cast<CListCtrl&>(*this), item, subItem);
    return row->text(subItem).toStdString();
}

// Works for owner-data lists alone; others get FALSE. Rows that remain are kept as they are, so
// their selection survives a change of the count.
BOOL CListCtrl::SetItemCount(int count) {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr || !HasOwnerData(*v) || count < 0)
        return FALSE;
    const QSignalBlocker block(v);
    // Rows go from the end, so the ones that stay keep their indexes: from 5 to 3, row 4 is
    // deleted and then row 3. The taken rows belong to this code, hence the delete.
    while (v->topLevelItemCount() > count)
        delete v->takeTopLevelItem(v->topLevelItemCount() - 1);
    QList<QTreeWidgetItem*> rows;
    for (int i = v->topLevelItemCount(); i < count; ++i)
        rows.append(new QTreeWidgetItem);
    // The new rows are added in one call instead of one by one, which spares the view an update
    // for each row of a long list.
    v->addTopLevelItems(rows);
    // The owner's texts may have changed even when the count did not, and the widget cannot know
    // that, so a repaint is asked for each time.
    v->viewport()->update();
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    auto* v = As<QTreeWidget>(this);
    return v != nullptr ? v->topLevelItemCount() : 0;
}

BOOL CListCtrl::DeleteItem(int item) {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr || item < 0 || item >= v->topLevelItemCount()) {
        return FALSE;
    }
    const QSignalBlocker block(v);
    delete v->takeTopLevelItem(item);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr) {
        return FALSE;
    }
    const QSignalBlocker block(v);
    // Removes the rows; the columns and their headings stay.
    v->clear();
    return TRUE;
}

// Finds the next row after start, so -1 begins at row 0. With rows 1 and 4 selected and
// LVNI_SELECTED, repeated calls give 1, 4 and then -1. Other flags are not looked at; without
// LVNI_SELECTED the answer is simply the following row.
int CListCtrl::GetNextItem(int start, int flags) const {
    auto* v = As<QTreeWidget>(this);
    if (v == nullptr) {
        return -1;
    }
    for (int i = start + 1; i < v->topLevelItemCount(); ++i) {
        if (!(flags & LVNI_SELECTED) || v->topLevelItem(i)->isSelected()) {
            return i;
        }
    }
    return -1;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask) {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    if (row == nullptr) {
        return FALSE;
    }
    // Mask says which bits to change and state gives their new values. Selection is the one state
    // acted on; other bits are accepted without effect.
    if (mask & LVIS_SELECTED) {
        row->setSelected((state & LVIS_SELECTED) != 0);
    }
    return TRUE;
}

BOOL CListCtrl::SetItemData(int item, DWORD data) {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    if (row == nullptr) {
        return FALSE;
    }
    // Data belongs to the row as a whole, so it is kept in column 0, where GetItemData looks for
    // it.
    row->setData(0, kDataRole, QVariant::fromValue(static_cast<uint>(data)));
    return TRUE;
}

DWORD CListCtrl::GetItemData(int item) const {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    return row != nullptr ? row->data(0, kDataRole).toUInt() : 0;
}

BOOL CListCtrl::EnsureVisible(int item, BOOL /*partialOk*/) {
    auto* v = As<QTreeWidget>(this);
    QTreeWidgetItem* row = v != nullptr ? v->topLevelItem(item) : nullptr;
    if (row == nullptr) {
        return FALSE;
    }
    v->scrollToItem(row);
    return TRUE;
}

namespace {
// A tree handle is the address of the Qt item itself. It stays usable until that item is deleted,
// and deleting an item also ends the handles of everything below it.
QTreeWidgetItem* ItemOf(HTREEITEM item) {
    return reinterpret_cast<QTreeWidgetItem*>(item);
}
HTREEITEM HandleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<HTREEITEM>(item);
}
// The TVI_ values are constants, not addresses of items, and following one as a pointer would
// crash. Test a handle with this before passing it to ItemOf and using the result.
bool IsSpecial(HTREEITEM item) {
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == nullptr;
}
}  // namespace

HTREEITEM CTreeCtrl::InsertItem(LPCSTR text, HTREEITEM parent, HTREEITEM after) {
    auto* t = As<QTreeWidget>(this);
    if (t == nullptr) {
        return nullptr;
    }
    const QSignalBlocker block(t);
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(text != nullptr ? text : "")});
    // Top-level items have Qt's invisible root as parent. Using it lets the same child functions
    // serve both levels.
    QTreeWidgetItem* under = IsSpecial(parent) ? t->invisibleRootItem() : ItemOf(parent);
    int at = under->childCount();
    if (after == TVI_FIRST) {
        at = 0;
    } else if (!IsSpecial(after)) {
        // With children A and B, inserting after A gives 0 + 1 = 1, between them. If the given
        // item is not a child of this parent, indexOfChild returns -1 and the new item becomes the
        // first.
        at = under->indexOfChild(ItemOf(after)) + 1;
    }
    under->insertChild(at, item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
    if (IsSpecial(item) || As<QTreeWidget>(this) == nullptr) {
        // TVI_ROOT stands for the whole tree and empties it; the other special handles delete
        // nothing.
        return item == TVI_ROOT ? DeleteAllItems() : FALSE;
    }
    const QSignalBlocker block(As<QTreeWidget>(this));
    // The item's destructor takes it out of the tree and deletes its children too, so no separate
    // removal is needed.
    delete ItemOf(item);
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
    auto* t = As<QTreeWidget>(this);
    if (t == nullptr) {
        return FALSE;
    }
    const QSignalBlocker block(t);
    t->clear();
    return TRUE;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    return IsSpecial(item) ? std::string() : ItemOf(item)->text(0).toStdString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCSTR text) {
    if (IsSpecial(item)) {
        return FALSE;
    }
    ItemOf(item)->setText(0, QString::fromUtf8(text != nullptr ? text : ""));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = As<QTreeWidget>(this);
    // This is the current item, the one SelectItem sets. It is null when the tree has none.
    return t != nullptr ? HandleOf(t->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = As<QTreeWidget>(this);
    if (t == nullptr) {
        return FALSE;
    }
    // A special handle clears the current item. Signals are not blocked here, unlike in InsertItem
    // and DeleteItem, so the widget announces the change.
    t->setCurrentItem(IsSpecial(item) ? nullptr : ItemOf(item));
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* t = As<QTreeWidget>(this);
    return t != nullptr ? HandleOf(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    return IsSpecial(item) ? nullptr : HandleOf(ItemOf(item)->parent());
}

// TVI_ROOT and null both ask for the first top-level item. A walk over the whole tree can start
// that way and go on with GetNextSiblingItem.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    if (item == TVI_ROOT || item == nullptr) {
        return GetRootItem();
    }
    return ItemOf(item)->childCount() > 0 ? HandleOf(ItemOf(item)->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = As<QTreeWidget>(this);
    if (IsSpecial(item) || t == nullptr) {
        return nullptr;
    }
    QTreeWidgetItem* parent =
        ItemOf(item)->parent() != nullptr ? ItemOf(item)->parent() : t->invisibleRootItem();
    const int next = parent->indexOfChild(ItemOf(item)) + 1;
    return next < parent->childCount() ? HandleOf(parent->child(next)) : nullptr;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    if (IsSpecial(item)) {
        return FALSE;
    }
    // TVE_EXPAND opens the item; any other code closes it.
    ItemOf(item)->setExpanded(code == TVE_EXPAND);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    if (IsSpecial(item)) {
        return 0;
    }
    const QTreeWidgetItem* row = ItemOf(item);
    UINT state = 0;
    if (row->isExpanded()) {
        state |= TVIS_EXPANDED;
    }
    if (row->isSelected()) {
        state |= TVIS_SELECTED;
    }
    // Both states are gathered first and the mask then leaves those asked for: an expanded and
    // selected item with mask TVIS_SELECTED gives just TVIS_SELECTED.
    return state & mask;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
    auto* t = As<QTreeWidget>(this);
    if (t == nullptr || IsSpecial(item)) {
        return FALSE;
    }
    // An item inside a closed branch cannot be scrolled to, so its ancestors are opened first. The
    // item itself is not expanded.
    for (QTreeWidgetItem* parent = ItemOf(item)->parent(); parent != nullptr; parent = parent->parent()) {
        parent->setExpanded(true);
    }
    t->scrollToItem(ItemOf(item));
    return TRUE;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD data) {
    if (IsSpecial(item)) {
        return FALSE;
    }
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue(static_cast<uint>(data)));
    return TRUE;
}

DWORD CTreeCtrl::GetItemData(HTREEITEM item) const {
    return IsSpecial(item) ? 0 : ItemOf(item)->data(0, kDataRole).toUInt();
}

UINT CTreeCtrl::GetCount() const {
    auto* t = As<QTreeWidget>(this);
    if (t == nullptr) {
        return 0;
    }
    UINT count = 0;
    // The iterator visits items at each depth, including those in closed branches, so this is the
    // total and not the number of visible rows.
    for (QTreeWidgetItemIterator it(t); *it != nullptr; ++it) {
        ++count;
    }
    return count;
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
    SetRange32(lower, upper);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    if (auto* s = As<tvui::UpDownWidget>(this)) {
        s->lower = lower;
        s->upper = upper;
        // Lower may be greater than upper, which on Windows reverses the direction of the arrows.
        // std::clamp needs its bounds in order, hence min and max: after SetRange32(100, 0) a
        // position of 120 becomes 100. The fields themselves keep the order given.
        s->pos = std::clamp(s->pos, std::min(lower, upper), std::max(lower, upper));
    }
}

// Without a spin widget both arguments keep the values the caller put in them.
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    if (auto* s = As<tvui::UpDownWidget>(this)) {
        lower = s->lower;
        upper = s->upper;
    }
}

int CSpinButtonCtrl::SetPos(int pos) {
    auto* s = As<tvui::UpDownWidget>(this);
    if (s == nullptr) {
        return 0;
    }
    const int previous = s->pos;
    // The position is held within the range in either order, and the return value is the position
    // before the call.
    s->pos = std::clamp(pos, std::min(s->lower, s->upper), std::max(s->lower, s->upper));
    return previous;
}

int CSpinButtonCtrl::GetPos() const {
    auto* s = As<tvui::UpDownWidget>(this);
    return s != nullptr ? s->pos : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    auto* s = As<tvui::UpDownWidget>(this);
    if (s == nullptr) {
        return nullptr;
    }
    CWnd* previous = tvui::WndOfWidget(s->buddy);
    // Null takes the buddy away. The widget is stored rather than the CWnd, so the previous buddy
    // was looked up through its widget before being replaced.
    s->buddy = buddy != nullptr ? buddy->Data().widget.data() : nullptr;
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    auto* s = As<tvui::UpDownWidget>(this);
    return s != nullptr && s->buddy ? tvui::WndOfWidget(s->buddy) : nullptr;
}

void CProgressCtrl::SetRange32(int lower, int upper) {
    if (auto* p = As<QProgressBar>(this)) {
        p->setRange(lower, upper);
    }
}

int CProgressCtrl::SetPos(int pos) {
    auto* p = As<QProgressBar>(this);
    if (p == nullptr) {
        return 0;
    }
    // A progress bar that was just made or reset holds a value below its minimum, which would be
    // an odd answer to the caller, so the minimum is reported instead.
    const int previous = std::max(p->value(), p->minimum());
    // Qt ignores a value outside the range and would leave the bar where it was; clamping moves it
    // to the nearer end.
    p->setValue(std::clamp(pos, p->minimum(), p->maximum()));
    return previous;
}

int CProgressCtrl::GetPos() const {
    auto* p = As<QProgressBar>(this);
    return p != nullptr ? std::max(p->value(), p->minimum()) : 0;
}

int CProgressCtrl::SetStep(int step) {
    auto* p = As<QProgressBar>(this);
    if (p == nullptr) {
        return 0;
    }
    // The step is kept as a property on the widget. Until it is set the step is 10, the Windows
    // default; StepIt repeats the property name and the default, and the two must stay the same.
    const int previous = p->property("tvStep").isValid() ? p->property("tvStep").toInt() : 10;
    p->setProperty("tvStep", step);
    return previous;
}

int CProgressCtrl::StepIt() {
    auto* p = As<QProgressBar>(this);
    if (p == nullptr) {
        return 0;
    }
    const int step = p->property("tvStep").isValid() ? p->property("tvStep").toInt() : 10;
    const int previous = GetPos();
    int next = previous + step;
    // Stepping past the end starts again from the beginning, as the Windows bar does.
    if (next > p->maximum()) {
        // The excess over the maximum is carried over: in 0 to 100, from 95 with step 10, next is
        // 105 and the bar goes to 0 + 5 = 5.
        next = p->minimum() + (next - p->maximum());
    }
    // The clamp is for steps longer than the range and for negative ones. In 0 to 10, from 5 with
    // step 30, wrapping gives 25, which is held at 10.
    p->setValue(std::clamp(next, p->minimum(), p->maximum()));
    return previous;
}

void CSliderCtrl::SetRange(int minPos, int maxPos, BOOL /*redraw*/) {
    if (auto* s = As<QSlider>(this)) {
        // A new range can push the value to one of its ends, and that change would otherwise be
        // signalled as if the user had moved the slider.
        const QSignalBlocker block(s);
        s->setRange(minPos, maxPos);
    }
}

void CSliderCtrl::GetRange(int& minPos, int& maxPos) const {
    if (auto* s = As<QSlider>(this)) {
        minPos = s->minimum();
        maxPos = s->maximum();
    }
}

void CSliderCtrl::SetPos(int pos) {
    if (auto* s = As<QSlider>(this)) {
        const QSignalBlocker block(s);
        // QSlider itself holds the value within its range, so no clamp is needed as it is for the
        // progress bar.
        s->setValue(pos);
    }
}

int CSliderCtrl::GetPos() const {
    auto* s = As<QSlider>(this);
    return s != nullptr ? s->value() : 0;
}

void CSliderCtrl::SetTicFreq(int frequency) {
    if (auto* s = As<QSlider>(this)) {
        // A Qt slider draws no ticks by default, so the interval alone would show nothing.
        s->setTickPosition(QSlider::TicksBelow);
        s->setTickInterval(frequency);
    }
}

int CSliderCtrl::SetPageSize(int size) {
    auto* s = As<QSlider>(this);
    if (s == nullptr) {
        return 0;
    }
    const int previous = s->pageStep();
    s->setPageStep(size);
    return previous;
}

// Fills the structure with the date and time shown. On failure the structure is left as it was.
DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const {
    auto* d = As<QDateTimeEdit>(this);
    if (d == nullptr || time == nullptr) {
        return static_cast<DWORD>(-1);  // GDT_ERROR
    }
    const QDateTime value = d->dateTime();
    time->wYear = static_cast<WORD>(value.date().year());
    time->wMonth = static_cast<WORD>(value.date().month());
    time->wDay = static_cast<WORD>(value.date().day());
    time->wDayOfWeek = static_cast<WORD>(value.date().dayOfWeek() % 7);  // Sunday is 0
    time->wHour = static_cast<WORD>(value.time().hour());
    time->wMinute = static_cast<WORD>(value.time().minute());
    time->wSecond = static_cast<WORD>(value.time().second());
    time->wMilliseconds = static_cast<WORD>(value.time().msec());
    return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time) {
    auto* d = As<QDateTimeEdit>(this);
    if (d == nullptr || time == nullptr) {
        return FALSE;
    }
    const QDate date(time->wYear, time->wMonth, time->wDay);
    const QTime clock(time->wHour, time->wMinute, time->wSecond, time->wMilliseconds);
    // An impossible date such as 30 February, or an hour of 24, is refused before the widget is
    // touched, so the old value stays. The day of the week in the structure is not read; it
    // follows from the date.
    if (!date.isValid() || !clock.isValid()) {
        return FALSE;
    }
    const QSignalBlocker block(d);
    d->setDateTime(QDateTime(date, clock));
    return TRUE;
}
