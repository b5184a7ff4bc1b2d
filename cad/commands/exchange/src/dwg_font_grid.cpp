#include "cad/exchange/dwg_font_grid.h"

#include <cstdio>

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

void CDWGFontGrid::DeleteSelection() {
    for (long row = 0; row < GetNumberRows(); ++row)
        for (int col = 0; col < 2; ++col)
            if (IsSelected(col, row) && !GetTextRC(row + 1, col + 1).empty())
                SetTextRC(row + 1, col + 1, "");
    ClearSelections();
    RedrawAll();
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
        const std::uint32_t rgb = odAciToRgb(index);
        colour = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    CUGCell cell;
    GetCell(col - 1, row - 1, &cell);
    cell.SetBackColor(colour);
    SetCell(col - 1, row - 1, &cell);
}

void CDWGPenGrid::Load(INI_LIST* ini) {
    const bool import = m_direction == 1;
    for (int r = 0; r < kRows; ++r) {
        SetIntRC(r + 1, 1, r + 1);
        Colour(r + 1, 1, r + 1, !import);
        const int mapped = GetMappedPen(ini, Section(), r);
        SetIntRC(r + 1, 2, mapped);
        Colour(r + 1, 2, mapped, import);
    }
}

void CDWGPenGrid::Save(INI_LIST* ini) {
    if (ini == nullptr)
        return;
    ini->DeleteSection(Section());
    for (int r = 0; r < kRows; ++r) {
        const int mapped = GetIntRC(r + 1, 2);
        if (mapped == r + 1)
            continue;
        char key[16];
        std::snprintf(key, sizeof key, "pen%d", r);
        ini->SetInt(Section(), key, mapped);
    }
}
