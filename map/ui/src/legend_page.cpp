/*
 * Classifies one theme, either into ranges of a single field or into a pie or bar chart of several
 * fields, and shows the classes in a grid. Control events reach handlers that change the theme's
 * CLegend directly, then refresh grid, buttons or title from it. m_thematic follows the table type
 * combo and decides which controls and which Create path apply. m_nameWanted makes the next Create
 * ask for a name, and m_boundsEdited leaves edited ranges to be worked in by OnApply. m_theme must
 * be set before OnInitDialog runs.
 */
#include "map/ui/legend_page.h"

#include <algorithm>
#include <string>
#include <vector>
#include <strings.h>

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_dialog.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_grid.h"
#include "map/ui/legend_name_dlg.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/grid/grid_ctrl.h"

namespace {

using P = CLegendPage;

constexpr int kHidden = DLG_HIDDEN;

// The grids take the place of their frames; both lie on the same spot, the
// pie and bar one hidden until a chart is chosen.
const DlgTemplate kLegendPageTable{
    P::IDD,
    "Legend",
    {
        {P::kRangeTableGroup, DlgKind::GroupBox, "Range Table", nullptr, 7, 7, 130, 186},
        {P::kTableTypeLabel, DlgKind::Static, "Table type", nullptr, 14, 21, 48, 8},
        {P::kTableType, DlgKind::ComboDropList, nullptr, nullptr, 64, 19, 66, 60},
        {P::kFieldLabel, DlgKind::Static, "Field", nullptr, 14, 39, 48, 8},
        {P::kField, DlgKind::ComboDropList, nullptr, nullptr, 64, 37, 66, 100},
        {P::kFieldsLabel, DlgKind::Static, "Fields", nullptr, 14, 39, 48, 8, kHidden},
        {P::kFieldsList, DlgKind::ListBox, nullptr, nullptr, 14, 50, 116, 62, LBS_EXTENDEDSEL | kHidden},
        {P::kIntervalsLabel, DlgKind::Static, "Intervals", nullptr, 14, 57, 48, 8},
        {P::kIntervals, DlgKind::Edit, nullptr, nullptr, 64, 55, 30, 12},
        {P::kRoundLabel, DlgKind::Static, "Round to N %", nullptr, 14, 75, 48, 8},
        {P::kRound, DlgKind::Edit, nullptr, nullptr, 64, 73, 30, 12},
        {P::kHistogram, DlgKind::CheckBox, "Histogram", nullptr, 14, 93, 70, 10},
        {P::kCreate, DlgKind::PushButton, "Create", nullptr, 14, 122, 54, 14, WS_DISABLED},
        {P::kReset, DlgKind::PushButton, "Reset", nullptr, 76, 122, 54, 14, WS_DISABLED},
        {P::kSave, DlgKind::PushButton, "Save", nullptr, 14, 142, 54, 14, WS_DISABLED},
        {P::kLoad, DlgKind::PushButton, "Load", nullptr, 76, 142, 54, 14},
        {P::kThematicGrid, DlgKind::Static, nullptr, nullptr, 144, 7, 248, 187},
        {P::kPieBarGrid, DlgKind::Static, nullptr, nullptr, 144, 7, 248, 187, kHidden},
    },
    400,
    200};

const MapToolTip kLegendPageTips[] = {
    {P::kField, "Select the field on which to base the legend"},
    {P::kIntervals, "Enter the number of intervals for the legend data"},
    {P::kRound, "Enter the percentage rounding for the intervals"},
    {P::kHistogram,
     "Check this option to have the intervals represent a histogram (equal-sized record ranges)"},
    {P::kCreate, "Click this button to create the legend"},
    {P::kReset, "Click this button to reset the current legend to default"},
    {P::kSave, "Click this button to save the current legend definition"},
    {P::kLoad, "Click this button to load a previously saved legend definition"},
    {P::kTableType, "Select the type of legend to display"},
    {P::kFieldsList, "Select the field or fields to be represented in the pie chart or graph"},
};

// The grids' check images: an empty box, then a ticked one, on white.
constexpr const char* kCheckBitmap = "#12988";
constexpr int kCheckSize = 16;

void PaintCheckImages(CDC& dc) {
    dc.FillSolidRect(0, 0, 2 * kCheckSize, kCheckSize, RGB(255, 255, 255));
    for (int image = 0; image < 2; ++image) {
        const int x = image * kCheckSize;
        dc.FillSolidRect(x + 2, 2, 12, 12, RGB(0, 0, 0));
        // Nearly white on purpose: pure white is the mask colour when the image list is filled, so
        // the surroundings become transparent while the inside of the box stays opaque.
        dc.FillSolidRect(x + 3, 3, 10, 10, RGB(254, 254, 254));
    }
    // The tick, two pixels thick.
    const int x = kCheckSize;
    // The short stroke falls from (20, 7) to (22, 9), and the long one below climbs from (23, 8)
    // to (27, 4), all within the second image.
    for (int i = 0; i < 3; ++i) {
        dc.FillSolidRect(x + 4 + i, 7 + i, 1, 2, RGB(0, 0, 0));
    }
    for (int i = 0; i < 5; ++i) {
        dc.FillSolidRect(x + 7 + i, 8 - i, 1, 2, RGB(0, 0, 0));
    }
}

std::string WithoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The combo position a legend's kind shows.
int TableTypeOf(const CLegend& legend) {
    if (legend.IsPieBarLegend() == 0) {
        return P::kThematic;
    }
    // A chart legend of any type other than "PieChart" is shown as a bar chart.
    return strcasecmp(legend.LegendType.c_str(), "PieChart") == 0 ? P::kPieChart : P::kBarChart;
}

// Gives the theme's attribute table with its fields read, or null when there is no database or no
// table of that name. Callers must test for null.
CVLTable* AttributeTableOf(const CTheme& theme) {
    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    if (database == nullptr || database->GetTableByName(theme.AttribTable.c_str(), &table) < 0) {
        return nullptr;
    }
    // A negative count means the fields have not been read yet; they are read on first need.
    if (table->m_fieldCount < 0) {
        table->FindFields();
    }
    return table;
}

}  // namespace

