#pragma once
// The theme browser: a modeless window beside the CAD window that shows one
// page of a theme's attribute table as a grid, one record a row, and keeps
// the theme's selection (its legend's object table) in step with the map.
// Its tool bar selects objects (rows, picks, polygon, circle, SQL), edits
// values in place, adds and deletes records, lists and summarises the
// selected records and copies them into a new theme. At most one browser
// lives (mapShowThemeGridDlg, mapCloseThemeGridDlg).
//
// The grid never holds the table: a page of row count - 1 records is read
// afresh (FillGrid) at every move of the record scroll bar beside it.

#include <memory>
#include <string>

#include "map/records/dialog_ex.h"
#include "platform/grid/grid_ctrl.h"

class CTheme;
class CVLTableGeneric;

// The browser's grid: remembers where the left button was last let go, so
// the click command it posts can be traced to its cell.
class CThemeGrid : public CGridCtrl {
public:
    CThemeGrid();
    ~CThemeGrid() override;

    void OnLButtonUp(UINT flags, CPoint point) override;
    CPoint LastReleasePoint() const { return m_lastRelease; }

private:
    CPoint m_lastRelease;
};

class CThemeGridDlg : public CDialogEx {
public:
    static constexpr int IDD = 144;
    static constexpr int kGrid = 3118;
    static constexpr int kRecordScrollBar = 3119;
    // What the sizing keeps right of and below the grid, in pixels.
    static constexpr int kSizingMargin = 20;
    static constexpr UINT kToolBar = 12987;
    // Tool-bar commands.
    static constexpr UINT kSelectByPolygon = 13000;
    static constexpr UINT kSelectByCircle = 13001;
    static constexpr UINT kSelectBySQL = 13002;
    static constexpr UINT kSelectByPicking = 13003;
    static constexpr UINT kInvertSelection = 13004;
    static constexpr UINT kShowOnlySelected = 13005;
    static constexpr UINT kZoomSelected = 13006;
    static constexpr UINT kClearSelection = 13007;
    static constexpr UINT kReplaceFields = 13008;
    static constexpr UINT kAutoReplace = 13009;
    static constexpr UINT kCoordUpdate = 13010;
    static constexpr UINT kAddRecords = 13011;
    static constexpr UINT kDeleteRecords = 13012;
    static constexpr UINT kCopyToNewTheme = 13013;
    static constexpr UINT kPrintSelected = 13015;
    static constexpr UINT kSummarise = 13017;
    static constexpr UINT kSelectSortField = 13018;
    static constexpr UINT kEditRecord = 12996;
    static constexpr UINT kSelectFields = 12997;

    explicit CThemeGridDlg(CWnd* parent = nullptr);
    ~CThemeGridDlg() override;

    void SetThemeName(const std::string& name) { m_themeName = name; }
    const std::string& ThemeName() const { return m_themeName; }

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL OnHelpInfo(void* helpInfo) override;
    void OnClose() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT sbCode, UINT pos, CScrollBar* scrollBar) override;

    // The page (theme_grid_page.cpp).
    void SetupGrid();
    void FillGrid();
    void UpdateStatus();
    void LayoutGrid(CRect rect);
    void UpdateScrollBar();
    void EnableToolBar(BOOL enable);

    // Single objects and records (theme_grid_pick.cpp, theme_grid_edit.cpp).
    void OnSelectByPicking();
    void OnInvertSelection();
    void OnShowOnlySelected();
    void OnEditRecord();
    void MarkReadOnlyColumns();
    void OnAddRecords();
    void AddRecords(int count);
    void OnSelectSortField();
    void OnSelectFields();

    // Many objects (theme_grid_area_select.cpp, theme_grid_sql_select.cpp,
    // theme_grid_delete.cpp). area: 1 a polygon, 2 a circle.
    void OnSelectByPolygon();
    void OnSelectByCircle();
    void SelectByArea(int area);
    void OnSelectBySQL();
    void OnDeleteRecords();

    // Reports and copies (theme_grid_reports.cpp, theme_grid_copy.cpp).
    void OnPrintSelected();
    void OnSummarise();
    void OnCopyToNewTheme();

    // The whole selection and the values and geometry of its objects. The
    // editing layer defines these and adds them to the tool bar's commands.
    void OnZoomSelected();
    void OnClearSelection();
    void OnReplaceFields();
    void OnAutoReplace();
    void OnCoordUpdate();
    // 1 when a text lies on the CAD layer, the nearest to (x, y) in text.
    int FindNearestLayerText(short layer, double x, double y, std::string& text);

    // A tool-bar command whose handler a layer above this one defines.
    using tCommandHandler = void (CThemeGridDlg::*)();
    static void AddCommand(UINT id, tCommandHandler handler);

    // What the commands and tests look at.
    CThemeGrid& Grid() { return m_grid; }
    CScrollBar& RecordScrollBar() { return m_recordScrollBar; }
    CVLTableGeneric* RecordSet() const { return m_recordSet.get(); }
    CTheme* Theme() const;
    const std::string& SourceType() const { return m_sourceType; }
    bool IsSourceTable() const;
    const std::string& StatusText() const { return m_statusText; }
    const std::string& SortField() const { return m_sortField; }
    int RowCount() const { return m_rowCount; }
    int FirstShownRecord() const { return m_firstShownRecord; }
    int ShownFieldCount() const { return m_shownFieldCount; }
    int RowHeight() const { return m_rowHeight; }
    bool SelectedOnly() const { return m_selectedOnly; }
    bool Editable() const { return m_editable; }
    bool PendingGraphicUpdate() const { return m_pendingGraphicUpdate; }
    void SetPendingGraphicUpdate(bool pending) { m_pendingGraphicUpdate = pending; }
    void SetGoToFirstSelected() { m_goToFirstSelected = true; }

private:
    // While the CAD window takes input for a command: hidden and disabled,
    // then shown, focused and enabled with the prompt emptied.
    void HandInputToCad();
    void TakeInputBack();
    void ApplyPendingGraphicUpdate();
    // The grid window in client coordinates; the grid and the window ended
    // below the last row when it shows; a page's rows written from the
    // current record on.
    CRect GridRect() const;
    void ShrinkToLastRow();
    void ReadPage(CTheme& theme);
    void FillRows(CTheme& theme, COLORREF plain, COLORREF selectedColour);
    // Flips one object's selected flag, keeping its class.
    void FlipSelected(int id);

    CScrollBar m_recordScrollBar;
    CThemeGrid m_grid;
    std::string m_sourceType;
    int m_shownFieldCount = 0;
    int m_rowCount = 45;
    int m_firstShownRecord = 1;
    bool m_selectedOnly = false;
    bool m_editable = false;
    bool m_pendingGraphicUpdate = false;
    int m_rowHeight = 17;
    std::unique_ptr<CVLTableGeneric> m_recordSet;
    std::string m_statusText;
    std::string m_sortField;
    bool m_goToFirstSelected = false;
    std::string m_themeName;
    // The page the rows hold: first record and row count at the last fill.
    int m_filledFirst = 0;
    int m_filledRows = 0;
    // The record scroll bar's drag: under way, and its last track position.
    bool m_dragging = false;
    int m_trackPosition = 1;
    bool m_addRecordsOpen = false;
};
