#pragma once
// What a CUGCtrl holds behind its header: its sheets and, on the Qt side, a
// table view over a model of the current sheet, headings and cells painted
// from the sheet, the tab bar, the in-place editor and the drop list.

#include <QAbstractItemDelegate>
#include <QAbstractTableModel>
#include <QFont>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

#include "cell_store.h"
#include "platform/grid/ug_ctrl.h"

class QLineEdit;
class QListWidget;
class QTabBar;

namespace tvgrid {

struct UG;

// The editor's length when no limit is set: the line edit's own largest.
inline constexpr int kNoEditLimit = 32767;

// The current sheet as Qt sees it. The counts are those announced to the
// view: with painting off they stay until painting comes back.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(UG* ug) : m_ug(ug) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reset();
    void InsertRows(long row, long count);
    void RemoveRows(long row, long count);
    void Changed(int startCol, long startRow, int endCol, long endRow);
    long shownRows = 0;
    int shownCols = 0;

private:
    UG* m_ug;
};

class GridDelegate : public QAbstractItemDelegate {
public:
    explicit GridDelegate(UG* ug) : m_ug(ug) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    UG* m_ug;
};

// A heading painted from the sheet's heading cells; its clicks go to the grid.
class HeadingView : public QHeaderView {
public:
    HeadingView(Qt::Orientation orientation, UG* ug);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    bool NearHandle(const QPoint& point) const;
    UG* m_ug;
    bool m_sizing = false;
};

// The corner above the side heading painted with the side heading's heading
// cells (the corner texts), row by row as the top heading is.
class CornerHeading : public QObject {
public:
    CornerHeading(QWidget* corner, UG* ug);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    UG* m_ug;
};

class GridView : public QTableView {
public:
    explicit GridView(UG* ug);
    using QTableView::rowViewportPosition;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    UG* m_ug;
};

class GridWidget : public QWidget {
public:
    explicit GridWidget(UG* ug, QWidget* parent);
    ~GridWidget() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Keys sent to the grid's window itself (a dialog script's) go to the
    // cell editor while one is open, else to the cells.
    void keyPressEvent(QKeyEvent* event) override;

private:
    UG* m_ug;
};

// Where a point of the view lies.
struct Hit {
    int col = -1;
    long row = -1;
    int section = 0;  // 0: nowhere
};

// Room shared out among columns in proportion to their weights, each given
// at least its least width while all of those fit; the shares add up to room.
std::vector<int> ShareRoom(int room, const std::vector<int>& weights, const std::vector<int>& least);

struct UG {
    CUGCtrl* ctrl = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets;
    int current = 0;         // the sheet shown
    Sheet* sheet = nullptr;  // the sheet the calls act on: the shown one, or one being set up
    int acting = 0;

    // Grid-wide settings.
    std::vector<std::unique_ptr<CFont>> fonts;
    std::vector<QFont> qtFonts;
    std::vector<CUGCellType*> types;
    std::vector<std::unique_ptr<CUGCellType>> builtIns;
    bool paint = true;
    bool clipboardEdits = true;  // Ctrl+X and Ctrl+V cut and paste
    bool dying = false;
    bool settingUp = false;       // a new sheet's set-up runs on it while another is shown
    bool structureDirty = false;  // counts or sizes changed while not shown
    bool overlap = true;
    int userSizing = 1;
    int multiSelect = 0;
    int vScrollMode = 0;
    int hScrollMode = 0;
    int ballistic = 0;
    int ballisticKey = 0;
    int cancelMode = 0;
    bool colSwapping = false;
    // Joined blocks show and answer as one cell only while joins are enabled.
    bool joins = false;
    bool menu = false;
    bool hints = false;
    bool vScrollBar = true;
    bool hScrollBar = true;
    int currentCellMode = 1;
    struct MenuItem {
        int id;
        std::string text;
    };
    std::vector<MenuItem> menuItems;
    struct Tab {
        std::string label;
        long id;
    };
    std::vector<Tab> tabs;
    int tabWidth = 0;
    std::string lastHint;
    bool hintShown = false;

    // Qt side.
    QPointer<GridWidget> widget;
    // Columns fitted before the grid was shown, fitted again once it shows
    // with its laid-out width (first and last column; -1: none).
    int pendingFitFirst = -1;
    int pendingFitLast = -1;
    void FitPending();
    GridView* view = nullptr;
    GridModel* model = nullptr;
    GridDelegate* delegate = nullptr;
    HeadingView* top = nullptr;
    HeadingView* sideHeading = nullptr;
    QWidget* corner = nullptr;  // above the side heading, painted by CornerHeading
    QTabBar* tabBar = nullptr;
    bool applyingSizes = false;
    bool tabsChanging = false;