CLegendPage::CLegendPage()
    : CResizablePage(kLegendPageTable),
      m_thematicGrid(std::make_unique<CLegendGrid>()),
      m_pieBarGrid(std::make_unique<CLegendPieBarGrid>()) {}

CLegendPage::~CLegendPage() = default;

const CRuntimeClass CLegendPage::kRuntimeClass{"CLegendPage", &CLegendPage::CreateObject};

CWnd* CLegendPage::CreateObject() {
    return new CLegendPage;
}

// Valid only while the page has a theme with a legend. OnInitDialog, OnCommand and OnApply test
// for both before they come here.
CLegend& CLegendPage::GetLegend() {
    return *m_theme->Legend;
}

// Falls back to 10 while the edit has no window; OnInitDialog starts the edit at the same value.
int CLegendPage::GetClassCount() const {
    return m_intervals.m_hWnd != nullptr ? m_intervals.GetValue() : 10;
}

int CLegendPage::GetPrecision() const {
    return m_round.m_hWnd != nullptr ? m_round.GetValue() : 10;
}

BOOL CLegendPage::OnInitDialog() {
    CResizablePage::OnInitDialog();
    // Without a legend there is nothing to edit, so the whole sheet ends as cancelled and the
    // controls stay unattached. The message handlers repeat this test because messages can still
    // arrive.
    if (m_theme == nullptr || m_theme->Legend == nullptr) {
        if (CPropertySheet* sheet = GetParentSheet()) {
            sheet->EndDialog(IDCANCEL);
        }
        return TRUE;
    }
    // The members must be attached to their controls before the code below fills and arranges
    // them.
    m_tableType.SubclassDlgItem(kTableType, this);
    m_fieldsList.SubclassDlgItem(kFieldsList, this);
    m_resetButton.SubclassDlgItem(kReset, this);
    m_saveButton.SubclassDlgItem(kSave, this);
    m_createButton.SubclassDlgItem(kCreate, this);
    m_histogramBox.SubclassDlgItem(kHistogram, this);
    m_fieldCombo.SubclassDlgItem(kField, this);
    m_intervals.SubclassDlgItem(kIntervals, this);
    m_round.SubclassDlgItem(kRound, this);
    m_thematicGrid->SubclassDlgItem(kThematicGrid, this);
    m_pieBarGrid->SubclassDlgItem(kPieBarGrid, this);
    EnableToolTips(TRUE);

    if (tvRegisterPaintedBitmap(kCheckBitmap, 2 * kCheckSize, kCheckSize, PaintCheckImages)) {
        CBitmap checks;
        if (AfxLoadBitmap(checks, kCheckBitmap)) {
            m_checkImages.Create(kCheckSize, kCheckSize, ILC_COLOR24 | ILC_MASK, 2, 1);
            // White is the mask colour, which leaves just the boxes and the tick visible on a
            // coloured cell.
            m_checkImages.Add(&checks, RGB(255, 255, 255));
        }
    }

    // The grids reach to 98 % of the page's width and 97 % of its height,
    // and keep to those as the sheet is sized.
    RECT page{};
    GetClientRect(&page);
    for (int id : {kThematicGrid, kPieBarGrid}) {
        CWnd* grid = GetDlgItem(id);
        RECT at{};
        grid->GetWindowRect(&at);
        ScreenToClient(&at);
        // A client area of 400 by 200 puts the right edge at 392 and the bottom at 194.
        const int right = page.right * 98 / 100, bottom = page.bottom * 97 / 100;
        grid->MoveWindow(at.left, at.top, right - at.left, bottom - at.top);
        AddAnchor(id, kAnchorTopLeft, AnchorPoint{98, 97});
    }

    m_histogramBox.SetCheck(BST_UNCHECKED);
    m_histogram = 0;
    m_intervals.SetParameters(1, 250, "%d");
    m_intervals.SetValue(10);
    m_round.SetParameters(0, 20, "%d");
    m_round.SetValue(10);

    for (const char* type : {"Thematic", "Pie Chart", "Bar Chart"}) {
        m_tableType.AddString(type);
    }
    CVLTable* table = AttributeTableOf(*m_theme);
    if (table != nullptr) {
        for (int i = 0; i < table->m_fieldCount; ++i) {
            CVLField* field = table->GetField(i);
            if (field == nullptr) {
                continue;
            }
            const std::string shown = mapDisplayFieldName(field->m_name);
            // OnFieldChosen uses the combo position as a field index, so the entries must keep the
            // table's order.
            m_fieldCombo.AddString(shown.c_str());
            // The chart list takes numeric fields without the theme's key. The key is compared
            // with both the stored and the displayed name, ignoring case, since it may be written
            // either way.
            if (table->IsFieldNumeric(i) != 0 && strcasecmp(field->m_name.c_str(), m_theme->KeyName.c_str()) != 0 &&
                strcasecmp(shown.c_str(), m_theme->KeyName.c_str()) != 0) {
                m_fieldsList.AddString(shown.c_str());
            }
        }
    }
    m_fieldCombo.SetCurSel(-1);
    // Thematic is the starting choice; the next call replaces it when the active legend is a
    // chart.
    m_tableType.SetCurSel(kThematic);
    ArrangeForTableType(false);
    // Charts need two numeric fields at least.
    if (m_fieldsList.GetCount() < 2) {
        m_tableType.EnableWindow(FALSE);
    }
    if (table != nullptr) {
        // These depend on the attribute table; without one the page stays open with no fields to
        // choose.
        SetTitleText();
        SetUpGrids();
    }
    return TRUE;
}

