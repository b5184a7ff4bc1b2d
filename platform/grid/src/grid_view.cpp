// The Qt side of the grid: the model of the current sheet, the view, its
// headings and the painting of cells from the sheet.

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "gdi_private.h"
#include "ug_impl.h"
#include "window_impl.h"

namespace tvgrid {

namespace {

// A cell's text keeps this far from its left and right edges; a heading
// draws its border line in its last pixel column.
constexpr int kTextInset = 3;
constexpr int kHeadingBorder = 1;

QColor ColorOf(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Gives one horizontal and one vertical flag: right wins over center if both bits are set, and
// with no bits set the text is left and vertically centred.
int AlignmentOf(short alignment) {
    int flags = Qt::AlignLeft;
    if (alignment & UG_ALIGNRIGHT)
        flags = Qt::AlignRight;
    else if (alignment & UG_ALIGNCENTER)
        flags = Qt::AlignHCenter;
    if (alignment & UG_ALIGNTOP)
        flags |= Qt::AlignTop;
    else if (alignment & UG_ALIGNBOTTOM)
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignVCenter;
    return flags;
}

}  // namespace

// Model.

int GridModel::rowCount(const QModelIndex& parent) const {
    // The count comes from shownRows and not from the sheet, which may already have changed: Qt
    // needs the old count until the begin call of an insert or removal has returned. The table is
    // flat, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(shownRows);
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shownCols;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // The sheet takes column before row, a QModelIndex the other way round. The range test covers
    // a sheet that has shrunk before the model was told.
    if (role != Qt::DisplayRole || !m_ug->sheet->InRange(index.column(), index.row())) {
        return {};
    }
    CUGCell cell;
    m_ug->sheet->Merged(index.column(), index.row(), &cell);
    return QString::fromStdString(m_ug->Shown(cell));
}

Qt::ItemFlags GridModel::flags(const QModelIndex& /*index*/) const {
    return Qt::ItemIsEnabled;
}

void GridModel::Reset() {
    beginResetModel();
    shownRows = m_ug->sheet->rows;
    shownCols = m_ug->sheet->cols;
    endResetModel();
}

// Tells Qt of new rows; the end is inclusive, so 3 rows at 5 are 5 to 7. A count of 0 would put
// the last row before the first, which Qt does not accept.
void GridModel::InsertRows(long row, long count) {
    if (count <= 0) {
        return;
    }
    beginInsertRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row + count - 1));
    shownRows += count;
    endInsertRows();
}

void GridModel::RemoveRows(long row, long count) {
    if (count <= 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), static_cast<int>(row), static_cast<int>(row + count - 1));
    shownRows -= count;
    endRemoveRows();
}

void GridModel::Changed(int startCol, long startRow, int endCol, long endRow) {
    emit dataChanged(index(static_cast<int>(startRow), startCol), index(static_cast<int>(endRow), endCol));
}

// Delegate.

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    m_ug->PaintCell(*painter, option.rect, index.column(), index.row());
}

QSize GridDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const {
    return QSize(m_ug->ctrl->GetColWidth(index.column()), m_ug->ctrl->GetRowHeight(index.row()));
}

// Headings.

HeadingView::HeadingView(Qt::Orientation orientation, UG* ug) : QHeaderView(orientation), m_ug(ug) {
    setMinimumSectionSize(0);
    setHighlightSections(false);
    // Clicks reach the grid through HeadingPress, not through the header's own signals.
    setSectionsClickable(false);
}

void HeadingView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const Sheet& sheet = *m_ug->sheet;
    if (orientation() == Qt::Vertical) {
        m_ug->PaintCell(*painter, rect, -1, logicalIndex);
        return;
    }
    // At least one row, or the divisions below would be by zero. Both edges are worked out from
    // the full height, so the bands leave no gap: 2 rows in 41 pixels give 0 to 20 and 20 to 41.
    // The upper band is row -2, the lower one -1.
    const int rows = std::max(sheet.thRows, 1);
    for (int k = 0; k < rows; ++k) {
        const int top = rect.top() + rect.height() * k / rows;
        const int bottom = rect.top() + rect.height() * (k + 1) / rows;
        m_ug->PaintCell(*painter, QRect(rect.left(), top, rect.width(), bottom - top), logicalIndex,
                        -(rows - k));
    }
}

