/*
 * Edits the layer table in a grid and lists layers in a combo box. OnSetup copies the table into
 * cells; edits, the choice of current row and deletion marks then stay in the grid until
 * StoreSettings writes them back in one go. Row numbers in this code start at 0, while the calls
 * ending in RC count rows and columns from 1. CLayerCombo shows the names in table order and can
 * add a layer for a name it does not find.
 */
#include "cad/window/layer_grid.h"
#include "cad/store/layer_fields.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "cad/base/name_correction.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "cad/store/layer_removal.h"
#include "cad/store/line_type_table.h"
#include "cad/style/pen_dialog.h"
#include "cad/style/ug_line_type_combo.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "grid_selected_rows.h"
#include "platform/ui/message_box.h"

namespace {

// Numbered from 1 for the RC calls; events and the Quick calls count from 0, so kPen is 5 in one
// and column 4 in the other.
enum Column { kName = 1, kVisible, kLock, kMagnification, kPen, kLineType, kWidth };

constexpr COLORREF kCurrentColour = RGB(0, 0, 255);
constexpr COLORREF kDeletedColour = RGB(128, 128, 128);
constexpr COLORREF kOtherColour = RGB(0, 0, 0);
constexpr int kNameLength = 31;
constexpr int kHighestPen = 255;

// Indexed by the zero-based column, so the order must follow Column.
const char* const kHints[] = {
    "Enter the layer name, right-click for action menu",
    "Right click to toggle visibility on/off",
    "Right click to toggle layer lock on/off",
    "Enter the layer magnification factor",
    "Right click to select the layer pen",
    "Select the layer line type from the drop down list",
    "Enter the layer line width",
};

bool IsYes(const std::string& text) {
    return strcasecmp(text.c_str(), "Yes") == 0;
}

}  // namespace

// m_rowStates has one character for each possible row, '0' at first and flipped to '1' by a
// deletion; AddNewRow stops at that number of rows.
CLayerGrid::CLayerGrid(CCadWindow* window)
    : m_window(window),
      m_lineTypeCell(std::make_unique<CUGLineTypeCombo>(window)),
      m_rowStates(kMaxRows, '0') {}

CLayerGrid::~CLayerGrid() = default;

std::string CLayerGrid::Name(long row) const {
    return GetTextRC(row + 1, kName);
}

void CLayerGrid::SetPenColour(long row) {
    if (m_window == nullptr)
        return;
    const int pen = GetIntRC(row + 1, kPen);
    const COLORREF colour = cadGetPenRGB(m_window->Engine().GetLayerTable(), pen, -1);
    QuickSetBackColor(kPen - 1, row, colour);
    // The row's text colour could vanish on the pen's own colour.
    QuickSetTextColor(kPen - 1, row, cadContrastColour(colour));
}

void CLayerGrid::FillRow(long row, const char* name, bool visible, bool locked, double magnification, int pen,
                         int lineType, double width) {
    SetTextRC(row + 1, kName, name);
    SetTextRC(row + 1, kVisible, visible ? "Yes" : "No");
    SetTextRC(row + 1, kLock, locked ? "Yes" : "No");
    SetNumberRC(row + 1, kMagnification, magnification);
    // The pen goes in before SetPenColour, which reads it back from the cell.
    SetIntRC(row + 1, kPen, pen);
    SetPenColour(row);
    // m_lineTypeIndex comes from AddCellType in OnSetup, which must have run first.
    QuickSetCellType(kLineType - 1, row, m_lineTypeIndex);
    SetIntRC(row + 1, kLineType, lineType);
    SetNumberRC(row + 1, kWidth, width);
}

