/*
 * Answers Qt's queries about the grid's cells and paints them. Qt counts rows and columns from the
 * first cell after the fixed ones, while the cell store counts from the grid's corner, so
 * positions are shifted by fixedRows and fixedCols on the way in and out. Data and heading queries
 * meet in CellData, which reads the store directly, so a change to a cell shows only after the
 * matching signal is sent. The Begin and End calls must enclose a change of size. Painting puts
 * background, text, image and the grid's own drawing on one picture before it reaches the view.
 */
#include "grid_ctrl_model.h"

#include <QColor>
#include <QPainter>

#include "gdi_private.h"
#include "platform/gdi/dc.h"
#include "platform/ui/image_list.h"

namespace tvgridctrl {

// DT_LEFT and DT_TOP are zero and cannot be tested for, so they are what remains when no other bit
// is set. If both are given, DT_CENTER wins over DT_RIGHT and DT_VCENTER over DT_BOTTOM.
Qt::Alignment AlignmentOf(UINT format) {
    const Qt::Alignment across = format & DT_CENTER  ? Qt::AlignHCenter
                                 : format & DT_RIGHT ? Qt::AlignRight
                                                     : Qt::AlignLeft;
    const Qt::Alignment down = format & DT_VCENTER  ? Qt::AlignVCenter
                               : format & DT_BOTTOM ? Qt::AlignBottom
                                                    : Qt::AlignTop;
    return across | down;
}

// A valid parent is a cell, and cells of a table have no children. The floor of 0 covers a grid
// with fewer rows than fixedRows.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_grid.Rows() - m_grid.fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(m_grid.Cols() - m_grid.fixedCols, 0);
}

// Takes grid coordinates, fixed cells included, unlike data, which takes the model's. An empty
// QVariant leaves the choice to Qt's defaults.
QVariant GridModel::CellData(int row, int col, int role) const {
    const Cell* cell = m_grid.cells.Find(row, col);
    switch (role) {
        case Qt::DisplayRole:
            return cell != nullptr ? QString::fromStdString(cell->text) : QString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(AlignmentOf(cell != nullptr ? cell->format : kDefaultFormat));
        // The raw DT_ bits, which initStyleOption reads back to decide on wrapping.
        case kFormatRole:
            return cell != nullptr ? cell->format : kDefaultFormat;
        case Qt::BackgroundRole:
            if (cell != nullptr && cell->hasBkColour)
                return QColor(GetRValue(cell->bkColour), GetGValue(cell->bkColour),
                              GetBValue(cell->bkColour));
            return {};
        case Qt::ForegroundRole:
            if (cell != nullptr && cell->hasFgColour)
                return QColor(GetRValue(cell->fgColour), GetGValue(cell->fgColour),
                              GetBValue(cell->fgColour));
            return {};
        case Qt::FontRole:
            if (cell != nullptr && cell->font)
                return cell->font->font;
            return {};
        default:
            return {};
    }
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // The grid's text background stands in only for data cells. Headings go straight to CellData,
    // so without a colour of their own they keep the header's look.
    if (role == Qt::BackgroundRole) {
        const QVariant own =
            CellData(index.row() + m_grid.fixedRows, index.column() + m_grid.fixedCols, role);
        return own.isValid()
                   ? own
                   : QColor(GetRValue(m_grid.textBk), GetGValue(m_grid.textBk), GetBValue(m_grid.textBk));
    }
    return CellData(index.row() + m_grid.fixedRows, index.column() + m_grid.fixedCols, role);
}

// Headings come from grid row 0 and column 0 only, even if more are fixed. With one fixed column,
// section 2 is grid column 3.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        return m_grid.fixedRows > 0 ? CellData(0, section + m_grid.fixedCols, role) : QVariant();
    }
    return m_grid.fixedCols > 0 ? CellData(section + m_grid.fixedRows, 0, role) : QVariant();
}

// Qt::ItemIsEditable is left out, so Qt opens no editor of its own; editing goes through
// CGridCtrl::EditCell.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

QString GridModel::CornerText() const {
    return m_grid.fixedRows > 0 && m_grid.fixedCols > 0 ? CellData(0, 0, Qt::DisplayRole).toString() : QString();
}

