#include <strings.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cad/base/name_correction.h"
#include "cad/input/cad_view.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "cad/store/line_type_table.h"
#include "cad/style/pen_dialog.h"
#include "cad/style/ug_line_type_combo.h"
#include "cad/window/layer_settings_dlg.h"
#include "grid_selected_rows.h"
#include "platform/ui/message_box.h"
#include "platform/ui/paint_dc.h"

namespace {

constexpr COLORREF kCurrentColour = RGB(0, 0, 255);
constexpr COLORREF kDeletedColour = RGB(128, 128, 128);
constexpr COLORREF kOtherColour = RGB(0, 0, 0);
constexpr int kHighestPen = 255;
constexpr double kTolerance = 1e-12;

struct ColumnLook {
    const char* heading;
    int width;
    short alignment;
    const char* hint;
};

const ColumnLook kLooks[CLayerSettingsGrid::kColumns] = {
    {"Layer", 210, UG_ALIGNLEFT, "Enter the layer name, right-click for action menu"},
    {"Vis.", 40, UG_ALIGNCENTER, "Right click to toggle visibility on/off"},
    {"Lock", 40, UG_ALIGNCENTER, "Right click to toggle layer lock on/off"},
    {"Mag.", 40, UG_ALIGNRIGHT, "Enter the layer magnification factor"},
    {"Pen", 45, UG_ALIGNCENTER, "Right click to select the layer pen"},
    {"Linetype", 100, UG_ALIGNCENTER, "Select the layer line type from the drop down list"},
    {"Width", 70, UG_ALIGNRIGHT, "Enter the layer line width"},
};

std::string Number(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

void ErrorMessage(const char* text) {
    MessageBox(nullptr, text, "Error", MB_OK | MB_ICONERROR);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The number the whole text spells, blanks around it allowed; false for
// text that is not one decimal number ("abc", "2x", "0x10"). The point is
// the decimal sign whatever the desktop's locale, as in every field.
bool ReadNumber(const char* text, double& value) {
    const char* first = text;
    while (IsBlank(*first))
        ++first;
    if (first[0] == '+' && first[1] != '-')
        ++first;
    const char* last = first + std::strlen(first);
    while (last > first && IsBlank(last[-1]))
        --last;
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last && std::isfinite(value);
}

}  // namespace

CLayerSettingsGrid::CLayerSettingsGrid(int currentRow, tLayerElements& elements, CLayerSettingsDlg* dialog,
                                       tCadView* view, tDrawingDocument& engine)
    : m_currentRow(currentRow),
      m_elements(elements),
      m_dialog(dialog),
      m_view(view),
      m_engine(engine),
      m_lineTypeCell(std::make_unique<CUGLineTypeCombo>(view)) {}

CLayerSettingsGrid::~CLayerSettingsGrid() = default;

void CLayerSettingsGrid::OnSetup() {
    CClientDC dc(this);
    const int height = -MulDiv(8, dc.GetDeviceCaps(LOGPIXELSY), 72);
    m_fonts[0] = AddFont("Arial", height, FW_NORMAL);
    m_fonts[1] = AddFont("Arial", height, FW_BOLD);
    LOGFONT underlined{};
    underlined.lfHeight = height;
    underlined.lfWeight = FW_NORMAL;
    underlined.lfUnderline = TRUE;
    underlined.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(underlined.lfFaceName, "Arial", LF_FACESIZE - 1);
    m_fonts[2] = AddFontIndirect(underlined);
    SetDefFont(m_fonts[0]);
    m_lineTypeIndex = AddCellType(m_lineTypeCell.get());
    SetTH_NumberRows(1);
    SetSH_Width(0);
    SetNumberRows(Rows(), FALSE);
    SetNumberCols(kColumns, FALSE);
    EnableCellOverLap(FALSE);
    SetMultiSelectMode(1);
    SetUserSizingMode(0);
    for (int col = 0; col < kColumns; ++col) {
        SetColWidth(col, kLooks[col].width);
        QuickSetText(col, -1, kLooks[col].heading);
        CUGCell cell;
        GetColDefault(col, &cell);
        cell.SetAlignment(static_cast<short>(kLooks[col].alignment | UG_ALIGNVCENTER));
        SetColDefault(col, &cell);
    }
    FillGrid();
    EnableMenu(TRUE);
    SizeToWindow();
    SetCurrentCellMode(2);
    UseHints(TRUE);
}

void CLayerSettingsGrid::SizeToWindow() {
    // Whole rows fill the window; the columns, in their proportions, its width.
    RECT client{};
    GetClientRect(&client);
    const int rowHeight = GetRowHeight(0);
    const int windowHeight = client.bottom - client.top;
    if (rowHeight > 0 && windowHeight >= rowHeight)
        SetDefRowHeight(windowHeight / (windowHeight / rowHeight));
    for (int col = 0; col < kColumns; ++col)
        SetColWidth(col, kLooks[col].width);
    FitToWindow(0, kColumns - 1);
}

void CLayerSettingsGrid::SetRowTextColour(long row) {
    const COLORREF colour = row == m_currentRow        ? kCurrentColour
                            : Element(row).IsDeleted() ? kDeletedColour
                                                       : kOtherColour;
    for (int col = 0; col < kColumns; ++col)
        if (col != kPen)
            QuickSetTextColor(col, row, colour);
}

void CLayerSettingsGrid::SetVisibleText(long row) {
    QuickSetText(kVisible, row, Element(row).visible != 0 ? "Yes" : "No");
}

void CLayerSettingsGrid::SetLockText(long row) {
    QuickSetText(kLock, row, Element(row).locked != 0 ? "Yes" : "No");
}

void CLayerSettingsGrid::SetPenCell(long row) {
    const int pen = Element(row).pen;
    QuickSetText(kPen, row, std::to_string(pen).c_str());
    const COLORREF colour = cadGetPenRGB(m_engine.GetLayerTable(), pen, -1);
    QuickSetBackColor(kPen, row, colour);
    // The row's text colour could vanish on the pen's own colour.
    QuickSetTextColor(kPen, row, cadContrastColour(colour));
}

void CLayerSettingsGrid::FillGrid() {
    if (GetNumberRows() != Rows())
        SetNumberRows(Rows(), FALSE);
    const int lineTypes = cadLineTypes().GetCount();
    for (long row = 0; row < Rows(); ++row) {
        LayerElement& e = Element(row);
        SetRowTextColour(row);
        QuickSetText(kName, row, e.name.c_str());
        SetVisibleText(row);
        SetLockText(row);
        QuickSetText(kMagnification, row, Number(e.magnification).c_str());
        SetPenCell(row);
        if (e.lineType > lineTypes)
            e.lineType = 1;
        QuickSetCellType(kLineType, row, m_lineTypeIndex);
        QuickSetText(kLineType, row, std::to_string(e.lineType).c_str());
        QuickSetText(kWidth, row, Number(e.width).c_str());
    }
    RedrawAll();
}

int CLayerSettingsGrid::OnHint(int col, long row, int section, std::string* string) {
    if (section != UG_GRID || row < 0 || col < 0 || col >= kColumns)
        return FALSE;
    *string = kLooks[col].hint;
    return TRUE;
}

void CLayerSettingsGrid::OnCellChange(int oldcol, int, long oldrow, long newrow) {
    // What an edit left in the cell shows as the element holds it.
    if (oldrow >= 0 && oldrow < Rows()) {
        if (oldcol == kName)
            QuickSetText(kName, oldrow, Element(oldrow).name.c_str());
        else if (oldcol == kMagnification)
            QuickSetText(kMagnification, oldrow, Number(Element(oldrow).magnification).c_str());
        else if (oldcol == kWidth)
            QuickSetText(kWidth, oldrow, Number(Element(oldrow).width).c_str());
    }
    UpdateUpDown(newrow);
}

void CLayerSettingsGrid::UpdateUpDown(long row) {
    if (m_dialog == nullptr)
        return;
    const bool several = Rows() > 1;
    m_dialog->EnableUpDown(several && row > 0, several && row >= 0 && row < Rows() - 1);
}

int CLayerSettingsGrid::OnCellTypeNotify(long, int col, long row, long msg, LONG_PTR param) {
    if (col == kLineType && msg == UGCT_DROPLISTSELECT && row >= 0 && row < Rows() && param != 0)
        Element(row).lineType = std::atoi(reinterpret_cast<const char*>(param));
    return TRUE;
}

void CLayerSettingsGrid::OnDClicked(int col, long row, RECT*, POINT*, BOOL) {
    if (row >= 0 && (col == kName || col == kMagnification || col == kWidth))
        StartEdit();
}

void CLayerSettingsGrid::OnCharDown(UINT* vcKey, BOOL) {
    const int col = GetCurrentCol();
    if (col == kName || col == kMagnification || col == kWidth)
        StartEdit(static_cast<int>(*vcKey));
}

int CLayerSettingsGrid::OnEditStart(int col, long row, CWnd**) {
    return row >= 0 && row < Rows() && (col == kName || col == kMagnification || col == kWidth);
}

int CLayerSettingsGrid::OnEditFinish(int col, long row, CWnd*, LPCSTR string, BOOL cancelFlag) {
    if (cancelFlag)
        return TRUE;
    if (string == nullptr || *string == '\0' || row < 0 || row >= Rows())
        return FALSE;
    if (col == kName) {
        std::string name = string;
        cadCorrectName(name, true);
        if (name.empty())
            return FALSE;
        for (long other = 0; other < Rows(); ++other) {
            if (other != row && strcasecmp(Element(other).name.c_str(), name.c_str()) == 0) {
                ErrorMessage("Duplicate layer names are not allowed");
                return FALSE;
            }
        }
        Element(row).name = name;
        return TRUE;
    }
    double value = 0;
    const bool number = ReadNumber(string, value);
    if (col == kMagnification) {
        if (!number) {
            ErrorMessage("Magnification factor must be a number");
            return FALSE;
        }
        if (value <= kTolerance) {
            ErrorMessage("Magnification factor must be a positive value greater than 0");
            return FALSE;
        }
        if (value > kGreatestLayerMagnification + kTolerance * (1 + kGreatestLayerMagnification)) {
            ErrorMessage("Magnification factor must be less than 99999.999");
            return FALSE;
        }
        Element(row).magnification = value;
        return TRUE;
    }
    if (col == kWidth) {
        if (!number) {
            ErrorMessage("Line width must be a number");
            return FALSE;
        }
        if (value < -kTolerance) {
            ErrorMessage("Line width must be 0 or greater");
            return FALSE;
        }
        if (value > kGreatestLayerWidth + kTolerance * (1 + kGreatestLayerWidth)) {
            ErrorMessage("Line width must be less than or equal to 10.0");
            return FALSE;
        }
        Element(row).width = value;
        return TRUE;
    }
    return FALSE;
}

void CLayerSettingsGrid::OnRClicked(int col, long row, int updn, RECT*, POINT*, BOOL) {
    if (updn == FALSE || row < 0 || row >= Rows())
        return;
    if (col == kVisible || col == kLock) {
        LayerElement& clicked = Element(row);
        int& flag = col == kVisible ? clicked.visible : clicked.locked;
        // The current layer is always visible.
        if (!(col == kVisible && row == m_currentRow))
            flag = flag != 0 ? 0 : 1;
        const int value = flag;
        for (long r : cadSelectedRows(*this, col))
            if (!(col == kVisible && r == m_currentRow))
                (col == kVisible ? Element(r).visible : Element(r).locked) = value;
        for (long each = 0; each < Rows(); ++each)
            col == kVisible ? SetVisibleText(each) : SetLockText(each);
        RedrawCol(col);
        return;
    }
    if (col == kPen) {
        const int pen = std::clamp(Element(row).pen, 1, kHighestPen);
        Element(row).pen = cadChoosePen(this, m_view, false, pen, false);
        SetPenCell(row);
        RedrawCell(kPen, row);
    }
}

void CLayerSettingsGrid::OnTH_LClicked(int col, long, int updn, RECT*, POINT*, BOOL) {
    if (updn == FALSE || (col != kVisible && col != kLock) || Rows() == 0)
        return;
    ClearSelections();
    const long row = GetCurrentRow() >= 0 ? GetCurrentRow() : 0;
    GotoCell(col, row);
    SelectRange(col, 0, col, Rows() - 1);
}

int CLayerSettingsGrid::OnMenuStart(int col, long row, int section) {
    if (section != UG_GRID || col != kName || row < 0 || row >= Rows())
        return FALSE;
    EmptyMenu();
    if (Element(row).IsDeleted()) {
        AddMenuItem(kDeleteOrRecall, "Recall layer");
    } else if (row != m_currentRow) {
        AddMenuItem(kMakeCurrent, "Make current layer");
        AddMenuItem(kDeleteOrRecall, "Delete layer");
    }
    AddMenuItem(kAddNew, "Add new layer");
    return TRUE;
}

void CLayerSettingsGrid::OnMenuCommand(int, long row, int section, int item) {
    if (section != UG_GRID || row < 0 || row >= Rows())
        return;
    if (item == kMakeCurrent)
        MakeRowCurrent(row);
    else if (item == kDeleteOrRecall)
        DeleteOrRecallSelected();
    else if (item == kAddNew)
        AddNewLayer(row);
}

void CLayerSettingsGrid::MakeRowCurrent(long row) {
    if (Element(row).IsDeleted())
        return;
    const long old = m_currentRow;
    m_currentRow = static_cast<int>(row);
    if (old >= 0 && old < Rows())
        SetRowTextColour(old);
    Element(row).visible = 1;
    SetVisibleText(row);
    SetRowTextColour(row);
    RedrawAll();
}

void CLayerSettingsGrid::DeleteOrRecallSelected() {
    const std::vector<long> rows = cadSelectedRows(*this, kName);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it == m_currentRow)
            continue;
        LayerElement& e = Element(*it);
        char question[96];
        std::snprintf(question, sizeof question, "Are you sure you want to %s layer %s",
                      e.IsDeleted() ? "recall" : "delete", e.name.c_str());
        if (MessageBox(m_hWnd, question, "Confirm", MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        e.SetDeleted(!e.IsDeleted());
        SetRowTextColour(*it);
    }
    ClearSelections();
    RedrawAll();
}

void CLayerSettingsGrid::AddNewLayer(long row) {
    char name[32];
    int n = static_cast<int>(Rows()) + 1;
    bool taken = true;
    while (taken) {
        std::snprintf(name, sizeof name, "LAYER_%d", n++);
        taken = false;
        for (const LayerElement& e : m_elements)
            taken = taken || strcasecmp(e.name.c_str(), name) == 0;
    }
    LayerElement added;
    added.name = name;
    m_elements.insert(m_elements.begin() + row + 1, added);
    if (m_currentRow > row)
        ++m_currentRow;
    SetNumberRows(Rows(), FALSE);
    FillGrid();
    GotoCell(kName, row + 1);
    if (m_dialog != nullptr)
        m_dialog->SetChanged();
}

void CLayerSettingsGrid::MoveRow(bool up) {
    ClearSelections();
    const long row = GetCurrentRow();
    const long other = up ? row - 1 : row + 1;
    if (row < 0 || row >= Rows() || other < 0 || other >= Rows())
        return;
    std::swap(Element(row), Element(other));
    if (m_currentRow == row)
        m_currentRow = static_cast<int>(other);
    else if (m_currentRow == other)
        m_currentRow = static_cast<int>(row);
    FillGrid();
    GotoCell(GetCurrentCol(), other);
    if (m_dialog != nullptr)
        m_dialog->SetChanged();
    UpdateUpDown(GetCurrentRow());
}

void CLayerSettingsGrid::OnAllVisible() {
    for (long row = 0; row < Rows(); ++row) {
        Element(row).visible = 1;
        SetVisibleText(row);
    }
    RedrawCol(kVisible);
}

void CLayerSettingsGrid::OnCurrentVisible() {
    for (long row = 0; row < Rows(); ++row) {
        Element(row).visible = row == m_currentRow ? 1 : 0;
        SetVisibleText(row);
    }
    RedrawCol(kVisible);
}

void CLayerSettingsGrid::ApplyToDrawing() {
    m_currentRow = cadApplyLayerElements(m_engine, m_elements, m_currentRow,
                                         m_dialog != nullptr && m_dialog->IsChanged());
}