CornerHeading::CornerHeading(QWidget* corner, UG* ug) : QObject(corner), m_ug(ug) {
    corner->installEventFilter(this);
}

bool CornerHeading::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    auto* corner = static_cast<QWidget*>(watched);
    QPainter painter(corner);
    const QRect rect = corner->rect();
    // Split in the same way as HeadingView::paintSection, so that the corner's lines meet those of
    // the column headings.
    const int rows = std::max(m_ug->sheet->thRows, 1);
    for (int k = 0; k < rows; ++k) {
        const int top = rect.top() + rect.height() * k / rows;
        const int bottom = rect.top() + rect.height() * (k + 1) / rows;
        m_ug->PaintCell(painter, QRect(rect.left(), top, rect.width(), bottom - top), -1, -(rows - k));
    }
    return true;
}

// True within 3 pixels of either end of a section the user may size: one from 100 to 150 answers
// at 100 to 103 and 147 to 149. The mode of section 0 stands for the whole header.
bool HeadingView::NearHandle(const QPoint& point) const {
    if (sectionResizeMode(0) != QHeaderView::Interactive) {
        return false;
    }
    const int along = orientation() == Qt::Horizontal ? point.x() : point.y();
    const int index = logicalIndexAt(along);
    if (index < 0) {
        return false;
    }
    const int start = sectionViewportPosition(index);
    const int end = start + sectionSize(index);
    return along - start <= 3 || end - along <= 3;
}

// Decides at the press whether this is a resize and keeps that in m_sizing until the release, so
// the drag stays a resize after the pointer leaves the edge. QHeaderView gets the event for a
// resize or a column move; the grid gets it unless it is a resize.
void HeadingView::mousePressEvent(QMouseEvent* event) {
    m_sizing = NearHandle(event->position().toPoint());
    const bool moving = orientation() == Qt::Horizontal && m_ug->colSwapping;
    if (m_sizing || moving) {
        QHeaderView::mousePressEvent(event);
    }
    if (!m_sizing) {
        const QPoint at = event->position().toPoint();
        m_ug->HeadingPress(orientation(), event, logicalIndexAt(at), true);
    }
}

void HeadingView::mouseMoveEvent(QMouseEvent* event) {
    if (m_sizing || (orientation() == Qt::Horizontal && m_ug->colSwapping)) {
        QHeaderView::mouseMoveEvent(event);
    }
}

void HeadingView::mouseReleaseEvent(QMouseEvent* event) {
    const bool moving = orientation() == Qt::Horizontal && m_ug->colSwapping;
    if (m_sizing || moving) {
        QHeaderView::mouseReleaseEvent(event);
    }
    if (!m_sizing) {
        m_ug->HeadingPress(orientation(), event, logicalIndexAt(event->position().toPoint()), false);
    }
    // Cleared last, as both tests above need the value from the press.
    m_sizing = false;
}

void HeadingView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click on a heading is a click like the first; a row
    // heading's is told as a double click too.
    mousePressEvent(event);
    // The mousePressEvent call above has just set m_sizing anew, so a double click on a section's
    // edge is not told to the grid.
    if (!m_sizing && orientation() == Qt::Vertical && event->button() == Qt::LeftButton) {
        m_ug->HeadingDouble(event, logicalIndexAt(event->position().toPoint()));
    }
}

bool HeadingView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = logicalIndexAt(help->pos());
        const bool top = orientation() == Qt::Horizontal;
        if (index >= 0 && m_ug->hints) {
            m_ug->ShowHint(help->globalPos(), top ? index : -1, top ? -1 : index,
                           top ? UG_TOPHEADING : UG_SIDEHEADING);
        }
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

// View.

GridView::GridView(UG* ug) : m_ug(ug) {}