// Takes grid coordinates and picks the signal by where the cell lies. With one fixed row and
// column, (0,0) repaints the corner, (0,3) is horizontal section 2, (3,0) is vertical section 2,
// and (2,3) is the item at row 1, column 2.
void GridModel::CellChanged(int row, int col) {
    const int r = row - m_grid.fixedRows;
    const int c = col - m_grid.fixedCols;
    if (r < 0 && c < 0) {
        if (m_grid.view != nullptr)
            m_grid.view->RepaintCorner();
    } else if (r < 0 && c >= 0) {
        emit headerDataChanged(Qt::Horizontal, c, c);
    } else if (c < 0 && r >= 0) {
        emit headerDataChanged(Qt::Vertical, r, r);
    } else if (r >= 0 && c >= 0) {
        const QModelIndex at = index(r, c);
        emit dataChanged(at, at);
    }
}

// Each signal needs at least one item or section: in an empty grid the last position would be -1.
void GridModel::AllChanged() {
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    if (rowCount() > 0) {
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

// Positions are the model's, not the grid's, and last is included. Qt wants this call before the
// rows change and EndRows after it.
void GridModel::BeginRows(bool insert, int first, int last) {
    if (insert) {
        beginInsertRows({}, first, last);
    } else {
        beginRemoveRows({}, first, last);
    }
}

// Must be given the same insert value as the BeginRows it closes, as Qt pairs the two calls.
void GridModel::EndRows(bool insert) {
    if (insert) {
        endInsertRows();
    } else {
        endRemoveRows();
    }
}

// Columns follow the same rule as rows: call before the change, with the model's positions, and
// close with EndCols.
void GridModel::BeginCols(bool insert, int first, int last) {
    if (insert) {
        beginInsertColumns({}, first, last);
    } else {
        beginRemoveColumns({}, first, last);
    }
}

void GridModel::EndCols(bool insert) {
    if (insert) {
        endInsertColumns();
    } else {
        endRemoveColumns();
    }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const int row = index.row() + m_grid.fixedRows;
    const int col = index.column() + m_grid.fixedCols;
    const QRect& rect = option.rect;
    if (rect.isEmpty()) {
        return;
    }
    // The cell is drawn on a picture of its own, which the grid's DrawCell
    // then draws over as on a device context.
    QImage surface(rect.size(), QImage::Format_RGB32);
    // The image is looked up by grid coordinates, hence the shift above. If there is no image or
    // no list, imageSize stays 0 and both the text shift and the image drawing are skipped.
    const int image = m_grid.owner.GetItemImage(row, col);
    CSize imageSize(0, 0);
    if (image >= 0 && m_grid.images != nullptr) {
        m_grid.images->GetImageSize(&imageSize);
    }
    {
        // The inner block ends this painter before the device context below takes over the
        // picture, since a QImage can have only one active painter.
        QPainter picture(&surface);
        // The option's rectangle is in the view's coordinates; this shift brings its top left
        // corner to 0,0 of the picture.
        picture.translate(-rect.topLeft());
        // A new QImage holds undefined pixels, so all of it is filled before anything else is
        // drawn.
        picture.fillRect(rect, index.data(Qt::BackgroundRole).value<QColor>());
        QStyleOptionViewItem text(option);
        if (imageSize.cx > 0) {
            text.rect.setLeft(rect.left() + imageSize.cx + kCellMargin);
        }
        QStyledItemDelegate::paint(&picture, text, index);
    }
    {
        CDC dc;
        tvgdi::AttachSurface(dc, &surface, nullptr);
        // The same shift as for the painter, so the image and DrawCell can work in the view's
        // coordinates.
        dc.SetViewportOrg(-rect.left(), -rect.top());
        if (imageSize.cx > 0) {
            m_grid.images->Draw(&dc, image,
                                CPoint(rect.left() + 1, rect.top() + (rect.height() - imageSize.cy) / 2),
                                ILD_TRANSPARENT);
        }
        // QRect's right and bottom lie inside the rectangle, CRect's just outside: a cell from 100
        // with width 50 has right() 149 and needs 150 here.
        m_grid.owner.DrawCell(&dc, row, col, CRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1));
        // Drawing on the picture must be finished before it is copied to the view.
        dc.Data().End();
    }
    painter->drawImage(rect.topLeft(), surface);
}

// The base class fills the option first; the wrap bit is then set or cleared outright, so the
// cell's format alone decides.
void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(kFormatRole).toUInt() & DT_WORDBREAK) {
        option->features |= QStyleOptionViewItem::WrapText;
    } else {
        option->features &= ~QStyleOptionViewItem::WrapText;
    }
}

}  // namespace tvgridctrl
