/*
 * Keeps a grid's cells, sizes, focus and selection in a Grid object and mirrors changes to a table
 * view once one exists; without a view the data calls still work. Row and column changes first end
 * an open edit, then run one change step that alters cells, sizes, focus and selection together.
 * That step is wrapped in a Begin/End pair when it touches data lines, or in Reset when it touches
 * a heading line. Cell setters store the value and then report through CellChanged, which holds
 * the report back while redraw is off. Callers count rows and columns with the headings included,
 * while the model counts from the first data line.
 */
#include "platform/grid/grid_ctrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "grid_ctrl_impl.h"
#include "grid_ctrl_model.h"
#include "qt_app.h"
#include "window_impl.h"

using tvgridctrl::Cell;

CGridCtrl::Grid::Grid(CGridCtrl& grid) : owner(grid), textBk(GetSysColor(COLOR_WINDOW)) {
    // The application object must exist before its font is asked for and measured. The default
    // width is that of ten digits and the default height one text line, each with a margin of 3 on
    // both sides.
    tvui::EnsureApplication();
    const QFontMetrics metrics(QApplication::font());
    defaultHeight = metrics.height() + 2 * tvgridctrl::kCellMargin;
    defaultWidth = metrics.horizontalAdvance(QStringLiteral("0000000000")) + 2 * tvgridctrl::kCellMargin;
    model = std::make_unique<tvgridctrl::GridModel>(*this);
}

CGridCtrl::Grid::~Grid() = default;

// With redraw off only the fact of a change is kept, not which cell it was; SetRedraw later
// reports the whole grid as changed once.
void CGridCtrl::Grid::CellChanged(int row, int col) {
    if (redraw) {
        model->CellChanged(row, col);
    } else {
        dirty = true;
    }
}

// Grid rows become model rows by taking off the heading: with one fixed row, grid rows 3 to 4 are
// model rows 2 to 3. fixedRows must therefore still be the old count here, and callers must not
// pass a heading row.
void CGridCtrl::Grid::BeginRows(bool insert, int first, int last) {
    model->BeginRows(insert, first - fixedRows, last - fixedRows);
}
void CGridCtrl::Grid::EndRows(bool insert) {
    model->EndRows(insert);
}
void CGridCtrl::Grid::BeginCols(bool insert, int first, int last) {
    model->BeginCols(insert, first - fixedCols, last - fixedCols);
}
void CGridCtrl::Grid::EndCols(bool insert) {
    model->EndCols(insert);
}

// The change runs between the model's begin and end of reset, so the view does not read
// half-changed data. A reset makes a Qt view drop its current cell and selection, hence both are
// applied again afterwards.
void CGridCtrl::Grid::Reset(const std::function<void()>& change) {
    model->BeginReset();
    change();
    model->EndReset();
    ApplySizes();
    ApplyFocus();
    ApplySelection();
}

// Cells and the selection must stay inside the grid as it shrinks.
static void KeepInside(CGridCtrl::Grid& g) {
    // A cell that has become a heading also fails this test, so raising the fixed count clears a
    // focus that lay on it.
    if (!g.IsDataCell(g.focus)) {
        g.focus = CCellID();
    }
    // One lost corner drops the whole selection; it is not clipped to the remaining cells.
    if (!g.IsDataCell(g.anchor) || !g.IsDataCell(g.selEnd)) {
        g.anchor = g.selEnd = CCellID();
    }
}

// The counts go in before the fixed counts, which add a missing row or column themselves: sizes 0,
// 0 with fixed counts 1, 1 end as a grid of one row and one column.
CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
    : m_grid(std::make_unique<Grid>(*this)) {
    SetRowCount(rows);
    SetColumnCount(cols);
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
}

CGridCtrl::~CGridCtrl() {
    // The view belongs to its Qt parent and may outlive the grid or be gone already, in which case
    // the pointer is null. It is cut off from the grid and the model before either is destroyed.
    if (m_grid->view) {
        m_grid->view->Forget();
        m_grid->view->setModel(nullptr);
    }
    m_grid->editor.reset();
    m_grid->retired.clear();
}

