// The wizard's second page: the speed against the chainage with the least
// speed allowed, the profile's table, the climbing lanes suggested where the
// speed falls to that least (the user may tick, untick and edit them), the
// print of it all, and Finish handing the ticked lanes on.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/graph.h"
#include "core/grid_window.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "horizontal/road_elements.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/controls.h"
#include "shell/printer_output.h"
#include "vertical/speed_profile_sheet.h"

namespace {

using D = CSpeedProfileOutputDlg;

// The three statics only hold places: OnInitDialog puts the graph and the two grids on them.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Graph",
    {
        {D::kGraphFrame, DlgKind::Static, "", nullptr, 7, 7, 410, 132},
        {D::kProfileGrid, DlgKind::Static, "", nullptr, 7, 145, 158, 96},
        {D::kLaneGrid, DlgKind::Static, "", nullptr, 170, 145, 174, 96},
        {D::kPrint, DlgKind::PushButton, "&Print", nullptr, 350, 145, 64, 14},
        {D::kNoArray, DlgKind::CheckBox, "Don't print array", nullptr, 350, 166, 70, 10},
    },
    424,
    248,
};

// Names the print job and is also the heading printed on the page.
constexpr const char* kProfileTitle = "Speed Profile";

// Read-only rows of "%.3f" text under two-line headings, in the small font.
void SetUpProfileGrid(CGridWindow& grid) {
    // Repainting is off while the columns are set and comes back on as the last step; an early
    // return added between would leave the grid frozen.
    grid.SetRepaint(0);
    grid.SetEditable(false);
    grid.EnableMenu(TRUE);
    grid.AllowDeleteMenu(0);
    grid.AllowCopyMenu(1);
    grid.AllowIOMenu(0);
    grid.SetDefFont(grid.AddFont("Arial", -11, FW_NORMAL));
    grid.SetMaxCol(3);
    // One row to begin with; FillProfileGrid sets the real number on each activation.
    grid.SetMaxRow(1);
    // Text columns show just what they are given, so the rounding to three decimals is done in
    // FillProfileGrid.
    grid.SetColumn(1, GRIDCOL_TEXT, 7, "Chainage");
    grid.SetColumn(2, GRIDCOL_TEXT, 7, "Speed", "km/h");
    grid.SetColumn(3, GRIDCOL_TEXT, 7, "Grade", "%");
    grid.SetSH_Width(30);
    grid.SetTH_Height(40);
    grid.SetRepaint(1);
}

// 100 numbered rows: a check box, then the lane's two chainages.
void SetUpLaneGrid(CGridWindow& grid) {
    grid.SetRepaint(0);
    grid.SetMaxCol(3);
    grid.SetMaxRow(D::kLaneRows);
    grid.SetColumn(D::kAddColumn, GRIDCOL_NUMBER, 3, "Add");
    // The check box is a number held to 0 or 1. SuggestLanes writes it as the text "0" or "1", and
    // LaneRows takes only "1" as ticked.
    grid.SetMinMax(D::kAddColumn, 0, 1, 0);
    CUGCell cell;
    // The column defaults count from 0 while SetColumn counts from 1, hence the - 1. The default
    // is read, changed and written back, so its other properties are kept.
    grid.GetColDefault(D::kAddColumn - 1, &cell);
    cell.SetCellType(UGCT_CHECKBOX);
    cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
    grid.SetColDefault(D::kAddColumn - 1, &cell);
    grid.SetColumn(D::kFromColumn, GRIDCOL_NUMBER, 10, "Chainage", "From");
    grid.SetColumn(D::kToColumn, GRIDCOL_NUMBER, 10, "Chainage", "To");
    for (const int col : {D::kFromColumn, D::kToColumn})
        grid.SetMinMax(col, -9999999, 9999999, 3);
    for (long row = 1; row <= D::kLaneRows; ++row)
        grid.SetRowText(row, std::to_string(row).c_str());
    grid.SetTH_Height(40);
    grid.SetRepaint(1);
}

// A cell's chainage; none when the user left it empty.
std::optional<double> Chainage(const CGridWindow& grid, long row, int col) {
    // Empty text and text of spaces or tabs alone give no value, which keeps an empty cell apart
    // from a real chainage 0. Otherwise atof reads the leading number, so "12.5 m" gives 12.5 and
    // text without one gives 0.
    const std::string text = grid.GetTextRC(row, col);
    if (text.find_first_not_of(" \t") == std::string::npos)
        return std::nullopt;
    return std::atof(text.c_str());
}

}  // namespace