void CLegendPage::ArrangeForTableType(bool userChange) {
    CLegend& legend = GetLegend();
    // A choice by the user throws away the present classes, as they belong to the former type.
    // Otherwise the combo is made to follow the legend, provided that legend is active.
    if (userChange) {
        OnReset();
    } else if (legend.AttributeIsActive() != 0) {
        m_tableType.SetCurSel(TableTypeOf(legend));
    }
    m_thematic = m_tableType.GetCurSel() == kThematic ? 1 : 0;
    const int thematicShow = m_thematic != 0 ? SW_SHOW : SW_HIDE;
    const int chartShow = m_thematic != 0 ? SW_HIDE : SW_SHOW;
    for (int id : {kFieldLabel, kIntervalsLabel, kRoundLabel, kField, kIntervals, kRound, kHistogram, kThematicGrid}) {
        GetDlgItem(id)->ShowWindow(thematicShow);
    }
    for (int id : {kFieldsLabel, kFieldsList, kPieBarGrid}) {
        GetDlgItem(id)->ShowWindow(chartShow);
    }
    // OnInitDialog calls here before SetUpGrids, so the heading is written only once the column
    // and a row exist.
    if (m_pieBarGrid->m_scaleCol >= 0 && m_pieBarGrid->GetRowCount() > 0) {
        m_pieBarGrid->SetItemText(0, m_pieBarGrid->m_scaleCol,
                                  m_tableType.GetCurSel() == kPieChart ? "Scale" : "Wd/Ht");
    }
    if (userChange) {
        // OnReset ran before m_thematic took the new type, so the grid is filled once more.
        FillGrid();
    }
    UpdateButtons();
}