// Makes the view in host at geometry and takes it as this window.
static tvgridctrl::GridView* Build(CGridCtrl& grid, CGridCtrl::Grid& g, QWidget* host, const QRect& geometry,
                                   UINT id, DWORD style) {
    // The view is attached to the window object and to the grid before PreSubclassWindow runs, so
    // an override finds the control in place.
    auto* view = new tvgridctrl::GridView(g, host);
    if (!(style & WS_BORDER)) {
        view->setFrameShape(QFrame::NoFrame);
    }
    tvui::AttachWidget(grid, view, id, style, true);
    view->setGeometry(geometry);
    g.Attach(view);
    view->setEnabled(!(style & WS_DISABLED));
    grid.PreSubclassWindow();
    return view;
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
    QWidget* parentWidget = parent != nullptr ? tvui::ChildHostOf(*parent) : nullptr;
    if (m_hWnd != nullptr || parentWidget == nullptr) {
        return FALSE;
    }
    // A rectangle with its edges swapped gives size 0 instead of a negative one: left 10 and right
    // 4 make width 0.
    auto* view = Build(*this, *m_grid, parentWidget,
                       QRect(rect.left, rect.top, std::max<int>(rect.right - rect.left, 0),
                             std::max<int>(rect.bottom - rect.top, 0)),
                       id, style);
    CREATESTRUCT cs = tvui::CreateStructOf(nullptr, nullptr, style, 0, rect, parent, id);
    if (!tvui::SendCreate(*this, cs)) {
        return FALSE;
    }
    // Shown only once SendCreate has accepted the window.
    view->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CGridCtrl::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* control = parent != nullptr ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (m_hWnd != nullptr || control == nullptr || !control->Data().widget) {
        return FALSE;
    }
    // Read before the old control gives up its place. isHidden tells whether the control itself
    // was hidden, so one in a dialog not yet shown still counts as visible.
    const bool visible = !control->Data().widget->isHidden();
    QWidget* old = tvui::GiveUpControlPlace(parent, id);
    // The old widget still supplies the parent and geometry here, and TakeControlPlace needs it
    // once more after the view is built.
    auto* view = Build(*this, *m_grid, old->parentWidget(), old->geometry(), id,
                       WS_CHILD | WS_BORDER | WS_TABSTOP | (visible ? WS_VISIBLE : 0));
    tvui::TakeControlPlace(old, view);
    view->setVisible(visible);
    return TRUE;
}

BOOL CGridCtrl::SetRowCount(int rows) {
    Grid& g = *m_grid;
    if (rows < 0) {
        return FALSE;
    }
    // An open editor writes into a cell by position, so it is ended before rows move or vanish.
    g.EndEditNow();
    const int old = g.Rows();
    if (rows == old) {
        return TRUE;
    }
    // Cells and heights change length together, as a row number indexes both. The fixed count is
    // clipped before KeepInside, which judges cells by it.
    auto change = [&g, rows] {
        g.cells.SetRows(rows);
        g.heights.resize(static_cast<size_t>(rows), g.defaultHeight);
        g.fixedRows = std::min(g.fixedRows, rows);
        KeepInside(g);
    };
    // The heading row is not part of the model, so losing it can't be told as a row removal and
    // needs a reset. Otherwise going from 3 rows to 5 announces rows 3 to 4 as new, and going back
    // announces the same two as removed.
    if (rows < g.fixedRows || old < g.fixedRows) {
        g.Reset(change);
    } else if (rows > old) {
        g.BeginRows(true, old, rows - 1);
        change();
        g.EndRows(true);
    } else {
        g.BeginRows(false, rows, old - 1);
        change();
        g.EndRows(false);
        g.ApplySelection();
    }
    return TRUE;
}

int CGridCtrl::GetRowCount() const {
    return m_grid->Rows();
}

BOOL CGridCtrl::SetColumnCount(int cols) {
    Grid& g = *m_grid;
    if (cols < 0) {
        return FALSE;
    }
    g.EndEditNow();
    const int old = g.Cols();
    if (cols == old) {
        return TRUE;
    }
    // Works as in SetRowCount, with widths in place of heights.
    auto change = [&g, cols] {
        g.cells.SetCols(cols);
        g.widths.resize(static_cast<size_t>(cols), g.defaultWidth);
        g.fixedCols = std::min(g.fixedCols, cols);
        KeepInside(g);
    };
    if (cols < g.fixedCols || old < g.fixedCols) {
        g.Reset(change);
    } else if (cols > old) {
        g.BeginCols(true, old, cols - 1);
        change();
        g.EndCols(true);
        g.ApplySizes();
    } else {
        g.BeginCols(false, cols, old - 1);
        change();
        g.EndCols(false);
        g.ApplySelection();
    }
    return TRUE;
}