// Both lists are only pointed to and may be null: Points reads the first, OnWizardFinish rewrites
// the second.
CSpeedProfileOutputDlg::CSpeedProfileOutputDlg(UI_LIST* profile, UI_LIST* lanes)
    : CPropertyPage(kTemplate), m_profile(profile), m_lanes(lanes) {}

CSpeedProfileOutputDlg::~CSpeedProfileOutputDlg() = default;

// Each of the three windows is attached on its own. One that fails is reset to null, and the
// methods that use it test for that, so the page still works without it.
BOOL CSpeedProfileOutputDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_graph = std::make_unique<CGraph>();
    if (m_graph->SubclassDlgItem(kGraphFrame, this)) {
        m_graph->SetXTitle("Chainage (m)");
        m_graph->SetYTitle("Speed (km/h)");
        m_graph->ShowLegend(true);
        // List numbers 1 and 2 are the ones DrawProfileGraph adds its points to.
        m_graph->SetListName(1, "Speed profile");
        m_graph->SetListName(2, "Minimum speed");
        m_graph->m_timeAxis = false;
    } else {
        m_graph.reset();
    }
    m_profileGrid = std::make_unique<CGridWindow>();
    if (m_profileGrid->AttachGrid(this, kProfileGrid))
        SetUpProfileGrid(*m_profileGrid);
    else
        m_profileGrid.reset();
    m_laneGrid = std::make_unique<CGridWindow>();
    if (m_laneGrid->AttachGrid(this, kLaneGrid))
        SetUpLaneGrid(*m_laneGrid);
    else
        m_laneGrid.reset();
    return TRUE;
}

// Turns the list the first page filled back into points. A null or empty list gives an empty
// vector. The elements are cast without a check, so the list must hold nothing but Coord.
std::vector<SpeedProfilePoint> CSpeedProfileOutputDlg::Points() const {
    std::vector<SpeedProfilePoint> points;
    if (m_profile == nullptr)
        return points;
    for (UI_ELEMENT* e = m_profile->Get(0); e != nullptr; e = e->Next()) {
        const Coord& c = *static_cast<const Coord*>(e);
        points.push_back({c.first, c.second, c.third});
    }
    return points;
}

// Rebuilds the whole page each time it is shown, since the user may have gone back and run with
// other settings. Changes made in the lane grid are replaced by new suggestions.
BOOL CSpeedProfileOutputDlg::OnSetActive() {
    if (CPropertySheet* sheet = GetParentSheet())
        sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // Both values come from the road's stored settings, which the first page's run has just
    // written. An operating speed of 100 with a reduction of 20 gives a least speed of 80. It must
    // be set before SuggestLanes and DrawProfileGraph, which both use it.
    m_minimumSpeed = dbfGetRoadDefaultDouble("SpeedProfile", "OperatingSpeed", 100.0) -
                     dbfGetRoadDefaultDouble("SpeedProfile", "SpeedReduction", 20.0);
    FillProfileGrid();
    SuggestLanes();
    DrawProfileGraph();
    return CPropertyPage::OnSetActive();
}

void CSpeedProfileOutputDlg::FillProfileGrid() {
    if (m_profileGrid == nullptr)
        return;
    CGridWindow& grid = *m_profileGrid;
    const std::vector<SpeedProfilePoint> points = Points();
    grid.SetRepaint(0);
    grid.Clear();
    // At least one row is kept, so a profile without points shows one blank row; OnPrint stops at
    // that row.
    grid.SetMaxRow(std::max<long>(1, static_cast<long>(points.size())));
    long row = 1;
    for (const SpeedProfilePoint& p : points) {
        char text[48];
        grid.SetRowText(row, std::to_string(row).c_str());
        std::snprintf(text, sizeof text, "%.3f", p.chainage);
        grid.SetTextRC(row, 1, text);
        std::snprintf(text, sizeof text, "%.3f", p.speed);
        grid.SetTextRC(row, 2, text);
        std::snprintf(text, sizeof text, "%.3f", p.grade);
        grid.SetTextRC(row, 3, text);
        ++row;
    }
    grid.SetRepaint(1);
}

