/*
 * Edits the font and pen mappings of the DXF/DWG exchange in two-column grids, source on the left
 * and target on the right. Both grids load from an INI section and save back to it. The font grid
 * is told by a flag which side holds the DXF name, the pen grid by its direction, where 1 means
 * import. Cell calls ending in RC count rows and columns from 1, while events, selections and
 * GetCell count from 0, hence the many offsets of one.
 */
#include "cad/exchange/dwg_font_grid.h"

#include <cstdio>

#include "cad/exchange/dxf_settings_dlg.h"
#include "cad/exchange/exchange_settings.h"
#include "cad/render/pen_colours.h"
#include "cad/store/drawing_document.h"
#include "core/ini_list.h"
#include "platform/dwg/od_cm_color.h"
#include "platform/grid/ug_cell.h"

void CDWGFontGrid::OnSetup() {
    CGridWindow::OnSetup();
    EnableMenu(TRUE);
}

int CDWGFontGrid::OnMenuStart(int, long, int) {
    EmptyMenu();
    AddMenuItem(kDeleteSelection, "Delete selection");
    return 1;
}

void CDWGFontGrid::OnMenuCommand(int col, long row, int section, int item) {
    if (item == kDeleteSelection)
        DeleteSelection();
    else
        CGridWindow::OnMenuCommand(col, row, section, item);
}

void CDWGFontGrid::OnKeyDown(UINT* vcKey, BOOL processed) {
    if (vcKey != nullptr && *vcKey == VK_DELETE)
        DeleteSelection();
    else
        CGridWindow::OnKeyDown(vcKey, processed);
}

// Blanks the selected cells but does not close up the rows, so a gap stays until the user fills
// it.
void CDWGFontGrid::DeleteSelection() {
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < 2; ++col)
            if (IsSelected(col, row) && !GetTextRC(row + 1, col + 1).empty())
                SetTextRC(row + 1, col + 1, "");
    ClearSelections();
    RedrawAll();
}

namespace {

constexpr int kCells = 32;  // characters of a font name kept in CAD.INI
constexpr long kRows = 100;

// Shortens to 32 characters first, then at the first dot if asked: "romans.shx" becomes "romans".
// A name that starts with a dot becomes empty.
std::string Cut(std::string text, bool atDot) {
    text = text.substr(0, kCells);
    if (atDot)
        if (const auto dot = text.find('.'); dot != std::string::npos)
            text = text.substr(0, dot);
    return text;
}

}  // namespace

// Sets up the chosen sheet and fills it from the section, keys in column 1 and values in column 2.
// The sheet is selected first because the calls after it act on the current one. A null list or a
// missing section leaves the rows unfilled.
void CDWGFontGrid::FillSheet(int sheet, INI_LIST* ini, const char* section, bool dxfFirst,
                             const std::string& fontList) {
    SetSheetNumber(sheet);
    SetNumberCols(2);
    SetNumberRows(kRows);
    SetColumn(1, GRIDCOL_TEXT, kCells, dxfFirst ? "DXF/DWG Font" : "Draftmere Font");
    SetColumn(2, GRIDCOL_TEXT, kCells, dxfFirst ? "Draftmere Font" : "DXF/DWG Font");
    const int dxfCol = dxfFirst ? 1 : 2, fontCol = dxfFirst ? 2 : 1;
    for (const std::string& name : CDXFSettingsDlg::DxfFonts())
        SetColBuffer(dxfCol, name.c_str());
    SetColBufferDone(dxfCol);
    SetColBuffer(fontCol, fontList.c_str());
    SetColBufferDone(fontCol);
    FitToWindow(0, 1);
    long row = 1;
    int first = 0, last = 0;
    // Entries start on the line after first. The row limit leaves the last of the grid's rows
    // free, as SaveSheet's loop does.
    if (ini != nullptr && ini->GetSectionLimits(section, &first, &last))
        for (int i = first + 1; i <= last && row < kRows; ++i) {
            const INI_LINE* line = ini->Get(i);
            // A skipped line uses up no row, so it leaves no gap at which SaveSheet would stop.
            if (line == nullptr || line->GetData() == nullptr || *line->GetKey() == '\0' ||
                *line->GetData() == '\0')
                continue;
            // A key or value is read into a 36-byte buffer.
            const std::string key = std::string(line->GetKey()).substr(0, 35);
            const std::string value = std::string(line->GetData()).substr(0, 35);
            // The DXF name loses its extension whichever column it is in; the drawing's font name
            // keeps its dots.
            SetTextRC(row, 1, dxfFirst ? Cut(key, true).c_str() : key.c_str());
            SetTextRC(row, 2, dxfFirst ? value.c_str() : Cut(value, true).c_str());
            ++row;
        }
    SetActiveCell(1, 1);
}

