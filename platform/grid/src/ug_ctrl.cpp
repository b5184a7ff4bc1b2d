// The grid control: creation, sheets and tabs, sizes, modes, fonts and redraw.

#include "platform/grid/ug_ctrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "gdi_private.h"
#include "qt_app.h"
#include "ug_impl.h"
#include "window_impl.h"

namespace tvgrid {

// Runs a spreadsheet-like grid on Qt's table view: a CUGCtrl that callers use and derive from, and
// a UG behind it that holds the state and the widgets. CreateGrid or AttachGrid builds the widgets
// and then calls the setup hooks, through which a derived grid sets its sizes, sheets and modes.
// Setters write to the sheet that UG currently points at, and the result reaches Qt through
// ApplySizes, ApplyModes, ApplyTabs or Refresh. While painting is off or a sheet is being set up,
// changes only mark the structure dirty, and the next Refresh that gets through rebuilds from the
// sheet. Calls made before the widgets exist are kept the same way.
UG::UG(CUGCtrl* owner) : ctrl(owner) {
    sheets.push_back(std::make_unique<Sheet>());
    sheet = sheets.front().get();
    builtIns.push_back(std::make_unique<CUGCellType>());
    builtIns.push_back(std::make_unique<CUGDropListType>());
    builtIns.push_back(std::make_unique<CUGCheckBoxType>());
    builtIns.push_back(std::make_unique<CUGColorType>());
    for (auto& type : builtIns) {
        // A type's id is its position in types, so the order of the push_backs above fixes the ids
        // 0 to 3 of the built-in types.
        type->SetGrid(owner);
        type->SetID(static_cast<int>(types.size()));
        types.push_back(type.get());
    }
}

UG::~UG() = default;

// The gate for repainting and rebuilding. It is false with painting off, inside NewSheet's hook,
// during destruction, and before Build or after Detach, when there is no view. Passing it means
// view, model and both headings can be used without further null tests.
bool UG::Live() const {
    return paint && !settingUp && !dying && view != nullptr;
}

// Creates the widget tree, binds it to the control and brings it in line with the state set so
// far. The setup hooks are not called here; both callers run Start afterwards, once the widget has
// its geometry or its place in the dialog.
void UG::Build(QWidget* parent, UINT id, DWORD style) {
    widget = new GridWidget(this, parent);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    view = new GridView(this);
    model = new GridModel(this);
    // The view does not take ownership of a model or delegate passed to setModel or
    // setItemDelegate, so both are made its children and are deleted with it.
    model->setParent(view);
    delegate = new GridDelegate(this);
    delegate->setParent(view);
    top = new HeadingView(Qt::Horizontal, this);
    sideHeading = new HeadingView(Qt::Vertical, this);
    view->setHorizontalHeader(top);
    view->setVerticalHeader(sideHeading);
    view->setModel(model);
    view->setItemDelegate(delegate);
    // Qt's own selection, editing and tab navigation are switched off because the grid keeps its
    // own selection blocks and editor; left on, the view would act on the same input a second
    // time.
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    // The view's corner button is its only direct child button.
    corner = view->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner != nullptr)
        new CornerHeading(corner, this);
    view->setWordWrap(false);
    view->setAutoScroll(false);
    view->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(view, 1);
    widget->setFocusProxy(view);
    auto* bottom = new QHBoxLayout();
    bottom->setContentsMargins(0, 0, 0, 0);
    tabBar = new QTabBar();
    tabBar->setShape(QTabBar::RoundedSouth);
    tabBar->setExpanding(false);
    tabBar->setUsesScrollButtons(true);
    tabBar->setFocusPolicy(Qt::NoFocus);
    tabBar->hide();
    bottom->addWidget(tabBar);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    // A click is reported with the tab's id and does not change the sheet by itself; the
    // OnTabSelected override has to do that, for instance with SetSheetNumber. The lookup goes by
    // position, so tabs and the bar must stay in the same order, which ApplyTabs sees to.
    QObject::connect(tabBar, &QTabBar::tabBarClicked, widget, [this](int index) {
        if (index >= 0 && index < static_cast<int>(tabs.size()) && !tabsChanging) {
            ctrl->OnTabSelected(static_cast<int>(tabs[static_cast<std::size_t>(index)].id));
        }
    });
    // sectionResized also fires for sizes set by code. The applyingSizes flag tells the two apart,
    // so that only widths dragged by the user are written back to the sheet.
    QObject::connect(top, &QHeaderView::sectionResized, widget, [this](int index, int, int size) {
        if (!applyingSizes && index >= 0 && index < sheet->cols) {
            sheet->columns[static_cast<std::size_t>(index)].width = size;
        }
    });
    // Dragged heights are kept per row, in rowHeights. With uniform rows there are no heights of
    // their own to keep, so nothing is recorded.
    QObject::connect(sideHeading, &QHeaderView::sectionResized, widget, [this](int index, int, int size) {
        if (!applyingSizes && !sheet->uniformRows) {
            sheet->rowHeights[index] = size;
        }
    });
    MakeEditors();
    tvui::AttachWidget(*ctrl, widget, id, style, true);
    MakeGridWnd();
    ApplyModes();
    // Reset comes before ApplySizes because ApplySizes goes by the row and column counts the model
    // shows.
    model->Reset();
    ApplySizes();
    // Enabled and visible state come last, when the widget is complete, and are taken from the
    // Win32 style bits.
    widget->setEnabled(!(style & WS_DISABLED));
    widget->setVisible((style & WS_VISIBLE) != 0);
}

