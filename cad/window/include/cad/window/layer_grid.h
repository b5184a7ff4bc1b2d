#pragma once
// The layer grid and the layer box other windows of the suite embed: an
// editable grid of a CAD window's layers (written back once with
// StoreSettings) and a drop-down list of its layer names.

#include <memory>
#include <string>

#include "cad/base/cad_export.h"
#include "core/grid_window.h"
#include "platform/ui/controls.h"

class CCadWindow;
class CUGLineTypeCombo;

class CAD_EXPORT CLayerGrid : public CGridWindow {
public:
    static constexpr int kMakeCurrent = 2045;
    static constexpr int kDeleteOrRecall = 2050;
    static constexpr int kAddNew = 2051;
    static constexpr int kMaxRows = 65535;

    explicit CLayerGrid(CCadWindow* window);
    ~CLayerGrid() override;

    void OnSetup() override;
    // Colours the current row blue, deleted rows grey and the others black, and redraws.
    void UpdateGrid();
    void OnAllVisible();
    void OnCurrentVisible();
    // Writes the rows into the layer table: deleted rows' layers removed with
    // their objects, new rows added, the current layer found by its name.
    void StoreSettings();

    void OnRButtonUp(int col, long row, RECT* rect, POINT* point, BOOL processed) override;
    using CGridWindow::OnRButtonUp;
    void OnTH_LClicked(int col, long row, int updn, RECT* rect, POINT* point, BOOL processed) override;
    void OnCellChange(int oldcol, int newcol, long oldrow, long newrow) override;
    int OnMenuStart(int col, long row, int section) override;
    void OnMenuCommand(int col, long row, int section, int item) override;
    int OnHint(int col, long row, int section, std::string* string) override;

    int GetCurrentRow0() const { return m_currentRow; }
    bool IsRowDeleted(long row) const {
        return row >= 0 && row < kMaxRows && m_rowStates[static_cast<std::size_t>(row)] == '1';
    }

protected:
    // The window's layer of that name ignoring case, -1 when there is none.
    int GetLayerIndex(const char* name);

private:
    std::string Name(long row) const;
    void FillRow(long row, const char* name, bool visible, bool locked, double magnification, int pen,
                 int lineType, double width);
    void SetPenColour(long row);
    void MakeRowCurrent(long row);
    void DeleteOrRecallSelected();
    void AddNewRow();
    std::string FreeLayerName(int n) const;

    CCadWindow* m_window;
    std::unique_ptr<CUGLineTypeCombo> m_lineTypeCell;
    int m_lineTypeIndex = -1;
    std::string m_rowStates;
    std::string m_currentName;
    int m_currentRow = 1;
};

class CAD_EXPORT CLayerCombo : public CComboBox {
public:
    explicit CLayerCombo(CCadWindow* window);
    ~CLayerCombo() override;

    // Fills the list with the layer names and selects the layer of the index.
    void Setup(int index);
    // The same, selecting the layer of that name (added to the drawing as the
    // new current layer when the list has no such name).
    void Setup(const char* name);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    bool IsFilled() const { return m_filled; }

private:
    void Fill();

    CCadWindow* m_window;
    bool m_filled = false;
};
