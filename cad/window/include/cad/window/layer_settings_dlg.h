#pragma once
// EDITLAY's "Layer Settings" dialog: every layer of the drawing in one grid
// (name, visibility, lock, magnification, pen, line type, width) over a copy
// of the layer table, rows added, deleted, recalled, moved and sorted, the
// highlighting and the all-layers switch, and layer settings files. The
// drawing changes only on OK.

#include <cstdint>
#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/window/image_button.h"
#include "cad/window/layer_settings.h"
#include "platform/grid/ug_ctrl.h"
#include "platform/ui/dialog.h"

class CLayerSettingsDlg;
class CUGLineTypeCombo;
class tCadView;
class tCadEngine;
class tDrawingDocument;

class CAD_EXPORT CLayerSettingsGrid : public CUGCtrl {
public:
    static constexpr int kMakeCurrent = 2045;
    static constexpr int kDeleteOrRecall = 2050;
    static constexpr int kAddNew = 2051;
    enum Column { kName, kVisible, kLock, kMagnification, kPen, kLineType, kWidth, kColumns };

    CLayerSettingsGrid(int currentRow, tLayerElements& elements, CLayerSettingsDlg* dialog, tCadView* view,
                       tDrawingDocument& engine);
    ~CLayerSettingsGrid() override;

    void OnSetup() override;
    int OnHint(int col, long row, int section, std::string* string) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    int OnCellTypeNotify(long ID, int col, long row, long msg, LONG_PTR param) override;
    void OnDClicked(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    void OnCharDown(UINT* vcKey, BOOL processed) override;
    int OnEditStart(int col, long row, CWnd** edit) override;
    int OnEditFinish(int col, long row, CWnd* edit, LPCSTR string, BOOL cancelFlag) override;
    void OnRClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;

    void FillGrid();
    // Row heights and column widths fitted to the window's size.
    void SizeToWindow();
    // Swaps the element of the grid's current row with the one above (up) or below.
    void MoveRow(bool up);
    void SetRowTextColour(long row);
    void OnAllVisible();
    void OnCurrentVisible();
    // The list rebuilt into the drawing's layer table (on OK).
    void ApplyToDrawing();
    // The row of the layer that will be current after OK.
    int GetCurrentLayerRow() const { return m_currentRow; }
    void SetCurrentLayerRow(int row) { m_currentRow = row; }

private:
    void SetVisibleText(long row);
    void SetLockText(long row);
    void SetPenCell(long row);
    void MakeRowCurrent(long row);
    void DeleteOrRecallSelected();
    void AddNewLayer(long row);
    // Up and Down for the grid's current row.
    void UpdateUpDown(long row);
    LayerElement& Element(long row) { return m_elements[static_cast<std::size_t>(row)]; }
    long Rows() const { return static_cast<long>(m_elements.size()); }

    int m_currentRow;
    tLayerElements& m_elements;
    CLayerSettingsDlg* m_dialog;
    tCadView* m_view;
    tDrawingDocument& m_engine;
    std::unique_ptr<CUGLineTypeCombo> m_lineTypeCell;
    int m_lineTypeIndex = -1;
    int m_fonts[3] = {-1, -1, -1};
};

class CAD_EXPORT CLayerSettingsDlg : public CDialog {
public:
    static constexpr int IDD = 130;
    static constexpr int kHighlightNone = 1000;
    static constexpr int kHighlightPen8 = 1001;
    static constexpr int kHighlightRainbow = 1002;
    static constexpr int kAllVisible = 1003;
    static constexpr int kCurrentVisible = 1004;
    static constexpr int kAllUnlocked = 1235;
    static constexpr int kCurrentOnly = 1236;
    static constexpr int kGridPlace = 2512;
    static constexpr int kLoad = 2518;
    static constexpr int kSort = 2519;
    static constexpr int kUp = 2650;
    static constexpr int kDown = 2651;
    static constexpr int kSave = 6005;
    static constexpr UINT kUpBitmap = 180;
    static constexpr UINT kDownBitmap = 181;

    CLayerSettingsDlg(tDrawingDocument& engine, tCadView* view, CWnd* parent = nullptr);
    ~CLayerSettingsDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnOK() override;
    void OnLoad();
    void OnSave();
    void OnSort();
    void OnUp();
    void OnDown();
    void OnAllVisible();
    void OnCurrentVisible();

    void SetChanged() { m_changed = true; }
    bool IsChanged() const { return m_changed; }
    void EnableUpDown(bool up, bool down);
    CLayerSettingsGrid& Grid() { return *m_grid; }
    tLayerElements& Elements() { return m_elements; }
    const std::string& FileName() const { return m_fileName; }

private:
    // The layer settings file to load or save, asked in the folder of CAD.INI
    // [File Paths] Layers; false when cancelled.
    bool AskFile(bool open);

    tDrawingDocument& m_engine;
    tCadView* m_view;
    tLayerElements m_elements;
    std::unique_ptr<CLayerSettingsGrid> m_grid;
    CImageButton m_up;
    CImageButton m_down;
    std::string m_fileName;
    bool m_changed = false;
};

// EDITLAY: the dialog on the engine's layers; the current layer after OK, -1 after Cancel.
CAD_EXPORT std::int32_t cadEditLayers(tCadEngine& engine);