int CGridCtrl::GetColumnCount() const {
    return m_grid->Cols();
}

BOOL CGridCtrl::SetFixedRowCount(int fixedRows) {
    Grid& g = *m_grid;
    if (fixedRows < 0 || fixedRows > 1) {
        return FALSE;
    }
    // A grid without rows first gets one to serve as the heading.
    if (fixedRows > g.Rows()) {
        SetRowCount(fixedRows);
    }
    if (fixedRows != g.fixedRows) {
        g.EndEditNow();
        // Row 0 moves between the header and the model, which shifts the number of every model
        // row, so the view is reset.
        g.Reset([&g, fixedRows] {
            g.fixedRows = fixedRows;
            KeepInside(g);
        });
    }
    return TRUE;
}

int CGridCtrl::GetFixedRowCount() const {
    return m_grid->fixedRows;
}

BOOL CGridCtrl::SetFixedColumnCount(int fixedCols) {
    Grid& g = *m_grid;
    if (fixedCols < 0 || fixedCols > 1) {
        return FALSE;
    }
    // Like the fixed row, a fixed column is created when the grid has none.
    if (fixedCols > g.Cols()) {
        SetColumnCount(fixedCols);
    }
    if (fixedCols != g.fixedCols) {
        g.EndEditNow();
        g.Reset([&g, fixedCols] {
            g.fixedCols = fixedCols;
            KeepInside(g);
        });
    }
    return TRUE;
}