void CLayerGrid::OnSetup() {
    CGridWindow::OnSetup();
    UseHints(TRUE);
    m_lineTypeIndex = AddCellType(m_lineTypeCell.get());
    RECT client{};
    GetClientRect(&client);
    const int rowHeight = GetRowHeight(0);
    const int windowHeight = client.bottom - client.top;
    // Stretches rows to use up the height: 218 pixels and rows of 20 hold 10 rows, so each becomes
    // 21. The test keeps both divisors above zero.
    if (rowHeight > 0 && windowHeight >= rowHeight) {
        const int height = windowHeight / (windowHeight / rowHeight);
        SetDefRowHeight(height);
    }
    SetTH_NumberRows(1);
    if (m_window == nullptr)
        return;
    tLayerTable& layers = m_window->Engine().GetLayerTable();
    SetMaxRow(layers.GetCount());
    SetMaxCol(7);
    EnableCellOverLap(FALSE);
    SetColumn(kName, GRIDCOL_TEXT, 32, "Layer");
    SetColumn(kVisible, GRIDCOL_YESNO, 3, "Vis");
    SetColumn(kLock, GRIDCOL_YESNO, 3, "Lock");
    SetColumn(kMagnification, GRIDCOL_NUMBER, 3, "Mag");
    SetMinMax(kMagnification, 0.001, 99999.999, 3);
    SetColumn(kPen, GRIDCOL_NUMBER, 3, "Pen");
    SetMinMax(kPen, 1, kHighestPen, 0);
    SetColumn(kLineType, GRIDCOL_NUMBER, 3, "Line Type");
    SetMinMax(kLineType, 1, std::max(1, cadLineTypes().GetCount()), 0);
    SetColumn(kWidth, GRIDCOL_NUMBER, 5, "Width");
    SetMinMax(kWidth, 0, 10, 2);
    const int lineTypes = cadLineTypes().GetCount();
    for (int i = 0; i < layers.GetCount(); ++i) {
        const tLayerDef& def = layers.layers[static_cast<std::size_t>(i)];
        // A line type beyond the table is shown as 1, and StoreSettings writes that back.
        FillRow(i, def.GetName(), def.IsVisible(), def.IsLocked(), def.GetMagX(), def.GetPen(),
                def.GetLineType() > lineTypes ? 1 : def.GetLineType(), cadLayerWidth(def));
    }
    // The inner max keeps the upper limit at 0 for an empty table, as clamp needs a range that is
    // not reversed.
    m_currentRow = std::clamp(layers.GetCurrentLayer(), 0, std::max(0, layers.GetCount() - 1));
    // Kept apart from the row number because removing layers in StoreSettings shifts the indices.
    m_currentName = Name(m_currentRow);
    UpdateGrid();
    EnableMenu(TRUE);
    // A grid not shown yet has no width of its own to fit the columns to.
    if (IsWindowVisible())
        FitToWindow(0, 6);
}

void CLayerGrid::UpdateGrid() {
    for (long row = 0; row < GetMaxRow(); ++row) {
        // Current wins over deleted. SetPenColour comes after the row colour, which would
        // otherwise stay on the pen cell's text.
        SetRowTextColor(row + 1, row == m_currentRow ? kCurrentColour
                                 : IsRowDeleted(row) ? kDeletedColour
                                                     : kOtherColour);
        if (!Name(row).empty())
            SetPenColour(row);
    }
    RedrawAll();
}

void CLayerGrid::OnAllVisible() {
    // Writing into an unnamed row would stop OnCellChange from filling it with defaults once it
    // gets a name.
    for (long row = 0; row < GetMaxRow(); ++row)
        if (!Name(row).empty())
            SetTextRC(row + 1, kVisible, "Yes");
    RedrawCol(kVisible - 1);
}

void CLayerGrid::OnCurrentVisible() {
    for (long row = 0; row < GetMaxRow(); ++row)
        if (row == m_currentRow || !Name(row).empty())
            SetTextRC(row + 1, kVisible, row == m_currentRow ? "Yes" : "No");
    RedrawCol(kVisible - 1);
}

void CLayerGrid::OnCellChange(int oldcol, int newcol, long oldrow, long newrow) {
    CGridWindow::OnCellChange(oldcol, newcol, oldrow, newrow);
    if (oldrow < 0 || oldrow >= GetMaxRow())
        return;
    if (oldcol == kName - 1) {
        std::string name = Name(oldrow);
        if (!name.empty()) {
            // Corrected and cut to 31 characters before the comparison, because two long names can
            // become equal by the cut. Names of rows marked deleted still count as taken.
            cadCorrectName(name, true);
            name = name.substr(0, kNameLength);
            SetTextRC(oldrow + 1, kName, name.c_str());
            for (long other = 0; other < GetMaxRow(); ++other) {
                if (other != oldrow && strcasecmp(Name(other).c_str(), name.c_str()) == 0) {
                    SetTextRC(oldrow + 1, kName, "");
                    MessageBox(m_window != nullptr ? m_window->m_hWnd : nullptr,
                               "Duplicate layer names not allowed", "Error", MB_OK | MB_ICONERROR);
                    name.clear();
                    break;
                }
            }
        }
        // Empty visibility and lock cells mean a row that was never filled, so its first valid
        // name brings the defaults.
        if (!name.empty() && GetTextRC(oldrow + 1, kVisible).empty() &&
            GetTextRC(oldrow + 1, kLock).empty()) {
            FillRow(oldrow, name.c_str(), true, false, 1.0, 1, 1, 0.0);
            RedrawRow(oldrow);
        }
    } else if (oldcol == kPen - 1) {
        SetPenColour(oldrow);
        RedrawCell(kPen - 1, oldrow);
    }
}