// Must be called after any change to the field choice, the table type or the legend's state,
// because the buttons do not follow these by themselves.
void CLegendPage::UpdateButtons() {
    BOOL create = FALSE;
    if (m_thematic != 0) {
        create = m_fieldName.empty() ? FALSE : TRUE;
    } else {
        // A pie can be made from one selected field, while a bar chart needs two.
        const int least = m_tableType.GetCurSel() == kPieChart ? 1 : 2;
        create = m_fieldsList.GetSelCount() >= least ? TRUE : FALSE;
    }
    m_createButton.EnableWindow(create);
    const bool legend = m_theme != nullptr && m_theme->Legend != nullptr;
    m_resetButton.EnableWindow(legend && GetLegend().AttributeIsActive() != 0 ? TRUE : FALSE);
    // Save follows the legend's Modified flag, so it goes grey again once that flag is cleared.
    m_saveButton.EnableWindow(legend && GetLegend().Modified != 0 ? TRUE : FALSE);
}

void CLegendPage::OnFieldChosen() {
    CVLTable* table = AttributeTableOf(*m_theme);
    CVLField* field = table != nullptr ? table->GetField(m_fieldCombo.GetCurSel()) : nullptr;
    if (field == nullptr) {
        return;
    }
    m_fieldName = field->m_name;
    CLegend& legend = GetLegend();
    // Choosing the same field again keeps the legend's name and any edited bounds.
    if (m_fieldName != legend.FieldName) {
        m_nameWanted = 1;
        m_boundsEdited = 0;
        m_histogramBox.EnableWindow(TRUE);
        legend.FieldName = m_fieldName;
        // Theme "Roads" with a field shown as "Width" gives "Roads Width Legend", and the table
        // name becomes "RoadsWidthLegend".
        legend.RangeDescription = m_theme->Name + " " + mapDisplayFieldName(m_fieldName) + " Legend";
        legend.RangeTableName = WithoutBlanks(legend.RangeDescription);
    }
    UpdateButtons();
}

void CLegendPage::OnFieldsSelectionChanged() {
    // Another set of fields counts as a new chart, so the next Create asks for its name.
    m_nameWanted = 1;
    UpdateButtons();
}

// The next classification counts the field's distinct values again.
void CLegendPage::OnHistogramClicked() {
    if (!m_fieldName.empty()) {
        if (CVLTable* table = AttributeTableOf(*m_theme);
            table != nullptr && table->UniqueDataIsOK(m_fieldName.c_str()) != 0) {
            table->SetUniqueDataNOT_OK(m_fieldName.c_str());
        }
    }
    m_histogram = m_histogramBox.GetCheck() == BST_CHECKED ? 1 : 0;
}

void CLegendPage::ReadControls() {
    m_histogram = m_histogramBox.GetCheck() == BST_CHECKED ? 1 : 0;
    // Reading puts a value out of range back into it, with the edit's message.
    m_intervals.GetValue();
    m_round.GetValue();
}

void CLegendPage::OnCreate() {
    ReadControls();
    // New classes replace the present ones, so bounds edited earlier must not be applied later by
    // OnApply.
    m_boundsEdited = 0;
    if (m_thematic != 0) {
        CreateThematic();
    } else {
        CreatePieBar();
    }
    UpdateButtons();
    FillGrid();
    Invalidate();
    UpdateWindow();
    MarkViewDirty();
}

void CLegendPage::CreateThematic() {
    m_histogramBox.EnableWindow(TRUE);
    CLegend& legend = GetLegend();
    // A result of 0 leaves the legend inactive. The name is not asked for then, and m_nameWanted
    // stays set for the next attempt.
    if (legend.AnalyseRangeStuff(m_fieldName.c_str(), m_intervals.GetValue(), m_histogram, m_round.GetValue()) ==
        0) {
        legend.AttributeActive = 0;
        return;
    }
    if (m_nameWanted != 0) {
        // The dialog edits the description in place. Cancelling it keeps the name already there
        // and does not stop the legend from being made.
        CLegendNameDlg(&legend.RangeDescription, this).DoModal();
        m_nameWanted = 0;
    }
    legend.AttributeActive = 1;
    SetModified(TRUE);
}