bool GridView::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Taken here because QWidget::event would use Tab to move the focus to another widget
        // before keyPressEvent is reached.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            m_ug->KeyPress(key);
            return true;
        }
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    // Marks the event as seen by the cells. If KeyPress leaves it ignored, Qt passes it to the
    // parent widgets, and GridWidget::keyPressEvent knows by this mark not to send it down again,
    // which would go round without end.
    m_ug->cellsKey = event;
    const tvui::InputScope input(event);
    m_ug->KeyPress(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const tvui::InputScope input(event);
    m_ug->MousePress(event);
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    const tvui::InputScope input(event);
    m_ug->MouseMove(event);
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    const tvui::InputScope input(event);
    m_ug->MouseRelease(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    const tvui::InputScope input(event);
    m_ug->MouseDouble(event);
}

void GridView::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units; smaller turns go to Qt. With ballistic 2, two notches away from
    // the user (240) lower the bar's value by 2 * 4 = 8; with ballistic 0, by 2.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) {
        QTableView::wheelEvent(event);
        return;
    }
    const int rowsPerStep = m_ug->ballistic > 0 ? m_ug->ballistic + 2 : 1;
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->value() - steps * rowsPerStep);
    event->accept();
}

bool GridView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Hit hit = m_ug->HitAt(help->pos());
        if (hit.section != 0 && m_ug->hints) {
            m_ug->ShowHint(help->globalPos(), hit.col, hit.row, hit.section);
        }
        return true;
    }
    return QTableView::viewportEvent(event);
}

void GridView::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Called after the base has scrolled, so that positions read from the view are the new ones.
    m_ug->PlaceEditor();
}

GridWidget::GridWidget(UG* ug, QWidget* parent) : QWidget(parent), m_ug(ug) {}

GridWidget::~GridWidget() {
    // Before the children go, so that their handlers leave the grid alone.
    m_ug->Detach();
}

// Hands a key that arrived at the container to the editor or the cells. If the cells ignore the
// copy, it climbs back to this method, matches cellsKey and is ignored again, which lets it go on
// to the parent. The original is accepted so that the parent does not get the key twice.
void GridWidget::keyPressEvent(QKeyEvent* event) {
    QWidget* target = m_ug->editing && m_ug->editor != nullptr ? static_cast<QWidget*>(m_ug->editor)
                                                               : static_cast<QWidget*>(m_ug->view);
    if (target == nullptr || event == m_ug->cellsKey) {
        m_ug->cellsKey = nullptr;
        event->ignore();
        return;
    }
    QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat());
    QCoreApplication::sendEvent(target, &copy);
    // Reset because a later event may have the same address and would then be taken for one
    // already seen.
    m_ug->cellsKey = nullptr;
    event->accept();  // the copy went wherever the key goes
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Laid out at once, so that FitPending and the WM_SIZE handler find the children at their new
    // size. While the widget is hidden the fit waits for showEvent.
    if (layout() != nullptr) {
        layout()->setGeometry(rect());
    }
    if (isVisible()) {
        m_ug->FitPending();
    }
    if (m_ug->ctrl->m_hWnd != nullptr) {
        m_ug->ctrl->SendMessage(WM_SIZE, 0,
                                MAKELPARAM(static_cast<WORD>(width()), static_cast<WORD>(height())));
    }
}

void GridWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (layout() != nullptr) {
        layout()->setGeometry(rect());
    }
    m_ug->FitPending();
}

// Painting.

QFont UG::FontOf(int index) const {
    if (index < 0) {
        index = sheet->gridDefault.GetFontIndex();
    }
    if (index >= 0 && index < static_cast<int>(qtFonts.size())) {
        return qtFonts[static_cast<std::size_t>(index)];
    }
    return view != nullptr ? view->font() : QApplication::font();
}

// A type number that is out of range or has no type behind it counts as Normal, so the cell is
// still drawn as text.
CUGCellType::Kind UG::KindOf(const CUGCell& cell) const {
    const int type = cell.GetCellType();
    if (type < 0 || type >= static_cast<int>(types.size()) ||
        types[static_cast<std::size_t>(type)] == nullptr) {
        return CUGCellType::Kind::Normal;
    }
    return types[static_cast<std::size_t>(type)]->GetKind();
}

// Gives a type numbered after the built-in ones, if its kind is Normal; with 5 built-ins, 5 is the
// first such number. For another kind the result is null, and PaintCell draws the cell by that
// kind.
CUGCellType* UG::OwnType(const CUGCell& cell) const {
    const int type = cell.GetCellType();
    if (type < static_cast<int>(builtIns.size()) || type >= static_cast<int>(types.size())) {
        return nullptr;
    }
    CUGCellType* own = types[static_cast<std::size_t>(type)];
    return own != nullptr && own->GetKind() == CUGCellType::Kind::Normal ? own : nullptr;
}