int CGridCtrl::GetFixedColumnCount() const {
    return m_grid->fixedCols;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
    Grid& g = *m_grid;
    if (col < 0 || col >= g.Cols() || width < 0) {
        return FALSE;
    }
    g.widths[static_cast<size_t>(col)] = width;
    g.ApplyColumnWidth(col);
    return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const {
    const Grid& g = *m_grid;
    return col >= 0 && col < g.Cols() ? g.widths[static_cast<size_t>(col)] : 0;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
    Grid& g = *m_grid;
    if (row < 0 || row >= g.Rows() || height < 0) {
        return FALSE;
    }
    g.heights[static_cast<size_t>(row)] = height;
    g.ApplyRowHeight(row);
    return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
    const Grid& g = *m_grid;
    return row >= 0 && row < g.Rows() ? g.heights[static_cast<size_t>(row)] : 0;
}

int CGridCtrl::InsertColumn(LPCSTR heading, UINT format, int column) {
    Grid& g = *m_grid;
    // A position outside the grid means append: -1 on a grid of 4 columns becomes 4, which is also
    // the value returned.
    if (column < 0 || column > g.Cols()) {
        column = g.Cols();
    }
    g.EndEditNow();
    auto change = [&g, column] {
        g.cells.InsertCol(column);
        g.widths.insert(g.widths.begin() + column, g.defaultWidth);
        // The focus stays with its cell, not its number: at column 2, an insert at 2 moves it to
        // 3. The selection is dropped instead of shifted.
        if (g.focus.IsValid() && g.focus.col >= column) {
            ++g.focus.col;
        }
        g.anchor = g.selEnd = CCellID();
    };
    // Inserting at 0 with a fixed column makes the new column the heading and turns the old
    // heading into data, since fixedCols stays as it is.
    if (column < g.fixedCols) {
        g.Reset(change);
    } else {
        g.BeginCols(true, column, column);
        change();
        g.EndCols(true);
        g.ApplyColumnWidth(column);
        g.ApplySelection();
    }
    // Done after the column is announced, so the change reports name a column the model has.
    // Without a fixed row there is no place for the heading, and text and format are ignored.
    if (g.fixedRows > 0) {
        SetItemText(0, column, heading);
        SetItemFormat(0, column, format);
    }
    return column;
}

BOOL CGridCtrl::DeleteColumn(int column) {
    Grid& g = *m_grid;
    if (column < 0 || column >= g.Cols()) {
        return FALSE;
    }
    g.EndEditNow();
    auto change = [&g, column] {
        g.cells.RemoveCol(column);
        g.widths.erase(g.widths.begin() + column);
        // A focus on the deleted column keeps its number and so lands on the column that moved
        // into its place; if the last column was deleted, KeepInside clears it.
        if (g.focus.IsValid() && g.focus.col > column) {
            --g.focus.col;
        }
        g.anchor = g.selEnd = CCellID();
        // The fixed count drops before KeepInside looks at the focus. Deleting heading column 0
        // moves a focus at column 1 to 0, which is a data cell only once fixedCols is 0.
        if (column < g.fixedCols) {
            --g.fixedCols;
        }
        KeepInside(g);
    };
    if (column < g.fixedCols) {
        g.Reset(change);
    } else {
        g.BeginCols(false, column, column);
        change();
        g.EndCols(false);
        g.ApplyFocus();
        g.ApplySelection();
    }
    return TRUE;
}

int CGridCtrl::InsertRow(LPCSTR heading, int row) {
    Grid& g = *m_grid;
    // As with columns, a row number outside the grid appends, and the row actually used is
    // returned.
    if (row < 0 || row > g.Rows()) {
        row = g.Rows();
    }
    g.EndEditNow();
    auto change = [&g, row] {
        g.cells.InsertRow(row);
        g.heights.insert(g.heights.begin() + row, g.defaultHeight);
        if (g.focus.IsValid() && g.focus.row >= row) {
            ++g.focus.row;
        }
        g.anchor = g.selEnd = CCellID();
    };
    if (row < g.fixedRows) {
        g.Reset(change);
    } else {
        g.BeginRows(true, row, row);
        change();
        g.EndRows(true);
        g.ApplySelection();
    }
    // The heading text has a place only when there is a fixed column; otherwise it is ignored.
    if (g.fixedCols > 0) {
        SetItemText(row, 0, heading);
    }
    return row;
}

BOOL CGridCtrl::DeleteRow(int row) {
    Grid& g = *m_grid;
    if (row < 0 || row >= g.Rows()) {
        return FALSE;
    }
    g.EndEditNow();
    auto change = [&g, row] {
        g.cells.RemoveRow(row);
        g.heights.erase(g.heights.begin() + row);
        // Follows the rules of DeleteColumn: a focus below the row moves up by one, and one on the
        // row stays at that number if a data row is still there.
        if (g.focus.IsValid() && g.focus.row > row) {
            --g.focus.row;
        }
        g.anchor = g.selEnd = CCellID();
        if (row < g.fixedRows) {
            --g.fixedRows;
        }
        KeepInside(g);
    };
    if (row < g.fixedRows) {
        g.Reset(change);
    } else {
        g.BeginRows(false, row, row);
        change();
        g.EndRows(false);
        g.ApplyFocus();
        g.ApplySelection();
    }
    return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCSTR text) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    const std::string value = text != nullptr ? text : "";
    // A cell never set counts as holding empty text, so writing empty or null text to it makes no
    // cell. Equal text also returns early with success and without a repaint.
    const Cell* cell = g.cells.Find(row, col);
    if (cell == nullptr ? value.empty() : cell->text == value) {
        return TRUE;
    }
    g.cells.At(row, col).text = value;
    g.CellChanged(row, col);
    return TRUE;
}

std::string CGridCtrl::GetItemText(int row, int col) const {
    const Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr ? cell->text : std::string();
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    g.cells.At(row, col).format = format;
    g.CellChanged(row, col);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
    const Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr ? cell->format : tvgridctrl::kDefaultFormat;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
    Grid& g = *m_grid;
    if (!g.IsCell(row, col)) {
        return FALSE;
    }
    Cell& cell = g.cells.At(row, col);
    // The flag is needed because 0 is a real colour, black, and can't stand for "not set".
    cell.hasBkColour = true;
    cell.bkColour = colour;
    g.CellChanged(row, col);
    return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int col) const {
    const Cell* cell = m_grid->cells.Find(row, col);
    return cell != nullptr && cell->hasBkColour ? cell->bkColour : m_grid->textBk;
}

BOOL CGridCtrl::IsValid(int row, int col) const {
    return m_grid->IsCell(row, col) ? TRUE : FALSE;
}