void CLegendPage::CreatePieBar() {
    CLegend& legend = GetLegend();
    const bool pie = m_tableType.GetCurSel() == kPieChart;
    legend.LegendType = pie ? "PieChart" : "BarChart";
    legend.GetStartEndColours();
    // The old classes go first, because the loop below adds one class for each chosen field.
    legend.RemoveRainbowColours();
    legend.FieldName.clear();
    legend.RangeDescription = m_theme->Name + " PieBarLegend";
    // A repeated Create names the chart from the theme again, without asking.
    if (m_nameWanted != 0) {
        CLegendNameDlg(&legend.RangeDescription, this).DoModal();
        m_nameWanted = 0;
    }
    // Taken after the dialog, so that the table name follows the name the user typed.
    legend.RangeTableName = WithoutBlanks(legend.RangeDescription);

    std::vector<int> chosen;
    for (int i = 0; i < m_fieldsList.GetCount(); ++i) {
        // GetSel gives -1 on an error, which a plain test for non-zero would take as selected.
        if (m_fieldsList.GetSel(i) > 0) {
            chosen.push_back(i);
        }
    }
    const int k = static_cast<int>(chosen.size());
    for (int s = 1; s <= k; ++s) {
        // Spreads the hues evenly up to 240: three fields get 80, 160 and 240, and a single field
        // gets 240. With no field chosen the loop does not run, so nothing is divided by zero.
        legend.CreateColour(240.0 * s / k, 0.8, 0.5);
        std::string name;
        m_fieldsList.GetText(chosen[static_cast<std::size_t>(s - 1)], name);
        // Relies on CreateColour adding its class at the end of the list.
        CLegendSettings& entry = *legend.Entries.back();
        entry.FieldValue = name;
        entry.PrettyClass = name;
    }
    // Sizes for the whole chart are kept in class entries: a pie uses entry 1, a bar chart entries
    // 1 and 2. The array must be longer than the last index written, hence the different tests.
    if (pie && legend.GetColourArraySize() > 1) {
        legend.Entries[1]->Width_Size = 1;
    } else if (!pie && legend.GetColourArraySize() > 2) {
        legend.Entries[1]->Width_Size = 3;  // bar width
        legend.Entries[2]->Width_Size = 9;  // bar height
    }
    legend.Modified = 1;
    if (CVLDatabase* database = mapGetDatabase()) {
        database->UpdateLegendDisplay();
    }
    legend.AttributeActive = 1;
    SetModified(TRUE);
}

void CLegendPage::OnReset() {
    m_boundsEdited = 0;
    m_histogramBox.EnableWindow(TRUE);
    CLegend& legend = GetLegend();
    legend.AttributeActive = 0;
    legend.GetStartEndColours();
    legend.TurnRangeOff(this);
    // Cleared after the calls above, so a reset legend neither enables Save nor gets saved by
    // OnApply.
    legend.Modified = 0;
    FillGrid();
    Invalidate();
    UpdateWindow();
    UpdateButtons();
    MarkViewDirty();
}

void CLegendPage::OnSave() {
    GetLegend().SaveLegend(this);
    UpdateButtons();
    SetTitleText();
    // A saved legend counts as named, so the next Create does not ask until the field choice
    // changes.
    m_nameWanted = 0;
}

void CLegendPage::OnLoad() {
    m_boundsEdited = 0;
    m_histogramBox.EnableWindow(TRUE);
    CLegend& legend = GetLegend();
    legend.PreLoadLegend(this);
    // Set here because ArrangeForTableType(false) moves the combo only for an active legend, and
    // the loaded one may be inactive.
    m_tableType.SetCurSel(TableTypeOf(legend));
    m_thematic = m_tableType.GetCurSel() == kThematic ? 1 : 0;
    ArrangeForTableType(false);
    FillGrid();
    UpdateButtons();
    m_fieldName = legend.FieldName;
    SelectLegendField();
    MarkViewDirty();
    m_nameWanted = 0;
    SetTitleText();
}

void CLegendPage::SetTitleText() {
    const CLegend& legend = GetLegend();
    std::string title = m_theme->Name + " Legend Dialog";
    if (legend.AttributeActive != 0) {
        // An active legend might read "Roads Legend Dialog : Roads Width Legend"; an inactive one
        // shows just the first part.
        title += " : " + legend.RangeDescription;
    }
    SetWindowText(title.c_str());
}

void CLegendPage::SelectLegendField() {
    // The combo holds display names, so the stored name is converted before the search. An empty
    // or unknown field gives -1, which clears the selection.
    const int at = m_fieldName.empty()
                       ? -1
                       : m_fieldCombo.FindStringExact(-1, mapDisplayFieldName(m_fieldName).c_str());
    m_fieldCombo.SetCurSel(at);
}