void CLayerGrid::OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed) {
    CGridWindow::OnRButtonUp(col, row, rect, point, processed);
    if (row < 0 || row >= GetMaxRow())
        return;
    if (col == kVisible - 1 || col == kLock - 1) {
        // The clicked cell sets the value for all selected rows, so a mixed selection becomes
        // uniform: a click on Yes gives No everywhere, except for unnamed rows and the visibility
        // of the current row.
        const char* value = IsYes(GetTextRC(row + 1, col + 1)) ? "No" : "Yes";
        for (long each : cadSelectedRows(*this, col)) {
            if (Name(each).empty())
                continue;
            if (col == kVisible - 1 && each == m_currentRow)
                continue;
            SetTextRC(each + 1, col + 1, value);
        }
        RedrawCol(col);
    } else if (col == kPen - 1 && !Name(row).empty()) {
        int pen = GetIntRC(row + 1, kPen);
        if (pen < 1 || pen > kHighestPen)
            pen = 1;
        pen = cadChoosePen(this, m_window, false, pen, false);
        SetIntRC(row + 1, kPen, pen);
        SetPenColour(row);
        RedrawCell(kPen - 1, row);
    }
}

void CLayerGrid::OnTH_LClicked(int col, long, int updn, RECT*, POINT*, BOOL) {
    if (updn != FALSE || (col != kVisible - 1 && col != kLock - 1) || GetMaxRow() == 0)
        return;
    // With the whole column selected, one right click in it switches all named rows together.
    ClearSelections();
    SelectRange(col, 0, col, GetMaxRow() - 1);
}

int CLayerGrid::OnMenuStart(int col, long row, int section) {
    if (section != UG_GRID || col != kName - 1 || row < 0 || row >= GetMaxRow())
        return FALSE;
    EmptyMenu();
    // The current row offers neither choice, since it can be neither deleted nor made current
    // again.
    if (row != m_currentRow) {
        AddMenuItem(kMakeCurrent, "Make current layer");
        AddMenuItem(kDeleteOrRecall, IsRowDeleted(row) ? "Recall layer" : "Delete layer");
    }
    AddMenuItem(kAddNew, "Add new layer");
    return TRUE;
}

void CLayerGrid::OnMenuCommand(int, long row, int section, int item) {
    if (section != UG_GRID || row < 0 || row >= GetMaxRow())
        return;
    if (item == kMakeCurrent)
        MakeRowCurrent(row);
    else if (item == kDeleteOrRecall)
        DeleteOrRecallSelected();
    else if (item == kAddNew)
        AddNewRow();
}

void CLayerGrid::MakeRowCurrent(long row) {
    // Refused when this row or one above it has no name.
    for (long above = 0; above <= row; ++above)
        if (Name(above).empty())
            return;
    if (IsRowDeleted(row))
        return;
    m_currentRow = static_cast<int>(row);
    SetTextRC(row + 1, kVisible, "Yes");
    m_currentName = Name(row);
    UpdateGrid();
}

void CLayerGrid::DeleteOrRecallSelected() {
    const std::vector<long> rows = cadSelectedRows(*this, kName - 1);
    // Each row is asked about by itself. A yes just flips the mark; the layer stays in the table
    // until StoreSettings, so a deletion can be recalled.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it == m_currentRow || Name(*it).empty())
            continue;
        char question[96];
        std::snprintf(question, sizeof question, "Are you sure you want to %s layer %s",
                      IsRowDeleted(*it) ? "recall" : "delete", Name(*it).c_str());
        if (MessageBox(m_hWnd, question, "Confirm", MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        char& state = m_rowStates[static_cast<std::size_t>(*it)];
        state = state == '1' ? '0' : '1';
    }
    ClearSelections();
    UpdateGrid();
}

std::string CLayerGrid::FreeLayerName(int n) const {
    // With LAYER_4 and layer_5 in the grid a start at 4 gives LAYER_6, as case is ignored. The
    // loop ends because the rows are finite.
    for (;; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "LAYER_%d", n);
        bool taken = false;
        for (long row = 0; row < GetMaxRow() && !taken; ++row)
            taken = strcasecmp(Name(row).c_str(), name) == 0;
        if (!taken)
            return name;
    }
}

void CLayerGrid::AddNewRow() {
    if (GetMaxRow() >= kMaxRows)
        return;
    const std::string name = FreeLayerName(static_cast<int>(GetMaxRow()) + 1);
    const long row = GetMaxRow();
    SetMaxRow(row + 1);
    FillRow(row, name.c_str(), true, false, 1.0, 1, 1, 0.0);
    GotoCell(kName - 1, row);
    UpdateGrid();
}

int CLayerGrid::OnHint(int col, long row, int section, std::string* string) {
    if (section != UG_GRID || row < 0 || col < 0 || col >= 7)
        return FALSE;
    *string = kHints[col];
    return TRUE;
}