namespace {

// The view's cell area as a window: the parent of a cell type's own windows. It takes no
// messages from the view (the grid handles its input), and WM_PAINT repaints the cells.
class GridViewWnd : public CWnd {
public:
    explicit GridViewWnd(UG* ug) : m_ug(ug) {}
    void OnPaint() override {
        if (m_ug->view != nullptr) {
            m_ug->view->viewport()->update();
        }
    }

private:
    UG* m_ug;
};

}  // namespace

void UG::MakeGridWnd() {
    // The cell area, as the coordinates of cells and of a type's windows speak of it.
    QWidget* cells = view->viewport();
    gridWnd = std::make_unique<GridViewWnd>(this);
    tvui::AttachWidget(*gridWnd, cells, 0, WS_CHILD | WS_VISIBLE, false);
    // This and the next step undo part of what AttachWidget has just set on the viewport, so they
    // have to come after it.
    cells->removeEventFilter(gridWnd->Data().bridge.get());
    // The grid stays the window the view's focus and input belong to.
    cells->setProperty("tvHwnd", QVariant());
    cells->setFocusProxy(view);
}

// Drops the plain pointers to Qt objects, which belong to their Qt parents and are not deleted
// here. With view null and dying set, Live is false, and the methods that test view or tabBar
// return early.
void UG::Detach() {
    dying = true;
    editing = false;
    view = nullptr;
    model = nullptr;
    delegate = nullptr;
    top = nullptr;
    sideHeading = nullptr;
    tabBar = nullptr;
    editor = nullptr;
    dropList = nullptr;
}

// OnSetup runs before the first sheet's own setup, so a derived grid can register fonts and cell
// types there and use their indexes in OnSheetSetup. Sheets added from OnSetup are set up at once,
// ahead of sheet 0.
void UG::Start() {
    ctrl->OnSetup();
    NewSheet(0);
}

// Runs OnSheetSetup for one sheet, which need not be the one shown. The sheet pointer and acting
// are turned to it for the length of the hook, so the setters called there write to the new sheet.
// The previous values are put back rather than reset, which lets calls nest.
void UG::NewSheet(int index) {
    Sheet* shown = sheet;
    const int shownIndex = acting;
    const bool wasSettingUp = settingUp;
    // Makes Live false, so setters in the hook do not repaint or rebuild the widgets for a sheet
    // that is not on show.
    settingUp = true;
    sheet = sheets[static_cast<std::size_t>(index)].get();
    acting = index;
    ctrl->OnSheetSetup(index);
    sheet = shown;
    acting = shownIndex;
    settingUp = wasSettingUp;
    // Only the shown sheet needs its layout rebuilt. Setting up sheet 2 while sheet 0 shows leaves
    // the flag as it is.
    if (sheet == sheets[static_cast<std::size_t>(index)].get()) {
        structureDirty = true;
    }
    Refresh();
}

// Makes another sheet the shown one. The index must be valid; SetSheetNumber and SetNumberSheets
// see to that before they call.
void UG::SwitchTo(int index) {
    if (editing) {
        // The second call is made only if the first returns false, so an edit that cannot be
        // finished one way is finished the other. It happens while sheet still points at the old
        // sheet, the one the edit belongs to.
        FinishEdit(false) || FinishEdit(true);
    }
    CloseDropList();
    current = index;
    acting = index;
    sheet = sheets[static_cast<std::size_t>(index)].get();
    structureDirty = true;
    Refresh();
    // Comes after current is set, as the tab to highlight is found by comparing ids with it.
    ApplyTabs();
}

// Copies the sheet's sizes and joins into the headings and the view. It can be run again at will:
// defaults are set first, then the single sizes, and spans are rebuilt from nothing.
void UG::ApplySizes() {
    if (view == nullptr) {
        return;
    }
    // Keeps the sectionResized handlers from writing these sizes back into the sheet, above all
    // into rowHeights, which is being iterated below.
    applyingSizes = true;
    top->setDefaultSectionSize(sheet->defColWidth);
    // The sheet may have more columns than the model shows until the next Reset, and the heading
    // has no section for the surplus.
    for (int c = 0; c < std::min(sheet->cols, model->shownCols); ++c) {
        top->resizeSection(c, sheet->columns[static_cast<std::size_t>(c)].width);
    }
    sideHeading->setDefaultSectionSize(sheet->defRowHeight);
    if (!sheet->uniformRows) {
        for (const auto& [row, height] : sheet->rowHeights) {
            if (row < model->shownRows) {
                sideHeading->resizeSection(static_cast<int>(row), height);
            }
        }
    }
    top->setFixedHeight(sheet->thHeight);
    // The heading needs both a height and at least one row; either at zero hides it.
    top->setVisible(sheet->thHeight > 0 && sheet->thRows > 0);
    sideHeading->setFixedWidth(sheet->shWidth);
    sideHeading->setVisible(sheet->shWidth > 0);
    view->clearSpans();
    // Joins hold inclusive ends while setSpan wants counts: rows 2 to 4 in column 1 give a span of
    // 3 rows by 1 column. A join reaching past the shown rows or columns is left out. With joins
    // switched off, clearSpans above has already removed the old ones.
    for (const Range& join : sheet->joins) {
        if (joins && join.endRow < model->shownRows && join.endCol < model->shownCols) {
            view->setSpan(static_cast<int>(join.startRow), join.startCol,
                          static_cast<int>(join.endRow - join.startRow + 1), join.endCol - join.startCol + 1);
        }
    }
    applyingSizes = false;
}