// A format class comes first and works on a copy, so the stored cell keeps its text. Otherwise a
// number gets its decimals: 2.5 with 2 shows as 2.50. The test for empty text keeps an empty
// number cell from being shown as a number.
std::string UG::Shown(const CUGCell& cell) const {
    if (CUGCellFormat* format = cell.GetFormatClass()) {
        CUGCell copy = cell;
        format->ApplyDisplayFormat(&copy);
        return copy.Text();
    }
    if (cell.GetDataType() == UGCELLDATA_NUMBER && cell.GetNumberDecimals() >= 0 && !cell.Text().empty()) {
        double number = 0;
        if (cell.GetNumber(&number) == UG_SUCCESS) {
            return QString::number(number, 'f', cell.GetNumberDecimals()).toStdString();
        }
    }
    return cell.Text();
}

// Measures the widest line of the column's heading texts: 50 pixels give 50 + 2 * 3 + 1 = 57. The
// result 0 means no text or no such column.
int UG::HeadingWidth(int col) const {
    if (col < 0 || col >= sheet->cols) {
        return 0;
    }
    int widest = 0;
    for (long row = -1; row >= -sheet->thRows; --row) {
        // A heading joined over several columns is theirs together.
        const bool joined = std::any_of(sheet->joins.begin(), sheet->joins.end(), [&](const Range& r) {
            return r.Contains(col, row) && r.startCol != r.endCol;
        });
        if (joined) {
            continue;
        }
        CUGCell cell;
        sheet->Merged(col, row, &cell);
        QString text = QString::fromStdString(Shown(cell));
        text.remove(QLatin1Char('\r'));
        const QFontMetrics metrics(FontOf(cell.GetFontIndex()));
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
    }
    return widest > 0 ? widest + 2 * kTextInset + kHeadingBorder : 0;
}

// As wide as the cell is high, up to 18 pixels, at its right end: a cell from x 0 to 99 and 24
// high has its button at 82 to 99. ugClickButton starts from the same rectangle, so painting and
// clicking agree.
QRect UG::ButtonRect(const QRect& cell) const {
    const int side = std::min(cell.height(), 18);
    return QRect(cell.right() - side + 1, cell.top(), side, cell.height());
}

// Paints into one empty cell the slice of a text further left that reaches it. The text is laid
// out from the start of its own cell and clipped to rect, so the slices drawn by neighbouring
// cells join up. The search goes back at most 32 columns.
void UG::PaintOverflow(QPainter& painter, const QRect& rect, int col, long row) const {
    // The nearest text to the left may run on through empty cells.
    for (int c = col - 1; c >= std::max(0, col - 32); --c) {
        const CellRec* rec = sheet->Find(c, row);
        if (rec == nullptr || rec->text.empty()) {
            continue;
        }
        CUGCell left;
        sheet->Merged(c, row, &left);
        const short across = left.GetAlignment() & (UG_ALIGNRIGHT | UG_ALIGNCENTER);
        // The first text found ends the search whether it may run on or not, since one further
        // left would have to pass over it.
        if (KindOf(left) != CUGCellType::Kind::Normal || left.GetMultiLine() || across != 0) {
            return;
        }
        const QString text = QString::fromStdString(Shown(left));
        const QFont font = FontOf(left.GetFontIndex());
        // The 3 matches the inset PaintCell uses; another value would shift the slices against the
        // text in its own cell. With the column at 0, 80 pixels of text end at 83: a cell starting
        // at 50 shows a part, one at 100 none.
        const int start = view->columnViewportPosition(c) + 3;
        const int width = QFontMetrics(font).horizontalAdvance(text);
        if (start + width > rect.left()) {
            painter.setFont(font);
            painter.setPen(ColorOf(left.GetTextColor()));
            painter.setClipRect(rect);
            painter.drawText(QRect(start, rect.top() + 1, width + 1, rect.height() - 2),
                             AlignmentOf(left.GetAlignment()) | Qt::TextSingleLine, text);
            painter.setClipping(false);
        }
        return;
    }
}

