#pragma once
// What a CGridCtrl holds behind its header: the cells, sizes and switches,
// and, once created, the table view showing them through a model of its own.
// The fixed row and column are the view's headers; the model holds the rest.

#include <QAbstractTableModel>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid_ctrl_cells.h"
#include "platform/grid/grid_ctrl.h"

namespace tvgridctrl {

inline constexpr int kCellMargin = 3;  // between a cell's edge and its text
inline constexpr int kFormatRole = Qt::UserRole + 1;

class GridModel;

// The view: paints, scrolls and hosts the editors. Its own keyboard and mouse
// handling is off; the grid's handlers do that work.
class GridView : public QTableView {
public:
    explicit GridView(CGridCtrl::Grid& grid, QWidget* parent);
    // Going with its dialog, the view first ends an open edit, keeping its text.
    ~GridView() override;
    // The grid object is going first: the view no longer calls on it.
    void Forget() { m_grid = nullptr; }
    void RepaintCorner();
    // The headings' sizes and the cell area beside them laid out now, not
    // when the view next handles its events: a caller sizing columns to the
    // client area right after changing a heading reads the new area.
    void LayOutHeadings() { updateGeometries(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    CGridCtrl::Grid* m_grid;
    QWidget* m_corner = nullptr;  // above the fixed column, beside the fixed row
};

// Puts an in-place editor made as a child of the grid over its cell: inside
// the view's cell area at rect, shown, with the focus.
void PlaceEditor(CWnd& editor, CWnd* grid, const RECT& rect);
// The key modifiers of the input being dispatched to wnd (else the keyboard's).
Qt::KeyboardModifiers ModifiersOf(const CWnd& wnd);

}  // namespace tvgridctrl

struct CGridCtrl::Grid {
    explicit Grid(CGridCtrl& owner);
    ~Grid();

    CGridCtrl& owner;
    tvgridctrl::CellStore cells;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<int> widths;   // by column
    std::vector<int> heights;  // by row
    int defaultWidth = 64;
    int defaultHeight = 20;

    bool editable = true;
    bool listMode = false;
    bool dragAndDrop = false;
    bool selectable = true;
    bool titleTips = true;
    bool rowResize = true;
    bool colResize = true;
    bool headerSort = false;
    bool handleTab = true;
    COLORREF textBk;
    bool gridLines = true;
    bool scrollBars[2] = {true, true};  // SB_HORZ, SB_VERT
    CImageList* images = nullptr;
    bool redraw = true;
    bool dirty = false;  // cells changed while painting was off
    bool modified = false;

    CCellID focus;
    CCellID anchor;  // where the selection started
    CCellID selEnd;  // where it ends; the block lies between
    enum class Mouse { None, Selecting, Dragging } mouse = Mouse::None;
    CCellID dragFrom;
    CCellID pressed;  // where the left button last went down
    int sortColumn = -1;
    bool sortAscending = true;

    std::unique_ptr<CWnd> editor;
    CCellID editCell;
    std::vector<std::unique_ptr<CWnd>> retired;  // ended editors, deleted once their input is done

    std::unique_ptr<tvgridctrl::GridModel> model;
    QPointer<tvgridctrl::GridView> view;
    bool applyingSizes = false;

    int Rows() const { return cells.Rows(); }
    int Cols() const { return cells.Cols(); }
    bool IsCell(int row, int col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }
    bool IsDataCell(int row, int col) const {
        return IsCell(row, col) && row >= fixedRows && col >= fixedCols;
    }
    bool IsDataCell(CCellID c) const { return IsDataCell(c.row, c.col); }

    // Model side: tells the view of changed cells (or keeps it for later while
    // painting is off), of rows and columns coming and going, of a new layout.
    void CellChanged(int row, int col);
    void BeginRows(bool insert, int first, int last);
    void EndRows(bool insert);
    void BeginCols(bool insert, int first, int last);
    void EndCols(bool insert);
    void Reset(const std::function<void()>& change);
    void ApplySizes();
    void ApplyRowHeight(int row);
    void ApplyColumnWidth(int col);
    void ApplyResizeModes();
    void ApplyScrollBars();
    void ApplySelection();
    void ApplyFocus();

    // Selection and focus.
    bool HasSelection() const { return anchor.IsValid() && selEnd.IsValid(); }
    void Block(CCellID& topLeft, CCellID& bottomRight) const;
    bool InSelection(CCellID cell) const;
    void ChangeFocus(CCellID cell, bool notify);
    void SelectFrom(CCellID from, CCellID to);
    void ClearSelection();
    void Move(int rowStep, int colStep, bool extend);
    void MoveTab(bool back);

    LRESULT Notify(UINT code, int row, int col);
    void EndEditNow();                                   // ends an open edit as if the field was left
    void DropText(CCellID at, const std::string& text);  // a pasted or dropped block
    std::string BlockText(CCellID topLeft, CCellID bottomRight) const;
    void Attach(tvgridctrl::GridView* view);
    void RetireEditor();
};
