/*
 * Test support for a grid control: it finds the Qt widgets behind the grid, sends them input and
 * records the notifications that reach the parent window. Grid coordinates count the fixed row and
 * column, while the view's model leaves them out, so the position helpers subtract the fixed
 * counts. Key and Mouse deliver through sendEvent, which returns once the event has been handled;
 * Pump is there for what Qt queues.
 */
#pragma once
// Drives a grid as the user does, with Qt's key and mouse events sent to its
// widgets, and notes what its parent hears.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableView>
#include <vector>

#include "platform/grid/grid_ctrl.h"
#include "platform/ui/win_app.h"
#include "window_impl.h"

struct Heard {
    UINT code;
    int row;
    int col;
    bool operator==(const Heard& o) const { return code == o.code && row == o.row && col == o.col; }
};

class GridParent : public CWnd {
public:
    std::vector<Heard> heard;
    // The answer given to GVN_BEGINLABELEDIT: 0 lets the edit start, nonzero refuses it.
    LRESULT beginAnswer = 0;
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        // Reads the record as an NM_GRIDVIEW before its code is known, so whatever notifies this
        // parent must send that record.
        const auto* record = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        heard.push_back({record->hdr.code, record->iRow, record->iColumn});
        *result = record->hdr.code == GVN_BEGINLABELEDIT ? beginAnswer : 0;
        return TRUE;
    }
    std::vector<Heard> Codes(UINT code) const {
        std::vector<Heard> found;
        for (const Heard& h : heard)
            if (h.code == code)
                found.push_back(h);
        return found;
    }
};

inline QTableView* ViewOf(CGridCtrl& grid) {
    return qobject_cast<QTableView*>(grid.Data().widget.data());
}

// Looks the editor up afresh and gives null while no edit is open, which Type uses to choose its
// target. Don't hold the pointer past the end of an edit.
inline QWidget* EditorOf(CGridCtrl& grid) {
    CWnd* editor = grid.GetDlgItem(IDC_INPLACE_CONTROL);
    return editor != nullptr ? editor->Data().widget.data() : nullptr;
}

inline void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    ASSERT_NE(widget, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    // The release goes to the widget that got the press, even if the press ended the edit, so that
    // widget must still exist here.
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

// Types text into the grid (the first character opens the editor) or an editor.
inline void Type(CGridCtrl& grid, const QString& text) {
    for (QChar c : text) {
        // Asked again for each character, since the editor may have opened on the one before.
        QWidget* target = EditorOf(grid) != nullptr ? EditorOf(grid) : ViewOf(grid);
        // Qt's letter keys have the codes of the capitals, so "x" is sent as key X with the text
        // "x".
        const int key = c.isLetter() ? c.toUpper().unicode()
                        : c == '.'   ? int(Qt::Key_Period)
                                     : int(c.unicode());
        Key(target, key, Qt::NoModifier, QString(c));
    }
}

inline void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button,
                      type == QEvent::MouseMove ? Qt::MouseButtons(button) : held, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(widget, QEvent::MouseButtonPress, at, button, modifiers);
    Mouse(widget, QEvent::MouseButtonRelease, at, button, modifiers);
}

// The centre of a cell outside the fixed ones, in the cell area.
inline QPoint CellCentre(CGridCtrl& grid, int row, int col) {
    // With one fixed row and column, cell (2, 3) is model index (1, 2).
    QTableView* view = ViewOf(grid);
    return view
        ->visualRect(view->model()->index(row - grid.GetFixedRowCount(), col - grid.GetFixedColumnCount()))
        .center();
}

// The centre of a column's heading cell, in the heading row's own area.
inline QPoint HeadingCentre(CGridCtrl& grid, int col) {
    QHeaderView* header = ViewOf(grid)->horizontalHeader();
    const int section = col - grid.GetFixedColumnCount();
    return QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                  header->height() / 2);
}

inline void Pump() {
    PeekAndPump();
}