void UG::PaintOwn(QPainter& painter, const QRect& rect, int col, long row, CUGCell& cell,
                  CUGCellType& type) const {
    // The type paints on a picture of the cell, as on a device context.
    QImage surface(rect.size(), QImage::Format_RGB32);
    surface.fill(ColorOf(cell.GetBackColor()));
    {
        CDC dc;
        tvgdi::AttachSurface(dc, &surface, nullptr);
        // The type writes its texts in the cell's font, as the kit's own cells do.
        if (CFont* font = ctrl->GetFont(cell.GetFontIndex() >= 0 ? cell.GetFontIndex()
                                                                 : sheet->gridDefault.GetFontIndex()))
            dc.SelectObject(font);
        RECT area{0, 0, rect.width(), rect.height()};
        // ownOrigin tells the base OnDraw where the cell lies in the view. The old value is put
        // back afterwards, in case this call is nested in another.
        const QPoint outer = ownOrigin;
        ownOrigin = rect.topLeft();
        const bool current = col == sheet->curCol && row == sheet->curRow;
        type.OnDraw(&dc, &area, col, row, &cell, ctrl->IsSelected(col, row) ? 1 : 0, current ? 1 : 0);
        ownOrigin = outer;
        dc.Data().End();
    }
    painter.drawImage(rect.topLeft(), surface);
}

