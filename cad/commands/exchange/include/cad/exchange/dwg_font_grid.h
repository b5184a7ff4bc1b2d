#pragma once
// The grids on which the exchange's dialogs edit the maps: the font grid
// (two text columns; its context menu's "Delete selection" and the Delete
// key empty the selected cells) and the pen grid (source index and mapped
// index, 255 rows, each cell in its index's colour).

#include <cstdint>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"
#include "core/grid_window.h"

class INI_LIST;
class tDrawingDocument;

class CAD_EXPORT CDWGFontGrid : public CGridWindow {
public:
    static constexpr int kDeleteSelection = 2050;
    void OnSetup() override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    using CUGCtrl::OnKeyDown;
    // Empties every selected, non-empty cell of the two columns of the current sheet.
    void DeleteSelection();
    // One sheet of a font map: the columns (dxfFirst: the DXF/DWG font
    // first), drop lists of the SHX names and of fontList, and rows from the
    // section of CAD.INI, the DXF/DWG name cut at its first ".".
    void FillSheet(int sheet, INI_LIST* ini, const char* section, bool dxfFirst, const std::string& fontList);
    // Rows 1 to 99 of the sheet into the section, up to the first row with an empty cell.
    void SaveSheet(int sheet, INI_LIST* ini, const char* section, bool dxfFirst);
};

// The pen chooser the pen grid opens, registered by the pen commands: the
// pen chosen starting from pen (pen itself after Cancel).
using tDwgPenChooser = std::function<int(CWnd* parent, tDrawingDocument& window, int pen)>;
CAD_EXPORT void cadSetDwgPenChooser(tDwgPenChooser chooser);

class CAD_EXPORT CDWGPenGrid : public CGridWindow {
public:
    static constexpr int kRows = 255;
    // Before the grid is attached: the drawing whose pen colours it shows, and
    // the direction (0 export "To", 1 import "From").
    void SetWindow(tDrawingDocument* window, int direction) {
        m_window = window;
        m_direction = direction;
    }
    void OnSetup() override;
    // Fills the rows from [FromDWGPENS] (import) or [ToDWGPENS] (export).
    void Load(INI_LIST* ini);
    // Writes the rows that differ from identity, after deleting the section.
    void Save(INI_LIST* ini);
    // The right button on a mapped cell: the pen chooser on its number, the
    // cell taking the pen chosen and that pen's colour (only with a window).
    void OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    using CGridWindow::OnRButtonUp;
    // The mapped index of row r of CAD.INI: the stored value when 0 to 255, else r + 1.
    static int GetMappedPen(INI_LIST* ini, const char* section, int row);
    const char* Section() const { return m_direction == 1 ? "FromDWGPENS" : "ToDWGPENS"; }

private:
    void Colour(long row, int col, int index, bool drawingPen);
    tDrawingDocument* m_window = nullptr;
    int m_direction = 1;
};