CSize CGridCtrl::GetTextExtent(LPCSTR text) const {
    const QFontMetrics metrics(m_grid->view ? m_grid->view->font() : QApplication::font());
    // Splitting empty text still gives one empty line, so the result is at least one line high.
    // The width is that of the widest line, and the margins add 6 each way.
    const QStringList lines = QString::fromUtf8(text != nullptr ? text : "").split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return CSize(width + 2 * tvgridctrl::kCellMargin,
                 static_cast<int>(lines.size()) * metrics.height() + 2 * tvgridctrl::kCellMargin);
}

void CGridCtrl::SetEditable(BOOL editable) {
    m_grid->editable = editable != FALSE;
}
BOOL CGridCtrl::IsEditable() const {
    return m_grid->editable ? TRUE : FALSE;
}

void CGridCtrl::SetListMode(BOOL listMode) {
    m_grid->listMode = listMode != FALSE;
    m_grid->ApplySelection();
}
BOOL CGridCtrl::GetListMode() const {
    return m_grid->listMode ? TRUE : FALSE;
}

void CGridCtrl::EnableDragAndDrop(BOOL allow) {
    m_grid->dragAndDrop = allow != FALSE;
}

void CGridCtrl::EnableSelection(BOOL allow) {
    m_grid->selectable = allow != FALSE;
    // A selection made earlier does not survive switching selection off.
    if (!m_grid->selectable) {
        m_grid->ClearSelection();
    }
}
BOOL CGridCtrl::IsSelectable() const {
    return m_grid->selectable ? TRUE : FALSE;
}

void CGridCtrl::EnableTitleTips(BOOL enable) {
    m_grid->titleTips = enable != FALSE;
}

BOOL CGridCtrl::GetTitleTips() const {
    return m_grid->titleTips ? TRUE : FALSE;
}

void CGridCtrl::SetRowResize(BOOL resize) {
    m_grid->rowResize = resize != FALSE;
    m_grid->ApplyResizeModes();
}

void CGridCtrl::SetColumnResize(BOOL resize) {
    m_grid->colResize = resize != FALSE;
    m_grid->ApplyResizeModes();
}

void CGridCtrl::SetHeaderSort(BOOL sortOnClick) {
    m_grid->headerSort = sortOnClick != FALSE;
}

void CGridCtrl::SetHandleTabKey(BOOL handle) {
    m_grid->handleTab = handle != FALSE;
}

void CGridCtrl::SetTextBkColor(COLORREF color) {
    m_grid->textBk = color;
    Refresh();
}
COLORREF CGridCtrl::GetTextBkColor() const {
    return m_grid->textBk;
}

void CGridCtrl::SetRedraw(BOOL allowDraw, BOOL resetScrollBars) {
    Grid& g = *m_grid;
    // This is a flag, not a counter: one call with TRUE ends any number of calls with FALSE. It is
    // set before the Refresh below, which does nothing while it is off.
    g.redraw = allowDraw != FALSE;
    if (g.view) {
        g.view->setUpdatesEnabled(g.redraw);
    }
    if (!g.redraw) {
        return;
    }
    if (g.dirty) {
        g.dirty = false;
        g.model->AllChanged();
    }
    if (g.view && resetScrollBars) {
        g.view->scrollToTop();
        g.view->horizontalScrollBar()->setValue(0);
    }
    Refresh();
}

void CGridCtrl::Refresh() {
    Grid& g = *m_grid;
    if (g.view && g.redraw) {
        // The headers are widgets with viewports of their own, so updating the cell area alone
        // would leave the headings stale.
        g.view->viewport()->update();
        g.view->horizontalHeader()->viewport()->update();
        g.view->verticalHeader()->viewport()->update();
    }
}

void CGridCtrl::SetModified(BOOL modified, int row, int col) {
    Grid& g = *m_grid;
    if (row >= 0 && col >= 0) {
        if (!g.IsCell(row, col)) {
            return;
        }
        // Marking a cell also marks the grid, but clearing one cell leaves the grid's mark, as
        // other cells may still be modified. The Find before clearing avoids making a cell just to
        // unmark it.
        if (modified) {
            g.cells.At(row, col).modified = true;
            g.modified = true;
        } else if (g.cells.Find(row, col) != nullptr) {
            g.cells.At(row, col).modified = false;
        }
        return;
    }
    // With a negative row or column the call is for the whole grid: TRUE sets only the grid's
    // mark, FALSE also clears the mark of every stored cell.
    g.modified = modified != FALSE;
    if (!g.modified) {
        g.cells.ForEach([](Cell& cell) { cell.modified = false; });
    }
}