int CLayerGrid::GetLayerIndex(const char* name) {
    return m_window != nullptr ? m_window->gsGetLayerIndexFromName(name) : -1;
}

void CLayerGrid::StoreSettings() {
    if (m_window == nullptr)
        return;
    tDrawingDocument& engine = m_window->Engine();
    tLayerTable& layers = engine.GetLayerTable();
    // Rows below this count belong to the layers of the same index; later rows are new.
    const int before = layers.GetCount();
    layers.SetCurrentLayer(m_currentRow);
    for (int row = before - 1; row >= 0; --row)
        if (IsRowDeleted(row))
            cadRedoBlockMaxMin(engine, row);
    for (long row = 0; row < GetMaxRow(); ++row) {
        // Layers marked deleted stay in the table until this loop is over, so that an old row's
        // number is still its layer's index.
        if (IsRowDeleted(row))
            continue;
        std::string name = Name(row);
        // The name is also put in the cell, so the next FreeLayerName finds it taken and the
        // lookup by name at the end works.
        if (name.empty()) {
            name = FreeLayerName(static_cast<int>(row) + 1);
            SetTextRC(row + 1, kName, name.c_str());
        }
        int layer = static_cast<int>(row);
        if (row >= before) {
            std::string added = name;
            // A layer added here becomes current for the moment; the right one is set at the end.
            // A row that cannot be added is skipped.
            layer = cadAddLayer(engine, added, true);
            if (layer < 0)
                continue;
        }
        tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
        def.SetName(name.substr(0, kNameLength).c_str());
        def.SetVisibility(IsYes(GetTextRC(row + 1, kVisible)) ? 1 : 0);
        def.SetLock(IsYes(GetTextRC(row + 1, kLock)) ? 1 : 0);
        // Values out of range are replaced rather than refused: pen 0 or 256 gives cadDefaultPen,
        // line type 0 gives 1, a negative width 0 and a magnification of 0 gives 1.
        const int pen = GetIntRC(row + 1, kPen);
        const std::int32_t layerPen = pen >= 1 && pen <= kHighestPen ? pen : cadDefaultPen;
        const int lineType = GetIntRC(row + 1, kLineType);

        const double width = GetNumberRC(row + 1, kWidth);
        cadSetLayerStyle(def, layerPen, static_cast<std::int16_t>(lineType > 0 ? lineType : 1),
                         static_cast<float>(width < 0 ? 0 : width));
        const double magnification = GetNumberRC(row + 1, kMagnification);
        cadSetLayerMagnification(def, static_cast<float>(magnification == 0 ? 1 : magnification));
    }
    // A removal moves the later layers down by one: with rows 1 and 3 marked, layer 1 goes first
    // and then 3 - 1 = 2. Marked rows past the old count never became layers.
    int removed = 0;
    for (int row = 0; row < before; ++row) {
        if (!IsRowDeleted(row))
            continue;
        cadRemoveLayer(engine, row - removed);
        ++removed;
    }
    // The current layer by its name; when that name was edited away, the current row's layer.
    int current = GetLayerIndex(m_currentName.c_str());
    if (current < 0)
        current = GetLayerIndex(Name(m_currentRow).c_str());
    // The cell may say No; the current layer is shown all the same. When no name is found the
    // table keeps the current layer it has.
    if (current >= 0) {
        layers.SetCurrentLayer(current);
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
    }
    engine.SetDataDirty(true);
    m_window->UpdateLayerCombo();
}

CLayerCombo::CLayerCombo(CCadWindow* window) : m_window(window) {}

CLayerCombo::~CLayerCombo() = default;

BOOL CLayerCombo::PreCreateWindow(CREATESTRUCT& cs) {
    // Only WS_CHILD is kept from the caller's style. CBS_DROPDOWNLIST forbids typing, and without
    // CBS_SORT the items stay in table order, so an item's number is the layer's index.
    cs.style = WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | (cs.style & WS_CHILD);
    return TRUE;
}

void CLayerCombo::Fill() {
    // m_window is not tested here; both Setup functions do that first.
    ResetContent();
    for (const tLayerDef& def : m_window->Engine().GetLayerTable().layers)
        AddString(def.GetName());
    m_filled = true;
}

void CLayerCombo::Setup(int index) {
    if (m_window == nullptr)
        return;
    Fill();
    SetCurSel(index);
}

void CLayerCombo::Setup(const char* name) {
    if (m_window == nullptr || name == nullptr)
        return;
    Fill();
    int item = FindStringExact(-1, name);
    if (item < 0) {
        std::string added = name;
        if (cadAddLayer(m_window->Engine(), added, true) < 0)
            return;
        // cadAddLayer may have corrected the name, so the corrected form goes into the list.
        item = AddString(added.c_str());
    }
    SetCurSel(item);
}
