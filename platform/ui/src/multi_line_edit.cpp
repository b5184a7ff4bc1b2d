/*
 * Keeps what the user types or pastes into a multi-line edit within a limit that counts a line
 * break as two characters, while Qt's document holds it as one. Key presses and pastes meet in
 * InsertAsUser, which works out the room left, inserts what fits and tells the parent when
 * something was cut. The position methods convert between the two counts from the plain text on
 * each call, so there is no cached count to keep in step.
 */
#include "multi_line_edit.h"

#include <QKeyEvent>
#include <QMimeData>

#include "platform/ui/dialog_template.h"
#include "window_impl.h"

namespace tvui {

namespace {

int WindowsCost(QChar c) {
    return c == '\n' ? 2 : 1;
}

}  // namespace

int MultiLineEdit::WindowsLength() const {
    const QString text = toPlainText();
    return static_cast<int>(text.size() + text.count('\n'));
}

// A position between the CR and the LF lands after the break: in "a\nb", 2 gives 2, as the break
// takes the count from 1 to 3. One past the end gives the text's size.
int MultiLineEdit::DocumentPosition(int windowsPosition) const {
    const QString text = toPlainText();
    int position = 0;
    for (int counted = 0; position < text.size() && counted < windowsPosition; ++position) {
        counted += WindowsCost(text.at(position));
    }
    return position;
}

int MultiLineEdit::WindowsPosition(int documentPosition) const {
    const QString text = toPlainText();
    const int position = std::min<int>(documentPosition, static_cast<int>(text.size()));
    return position + static_cast<int>(text.left(position).count('\n'));
}

void MultiLineEdit::InsertAsUser(const QString& text) {
    QString insertion = text;
    // CR LF must count as one break costing 2; a CR left in would add a third.
    insertion.remove('\r');
    const QTextCursor cursor = textCursor();
    // The selection is replaced, so its length counts as room: with limit 10, length 9 and 3
    // selected, 4 are free, and "ab\ncd" is cut to "ab\n".
    const int selected = WindowsPosition(cursor.selectionEnd()) - WindowsPosition(cursor.selectionStart());
    const long long room = static_cast<long long>(m_limit) - (WindowsLength() - selected);
    int fits = 0;
    for (long long used = 0; fits < insertion.size(); ++fits) {
        used += WindowsCost(insertion.at(fits));
        if (used > room) {
            break;
        }
    }
    // When nothing fits, the selection stays as it is.
    if (fits > 0) {
        insertPlainText(insertion.left(fits));
    }
    if (fits < insertion.size()) {
        NotifyMaxText();
    }
}

bool MultiLineEdit::WantsReturn() const {
    const CWnd* wnd = WndOfWidget(this);
    return wnd != nullptr && (wnd->GetStyle() & ES_WANTRETURN) != 0;
}

void MultiLineEdit::NotifyMaxText() {
    if (CWnd* wnd = WndOfWidget(this); wnd != nullptr && wnd->m_hWnd != nullptr) {
        NotifyParent(*wnd, WM_COMMAND, MAKELONG(static_cast<WORD>(wnd->GetDlgCtrlID()), EN_MAXTEXT),
                     reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }
}

void MultiLineEdit::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Ctrl+Enter breaks the line even without ES_WANTRETURN.
        if (!WantsReturn() && !(modifiers & Qt::ControlModifier)) {
            event->ignore();  // the dialog's default button takes it
            return;
        }
        if (!isReadOnly()) {
            InsertAsUser(QStringLiteral("\n"));
        }
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && !isReadOnly()) {
        InsertAsUser(text);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineEdit::insertFromMimeData(const QMimeData* source) {
    if (source != nullptr && source->hasText() && !isReadOnly()) {
        InsertAsUser(source->text());
    }
}

}  // namespace tvui