BOOL CGridCtrl::GetModified(int row, int col) const {
    if (row >= 0 && col >= 0) {
        const Cell* cell = m_grid->cells.Find(row, col);
        return cell != nullptr && cell->modified ? TRUE : FALSE;
    }
    return m_grid->modified ? TRUE : FALSE;
}

CCellID CGridCtrl::SetFocusCell(int row, int col) {
    Grid& g = *m_grid;
    const CCellID previous = g.focus;
    // A negative position clears the focus, while a heading or a cell outside the grid leaves it
    // alone. The earlier focus is returned in all cases.
    if (row < 0 || col < 0) {
        g.ChangeFocus(CCellID(), false);
    } else if (g.IsDataCell(row, col)) {
        g.ChangeFocus(CCellID(row, col), false);
    }
    return previous;
}

CCellID CGridCtrl::GetFocusCell() const {
    return m_grid->focus;
}

void CGridCtrl::GetSelectedRange(CCellID& topLeft, CCellID& bottomRight) const {
    m_grid->Block(topLeft, bottomRight);
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol) {
    Grid& g = *m_grid;
    // Both corners must be data cells; a range that touches a heading or leaves the grid clears
    // the selection instead of being clipped.
    if (g.selectable && g.IsDataCell(minRow, minCol) && g.IsDataCell(maxRow, maxCol)) {
        g.SelectFrom(CCellID(minRow, minCol), CCellID(maxRow, maxCol));
    } else {
        g.ClearSelection();
    }
}

CCellID CGridCtrl::GetCellFromPt(CPoint point) const {
    const Grid& g = *m_grid;
    if (!g.view) {
        return {};
    }
    const QHeaderView* across = g.view->horizontalHeader();
    const QHeaderView* down = g.view->verticalHeader();
    int row = -1;
    int col = -1;
    // Points are relative to the cell area, so headings lie at negative coordinates. With a
    // heading 20 high, y = -5 is row 0 and y = -25 is no row; a point in view row 1 gives grid row
    // 2 when one row is fixed.
    if (point.y < 0) {
        row = g.fixedRows > 0 && !across->isHidden() && point.y >= -across->height() ? 0 : -1;
    } else if (const int r = g.view->rowAt(point.y); r >= 0) {
        row = r + g.fixedRows;
    }
    if (point.x < 0) {
        col = g.fixedCols > 0 && !down->isHidden() && point.x >= -down->width() ? 0 : -1;
    } else if (const int c = g.view->columnAt(point.x); c >= 0) {
        col = c + g.fixedCols;
    }
    // Both directions must hit, so a point below the last row gives an invalid cell even when its
    // column is known.
    return row >= 0 && col >= 0 ? CCellID(row, col) : CCellID();
}

BOOL CGridCtrl::GetCellRect(int row, int col, RECT* rect) const {
    const Grid& g = *m_grid;
    if (!g.view || rect == nullptr || !g.IsCell(row, col)) {
        return FALSE;
    }
    const QHeaderView* across = g.view->horizontalHeader();
    const QHeaderView* down = g.view->verticalHeader();
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Uses the same coordinates as GetCellFromPt. A heading cell over a column at x 64, 64 wide,
    // in a header 20 high gives left 64, top -20, right 128, bottom 0. Data cells scrolled out of
    // view still get a rectangle, outside the visible area.
    if (row < g.fixedRows) {
        if (across->isHidden()) {
            return FALSE;
        }
        top = -across->height();
        height = across->height();
    } else {
        top = g.view->rowViewportPosition(row - g.fixedRows);
        height = g.view->rowHeight(row - g.fixedRows);
    }
    if (col < g.fixedCols) {
        if (down->isHidden()) {
            return FALSE;
        }
        left = -down->width();
        width = down->width();
    } else {
        left = g.view->columnViewportPosition(col - g.fixedCols);
        width = g.view->columnWidth(col - g.fixedCols);
    }
    *rect = RECT{left, top, left + width, top + height};
    return TRUE;
}