    // Mouse state: a press on a cell type's button, a selection being dragged.
    int pressedCol = -1;
    long pressedRow = -1;
    bool buttonPressed = false;
    bool dragging = false;
    int keyRepeat = 0;
    // The key the cells saw last: when it comes up to the grid's window it is
    // on its way to the dialog.
    const QKeyEvent* cellsKey = nullptr;

    // The in-place editor.
    QLineEdit* editor = nullptr;
    std::unique_ptr<CWnd> editWnd;
    bool editing = false;
    bool finishing = false;
    int editCol = 0;
    long editRow = 0;
    // The window object of the view, the parent of a cell type's own windows.
    std::unique_ptr<CWnd> gridWnd;
    // Where the cell an own type is drawing lies in the view (its surface starts there).
    mutable QPoint ownOrigin;
    // The drop list of a drop-list cell.
    QListWidget* dropList = nullptr;
    int dropCol = 0;
    long dropRow = 0;

    explicit UG(CUGCtrl* owner);
    ~UG();

    // Building the widgets (CreateGrid, AttachGrid), then the set-up events.
    void Build(QWidget* parent, UINT id, DWORD style);
    void MakeEditors();
    void MakeGridWnd();
    // The widgets went (DestroyWindow, or the grid's own end): nothing of Qt is touched any more.
    void Detach();
    void Start();
    // Changes reach the view at once only with painting on and the shown sheet in hand.
    bool Live() const;
    void StructureChanged();
    void NewSheet(int index);
    void SwitchTo(int index);
    // Sizes of the sheet given to the view.
    void ApplySizes();
    void ApplyHeadings();
    void ApplyModes();
    void ApplyTabs();
    void Refresh();
    void Redraw(int startCol, long startRow, int endCol, long endRow);

    // Cells as shown.
    QFont FontOf(int index) const;
    CUGCellType::Kind KindOf(const CUGCell& cell) const;
    // The cell's type when it is a class of the caller's (added, not built in); else null.
    CUGCellType* OwnType(const CUGCell& cell) const;
    std::string Shown(const CUGCell& cell) const;
    // The width the column needs to show its top heading texts whole, in the
    // headings' fonts; 0 without a heading of its own.
    int HeadingWidth(int col) const;
    // asText: the kit's text drawing even for a cell of an own type.
    void PaintCell(QPainter& painter, const QRect& rect, int col, long row, bool asText = false) const;
    void PaintOwn(QPainter& painter, const QRect& rect, int col, long row, CUGCell& cell,
                  CUGCellType& type) const;
    // The cell's rectangle and a point in the grid window's coordinates.
    RECT GridRect(int col, long row) const;
    POINT GridPoint(QWidget* from, const QPoint& at) const;
    void PaintOverflow(QPainter& painter, const QRect& rect, int col, long row) const;
    QRect ButtonRect(const QRect& cell) const;
    QRect CellRect(int col, long row) const;  // in the view's viewport
    long RowsPerPage() const;

    // Input.
    Hit HitAt(const QPoint& viewportPoint) const;
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);
    void MouseDouble(QMouseEvent* event);
    void HeadingPress(Qt::Orientation orientation, QMouseEvent* event, int index, bool down);
    void HeadingDouble(QMouseEvent* event, int index);
    void KeyPress(QKeyEvent* event);
    void AskHelp();
    bool ShowHint(const QPoint& globalPoint, int col, long row, int section);
    void ContextMenu(int col, long row, int section, const QPoint& globalPoint);
    int Move(int col, long row, bool extend);

    // Editing and drop lists.
    int BeginEdit(const std::string* initial);
    bool FinishEdit(bool cancel);
    bool EditorKey(QKeyEvent* event);
    void PlaceEditor();
    void OpenDropList(int col, long row);
    void ChooseDropList(int index);
    void CloseDropList();
    bool DropListKey(QKeyEvent* event);

    // Selection.
    void SetOnly(int col, long row);
    Range Bounds() const;
};

}  // namespace tvgrid

struct CUGCtrl::UGImpl : tvgrid::UG {
    using tvgrid::UG::UG;
};
