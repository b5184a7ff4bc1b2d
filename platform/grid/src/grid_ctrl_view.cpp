/*
 * Connects a grid's own state to a Qt table view, in both directions. An event filter turns mouse
 * events on cells and headings into window messages for the grid, while the Apply methods write
 * stored sizes, scroll bars, focus and selection into the view. Grid coordinates count the fixed
 * rows and columns but view sections leave them out, hence the adding and subtracting of fixedRows
 * and fixedCols. Attach sets the model before it applies state, since the sections and the
 * selection model come with it. Without a view the Apply methods return at once.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QToolTip>

#include "grid_ctrl_impl.h"
#include "grid_ctrl_model.h"
#include "window_impl.h"

namespace tvgridctrl {

namespace {

// The messages of one button lie next to each other as down, up and double click, so an offset
// picks the event: a right release gives WM_RBUTTONDOWN + 1, which is WM_RBUTTONUP.
UINT MouseMessage(QEvent::Type type, Qt::MouseButton button) {
    const UINT base = button == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    switch (type) {
        case QEvent::MouseButtonPress:
            return base;
        case QEvent::MouseButtonRelease:
            return base + 1;
        default:
            return base + 2;  // the double click
    }
}

// Mouse input on the cell area and the headers, turned into the grid's
// messages with points in the cell area's coordinates; what a handler does
// not pass on stays from the widgets.
class GridInput : public QObject {
public:
    GridInput(CGridCtrl& grid, QTableView& view) : QObject(&view), m_grid(grid), m_view(view) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || m_grid.m_hWnd == nullptr) {
            return false;
        }
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove: {
                auto* mouse = static_cast<QMouseEvent*>(event);
                // A move reports no button of its own, so it must skip this test or it would be
                // turned away here. The middle button goes on to Qt.
                if (event->type() != QEvent::MouseMove && mouse->button() != Qt::LeftButton &&
                    mouse->button() != Qt::RightButton) {
                    return false;
                }
                QPoint at = mouse->position().toPoint();
                // A heading's point may turn negative: y 5 in a column heading 20 high, right
                // above the cells, becomes -15.
                if (widget != m_view.viewport()) {
                    at = m_view.viewport()->mapFrom(&m_view, widget->mapTo(&m_view, at));
                }
                const UINT message = event->type() == QEvent::MouseMove
                                         ? WM_MOUSEMOVE
                                         : MouseMessage(event->type(), mouse->button());
                // Going through short keeps the sign, so a handler that reads the halves as shorts
                // gets -15 back.
                const LPARAM point = MAKELPARAM(static_cast<WORD>(static_cast<short>(at.x())),
                                                static_cast<WORD>(static_cast<short>(at.y())));
                return !tvui::Dispatch(m_grid, event, message,
                                       tvui::MouseFlagsOf(mouse->buttons(), mouse->modifiers()), point);
            }
            default:
                return false;
        }
    }

private:
    CGridCtrl& m_grid;
    QTableView& m_view;
};

// The view's corner, where the fixed row and column meet, painted as a
// heading with that cell's text ("Field" above a column of field names).
class CornerPainter : public QObject {
public:
    CornerPainter(QWidget* corner, QTableView& view) : QObject(corner), m_view(view) {
        corner->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(m_view.horizontalHeader());
        option.rect = corner->rect();
        if (const auto* model = dynamic_cast<const GridModel*>(m_view.model()))
            option.text = model->CornerText();
        option.textAlignment = m_view.horizontalHeader()->defaultAlignment();
        option.position = QStyleOptionHeader::OnlyOneSection;
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        // True keeps the button from painting itself over the heading.
        return true;
    }

private:
    QTableView& m_view;
};

}  // namespace

// Qt's own selecting, editing and Tab handling are off because the grid keeps its own focus cell
// and selection. NoSelection stops the user's choices, not those ApplySelection makes through the
// selection model.
GridView::GridView(CGridCtrl::Grid& grid, QWidget* parent) : QTableView(parent), m_grid(&grid) {
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    m_corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner != nullptr)
        new CornerPainter(m_corner, *this);
    setItemDelegate(new GridDelegate(grid, this));
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    auto* input = new GridInput(grid.owner, *this);
    // Mouse events arrive at the viewports, not at the headers themselves. Qt asks the filter
    // installed last first, so this one runs ahead of the widgets' own handling.
    viewport()->installEventFilter(input);
    horizontalHeader()->viewport()->installEventFilter(input);
    verticalHeader()->viewport()->installEventFilter(input);
}

GridView::~GridView() {
    if (m_grid != nullptr) {
        // Cleared first, so an Apply call made while the edit ends finds no view and returns,
        // instead of using one that is being destroyed.
        m_grid->view = nullptr;
        m_grid->EndEditNow();
    }
}

void GridView::RepaintCorner() {
    if (m_corner != nullptr)
        m_corner->update();
}

void GridView::keyPressEvent(QKeyEvent* event) {
    event->ignore();  // what the grid's handler left goes on to the dialog
}
// This and the mouse handlers below replace QTableView's, which would move Qt's current index by
// themselves. Accepting also keeps the event from the parent widget.
void GridView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void GridView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void GridView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void GridView::focusInEvent(QFocusEvent* event) {
    // The view would pick a current cell of its own; the grid keeps its focus cell.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

// Shows a cell's text as a tip when text and margins are wider than the cell: 96 pixels in a cell
// of 100 get a tip if kCellMargin is 3 (102), but not if it is 2 (100).
bool GridView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QTableView::viewportEvent(event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString text = index.data().toString();
    const QRect cell = visualRect(index);
    if (m_grid != nullptr && m_grid->titleTips && index.isValid() &&
        fontMetrics().boundingRect(text).width() + 2 * kCellMargin > cell.width()) {
        QToolTip::showText(help->globalPos(), text, viewport(), cell);
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

// Puts an edit control over a cell, with rect in the cell area's coordinates. An empty rect still
// gives a widget one pixel wide and high.
void PlaceEditor(CWnd& editor, CWnd* grid, const RECT& rect) {
    auto* owner = dynamic_cast<CGridCtrl*>(grid);
    QWidget* widget = editor.Data().widget;
    if (owner == nullptr || widget == nullptr) {
        return;
    }
    if (auto* view = qobject_cast<QTableView*>(owner->Data().widget.data())) {
        // Changing the parent hides a widget, so show has to follow.
        widget->setParent(view->viewport());
    }
    widget->setGeometry(rect.left, rect.top, std::max<int>(rect.right - rect.left, 1),
                        std::max<int>(rect.bottom - rect.top, 1));
    widget->show();
    widget->setFocus(Qt::OtherFocusReason);
}

// Prefers the modifiers of the event being handled, as the live keyboard may have changed since.
// The type test must come before the cast, because an event of another type may be no QInputEvent.
Qt::KeyboardModifiers ModifiersOf(const CWnd& wnd) {
    const QEvent* event = wnd.Data().current;
    if (event != nullptr &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
         event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
         event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)) {
        return static_cast<const QInputEvent*>(event)->modifiers();
    }
    return QApplication::keyboardModifiers();
}

}  // namespace tvgridctrl

// The connections use table as their context, so Qt drops them with the view. A second call with
// the same view would connect its headers twice.
void CGridCtrl::Grid::Attach(tvgridctrl::GridView* table) {
    view = table;
    table->setModel(model.get());
    auto* across = table->horizontalHeader();
    auto* down = table->verticalHeader();
    // Stores a width the user dragged: with fixedCols 1, section 3 writes widths[4]. applyingSizes
    // marks changes made by the grid itself, which must not be written back.
    QObject::connect(across, &QHeaderView::sectionResized, table, [this](int section, int, int size) {
        if (!applyingSizes && section + fixedCols < Cols()) {
            widths[static_cast<size_t>(section + fixedCols)] = size;
        }
    });
    QObject::connect(down, &QHeaderView::sectionResized, table, [this](int section, int, int size) {
        if (!applyingSizes && section + fixedRows < Rows()) {
            heights[static_cast<size_t>(section + fixedRows)] = size;
        }
    });
    QObject::connect(across, &QHeaderView::sectionClicked, table, [this](int section) {
        owner.OnFixedRowClick(CCellID(0, section + fixedCols));
    });
    // Takes the whole row: with 5 columns, one of them fixed, the focus goes to column 1 and the
    // selection runs from 1 to 4.
    QObject::connect(down, &QHeaderView::sectionClicked, table, [this](int section) {
        const int row = section + fixedRows;
        if (selectable && Cols() > fixedCols) {
            ChangeFocus(CCellID(row, fixedCols), true);
            SelectFrom(CCellID(row, fixedCols), CCellID(row, Cols() - 1));
        }
    });
    table->setShowGrid(gridLines);
    ApplySizes();
    ApplyResizeModes();
    ApplyScrollBars();
    ApplyFocus();
    ApplySelection();
}

void CGridCtrl::Grid::ApplyResizeModes() {
    if (view) {
        view->horizontalHeader()->setSectionResizeMode(colResize ? QHeaderView::Interactive
                                                                 : QHeaderView::Fixed);
        view->verticalHeader()->setSectionResizeMode(rowResize ? QHeaderView::Interactive
                                                               : QHeaderView::Fixed);
    }
}

void CGridCtrl::Grid::ApplyScrollBars() {
    if (view) {
        view->setHorizontalScrollBarPolicy(scrollBars[SB_HORZ] ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(scrollBars[SB_VERT] ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
}

void CGridCtrl::Grid::ApplySizes() {
    if (!view) {
        return;
    }
    applyingSizes = true;
    auto* across = view->horizontalHeader();
    auto* down = view->verticalHeader();
    // Row 0 alone decides whether the heading shows; height 0 hides it. Rows() is tested before
    // heights[0] is read, for a grid with no rows.
    const bool headingRow = fixedRows > 0 && Rows() > 0 && heights[0] > 0;
    across->setVisible(headingRow);
    if (headingRow) {
        across->setFixedHeight(heights[0]);
    }
    const bool headingCol = fixedCols > 0 && Cols() > 0 && widths[0] > 0;
    down->setVisible(headingCol);
    if (headingCol) {
        down->setFixedWidth(widths[0]);
    }
    // The defaults go in before the stored sizes, so that the stored ones have the last word.
    across->setDefaultSectionSize(defaultWidth);
    down->setDefaultSectionSize(defaultHeight);
    for (int col = fixedCols; col < Cols(); ++col) {
        across->resizeSection(col - fixedCols, widths[static_cast<size_t>(col)]);
    }
    for (int row = fixedRows; row < Rows(); ++row) {
        if (heights[static_cast<size_t>(row)] != down->sectionSize(row - fixedRows)) {
            down->resizeSection(row - fixedRows, heights[static_cast<size_t>(row)]);
        }
    }
    view->LayOutHeadings();
    // Cleared outright, not put back to an earlier value, so ApplySizes must not be called while
    // another method relies on the flag.
    applyingSizes = false;
}

// A fixed row's height may show or hide the heading, so it needs the full ApplySizes. A data row
// resizes one section: with one fixed row, row 5 is section 4.
void CGridCtrl::Grid::ApplyRowHeight(int row) {
    if (!view) {
        return;
    }
    if (row < fixedRows) {
        ApplySizes();
        return;
    }
    applyingSizes = true;
    view->verticalHeader()->resizeSection(row - fixedRows, heights[static_cast<size_t>(row)]);
    applyingSizes = false;
}

void CGridCtrl::Grid::ApplyColumnWidth(int col) {
    if (!view) {
        return;
    }
    if (col < fixedCols) {
        ApplySizes();
        return;
    }
    applyingSizes = true;
    view->horizontalHeader()->resizeSection(col - fixedCols, widths[static_cast<size_t>(col)]);
    applyingSizes = false;
}

// With one fixed row and column, cells (2,1) to (4,3) become model cells (1,0) to (3,2). Without a
// selection, ClearAndSelect with the empty QItemSelection just clears.
void CGridCtrl::Grid::ApplySelection() {
    if (!view || !view->selectionModel()) {
        return;
    }
    QItemSelection selection;
    if (HasSelection()) {
        CCellID from;
        CCellID to;
        Block(from, to);
        selection.select(model->index(from.row - fixedRows, from.col - fixedCols),
                         model->index(to.row - fixedRows, to.col - fixedCols));
    }
    view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

// NoUpdate moves Qt's current index without touching the selection, so this does not undo
// ApplySelection. A focus outside the data cells clears the index and does not scroll.
void CGridCtrl::Grid::ApplyFocus() {
    if (!view || !view->selectionModel()) {
        return;
    }
    if (IsDataCell(focus)) {
        const QModelIndex at = model->index(focus.row - fixedRows, focus.col - fixedCols);
        view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        view->scrollTo(at);
    } else {
        view->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
}