// Paints a cell or heading in layers: background, button or check box, text, then border or frame.
// asText keeps an own type from being called: CUGCellType::OnDraw passes true, or PaintOwn and
// OnDraw would call each other without end. The early returns must restore the painter too.
void UG::PaintCell(QPainter& painter, const QRect& rect, int col, long row, bool asText) const {
    painter.save();
    const bool heading = col < 0 || row < 0;
    if (!sheet->InRange(col, row)) {
        painter.fillRect(rect, ColorOf(ctrl->OnGetDefBackColor(UG_GRID)));
        painter.restore();
        return;
    }
    CUGCell cell;
    sheet->Merged(col, row, &cell);
    if (CUGCellType* own = heading || asText ? nullptr : OwnType(cell)) {
        PaintOwn(painter, rect, col, row, cell, *own);
        if (col == sheet->curCol && row == sheet->curRow && (currentCellMode & 1) != 0) {
            painter.setPen(QPen(Qt::black, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(1, 1, -1, -1));
        }
        painter.restore();
        return;
    }
    const CUGCellType::Kind kind = KindOf(cell);
    QColor back = ColorOf(cell.GetBackColor());
    if (!heading && kind != CUGCellType::Kind::Color && ctrl->IsSelected(col, row) &&
        !sheet->blocks.empty()) {
        // Half the cell's colour and half (51, 153, 255), so its own colour still shows through:
        // white becomes (153, 204, 255).
        back = QColor((back.red() + 51) / 2, (back.green() + 153) / 2, (back.blue() + 255) / 2);
    }
    const bool current = col == sheet->curCol && row == sheet->curRow;
    // currentCellMode is a set of bits: 1 draws a frame, 2 fills the cell with the highlight
    // colour, 3 does both. The fill replaces the selection's tint.
    const bool highlighted =
        !heading && current && (currentCellMode & 2) != 0 && kind != CUGCellType::Kind::Color;
    if (highlighted) {
        back = view != nullptr ? view->palette().color(QPalette::Highlight) : QColor(0, 0, 128);
    }
    painter.fillRect(rect, back);
    QRect textRect = rect.adjusted(kTextInset, 1, -kTextInset, -1);
    if (kind == CUGCellType::Kind::DropList || kind == CUGCellType::Kind::Ellipsis) {
        const QRect button = ButtonRect(rect);
        painter.fillRect(button.adjusted(1, 1, -1, -1), QColor(224, 224, 224));
        painter.setPen(QColor(96, 96, 96));
        painter.drawRect(button.adjusted(1, 1, -2, -2));
        painter.setPen(Qt::black);
        if (kind == CUGCellType::Kind::DropList) {
            const QPoint c = button.center();
            const QPolygon arrow(
                {QPoint(c.x() - 3, c.y() - 1), QPoint(c.x() + 3, c.y() - 1), QPoint(c.x(), c.y() + 2)});
            painter.setBrush(Qt::black);
            painter.drawPolygon(arrow);
        } else {
            painter.drawText(button, Qt::AlignCenter, QStringLiteral("..."));
        }
        textRect.setRight(button.left() - 2);
    }
    if (kind == CUGCellType::Kind::CheckBox) {
        const QRect box = ButtonRect(rect).adjusted(3, 3, -3, -3);
        // The box stands at the left, though its size comes from the button's: a cell 24 high
        // gives 18 - 6 = 12 pixels.
        const QRect square(rect.left() + 3, box.top(), box.width(), box.width());
        painter.setPen(Qt::black);
        painter.setBrush(Qt::white);
        painter.drawRect(square);
        // Text that is empty or does not start with a number counts as 0, unchecked; 1 and -1 are
        // both checked.
        if (std::atoi(cell.GetText()) != 0) {
            painter.drawLine(square.topLeft() + QPoint(2, square.height() / 2),
                             square.bottomLeft() + QPoint(square.width() / 2, -2));
            painter.drawLine(square.bottomLeft() + QPoint(square.width() / 2, -2),
                             square.topRight() + QPoint(-2, 2));
        }
    } else if (kind == CUGCellType::Kind::Normal && overlap && !heading && cell.Text().empty()) {
        PaintOverflow(painter, rect, col, row);
    } else if (kind != CUGCellType::Kind::Color) {
        QString text = QString::fromStdString(Shown(cell));
        int flags = AlignmentOf(cell.GetAlignment());
        if (cell.GetMultiLine()) {
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        } else {
            flags |= Qt::TextSingleLine;
        }
        painter.setFont(FontOf(cell.GetFontIndex()));
        painter.setPen(highlighted ? (view != nullptr ? view->palette().color(QPalette::HighlightedText)
                                                      : QColor(Qt::white))
                                   : ColorOf(cell.GetTextColor()));
        // A long text stops at the cell's edge; its run into empty neighbours is drawn when they
        // paint themselves, by PaintOverflow.
        painter.setClipRect(rect);
        painter.drawText(textRect, flags, text);
        painter.setClipping(false);
    }
    if (heading) {
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    } else if (current && (currentCellMode & 1) != 0) {
        // The pen is 2 wide, so the frame is drawn one pixel in to stay within the cell.
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

}  // namespace tvgrid

// The base cell type: a text cell, as the kit draws one.

LPCSTR CUGCellType::GetName() {
    return "Normal";
}

const UGID* CUGCellType::GetUGID() {
    static const UGID none;
    return &none;
}

// TRUE with rect unchanged leaves the whole cell to the editor. ugClickButton looks for a type
// that narrows rect and aims at the strip to its right.
BOOL CUGCellType::GetEditArea(RECT* /*rect*/) {
    return TRUE;
}

void CUGCellType::OnDraw(CDC* dc, RECT* rect, int col, long row, CUGCell* /*cell*/, int /*selected*/,
                         int /*current*/) {
    if (m_ctrl == nullptr || dc == nullptr || rect == nullptr || dc->Data().image == nullptr) {
        return;
    }
    const tvgrid::UG& ug = m_ctrl->Grid();
    CDC::Impl& d = dc->Data();
    // Ends the context's own drawing first, as Qt allows one painter at a time on an image.
    d.End();
    // The kit's drawing works in the view's coordinates; the surface starts at the cell.
    QPainter painter(d.image);
    // With ownOrigin (200, 60), an area from x 0 to 80 is painted at 200 to 280 in the view's
    // terms and moved back to 0. PaintOverflow needs those terms, because it compares with column
    // positions in the view.
    painter.translate(-ug.ownOrigin);
    const QRect area(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    ug.PaintCell(painter, area.translated(ug.ownOrigin), col, row, true);
}

// The base type takes no input: this and the handlers below change nothing, and those with a
// result answer FALSE.
BOOL CUGCellType::OnLClicked(int, long, int, RECT*, POINT*) {
    return FALSE;
}

BOOL CUGCellType::OnDClicked(int, long, RECT*, POINT*) {
    return FALSE;
}

BOOL CUGCellType::OnMouseMove(int, long, POINT*, UINT) {
    return FALSE;
}

void CUGCellType::OnKillFocus(int, long, CUGCell*) {}

BOOL CUGCellType::OnKeyDown(int, long, UINT*) {
    return FALSE;
}

BOOL CUGCellType::OnCharDown(int, long, UINT*) {
    return FALSE;
}
