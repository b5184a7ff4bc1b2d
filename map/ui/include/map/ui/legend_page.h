#pragma once
// The "Legend" page of a theme's legend sheet: the kind of legend (thematic,
// pie chart, bar chart), the field or fields it is built on, Create, Reset,
// Save and Load, and the grid of its entries. The sheet's other pages reach
// the theme and its legend through this page.

#include <memory>
#include <string>

#include "core/number_edit.h"
#include "map/ui/legend_page_link.h"
#include "platform/ui/controls.h"
#include "platform/ui/image_list.h"
#include "platform/ui/resizable_sheet.h"
#include "platform/ui/runtime_class.h"

class CTheme;
class CLegendGrid;
class CLegendPieBarGrid;

class CLegendPage : public CResizablePage, public CLegendPageLink {
public:
    static constexpr int IDD = 135;
    static constexpr int kTableType = 3140, kFieldsList = 3141, kReset = 3094, kSave = 3095, kCreate = 3093,
                         kHistogram = 3092, kField = 3089, kThematicGrid = 3088, kPieBarGrid = 3097,
                         kIntervals = 3090, kRound = 3091, kLoad = 3096, kFieldLabel = 3142,
                         kIntervalsLabel = 3143, kRoundLabel = 3144, kFieldsLabel = 3145, kRangeTableGroup = 3170,
                         kTableTypeLabel = 3171;
    // A header of the thematic or of the pie and bar grid was clicked
    // (row and column as the parameters).
    static constexpr UINT kThematicHeaderClick = WM_USER + 1, kPieBarHeaderClick = WM_USER + 2;
    // Table types, in the combo's order.
    static constexpr int kThematic = 0, kPieChart = 1, kBarChart = 2;

    CLegendPage();
    ~CLegendPage() override;
    static CWnd* CreateObject();
    static const CRuntimeClass kRuntimeClass;

    // The theme edited; not owned. Set before the sheet is shown.
    void SetTheme(CTheme* theme) { m_theme = theme; }
    CTheme* GetTheme() const override { return m_theme; }

    // What the other pages read.
    CLegend& GetLegend() override;
    std::string GetClassField() const override { return m_fieldName; }
    int GetClassCount() const override;
    int GetHistogram() const override { return m_histogram; }
    int GetPrecision() const override;
    bool IsThematicTable() const override { return m_thematic != 0; }

    CLegendGrid& ThematicGrid() const { return *m_thematicGrid; }
    CLegendPieBarGrid& PieBarGrid() const { return *m_pieBarGrid; }
    CImageList& CheckImages() { return m_checkImages; }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // Apply and OK alike: typed bounds reassign the objects, a modified legend is stored.
    BOOL OnApply() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnHelpInfo(void* helpInfo) override;

private:
    // The page and its buttons (legend_page.cpp).
    void ArrangeForTableType(bool userChange);
    void UpdateButtons();
    void OnFieldChosen();
    void OnFieldsSelectionChanged();
    void OnHistogramClicked();
    void OnCreate();
    void CreateThematic();
    void CreatePieBar();
    void OnReset();
    void OnSave();
    void OnLoad();
    void ReadControls();
    void SetTitleText();
    void SelectLegendField();
    void MarkViewDirty();

    // The grids and the editing of their cells (legend_page_grid*.cpp).
    // false: the grids could not be set up (the page's initialisation ends).
    bool SetUpGrids();
    void FillGrid();
    void OnHeaderClick(UINT message, int row, int col);
    void OnThematicGridClick();
    void OnPieBarGridClick();
    void OnGridEndEdit(int gridId, int row, int col);
    // false when the text changed nothing (a bound typed as it was).
    bool TypeText(int row, const std::string& text);
    // The legend entry a grid row shows.
    int EntryOfRow(int row) const;

    CComboBox m_tableType;
    CListBox m_fieldsList;
    CButton m_resetButton;
    CButton m_saveButton;
    CButton m_createButton;
    CButton m_histogramBox;
    CComboBox m_fieldCombo;
    std::unique_ptr<CLegendGrid> m_thematicGrid;
    std::unique_ptr<CLegendPieBarGrid> m_pieBarGrid;
    // Read by the other pages, and reading checks the range.
    mutable CIntEdit m_intervals;
    mutable CIntEdit m_round;
    int m_headerClicked = 0;
    int m_boundsEdited = 0;
    int m_nameWanted = 0;
    CImageList m_checkImages;
    CTheme* m_theme = nullptr;
    std::string m_fieldName;
    int m_histogram = 0;
    int m_thematic = 1;
};
