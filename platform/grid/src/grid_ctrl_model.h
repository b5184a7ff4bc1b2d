#pragma once
// The Qt model over a grid's cells: the rows and columns after the fixed
// ones are its items; the fixed row and column are its header data. The
// delegate draws a cell's image before its text, wraps the text of cells
// whose format asks for it and lets the grid draw over each cell.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "grid_ctrl_impl.h"

namespace tvgridctrl {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(CGridCtrl::Grid& grid) : m_grid(grid) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid's changes, told to the views.
    void CellChanged(int row, int col);
    void AllChanged();
    void BeginRows(bool insert, int first, int last);
    void EndRows(bool insert);
    void BeginCols(bool insert, int first, int last);
    void EndCols(bool insert);
    void BeginReset() { beginResetModel(); }
    // The text of the cell the fixed row and column share, shown in the
    // view's corner.
    QString CornerText() const;
    void EndReset() { endResetModel(); }

private:
    QVariant CellData(int row, int col, int role) const;
    CGridCtrl::Grid& m_grid;
};

class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(CGridCtrl::Grid& grid, QObject* parent) : QStyledItemDelegate(parent), m_grid(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    CGridCtrl::Grid& m_grid;
};

Qt::Alignment AlignmentOf(UINT format);

}  // namespace tvgridctrl
