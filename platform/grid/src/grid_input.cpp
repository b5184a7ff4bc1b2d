/*
 * Plays a user's part at the grid: builds key, mouse and tip events, sends them to the widget that
 * would get them, and reads back what the grid then shows. Keys go to the widget KeyTarget names;
 * for the mouse, Where turns a cell or heading into a widget and a point on it. Negative rows and
 * columns mean headings. sendEvent returns after the handlers have run, so a result can be read
 * right after the call.
 */
#include "platform/grid/grid_input.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabBar>

#include "ug_impl.h"
#include "window_impl.h"

namespace {

Qt::KeyboardModifiers ModifiersOf(UINT modifiers) {
    Qt::KeyboardModifiers mods;
    if (modifiers & UG_INPUT_SHIFT)
        mods |= Qt::ShiftModifier;
    if (modifiers & UG_INPUT_CONTROL)
        mods |= Qt::ControlModifier;
    if (modifiers & UG_INPUT_ALT)
        mods |= Qt::AltModifier;
    return mods;
}

// The widget that has the keyboard: the editor or the drop list when open.
QWidget* KeyTarget(tvgrid::UG& ug) {
    // An open editor comes before an open list, and the cells take the key when neither is there.
    // The result is null while the grid has no view.
    if (ug.editing && ug.editor != nullptr) {
        return ug.editor;
    }
    if (ug.dropList != nullptr && ug.dropList->isVisible()) {
        return ug.dropList;
    }
    return ug.view;
}

void SendKey(tvgrid::UG& ug, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (QWidget* target = KeyTarget(ug)) {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(target, &press);
    }
    // Looked up again, because the press may have opened or closed the editor or the list, and the
    // release belongs to whatever has the keyboard now.
    if (QWidget* target = KeyTarget(ug)) {
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &release);
    }
}

// The widget a cell or heading is drawn on and the cell's middle point there.
QWidget* Where(tvgrid::UG& ug, int col, long row, QPoint* at) {
    if (ug.view == nullptr) {
        return nullptr;
    }
    if (col >= 0 && row >= 0) {
        // Scrolling comes first, since the cell's rectangle depends on how far the view is
        // scrolled.
        ug.view->scrollTo(ug.model->index(static_cast<int>(row), col));
        *at = ug.CellRect(col, row).center();
        return ug.view->viewport();
    }
    // Heading rows count upwards from -1, the lowest. With thRows 2 and a heading 40 high, row -1
    // gives k 1 and y 40 * 3 / 4 = 30, and row -2 gives k 0 and y 10.
    if (row < 0 && col >= 0) {
        const int rows = std::max(ug.sheet->thRows, 1);
        const int k = rows + static_cast<int>(row);
        *at = QPoint(ug.top->sectionViewportPosition(col) + ug.top->sectionSize(col) / 2,
                     ug.top->height() * (2 * k + 1) / (2 * rows));
        return ug.top->viewport();
    }
    if (col < 0 && row >= 0) {
        // Scrolls to the row in the current column, to avoid moving the cells sideways; a curCol
        // below 0 counts as column 0.
        ug.view->scrollTo(ug.model->index(static_cast<int>(row), std::max(ug.sheet->curCol, 0)));
        const int r = static_cast<int>(row);
        *at = QPoint(ug.sideHeading->width() / 2,
                     ug.sideHeading->sectionViewportPosition(r) + ug.sideHeading->sectionSize(r) / 2);
        return ug.sideHeading->viewport();
    }
    return nullptr;
}

void SendMouse(QWidget* target, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
               Qt::KeyboardModifiers mods) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, mods);
    QApplication::sendEvent(target, &event);
}

// The point is worked out once, so a release lands on the same pixel as its press even if the
// press made the grid scroll.
void Mouse(CUGCtrl& grid, int col, long row, UINT modifiers, std::initializer_list<QEvent::Type> types,
           Qt::MouseButton button = Qt::LeftButton) {
    QPoint at;
    if (QWidget* target = Where(grid.Grid(), col, row, &at)) {
        for (QEvent::Type type : types) {
            SendMouse(target, type, at, button, ModifiersOf(modifiers));
        }
    }
}

}  // namespace

void ugPressKey(CUGCtrl& grid, UINT virtualKey, UINT modifiers) {
    const int key = tvui::QtKeyOf(virtualKey);
    if (key == 0) {
        return;
    }
    Qt::KeyboardModifiers mods = ModifiersOf(modifiers);
    int qtKey = key;
    // Qt reports Shift+Tab as Key_Backtab. The text below still goes by key, so it carries a tab
    // character too.
    if (key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) {
        qtKey = Qt::Key_Backtab;
    }
    QString text;
    // Ctrl and Alt give no text. Qt's letter keys have the capitals' codes: Key_B is 66, and 66 -
    // 'A' + 'a' is 98, the code of 'b'.
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) {
            text = QChar((mods & Qt::ShiftModifier) ? key : key - 'A' + 'a');
        } else if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            text = QChar(key);
        } else if (key == Qt::Key_Space) {
            text = QStringLiteral(" ");
        } else if (key == Qt::Key_Return) {
            text = QStringLiteral("\r");
        } else if (key == Qt::Key_Escape) {
            text = QChar(27);
        } else if (key == Qt::Key_Tab) {
            text = QStringLiteral("\t");
        }
    }
    SendKey(grid.Grid(), qtKey, mods, text);
}