// Clears the lane grid and then fills it from the top with the stretches found for the current
// profile and least speed.
void CSpeedProfileOutputDlg::SuggestLanes() {
    if (m_laneGrid == nullptr)
        return;
    CGridWindow& grid = *m_laneGrid;
    grid.SetRepaint(0);
    // All rows are reset first, or lanes left from an earlier, longer suggestion would stay below
    // the new ones.
    for (long row = 1; row <= kLaneRows; ++row) {
        grid.SetTextRC(row, kAddColumn, "0");
        grid.SetTextRC(row, kFromColumn, "");
        grid.SetTextRC(row, kToColumn, "");
    }
    long row = 1;
    for (const SpeedLane& lane : SuggestSpeedLanes(Points(), m_minimumSpeed)) {
        // Suggestions beyond the last row of the grid are dropped.
        if (row > kLaneRows)
            break;
        // A suggested lane starts ticked, so Finish straight away hands on the suggestions as they
        // are.
        grid.SetTextRC(row, kAddColumn, "1");
        grid.SetNumberRC(row, kFromColumn, lane.from);
        grid.SetNumberRC(row, kToColumn, lane.to);
        ++row;
    }
    // The program filled the cells, not the user, so the grid is marked unmodified.
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
}

void CSpeedProfileOutputDlg::DrawProfileGraph() {
    if (m_graph == nullptr)
        return;
    const std::vector<SpeedProfilePoint> points = Points();
    m_graph->Reset();
    // A run against the chainages has its highest chainage first, so the smaller end is taken:
    // points from 500 down to 100 start the axis at 100.
    if (!points.empty())
        m_graph->m_xStart = std::min(points.front().chainage, points.back().chainage);
    for (const SpeedProfilePoint& p : points) {
        m_graph->AddPoint(1, p.chainage, p.speed);
        // The least speed gets a point at each chainage of the profile, which draws it as a level
        // line exactly as long as the curve.
        m_graph->AddPoint(2, p.chainage, m_minimumSpeed);
    }
    m_graph->Invalidate();
}

// Reads the lanes as the user has left them. Unticked rows are returned too, with their flag,
// because OnPrint lists them; OnWizardFinish passes the rows on through TickedSpeedLanes.
std::vector<SpeedLaneRow> CSpeedProfileOutputDlg::LaneRows() const {
    std::vector<SpeedLaneRow> rows;
    if (m_laneGrid == nullptr)
        return rows;
    for (long row = 1; row <= kLaneRows; ++row) {
        SpeedLaneRow r{m_laneGrid->GetTextRC(row, kAddColumn) == "1", Chainage(*m_laneGrid, row, kFromColumn),
                       Chainage(*m_laneGrid, row, kToColumn)};
        // The first row with both chainages empty ends the list: with rows 1, 2 and 4 filled, rows
        // 1 and 2 are returned. A row with just one chainage is kept, the other having no value.
        if (!r.from && !r.to)
            break;
        rows.push_back(r);
    }
    return rows;
}

// Replaces the caller's list with the lanes chosen. Each Coord carries 0 first, then the from and
// to chainages, so a reader finds the lane in second and third.
BOOL CSpeedProfileOutputDlg::OnWizardFinish() {
    if (m_lanes != nullptr) {
        m_lanes->Destroy();
        for (const SpeedLane& lane : TickedSpeedLanes(LaneRows()))
            m_lanes->Add(new Coord(0.0, lane.from, lane.to));
    }
    return CPropertyPage::OnWizardFinish();
}