void CLegendPage::MarkViewDirty() {
    if (CCadWindow* cad = mapState().cad) {
        cad->gsSetViewDirty(true);
    }
}

BOOL CLegendPage::OnSetActive() {
    if (m_theme != nullptr && m_theme->Legend != nullptr) {
        // The field is read back from the legend each time the page is shown, so the combo agrees
        // with it. Charts have no single field, so m_fieldName is left alone for them.
        if (m_thematic != 0) {
            m_fieldName = GetLegend().FieldName;
            SelectLegendField();
        }
        UpdateButtons();
        FillGrid();
    }
    return CResizablePage::OnSetActive();
}

// "Color Ramps" starts from the classes' own colours.
BOOL CLegendPage::OnKillActive() {
    if (m_theme != nullptr && m_theme->Legend != nullptr) {
        GetLegend().GetStartEndColours();
    }
    return CResizablePage::OnKillActive();
}

BOOL CLegendPage::OnApply() {
    if (m_theme == nullptr || m_theme->Legend == nullptr) {
        return TRUE;
    }
    ReadControls();
    CLegend& legend = GetLegend();
    // Edited bounds are worked into the legend before the save below, so the saved definition
    // includes them. The flag is then cleared, and a second Apply does not repeat the work.
    if (m_thematic != 0 && m_boundsEdited != 0) {
        legend.FillLegendTableIndexArray(m_fieldName.c_str(), m_intervals.GetValue(), m_histogram,
                                         m_round.GetValue(), this);
        m_boundsEdited = 0;
    }
    if (legend.Modified != 0) {
        // The legend is saved before the themes are written. An unmodified legend skips both.
        OnSave();
        if (CVLDatabase* database = mapGetDatabase()) {
            database->SaveThemesToPersistant();
        }
    }
    return TRUE;
}

BOOL CLegendPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // The handlers below use the legend without testing it, so without one every command goes to
    // the base class.
    if (m_theme == nullptr || m_theme->Legend == nullptr) {
        return CResizablePage::OnCommand(wParam, lParam);
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case kCreate:
                OnCreate();
                return TRUE;
            case kReset:
                OnReset();
                return TRUE;
            case kSave:
                OnSave();
                return TRUE;
            case kLoad:
                OnLoad();
                return TRUE;
            case kHistogram:
                OnHistogramClicked();
                return TRUE;
            // The grids report clicks on their cells as BN_CLICKED under their own control IDs.
            case kThematicGrid:
                OnThematicGridClick();
                return TRUE;
            case kPieBarGrid:
                OnPieBarGridClick();
                return TRUE;
            default:
                break;
        }
    }
    // Windows sends CBN_SELCHANGE for a choice by the user, not for SetCurSel. The page can
    // therefore set the combo itself without resetting the legend.
    if (id == kTableType && code == CBN_SELCHANGE) {
        ArrangeForTableType(true);
        return TRUE;
    }
    if (id == kField && code == CBN_SELCHANGE) {
        OnFieldChosen();
        return TRUE;
    }
    if (id == kFieldsList && code == LBN_SELCHANGE) {
        OnFieldsSelectionChanged();
        return TRUE;
    }
    return CResizablePage::OnCommand(wParam, lParam);
}

BOOL CLegendPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (mapAnswerToolTip(*this, lParam, kLegendPageTips)) {
        return TRUE;
    }
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && header->code == GVN_ENDLABELEDIT &&
        (header->idFrom == kThematicGrid || header->idFrom == kPieBarGrid) && m_theme != nullptr) {
        // The larger structure may be read only after the code and the sender have been tested,
        // since other notifications carry different data.
        const auto* cell = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        OnGridEndEdit(static_cast<int>(header->idFrom), cell->iRow, cell->iColumn);
        return TRUE;
    }
    return CResizablePage::OnNotify(wParam, lParam, result);
}

LRESULT CLegendPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == kThematicHeaderClick || message == kPieBarHeaderClick) && m_theme != nullptr) {
        // The row comes in wParam and the column in lParam, as the grids' fixed-row handlers pack
        // them. The message number tells which grid was clicked.
        OnHeaderClick(message, static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return CResizablePage::WindowProc(message, wParam, lParam);
}

BOOL CLegendPage::OnHelpInfo(void* /*helpInfo*/) {
    mapShowDialogHelp(m_hWnd, "Legend_Page.htm");
    return TRUE;
}
