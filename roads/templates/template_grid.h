#pragma once
// The template editor's component grid: the ten component lists of a
// template on ten sheets (medians, compulsory points, cut and fill
// conditions of both sides, layers), typed, cut, copied, pasted, with rows
// inserted and deleted keeping each sheet's size, the two toggle columns of
// the cut and fill sheets flipped by a right click, and a layer sheet filled
// from a catalogue design or a pavement library design. It also converts
// between its sheets and the lists of the template record.

#include <string>
#include <vector>

#include "database/road/road_templates.h"
#include "platform/grid/ug_ctrl.h"
#include "spread/numeric_format.h"
#include "templates/trh4_catalogue.h"

// The toggle columns show a word they do not know as the word they read as.
class CToggleFormat : public CUGCellFormat {
public:
    explicit CToggleFormat(const char* fallback) : m_fallback(fallback) {}
    void ApplyDisplayFormat(CUGCell* cell) override;
    int ValidateCellInfo(CUGCell* cell) override;

private:
    const char* m_fallback;
};

class CTemplateGrid : public CUGCtrl {
public:
    // The frame of the data page the grid takes the place of.
    static constexpr UINT kFrameId = 1471;

    // Sheets in tab order.
    enum Sheet : int {
        kLoMed,
        kUpMed,
        kLComp,
        kRComp,
        kLCut,
        kRCut,
        kLFill,
        kRFill,
        kLLayers,
        kRLayers,
        kSheets
    };
    static constexpr long kPointRows = 200, kLayerRows = 100;

    // Columns (0-based) of the point sheets ...
    static constexpr int kPointHor = 0, kPointVer = 1, kPointId = 2, kPointCols = 3;
    // ... of the cut and fill sheets ...
    static constexpr int kAddHor = 0, kAddVer = 1, kAddSlope = 2, kAddMinHeight = 3, kAddMaxHeight = 4,
                         kAddOffset = 5, kAddOffsetType = 6, kAddFromSbp = 7, kAddId = 8, kAddCols = 9;
    // ... and of the layer sheets.
    static constexpr int kLayerLeftShift = 0, kLayerLeftPlc = 1, kLayerRightPlc = 2, kLayerRightShift = 3,
                         kLayerDepth = 4, kLayerDescription = 5, kLayerCols = 6;

    // Context menu commands.
    static constexpr int kMenuCut = 1000, kMenuCopy = 1001, kMenuPaste = 1002, kMenuInsertRow = 2000,
                         kMenuDeleteRow = 2001, kMenuTrh4 = 3000, kMenuPavementDesigner = 3001;

    // The layer placement codes: the template point a layer edge starts from.
    struct Plc {
        int code;
        const char* label;
    };
    // In the order the drop list offers them.
    static const Plc kPlcs[8];
    static const char* const kTabs[kSheets];

    CTemplateGrid() = default;

    // Dual mode 1, single 0. Single mode keeps LoMed, UpMed and RLayers from
    // being chosen; leaving one of them shown moves to LComp.
    void SetDualMode(int dual);
    int GetDualMode() const { return m_dual; }
    // Set by every edit, paste, cut, row command, toggle, list choice and fill.
    void SetChanged(bool changed) { m_changed = changed; }
    bool GetChanged() const { return m_changed; }
    // The editor's record: the pavement designer reads and sets its links.
    void SetTemplate(TEMPLATE* record) { m_template = record; }

    void ShowSheet(int sheet);
    int CurrentSheet() const { return GetSheetNumber(); }
    static long SheetRows(int sheet) { return sheet >= kLLayers ? kLayerRows : kPointRows; }
    static int SheetCols(int sheet);
    static bool IsAdditionSheet(int sheet) { return sheet >= kLCut && sheet <= kRFill; }
    static bool IsLayerSheet(int sheet) { return sheet == kLLayers || sheet == kRLayers; }

    // Cells of the current sheet as the data page reads and writes them: a
    // PLC code written into a PLC column shows as its label, and a label reads
    // back as its code; other cells pass their text as it is.
    void SetCellText(int col, long row, const char* text);
    std::string GetCellText(int col, long row) const;

    // Every cell of the sheet emptied; the current sheet stays current.
    void ClearSheet(int sheet);
    // The list of the record into the sheet, one row per entry from row 1 on;
    // the rows written (a list longer than the sheet is cut at its size).
    long TemplateToSheet(const TEMPLATE& record, TemplateRange range, int sheet);
    // The sheet's rows up to its first empty one into the record's table from
    // position on (never past the table's end), the list's range set to them
    // and position moved past them; the rows read.
    int SheetToTemplate(int sheet, TEMPLATE& record, TemplateRange range, int& position);

    // The layer sheet emptied and filled with a design's layers, top down or
    // (reversed) bottom up, on the default placement codes of the mode and side.
    void FillLayers(int sheet, const std::vector<PavementLayer>& layers, bool reversed);
    // The placement codes a filled layer row (from 1) gets.
    void DefaultPlcs(int sheet, long row, int& left, int& right) const;

    // The record's list a sheet shows.
    static TemplateRange RangeOf(int sheet);

    static const char* PlcLabel(int code);
    // The label's code; false for a text that is no label.
    static bool PlcCode(const std::string& label, int& code);

    // The kit's events.
    void OnSetup() override;
    void OnSheetSetup(int sheetNumber) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnSH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnKeyDown(UINT* vcKey, BOOL processed) override;
    using CUGCtrl::OnKeyDown;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* string) override;
    void OnTabSelected(int ID) override;
    COLORREF OnGetDefBackColor(int section) override;

private:
    bool Chooseable(int sheet) const;
    // Words of the toggle columns on the current sheet put right.
    void NormaliseToggles();
    void SetToggleDefaults(long row);
    void RenumberRows();
    bool RowEmpty(int sheet, long row) const;
    void InsertRowAt(long row);
    void DeleteSelectedRows();
    void DesignLayers(int sheet);
    void DesignPavement(int sheet);
    void Edited();

    CNumericFormat m_numbers;
    CToggleFormat m_offsetType{"Min"};
    CToggleFormat m_fromSbp{"No"};
    TEMPLATE* m_template = nullptr;
    int m_dual = 1;
    bool m_changed = false;
    int m_font = -1;
    int m_boldFont = -1;
};