// Prints the graph, the lanes, the vehicle and, if wanted, the array, each table in a block with
// its own margins. When Setup returns false nothing is printed.
void CSpeedProfileOutputDlg::OnPrint() {
    PrinterOutput out(kProfileTitle);
    if (!out.Setup(this))
        return;
    // The check box asks to leave the array out, so the flag is its reverse. It also decides the
    // layout: with the array the graph and tables move aside and the graph is smaller, without it
    // they use the full width.
    const bool array = IsDlgButtonChecked(kNoArray) != BST_CHECKED;
    out.SetMargins(15, 20, 25, 20);
    out.SetPageFooter("Page ", "Arial", 8);
    out.SetFont("Arial", 12, FW_NORMAL, false, true);
    out.PrintHeading(0, kProfileTitle);
    out.SetFont("Arial", 8, FW_NORMAL, false, false);

    // The graph is drawn straight on the printer's DC, so it needs both the window and a DC;
    // without either the tables are still printed.
    if (m_graph != nullptr && out.GetDC() != nullptr)
        m_graph->Draw(out.GetDC(), array ? out.PaperRect(80, 30, 190, 120) : out.PaperRect(25, 30, 190, 165));

    out.NewBlock();
    out.SetMargins(26, 20, array ? 80 : 25, 20);
    out.PrintText(0, array ? 100 : 150, "Suggested Auxiliary lanes");
    out.NewLine();
    out.SetColumn(1, 0, 10, "No", nullptr, nullptr, false, 0);
    out.SetColumn(2, 10, 15, "Chainage", "from", nullptr, true, 3);
    out.SetColumn(3, 25, 15, "Chainage", "to", nullptr, true, 3);
    out.PrintHeadings();
    int number = 1;
    // Ticked and unticked rows are both printed, numbered in grid order. A chainage the user left
    // empty prints as 0.
    for (const SpeedLaneRow& row : LaneRows()) {
        out.SetCellText(1, std::to_string(number++).c_str());
        out.SetCellNumber(2, row.from.value_or(0.0));
        out.SetCellNumber(3, row.to.value_or(0.0));
        out.EndRow();
    }
    out.EndTable();

    out.NewBlock();
    out.SetMargins(26, 20, array ? 130 : 75, 20);
    out.PrintText(0, array ? 145 : 195, "Design Vehicle");
    out.NewLine();
    out.SetColumn(1, 0, 45, "Property", nullptr, nullptr, false, 0);
    out.SetColumn(2, 45, 15, "Value", nullptr, nullptr, true, 3);
    out.PrintHeadings();
    // The values come from the stored settings, not from the first page's edits. The fallbacks
    // repeat the defaults in LoadSpeedProfileSettings and have to change with them.
    const struct {
        const char* name;
        const char* key;
        double fallback;
    } properties[] = {
        {"Power (kW)", "Power", 160.0},
        {"Weight (ton)", "Weight", 44.0},
        {"Operating speed (km/h)", "OperatingSpeed", 100.0},
        {"Frontal Area (m2)", "FrontalArea", 8.0},
        {"Alowable speed reduction (km/h)", "SpeedReduction", 20.0},
    };
    for (const auto& p : properties) {
        out.SetCellText(1, p.name);
        out.SetCellNumber(2, dbfGetRoadDefaultDouble("SpeedProfile", p.key, p.fallback));
        out.EndRow();
    }
    out.EndTable();

    if (array && m_profileGrid != nullptr) {
        out.NewBlock();
        out.SetMargins(20, 20, 25, 20);
        out.PrintText(0, 0, "Speed Profile Array");
        out.NewLine();
        out.SetColumn(1, 0, 13, "Chainage", nullptr, nullptr, true, 2);
        out.SetColumn(2, 13, 12, "Speed", "(km/h)", nullptr, true, 3);
        out.SetColumn(3, 25, 12, "Grade", "(%)", nullptr, true, 3);
        out.PrintHeadings();
        const CGridWindow& grid = *m_profileGrid;
        for (long row = 1; row <= grid.GetMaxRow(); ++row) {
            // Stops at the blank row that stands for a profile without points.
            if (grid.GetTextRC(row, 1).empty())
                break;
            // The numbers are read back from the cells, so they carry the rounding made there: a
            // speed of 63.45678 prints from 63.457.
            for (int col = 1; col <= 3; ++col)
                out.SetCellNumber(col, grid.GetNumberRC(row, col));
            out.EndRow();
        }
        out.EndTable();
    }
    out.EndDocument();
}

// Only the print button acts at once; the check box beside it is read when printing starts.
BOOL CSpeedProfileOutputDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kPrint && HIWORD(wParam) == BN_CLICKED) {
        OnPrint();
        return TRUE;
    }
    return CPropertyPage::OnCommand(wParam, lParam);
}

BOOL CSpeedProfileOutputDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Speed_Profile_Dialog.htm#Graph");
    return TRUE;
}

// The wrappers are released once the base class has done its part, in the reverse order of their
// making. The pointers are null afterwards, which the other methods accept.
void CSpeedProfileOutputDlg::OnDestroy() {
    CPropertyPage::OnDestroy();
    m_laneGrid.reset();
    m_profileGrid.reset();
    m_graph.reset();
}