// Adds or replaces entries but removes none, so the caller deletes the section beforehand if
// dropped rows are to vanish.
void CDWGFontGrid::SaveSheet(int sheet, INI_LIST* ini, const char* section, bool dxfFirst) {
    if (ini == nullptr)
        return;
    SetSheetNumber(sheet, FALSE);
    for (long row = 1; row < kRows; ++row) {
        const std::string a = Cut(GetTextRC(row, 1), false), b = Cut(GetTextRC(row, 2), false);
        // The first row with an empty cell ends the list: with rows 1, 2 and 4 filled, 1 and 2 are
        // written.
        if (a.empty() || b.empty())
            break;
        if (dxfFirst)
            ini->SetString(section, Cut(a, true).c_str(), b.c_str());
        else
            ini->SetString(section, a.c_str(), Cut(b, true).c_str());
    }
}

void CDWGPenGrid::OnSetup() {
    CGridWindow::OnSetup();
    SetNumberCols(2);
    SetNumberRows(kRows);
    SetTH_NumberRows(1);
    SetSH_Width(0);
    const bool import = m_direction == 1;
    SetColumn(1, GRIDCOL_NUMBER, 4, import ? "DXF/DWG" : "  Draftmere  ");
    SetColumn(2, GRIDCOL_NUMBER, 4, import ? "  Draftmere  " : "DXF/DWG");
    SetMinMax(1, 1, 255, 0);
    SetMinMax(2, 1, 255, 0);
    FitToWindow(0, 1);
}

// Rows count from 0 and pens from 1, so row 4 asks for pen 5.
int CDWGPenGrid::GetMappedPen(INI_LIST* ini, const char* section, int row) {
    return cadMappedPen(ini, section, row + 1);
}

void CDWGPenGrid::Colour(long row, int col, int index, bool drawingPen) {
    // An index of 256 or more shows the colour of 255.
    index = index > 255 ? 255 : index;
    COLORREF colour = 0;
    if (drawingPen) {
        colour =
            m_window != nullptr ? cadGetPenRGB(m_window->GetLayerTable(), index, -1) : cadPenTable[index];
    } else {
        // The colour arrives with red in the high byte, but a COLORREF keeps red in the low one:
        // 0xFF0000 becomes 0x0000FF.
        const std::uint32_t rgb = odAciToRgb(index);
        colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // The cell is read, changed and written back so that its number and other properties survive
    // the new background.
    CUGCell cell;
    GetCell(col - 1, row - 1, &cell);
    cell.SetBackColor(colour);
    SetCell(col - 1, row - 1, &cell);
}

namespace {
// A local static is built on first use, so a chooser can be registered from another file's static
// initialiser whatever the order.
tDwgPenChooser& PenChooser() {
    static tDwgPenChooser chooser;
    return chooser;
}
}  // namespace

void cadSetDwgPenChooser(tDwgPenChooser chooser) {
    PenChooser() = std::move(chooser);
}

void CDWGPenGrid::OnRButtonUp(int col, long row, RECT*, POINT*, BOOL) {
    // Column 1 (from 0) holds the mapped numbers.
    if (col != 1 || row < 0 || row >= kRows || m_window == nullptr || !PenChooser())
        return;
    // The chooser starts from the pen now in the cell, and its answer replaces it. Nothing reaches
    // the INI list until Save.
    const int pen = PenChooser()(GetParent(), *m_window, GetIntRC(row + 1, 2));
    SetIntRC(row + 1, 2, pen);
    Colour(row + 1, 2, pen, true);
    RedrawCell(col, row);
}

void CDWGPenGrid::Load(INI_LIST* ini) {
    const bool import = m_direction == 1;
    for (int r = 0; r < kRows; ++r) {
        SetIntRC(r + 1, 1, r + 1);
        // The source column is the row's own pen, coloured from the drawing on export and from the
        // AutoCAD colour index on import; the mapped column is the reverse.
        Colour(r + 1, 1, r + 1, !import);
        const int mapped = GetMappedPen(ini, Section(), r);
        SetIntRC(r + 1, 2, mapped);
        Colour(r + 1, 2, mapped, import);
    }
}

void CDWGPenGrid::Save(INI_LIST* ini) {
    if (ini == nullptr)
        return;
    // Pens mapped to themselves are not written, so without this a pen set back to its own number
    // would keep its old entry.
    ini->DeleteSection(Section());
    for (int r = 0; r < kRows; ++r) {
        const int mapped = GetIntRC(r + 1, 2);
        if (mapped == r + 1)
            continue;
        char key[16];
        // The key counts from 0 but the value is a pen number: pen 5 mapped to 7 is stored as pen4
        // = 7.
        std::snprintf(key, sizeof key, "pen%d", r);
        ini->SetInt(Section(), key, mapped);
    }
}