// Carries the mode fields over to Qt. It depends on the sheet too, through uniformRows, which is
// why Refresh calls it again after a change of structure.
void UG::ApplyModes() {
    if (view == nullptr) {
        return;
    }
    top->setSectionResizeMode(userSizing != 0 ? QHeaderView::Interactive : QHeaderView::Fixed);
    // Uniform rows cannot be dragged, even with user sizing on, since one row must not differ from
    // the rest.
    sideHeading->setSectionResizeMode(userSizing != 0 && !sheet->uniformRows ? QHeaderView::Interactive
                                                                             : QHeaderView::Fixed);
    top->setSectionsMovable(colSwapping);
    // Without tracking, a scroll bar reports its value only when the slider is released, so mode 0
    // moves the cells at the end of the drag and other modes move them along with it.
    view->verticalScrollBar()->setTracking(vScrollMode != 0);
    view->horizontalScrollBar()->setTracking(hScrollMode != 0);
    view->setVerticalScrollBarPolicy(vScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollBarPolicy(hScrollBar ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Brings the tab bar in line with tabs by reusing what is there: surplus tabs are removed from the
// end, the others are relabelled, and missing ones are added. The highlighted tab is the one whose
// id equals the current sheet's index, so ids have to be sheet indexes for the highlight to
// follow.
void UG::ApplyTabs() {
    if (tabBar == nullptr) {
        return;
    }
    tabsChanging = true;
    while (tabBar->count() > static_cast<int>(tabs.size())) {
        tabBar->removeTab(tabBar->count() - 1);
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const QString label = QString::fromStdString(tabs[i].label);
        if (static_cast<int>(i) < tabBar->count()) {
            tabBar->setTabText(static_cast<int>(i), label);
        } else {
            tabBar->addTab(label);
        }
        if (tabs[i].id == current) {
            tabBar->setCurrentIndex(static_cast<int>(i));
        }
    }
    tabBar->setFixedWidth(std::max(tabWidth, 0));
    // A width of 0 hides the bar, however many tabs there are.
    tabBar->setVisible(!tabs.empty() && tabWidth > 0);
    tabsChanging = false;
}

// Repaints the cells and headings, rebuilding first if the structure has changed. When the grid is
// not live it returns with structureDirty untouched, so the rebuild is put off and not lost.
void UG::Refresh() {
    if (!Live()) {
        return;
    }
    if (structureDirty) {
        // Cleared before the work, so that a Refresh reached from inside the rebuild does not
        // start another one.
        structureDirty = false;
        model->Reset();
        ApplySizes();
        ApplyModes();
    }
    // Where no cell is, the class's colour shows.
    const COLORREF back = ctrl->OnGetDefBackColor(UG_GRID);
    QPalette palette = view->viewport()->palette();
    palette.setColor(QPalette::Base, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
    view->viewport()->setPalette(palette);
    view->viewport()->update();
    top->viewport()->update();
    sideHeading->viewport()->update();
}

// Repaints a block of cells with inclusive ends. A negative start stands for headings, which are
// repainted whole. For example, RedrawRow(-1) updates the headings, then start row 0 lies after
// end row -1 and no cell is touched.
void UG::Redraw(int startCol, long startRow, int endCol, long endRow) {
    if (!Live()) {
        return;
    }
    // With the structure out of date, cell positions in the view cannot be relied on, so the whole
    // grid is rebuilt and repainted instead.
    if (structureDirty) {
        Refresh();
        return;
    }
    if (startRow < 0 || startCol < 0) {
        top->viewport()->update();
        sideHeading->viewport()->update();
        if (corner != nullptr)
            corner->update();
    }
    startCol = std::max(startCol, 0);
    startRow = std::max(startRow, 0L);
    endCol = std::min(endCol, model->shownCols - 1);
    endRow = std::min(endRow, model->shownRows - 1);
    if (endCol < startCol || endRow < startRow) {
        return;
    }
    const QRect first = CellRect(startCol, startRow);
    const QRect last = CellRect(endCol, endRow);
    // The union of the two corner cells covers the cells between them. The 2 extra pixels on each
    // side take in what is drawn across a cell's edge, such as borders.
    view->viewport()->update(first.united(last).adjusted(-2, -2, 2, 2));
}

// The rectangle is in viewport coordinates and may lie outside the visible part when scrolled. It
// needs a view, and a cell that the model shows.
QRect UG::CellRect(int col, long row) const {
    const int r = static_cast<int>(row);
    return QRect(view->columnViewportPosition(col), view->rowViewportPosition(r), view->columnWidth(col),
                 view->rowHeight(r));
}

// Reckoned from the default row height, not from heights set for single rows: a viewport 205 high
// with rows of 20 gives 10. The result is at least 1, even with no view, so paging by it moves on.
long UG::RowsPerPage() const {
    const int height = view != nullptr ? view->viewport()->height() : 0;
    return std::max(1L, static_cast<long>(height / std::max(1, sheet->defRowHeight)));
}

void UG::StructureChanged() {
    structureDirty = true;
    Refresh();
}

// Divides room among columns in proportion to weights, keeping each at or above its least width
// when those fit. Both vectors must have the same length. Room 300 with weights 100, 100, 100 and
// least 50, 50, 150 first gives 100 each; the third is too narrow and is pinned at 150, and the
// second pass shares the other 150 as 75 and 75.
std::vector<int> ShareRoom(int room, const std::vector<int>& weights, const std::vector<int>& least) {
    const std::size_t count = weights.size();
    std::vector<int> shares(count, 0);
    if (count == 0) {
        return shares;
    }
    long long leastTotal = 0;
    for (int width : least) {
        leastTotal += width;
    }
    // Headings that cannot all show keep no floor: the room goes by the weights.
    const bool floors = leastTotal <= room;
    std::vector<bool> pinned(count, false);
    // Pinning a column takes room from the others and may push another below its floor, so the
    // sharing is repeated. Each repeat has at least one more pinned column, which bounds the
    // number of passes.
    for (;;) {
        long long free = room, weightFree = 0;
        std::size_t open = 0, last = count;
        for (std::size_t i = 0; i < count; ++i) {
            if (pinned[i]) {
                free -= least[i];
            } else {
                weightFree += weights[i];
                ++open;
                last = i;
            }
        }
        if (open == 0) {
            // Every column at its heading's width: what is left goes to the last.
            shares = least;
            shares.back() += static_cast<int>(room - leastTotal);
            break;
        }
        long long given = 0;
        bool pinnedMore = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (pinned[i]) {
                shares[i] = least[i];
                continue;
            }
            // free is a 64-bit value, so the product does not overflow an int. If the open columns
            // have no weight at all, they share equally instead of dividing by zero.
            long long share =
                weightFree > 0 ? weights[i] * free / weightFree : free / static_cast<long long>(open);
            if (i == last) {
                // The last open column takes the rounding remainder, so the shares add up to room
                // exactly: 100 over three equal weights gives 33, 33 and 34.
                share = free - given;
            }
            given += share;
            shares[i] = static_cast<int>(share);
            if (floors && share < least[i]) {
                pinned[i] = true;
                pinnedMore = true;
            }
        }
        if (!pinnedMore) {
            break;
        }
    }
    return shares;
}

}  // namespace tvgrid

using tvgrid::Sheet;

CUGCtrl::CUGCtrl() : m_ug(std::make_unique<UGImpl>(this)) {}

CUGCtrl::~CUGCtrl() {
    // The widgets go first, while the state their handlers look at still exists.
    m_ug->dying = true;
    m_ug->editing = false;
    m_ug->editWnd.reset();
    // A grid that was never created has no widget to delete.
    if (m_ug->widget) {
        delete m_ug->widget.data();
    }
}

// Creates the grid as a new child window. It fails if the control already has a window.
BOOL CUGCtrl::CreateGrid(DWORD style, RECT rect, CWnd* parent, UINT id) {
    if (m_hWnd != nullptr) {
        return FALSE;
    }
    // Qt needs its application object before the first widget is constructed.
    tvui::EnsureApplication();
    QWidget* parentWidget = parent != nullptr ? tvui::ChildHostOf(*parent) : nullptr;
    m_ug->Build(parentWidget, id, style | WS_CHILD);
    // A width or height of zero or less becomes 1. The geometry is set before Start, so the setup
    // hooks see the grid at its real size.
    m_ug->widget->setGeometry(rect.left, rect.top, std::max<int>(rect.right - rect.left, 1),
                              std::max<int>(rect.bottom - rect.top, 1));
    m_ug->Start();
    return TRUE;
}

// Puts the grid in the place of a control that a dialog already has under this id. It fails if the
// grid has a window already, or if there is no such control with a widget.
BOOL CUGCtrl::AttachGrid(CWnd* parent, UINT id) {
    CWnd* control = parent != nullptr ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (m_hWnd != nullptr || control == nullptr || !control->Data().widget) {
        return FALSE;
    }
    // Read before the old control gives up its place. isHidden is used since isVisible would also
    // be false for a control whose dialog has not been shown yet.
    const bool visible = !control->Data().widget->isHidden();
    QWidget* old = tvui::GiveUpControlPlace(parent, id);
    m_ug->Build(old->parentWidget(), id, WS_CHILD | (visible ? WS_VISIBLE : 0));
    tvui::TakeControlPlace(old, m_ug->widget);
    m_ug->Start();
    return TRUE;
}

// From here to OnSize are the hooks a derived grid overrides. The defaults do nothing or return a
// fixed answer, so a grid without overrides works as well.
void CUGCtrl::OnSetup() {}
void CUGCtrl::OnSheetSetup(int) {}
void CUGCtrl::OnCellChange(int, int, long, long) {}
void CUGCtrl::OnLClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnRClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnDClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnTH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnSH_LClicked(int, long, int, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnSH_DClicked(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnRButtonUp(int, long, RECT*, POINT*, BOOL) {}
void CUGCtrl::OnKeyDown(UINT*, BOOL) {}
void CUGCtrl::OnCharDown(UINT*, BOOL) {}
int CUGCtrl::OnEditStart(int, long, CWnd**) {
    return TRUE;
}
int CUGCtrl::OnEditFinish(int, long, CWnd*, LPCSTR, BOOL) {
    return TRUE;
}
int CUGCtrl::OnCellTypeNotify(long, int, long, long, LONG_PTR) {
    return TRUE;
}
int CUGCtrl::OnMenuStart(int, long, int) {
    return TRUE;
}
void CUGCtrl::OnMenuCommand(int, long, int, int) {}
int CUGCtrl::OnHint(int, long, int, std::string*) {
    return FALSE;
}
void CUGCtrl::OnTabSelected(int) {}
// Refresh asks for this colour with UG_GRID and uses it as the viewport's base colour.
COLORREF CUGCtrl::OnGetDefBackColor(int) {
    return GetSysColor(COLOR_WINDOW);
}
void CUGCtrl::OnSize(UINT, int, int) {}

// Sheets and tabs.

int CUGCtrl::SetNumberSheets(int numSheets) {
    auto& ug = *m_ug;
    if (numSheets < 1) {
        return UG_ERROR;
    }
    const int had = static_cast<int>(ug.sheets.size());
    if (numSheets < had) {
        // The shown sheet must not be among those destroyed by the resize below. With 5 sheets and
        // sheet 4 shown, going down to 3 first switches to sheet 2.
        if (ug.current >= numSheets) {
            ug.SwitchTo(numSheets - 1);
        }
        ug.sheets.resize(static_cast<std::size_t>(numSheets));
        return UG_SUCCESS;
    }
    for (int i = had; i < numSheets; ++i) {
        // The vector may move its elements, but the sheets are held by pointer and stay where they
        // are, so the sheet pointer remains valid.
        ug.sheets.push_back(std::make_unique<Sheet>());
        ug.NewSheet(i);
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetNumberSheets() const {
    return static_cast<int>(m_ug->sheets.size());
}

int CUGCtrl::SetSheetNumber(int index, BOOL update) {
    auto& ug = *m_ug;
    if (index < 0 || index >= static_cast<int>(ug.sheets.size())) {
        return UG_ERROR;
    }
    // Refused inside OnSheetSetup: NewSheet puts the earlier sheet back when the hook returns,
    // which would undo half of the switch.
    if (ug.settingUp) {
        return UG_ERROR;
    }
    ug.SwitchTo(index);
    if (update) {
        RedrawAll();
    }
    return UG_SUCCESS;
}

// Inside OnSheetSetup this is the sheet being set up, not the one shown.
int CUGCtrl::GetSheetNumber() const {
    return m_ug->acting;
}

// A null label becomes an empty one. Ids are not checked for duplicates, and DeleteTab removes the
// first match.
int CUGCtrl::AddTab(LPCSTR label, long ID) {
    m_ug->tabs.push_back({label != nullptr ? label : "", ID});
    m_ug->ApplyTabs();
    return UG_SUCCESS;
}

int CUGCtrl::DeleteTab(long ID) {
    auto& tabs = m_ug->tabs;
    const auto found = std::find_if(tabs.begin(), tabs.end(), [ID](const auto& tab) { return tab.id == ID; });
    if (found == tabs.end()) {
        return UG_ERROR;
    }
    tabs.erase(found);
    m_ug->ApplyTabs();
    return UG_SUCCESS;
}

int CUGCtrl::GetNumberTabs() const {
    return static_cast<int>(m_ug->tabs.size());
}

int CUGCtrl::SetTabWidth(int width) {
    if (width < 0) {
        return UG_ERROR;
    }
    m_ug->tabWidth = width;
    m_ug->ApplyTabs();
    return UG_SUCCESS;
}

int CUGCtrl::GetTabWidth() const {
    return m_ug->tabWidth;
}

// Headings and sizes.

int CUGCtrl::SetTH_NumberRows(int rows) {
    Sheet& sheet = *m_ug->sheet;
    if (rows < 0) {
        return UG_ERROR;
    }
    std::vector<std::uint32_t> dropped;
    for (auto& column : sheet.columns) {
        column.heads.Truncate(rows, dropped);
    }
    sheet.side.heads.Truncate(rows, dropped);
    sheet.Release(dropped);
    sheet.thRows = rows;
    m_ug->Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::GetTH_NumberRows() const {
    return m_ug->sheet->thRows;
}

int CUGCtrl::SetTH_Height(int height) {
    if (height < 0) {
        return UG_ERROR;
    }
    m_ug->sheet->thHeight = height;
    // Applied at once when the grid is live; otherwise the flag makes the next effective Refresh
    // apply it. The other size setters follow the same pattern.
    if (m_ug->Live()) {
        m_ug->ApplySizes();
    } else {
        m_ug->structureDirty = true;
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetTH_Height() const {
    return m_ug->sheet->thHeight;
}

int CUGCtrl::SetSH_Width(int width) {
    if (width < 0) {
        return UG_ERROR;
    }
    m_ug->sheet->shWidth = width;
    if (m_ug->Live()) {
        m_ug->ApplySizes();
    } else {
        m_ug->structureDirty = true;
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetSH_Width() const {
    return m_ug->sheet->shWidth;
}

// Column -1 means the side heading, so its width is set through SetSH_Width. Other columns outside
// the sheet and negative widths are errors.
int CUGCtrl::SetColWidth(int col, int width) {
    Sheet& sheet = *m_ug->sheet;
    if (col < 0 || col >= sheet.cols || width < 0) {
        return col == -1 ? SetSH_Width(width) : UG_ERROR;
    }
    sheet.columns[static_cast<std::size_t>(col)].width = width;
    if (m_ug->Live() && col < m_ug->model->shownCols) {
        // Without the flag, the resize would come back through the sectionResized handler as if
        // the user had dragged the column.
        m_ug->applyingSizes = true;
        m_ug->top->resizeSection(col, width);
        m_ug->applyingSizes = false;
        // An open editor has to follow its cell when a column changes width.
        m_ug->PlaceEditor();
    } else {
        m_ug->structureDirty = true;
    }
    return UG_SUCCESS;
}

// Gives 0 for a column outside the sheet, which looks the same as a column of width 0. The
// overload with a pointer tells the two apart by its return code.
int CUGCtrl::GetColWidth(int col) const {
    const Sheet& sheet = *m_ug->sheet;
    if (col == -1) {
        return sheet.shWidth;
    }
    return col >= 0 && col < sheet.cols ? sheet.columns[static_cast<std::size_t>(col)].width : 0;
}

int CUGCtrl::GetColWidth(int col, int* width) const {
    if (col < -1 || col >= m_ug->sheet->cols) {
        return UG_ERROR;
    }
    if (width != nullptr) {
        *width = GetColWidth(col);
    }
    return UG_SUCCESS;
}

// Only stored here; ApplySizes passes it to the heading the next time it runs. Widths held by
// existing columns are not changed.
int CUGCtrl::SetDefColWidth(int width) {
    if (width < 0) {
        return UG_ERROR;
    }
    m_ug->sheet->defColWidth = width;
    return UG_SUCCESS;
}

// The minimum is 1, as RowsPerPage divides by this height. Rows with a height of their own keep
// it, because ApplySizes sets those again after the default.
int CUGCtrl::SetDefRowHeight(int height) {
    if (height < 1) {
        return UG_ERROR;
    }
    m_ug->sheet->defRowHeight = height;
    if (m_ug->Live()) {
        m_ug->ApplySizes();
    } else {
        m_ug->structureDirty = true;
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetDefRowHeight() const {
    return m_ug->sheet->defRowHeight;
}

int CUGCtrl::SetRowHeight(long row, int height) {
    Sheet& sheet = *m_ug->sheet;
    if (row < 0 || row >= sheet.rows || height < 0) {
        return UG_ERROR;
    }
    // With uniform rows the height is ignored, yet the call succeeds, so callers need not check
    // the mode first.
    if (sheet.uniformRows) {
        return UG_SUCCESS;
    }
    sheet.rowHeights[row] = height;
    if (m_ug->Live() && row < m_ug->model->shownRows) {
        m_ug->applyingSizes = true;
        m_ug->sideHeading->resizeSection(static_cast<int>(row), height);
        m_ug->applyingSizes = false;
    } else {
        m_ug->structureDirty = true;
    }
    return UG_SUCCESS;
}

// A row without an entry in rowHeights has the default height, so the map holds just the
// exceptions.
int CUGCtrl::GetRowHeight(long row) const {
    const Sheet& sheet = *m_ug->sheet;
    if (!sheet.uniformRows) {
        if (auto found = sheet.rowHeights.find(row); found != sheet.rowHeights.end()) {
            return found->second;
        }
    }
    return sheet.defRowHeight;
}

int CUGCtrl::GetRowHeight(long row, int* height) const {
    // Heading rows count as -1 down to -thRows and share the heading's height equally: a height of
    // 50 over 2 rows gives 25 for each.
    if (row < -m_ug->sheet->thRows || row >= m_ug->sheet->rows) {
        return UG_ERROR;
    }
    if (height != nullptr) {
        *height = row < 0 ? m_ug->sheet->thHeight / std::max(1, m_ug->sheet->thRows) : GetRowHeight(row);
    }
    return UG_SUCCESS;
}

int CUGCtrl::SetUniformRowHeight(int flag) {
    m_ug->sheet->uniformRows = flag != 0;
    if (flag != 0) {
        // The single heights are discarded, so switching uniform rows off later starts with
        // default heights.
        m_ug->sheet->rowHeights.clear();
    }
    m_ug->structureDirty = true;
    m_ug->Refresh();
    return UG_SUCCESS;
}

// Resizes the columns from startCol to endCol, both included, so that the whole sheet fills the
// grid's width. Columns outside the range keep theirs. Success may also mean that the fit was put
// off until the grid is shown.
int CUGCtrl::FitToWindow(int startCol, int endCol) {
    auto& ug = *m_ug;
    Sheet& sheet = *ug.sheet;
    if (startCol < 0 || endCol >= sheet.cols || endCol < startCol || ug.view == nullptr) {
        return UG_ERROR;
    }
    tvgrid::GridView* view = ug.view;
    // A grid not shown yet may still be given its width by its dialog's
    // layout: it fits then.
    if (!ug.widget->isVisible()) {
        // Just one range is remembered; a later call before the grid shows replaces it.
        ug.pendingFitFirst = startCol;
        ug.pendingFitLast = endCol;
        return UG_SUCCESS;
    }
    ug.pendingFitFirst = ug.pendingFitLast = -1;
    // The view spans the grid's whole width, but takes it only once the grid is laid
    // out (shown); the grid's own width holds from the moment it took its place.
    int available = ug.widget->width() - 2 * view->frameWidth();
    if (sheet.shWidth > 0) {
        available -= sheet.shWidth;
    }
    // Tested relative to the view, which answers for the bar itself even if a parent is hidden.
    if (view->verticalScrollBar()->isVisibleTo(view)) {
        available -= view->verticalScrollBar()->sizeHint().width();
    }
    int others = 0;
    int fitted = 0;
    for (int c = 0; c < sheet.cols; ++c) {
        (c >= startCol && c <= endCol ? fitted : others) += sheet.columns[static_cast<std::size_t>(c)].width;
    }
    const int room = available - others;
    // The other columns already take the whole width, so nothing is changed.
    if (room <= 0) {
        return UG_ERROR;
    }
    const int count = endCol - startCol + 1;
    std::vector<int> weights(static_cast<std::size_t>(count)), least(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The present widths serve as weights, so the columns keep their proportions, except where
        // a heading needs more.
        weights[static_cast<std::size_t>(i)] = sheet.columns[static_cast<std::size_t>(startCol + i)].width;
        least[static_cast<std::size_t>(i)] = ug.HeadingWidth(startCol + i);
    }
    const std::vector<int> shares = tvgrid::ShareRoom(room, weights, least);
    for (int i = 0; i < count; ++i) {
        SetColWidth(startCol + i, shares[static_cast<std::size_t>(i)]);
    }
    return UG_SUCCESS;
}

// Carries out a fit that FitToWindow put off. Without one it does nothing, so it can be called
// repeatedly.
void tvgrid::UG::FitPending() {
    if (pendingFitFirst < 0 || ctrl == nullptr) {
        return;
    }
    const int first = pendingFitFirst;
    const int last = pendingFitLast;
    // Cleared before the call, because FitToWindow stores the range again if the grid is still not
    // visible. Clearing afterwards would lose that.
    pendingFitFirst = pendingFitLast = -1;
    ctrl->FitToWindow(first, last);
}

// Gives a cell's or heading's rectangle in the coordinates of the grid widget. Each case measures
// in the widget that draws the part, and the mapping at the end brings them to a common origin. A
// cell the model does not show yet is an error.
int CUGCtrl::GetCellRect(int col, long row, RECT* rect) const {
    auto& ug = *m_ug;
    if (rect == nullptr || ug.view == nullptr || !ug.sheet->InRange(col, row) || col >= ug.model->shownCols ||
        row >= ug.model->shownRows) {
        return UG_ERROR;
    }
    QRect area;
    QWidget* on = ug.view->viewport();
    if (row >= 0 && col >= 0) {
        area = ug.CellRect(col, row);
    } else if (row < 0 && col >= 0) {
        on = ug.top->viewport();
        const int rows = std::max(ug.sheet->thRows, 1);
        // Heading rows count upwards from the cells: with 2 rows, row -2 gives k 0, the top one,
        // and row -1 gives k 1.
        const int k = rows + static_cast<int>(row);
        const int height = ug.top->height();
        // The height is the difference of two rounded edges, so neighbouring rows meet without a
        // gap: 25 pixels over 2 rows make 12 and 13.
        area = QRect(ug.top->sectionViewportPosition(col), height * k / rows, ug.top->sectionSize(col),
                     height * (k + 1) / rows - height * k / rows);
    } else if (col < 0 && row >= 0) {
        on = ug.sideHeading->viewport();
        area = QRect(0, ug.sideHeading->sectionViewportPosition(static_cast<int>(row)),
                     ug.sideHeading->width(), ug.sideHeading->sectionSize(static_cast<int>(row)));
    } else {
        area = QRect(0, 0, ug.sideHeading->width(), ug.top->height());
        on = ug.view;
        area.translate(ug.view->frameWidth(), ug.view->frameWidth());
    }
    const QPoint origin = on->mapTo(ug.widget.data(), area.topLeft());
    *rect = RECT{origin.x(), origin.y(), origin.x() + area.width(), origin.y() + area.height()};
    return UG_SUCCESS;
}

// The reverse of GetCellRect: takes a point in grid widget coordinates and tests the cell area,
// the top heading and the side heading in turn. Either result pointer may be null.
int CUGCtrl::GetCellFromPoint(int x, int y, int* col, long* row) const {
    auto& ug = *m_ug;
    if (ug.view == nullptr) {
        return UG_ERROR;
    }
    const QPoint at(x, y);
    auto inside = [&](QWidget* w, QPoint* local) {
        *local = w->mapFrom(ug.widget.data(), at);
        return w->isVisible() && w->rect().contains(*local);
    };
    QPoint local;
    int c = -2;
    long r = -2;
    if (inside(ug.view->viewport(), &local)) {
        const tvgrid::Hit hit = ug.HitAt(local);
        c = hit.col;
        r = hit.row;
        if (hit.section == 0) {
            return UG_ERROR;
        }
    } else if (inside(ug.top->viewport(), &local)) {
        c = ug.top->logicalIndexAt(local.x());
        const int rows = std::max(ug.sheet->thRows, 1);
        // With 2 heading rows over 50 pixels, y 10 gives row -2 and y 30 gives row -1.
        r = -(rows - local.y() * rows / std::max(1, ug.top->height()));
    } else if (inside(ug.sideHeading->viewport(), &local)) {
        c = -1;
        r = ug.sideHeading->logicalIndexAt(local.y());
    }
    // If no part contained the point, c is still -2 and the call fails. The row alone could not
    // tell, as -2 is a real heading row when there are two.
    if (c < -1 || r < -ug.sheet->thRows) {
        return UG_ERROR;
    }
    if (col != nullptr)
        *col = c;
    if (row != nullptr)
        *row = r;
    return UG_SUCCESS;
}

// Cell types and fonts.

int CUGCtrl::AddCellType(CUGCellType* type) {
    if (type == nullptr) {
        return -1;
    }
    type->SetGrid(this);
    type->SetID(static_cast<int>(m_ug->types.size()));
    m_ug->types.push_back(type);
    return type->GetID();
}

// Null before the grid is created and once the cell window has lost its handle.
CWnd* CUGCtrl::GetGridWnd() const {
    return m_ug->gridWnd != nullptr && m_ug->gridWnd->m_hWnd != nullptr ? m_ug->gridWnd.get() : nullptr;
}

CUGCellType* CUGCtrl::GetCellType(int index) const {
    return index >= 0 && index < static_cast<int>(m_ug->types.size())
               ? m_ug->types[static_cast<std::size_t>(index)]
               : nullptr;
}

int CUGCtrl::AddFont(LPCSTR fontName, int height, int weight) {
    LOGFONT logFont;
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    if (fontName != nullptr) {
        // Longer names are cut, which leaves the last character of the array for the terminator.
        std::strncpy(logFont.lfFaceName, fontName, LF_FACESIZE - 1);
    }
    return AddFontIndirect(logFont);
}

// Creates the font and returns its index, or -1 with nothing added.
int CUGCtrl::AddFontIndirect(LOGFONT logFont) {
    auto font = std::make_unique<CFont>();
    if (!font->CreateFontIndirect(&logFont)) {
        return -1;
    }
    CDC dc;
    // Selecting the font into a device context is how its Qt counterpart is obtained. fonts and
    // qtFonts are filled together, so one index serves both.
    dc.SelectObject(font.get());
    m_ug->qtFonts.push_back(dc.Data().QtFont());
    m_ug->fonts.push_back(std::move(font));
    return static_cast<int>(m_ug->fonts.size()) - 1;
}

CFont* CUGCtrl::GetFont(int index) const {
    return index >= 0 && index < static_cast<int>(m_ug->fonts.size())
               ? m_ug->fonts[static_cast<std::size_t>(index)].get()
               : nullptr;
}

int CUGCtrl::GetNumberFonts() const {
    return static_cast<int>(m_ug->fonts.size());
}

// Applies to the sheet being acted on; other sheets keep their own default font.
int CUGCtrl::SetDefFont(int index) {
    if (GetFont(index) == nullptr) {
        return UG_ERROR;
    }
    m_ug->sheet->gridDefault.SetFontIndex(index);
    m_ug->Refresh();
    return UG_SUCCESS;
}

// Modes.

int CUGCtrl::EnableCellOverLap(BOOL state) {
    m_ug->overlap = state != 0;
    m_ug->Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::SetUserSizingMode(int state) {
    m_ug->userSizing = state;
    m_ug->ApplyModes();
    return UG_SUCCESS;
}

int CUGCtrl::SetMultiSelectMode(int state) {
    m_ug->multiSelect = state;
    // Leaving multiple selection keeps the first block. The size test also prevents resize from
    // adding a block to an empty list.
    if (state == 0 && m_ug->sheet->blocks.size() > 1) {
        m_ug->sheet->blocks.resize(1);
    }
    return UG_SUCCESS;
}

int CUGCtrl::SetVScrollMode(int mode) {
    m_ug->vScrollMode = mode;
    m_ug->ApplyModes();
    return UG_SUCCESS;
}

int CUGCtrl::SetHScrollMode(int mode) {
    m_ug->hScrollMode = mode;
    m_ug->ApplyModes();
    return UG_SUCCESS;
}

int CUGCtrl::SetBallisticMode(int mode) {
    m_ug->ballistic = std::max(mode, 0);
    return UG_SUCCESS;
}

int CUGCtrl::SetBallisticKeyMode(int mode) {
    m_ug->ballisticKey = std::max(mode, 0);
    return UG_SUCCESS;
}

int CUGCtrl::SetCancelMode(int state) {
    m_ug->cancelMode = state;
    return UG_SUCCESS;
}

int CUGCtrl::EnableColSwapping(BOOL state) {
    m_ug->colSwapping = state != 0;
    m_ug->ApplyModes();
    return UG_SUCCESS;
}

// Joins show as spans in the view, and those are rebuilt in ApplySizes, so a plain repaint would
// not do.
int CUGCtrl::EnableJoins(BOOL state) {
    m_ug->joins = state != 0;
    m_ug->StructureChanged();
    return UG_SUCCESS;
}

int CUGCtrl::EnableMenu(BOOL state) {
    m_ug->menu = state != 0;
    return UG_SUCCESS;
}

int CUGCtrl::UseHints(BOOL state) {
    m_ug->hints = state != 0;
    return UG_SUCCESS;
}

int CUGCtrl::EnableScrollBars(BOOL vertical, BOOL horizontal) {
    m_ug->vScrollBar = vertical != 0;
    m_ug->hScrollBar = horizontal != 0;
    m_ug->ApplyModes();
    return UG_SUCCESS;
}

int CUGCtrl::SetCurrentCellMode(int mode) {
    if (mode < 1 || mode > 3) {
        return UG_ERROR;
    }
    m_ug->currentCellMode = mode;
    if (m_ug->view != nullptr) {
        m_ug->view->viewport()->update();
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetCurrentCellMode() const {
    return m_ug->currentCellMode;
}

// Turns painting off for a run of changes and on again after it. Calls do not nest: after two
// calls with 0, a single call with 1 resumes painting.
int CUGCtrl::SetPaintMode(int mode) {
    auto& ug = *m_ug;
    const bool on = mode != 0;
    if (on == ug.paint) {
        return UG_SUCCESS;
    }
    // Set before Refresh, which does nothing while paint is off. The rebuild that piled up in the
    // meantime is carried out there.
    ug.paint = on;
    if (ug.view != nullptr) {
        ug.view->setUpdatesEnabled(on);
    }
    if (on) {
        ug.Refresh();
        if (ug.view != nullptr && ug.sheet->rows > 0 && ug.sheet->cols > 0) {
            // The current cell may have moved while painting was off. Scrolling waits until after
            // Refresh, when the model has its present size.
            ug.view->scrollTo(ug.model->index(static_cast<int>(ug.sheet->curRow), ug.sheet->curCol));
        }
    }
    return UG_SUCCESS;
}

int CUGCtrl::GetPaintMode() const {
    return m_ug->paint ? TRUE : FALSE;
}

int CUGCtrl::RedrawAll() {
    m_ug->Refresh();
    return UG_SUCCESS;
}

int CUGCtrl::RedrawCell(int col, long row) {
    m_ug->Redraw(col, row, col, row);
    return UG_SUCCESS;
}

int CUGCtrl::RedrawRow(long row) {
    // Starting at column -1 makes Redraw update the headings along with the row's cells; RedrawCol
    // does the same with row -1.
    m_ug->Redraw(-1, row, m_ug->sheet->cols - 1, row);
    return UG_SUCCESS;
}

int CUGCtrl::RedrawCol(int col) {
    m_ug->Redraw(col, -1, col, m_ug->sheet->rows - 1);
    return UG_SUCCESS;
}

int CUGCtrl::RedrawRange(int startCol, long startRow, int endCol, long endRow) {
    m_ug->Redraw(startCol, startRow, endCol, endRow);
    return UG_SUCCESS;
}