// The target is picked anew for each character, so if the first one opens the editor, the rest
// land in it. 'B' goes as Key_B with Shift, 'b' as Key_B without.
void ugType(CUGCtrl& grid, const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) {
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        SendKey(grid.Grid(), key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

void ugClick(CUGCtrl& grid, int col, long row, UINT modifiers) {
    Mouse(grid, col, row, modifiers, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void ugMouseDown(CUGCtrl& grid, int col, long row, UINT modifiers) {
    Mouse(grid, col, row, modifiers, {QEvent::MouseButtonPress});
}

void ugMouseUp(CUGCtrl& grid, int col, long row, UINT modifiers) {
    Mouse(grid, col, row, modifiers, {QEvent::MouseButtonRelease});
}

void ugRightClick(CUGCtrl& grid, int col, long row) {
    Mouse(grid, col, row, 0, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}, Qt::RightButton);
}

// Qt sends the double click in place of the second press, so the full run is press, release,
// double click, release.
void ugDoubleClick(CUGCtrl& grid, int col, long row) {
    Mouse(grid, col, row, 0,
          {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
           QEvent::MouseButtonRelease});
}

void ugClickButton(CUGCtrl& grid, int col, long row) {
    tvgrid::UG& ug = grid.Grid();
    QPoint at;
    QWidget* target = Where(ug, col, row, &at);
    if (target == nullptr || col < 0 || row < 0) {
        return;
    }
    const QRect cellRect = ug.CellRect(col, row);
    at = ug.ButtonRect(cellRect).center();
    CUGCell cell;
    grid.GetCell(col, row, &cell);
    if (CUGCellType* own = ug.OwnType(cell)) {
        // An own type's button lies right of the part an editor may cover.
        RECT edit{cellRect.left(), cellRect.top(), cellRect.right() + 1, cellRect.bottom() + 1};
        // RECT's right edge lies one past the last pixel, QRect's on it. In a cell from 0 to 99,
        // an edit area ending at 80 gives x (80 + 100) / 2 = 90; one that fills the cell ends at
        // 100, and the point from ButtonRect stays.
        if (own->GetEditArea(&edit) && edit.right <= cellRect.right()) {
            at.setX((edit.right + cellRect.right() + 1) / 2);
        }
    }
    SendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
    SendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier);
}

// Finds the tab by id but clicks by position, so tabs and tabBar must keep the same order. TRUE
// means the click was sent, not that the tab changed.
BOOL ugClickTab(CUGCtrl& grid, long id) {
    tvgrid::UG& ug = grid.Grid();
    if (ug.tabBar == nullptr) {
        return FALSE;
    }
    for (std::size_t i = 0; i < ug.tabs.size(); ++i) {
        if (ug.tabs[i].id == id) {
            const QPoint at = ug.tabBar->tabRect(static_cast<int>(i)).center();
            SendMouse(ug.tabBar, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::NoModifier);
            SendMouse(ug.tabBar, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoModifier);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL ugRestOn(CUGCtrl& grid, int col, long row, std::string* hint) {
    tvgrid::UG& ug = grid.Grid();
    QPoint at;
    QWidget* target = Where(ug, col, row, &at);
    if (target == nullptr) {
        return FALSE;
    }
    // Cleared first, so that the answer comes from this event and not from an earlier hint.
    ug.hintShown = false;
    ug.lastHint.clear();
    QHelpEvent event(QEvent::ToolTip, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    if (hint != nullptr) {
        *hint = ug.lastHint;
    }
    return ug.hintShown ? TRUE : FALSE;
}

BOOL ugIsEditing(const CUGCtrl& grid, std::string* text) {
    const tvgrid::UG& ug = grid.Grid();
    if (!ug.editing || ug.editor == nullptr) {
        return FALSE;
    }
    if (text != nullptr) {
        *text = ug.editor->text().toStdString();
    }
    return TRUE;
}

// When the list is closed, entries keeps what it held before.
BOOL ugIsDropListOpen(const CUGCtrl& grid, std::vector<std::string>* entries) {
    const tvgrid::UG& ug = grid.Grid();
    if (ug.dropList == nullptr || !ug.dropList->isVisible()) {
        return FALSE;
    }
    if (entries != nullptr) {
        entries->clear();
        for (int i = 0; i < ug.dropList->count(); ++i) {
            entries->push_back(ug.dropList->item(i)->text().toStdString());
        }
    }
    return TRUE;
}

// Gives the text after formats and decimals; an empty result may also mean that the cell could not
// be read.
std::string ugShownText(const CUGCtrl& grid, int col, long row) {
    const tvgrid::UG& ug = grid.Grid();
    CUGCell cell;
    if (grid.GetCell(col, row, &cell) != UG_SUCCESS) {
        return {};
    }
    return ug.Shown(cell);
}

std::vector<std::string> ugTabs(const CUGCtrl& grid, int* current) {
    const tvgrid::UG& ug = grid.Grid();
    std::vector<std::string> labels;
    if (current != nullptr) {
        *current = -1;
    }
    if (ug.tabBar == nullptr) {
        return labels;
    }
    for (int i = 0; i < ug.tabBar->count(); ++i) {
        labels.push_back(ug.tabBar->tabText(i).toStdString());
    }
    if (current != nullptr) {
        *current = ug.tabBar->currentIndex();
    }
    return labels;
}
