/*
 * Edits a list of chainage ranges in a grid and reports visibility, bendiness and alignment
 * constraint for each. LoadRanges fills the grid from the road's settings, and Add Range passes
 * the grid's list through AddSpeedRange, which splits or extends it. The grid's text holds the
 * list while the dialog is open, so OnAddRange and OnOK commit an open cell edit before they call
 * Ranges. OnOK sizes the result vectors to the ranges, runs Evaluate, then stores and reports; the
 * vectors and m_ranges are matched by index.
 */
#include "vertical/design_speed_dlg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <set>
#include <utility>

#include "core/ini_list.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "horizontal/design_rows.h"
#include "output/output_wnd.h"
#include "platform/ui/ui_defs.h"
#include "runners/index_runners.h"
#include "shell/design_section.h"
#include "shell/dialog_fields.h"
#include "shell/road_state.h"

namespace {

using D = CCalcDesignSpeedDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Alignment Analysis",
    {
        {-1, DlgKind::Static, "Enter Chainage ranges to be checked", nullptr, 7, 7, 156, 8},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 18, 156, 126},
        {D::kAddRange, DlgKind::PushButton, "Add Range", nullptr, 7, 151, 50, 14},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 60, 151, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 113, 151, 50, 14},
    },
    170,
    172,
};

const std::array<DbfToolTip, 3> kTips{{
    {D::kGrid, "List of chainage ranges to be analysed"},
    {D::kAddRange, "Add a new range to the list"},
    {IDOK, "Do the Analysis"},
}};

// Loading reads Line1 to Line100 at most, so the grid must not hand over more ranges than this.
constexpr int kStoredRanges = 100;
// Room for any double as "%.3f": a damaged line's number is shown and
// stored whole, not cut.
constexpr int kNumberText = 400;
constexpr const char* kSection = "SpeedRanges";

// A relative part plus a fixed one: at chainage 10000 the margin is about 1e-8, and near 0 it is
// still 1e-12. Ranges that share an end therefore compare as touching in spite of rounding.
double Tolerance(double reference) {
    return 1e-12 * std::fabs(reference) + 1e-12;
}
bool Equal(double a, double b) {
    return std::fabs(a - b) <= Tolerance(b);
}
bool AtMost(double a, double b) {
    return a <= b + Tolerance(b);
}
bool Zero(double a) {
    return std::fabs(a) <= 1e-12;
}

double CellNumber(const char* text) {
    return text != nullptr ? std::strtod(text, nullptr) : 0.0;
}

void ReportLine(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

}  // namespace

// Places a new range in the ordered list in one of three ways: inside a held range it splits that
// one, and beyond either end of the list it is added there. Anything else, such as 50 to 150
// against 0-100 and 100-200, or a range in a gap between two held ones, returns false and leaves
// the list unchanged.
bool AddSpeedRange(std::vector<SpeedRange>& ranges, double from, double to) {
    // The range dialog takes its ends in either order; the grid's ranges run
    // up the chainages.
    if (to < from)
        std::swap(from, to);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // A copy, since the element is overwritten before the old end is used again.
        const SpeedRange held = ranges[i];
        if (!AtMost(held.from, from) || !AtMost(to, held.to))
            continue;
        const auto at = ranges.begin() + static_cast<std::ptrdiff_t>(i);
        // A shared start or end needs two pieces: 0-1000 with 0-300 added becomes 0-300 and
        // 300-1000.
        if (Equal(from, held.from)) {
            ranges[i] = {held.from, to};
            ranges.insert(at + 1, {to, held.to});
        } else if (Equal(to, held.to)) {
            ranges[i] = {held.from, from};
            ranges.insert(at + 1, {from, held.to});
        } else {
            // Three pieces: 0-1000 with 200-400 added becomes 0-200, 200-400 and 400-1000.
            ranges[i] = {held.from, from};
            ranges.insert(at + 1, {{from, to}, {to, held.to}});
        }
        return true;
    }
    // The new range need not touch the list: 0-300 before 500-1000 leaves 300-500 uncovered.
    if (!ranges.empty() && AtMost(to, ranges.front().from) && !AtMost(ranges.front().from, from)) {
        ranges.insert(ranges.begin(), {from, to});
        return true;
    }
    if (ranges.empty() || (AtMost(ranges.back().to, from) && !AtMost(to, ranges.back().to))) {
        ranges.push_back({from, to});
        return true;
    }
    return false;
}

// ---- The grid

void CSpeedGrid::OnSetup() {
    const int normal = AddFont("Arial", -11, 400);
    const int bold = AddFont("Arial", -11, 700);
    SetDefFont(normal);
    CUGCell cell;
    GetGridDefault(&cell);
    cell.SetAlignment(UG_ALIGNLEFT | UG_ALIGNVCENTER);
    SetGridDefault(&cell);
    GetHeadingDefault(&cell);
    cell.SetFontIndex(bold);
    cell.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    // The column headings are two lines.
    cell.SetMultiLine(TRUE);
    SetHeadingDefault(&cell);
    SetNumberCols(2);
    SetNumberRows(kRows);
    SetTH_Height(45);
    QuickSetText(0, -1, "From\nChg.");
    QuickSetText(1, -1, "To\nChg.");
    Renumber(0);
    SetMultiSelectMode(1);
    EnableMenu(TRUE);
    EnableCellOverLap(FALSE);
    EnableColSwapping(FALSE);
    UseHints(roadState().toolTips != 0 ? TRUE : FALSE);
    EnableScrollBars(TRUE, FALSE);
    FitToWindow(0, 1);
}

// Writes the row numbers into the side heading (column -1), counted from 1, from the given row
// down. It must run after rows are inserted or deleted, as the numbers are plain text set only
// here.
void CSpeedGrid::Renumber(long from) {
    for (long row = std::max(from, 0L); row < GetNumberRows(); ++row)
        QuickSetText(-1, row, std::to_string(row + 1).c_str());
}

bool CSpeedGrid::RowEmpty(long row) const {
    for (int col = 0; col < 2; ++col) {
        const char* text = QuickGetText(col, row);
        if (text != nullptr && *text != '\0')
            return false;
    }
    return true;
}

void CSpeedGrid::OnDClicked(int col, long row, RECT*, POINT*, BOOL) {
    if (col >= 0 && row >= 0)
        StartEdit();
}

void CSpeedGrid::OnKeyDown(UINT* vcKey, BOOL processed) {
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (*vcKey) {
        case VK_F2:
            StartEdit();
            break;
        case VK_INSERT:
            if (control) {
                CopySelected();
            } else if (shift) {
                Paste();
                m_changed = true;
            }
            break;
        case VK_DELETE:
            if (shift) {
                CutSelected();
                m_changed = true;
            }
            break;
        case 'X':
        case 'V':
            // The kit's own Ctrl+X and Ctrl+V.
            if (processed)
                m_changed = true;
            break;
        default:
            break;
    }
}

void CSpeedGrid::OnCharDown(UINT* vcKey, BOOL) {
    StartEdit(static_cast<int>(*vcKey));
}

void CSpeedGrid::OnTH_LClicked(int col, long, int updn, RECT*, POINT*, BOOL) {
    if (updn && col >= 0 && col < GetNumberCols()) {
        ClearSelections();
        SelectRange(col, 0, col, GetNumberRows() - 1);
        RedrawAll();
    }
}

void CSpeedGrid::OnSH_LClicked(int, long row, int updn, RECT*, POINT*, BOOL) {
    if (updn && row >= 0 && row < GetNumberRows()) {
        ClearSelections();
        GotoCell(0, row);
        SelectRange(0, row, GetNumberCols() - 1, row);
        RedrawAll();
    }
}

// A cancelled edit does not count as a change; TRUE lets the grid close the editor either way.
int CSpeedGrid::OnEditFinish(int, long, CWnd*, LPCSTR, BOOL cancelFlag) {
    if (!cancelFlag)
        m_changed = true;
    return TRUE;
}

// Returns 0 for no menu. The side heading gets only the row commands, since cut, copy and paste
// are offered on cells.
int CSpeedGrid::OnMenuStart(int, long, int section) {
    if (section != UG_GRID && section != UG_SIDEHEADING)
        return 0;
    EmptyMenu();
    if (section == UG_GRID) {
        AddMenuItem(kCut, "Cu&t");
        AddMenuItem(kCopy, "&Copy");
        AddMenuItem(kPaste, "&Paste");
        AddMenuItem(0, "");
    }
    AddMenuItem(kInsertRow, "&Insert Row");
    AddMenuItem(kDeleteRow, "&Delete Row");
    return 1;
}

void CSpeedGrid::OnMenuCommand(int, long row, int, int item) {
    switch (item) {
        case kCut:
            CutSelected();
            m_changed = true;
            break;
        case kCopy:
            CopySelected();
            break;
        case kPaste:
            Paste();
            m_changed = true;
            break;
        case kInsertRow:
            if (row < 0 || row >= GetNumberRows())
                break;
            // A range in the last row would be pushed past the hundred the
            // design file gives back.
            if (!RowEmpty(GetNumberRows() - 1)) {
                ErrorMessage("The list is full: delete its last range before inserting a row", m_hWnd);
                break;
            }
            InsertEmptyRow(row);
            break;
        case kDeleteRow:
            // Works on the selected rows, not on the row the menu was opened on.
            DeleteSelectedRows();
            break;
        default:
            break;
    }
}

int CSpeedGrid::OnHint(int col, long row, int section, std::string* string) {
    if (section != UG_GRID || row < 0 || col < 0 || col > 1)
        return FALSE;
    *string = col == 0 ? "Specify the first chainage of each range" : "Specify the last chainage of each range";
    return TRUE;
}

std::vector<SpeedRange> CSpeedGrid::Ranges() const {
    std::vector<SpeedRange> ranges;
    for (long row = 0; row < GetNumberRows(); ++row) {
        const char* from = QuickGetText(0, row);
        // The list ends at the first row without a start, or with both ends 0; rows below it are
        // not read.
        if (from == nullptr || *from == '\0')
            break;
        const SpeedRange range{CellNumber(from), CellNumber(QuickGetText(1, row))};
        if (Zero(range.from) && Zero(range.to))
            break;
        ranges.push_back(range);
    }
    return ranges;
}

// The cells hold three decimals, so a chainage of 12.34567 is 12.346 when Ranges reads it back.
void CSpeedGrid::SetRow(long row, const SpeedRange& range) {
    char text[kNumberText];
    std::snprintf(text, sizeof text, "%.3f", range.from);
    QuickSetText(0, row, text);
    std::snprintf(text, sizeof text, "%.3f", range.to);
    QuickSetText(1, row, text);
}

void CSpeedGrid::PutRanges(const std::vector<SpeedRange>& ranges, std::size_t count) {
    // count is the number of rows the list filled before. Blank rows are opened right after them,
    // so that text further down moves instead of being overwritten: a split from one range into
    // three opens two rows at index 1, then rows 0 to 2 are written.
    for (std::size_t added = count; added < ranges.size(); ++added)
        InsertEmptyRow(static_cast<long>(count));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (static_cast<long>(i) >= GetNumberRows())
            AppendRow();
        SetRow(static_cast<long>(i), ranges[i]);
    }
    Renumber(0);
    RedrawAll();
}

void CSpeedGrid::InsertEmptyRow(long row) {
    InsertRow(row);
    // An insertion makes the grid one row longer; a blank last row is dropped to return to kRows,
    // while a filled one is kept.
    const long last = GetNumberRows() - 1;
    if (last >= kRows && RowEmpty(last))
        DeleteRow(last);
    Renumber(row);
    m_changed = true;
    RedrawAll();
}

void CSpeedGrid::DeleteSelectedRows() {
    // The selection is listed cell by cell, so a row can come up twice; the set keeps it once and
    // in order.
    std::set<long> rows;
    int col = 0;
    long row = 0;
    for (int found = EnumFirstSelected(&col, &row); found == UG_SUCCESS; found = EnumNextSelected(&col, &row))
        if (row >= 0 && row < GetNumberRows())
            rows.insert(row);
    if (rows.empty())
        return;
    // From the bottom up, because deleting row 2 first would turn row 5 into row 4.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r)
        DeleteRow(*r);
    // As many blank rows are appended as were deleted, so the row count stays the same.
    for (std::size_t n = 0; n < rows.size(); ++n)
        AppendRow();
    ClearSelections();
    Renumber(*rows.begin());
    m_changed = true;
    RedrawAll();
}

// ---- The dialog

CCalcDesignSpeedDlg::CCalcDesignSpeedDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CCalcDesignSpeedDlg::~CCalcDesignSpeedDlg() = default;

BOOL CCalcDesignSpeedDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0);
    if (m_grid.AttachGrid(this, kGrid))
        LoadRanges();
    roadEnableDialogTips(*this);
    return TRUE;
}

void CCalcDesignSpeedDlg::LoadRanges() {
    char range[2 * kNumberText] = "";
    // The road's whole range is the fallback for the first line, so a road with nothing stored
    // opens with one range.
    dbfGetRoadDefault("Vazuv", "Range", "0,1000", range, sizeof range);
    long loaded = 0;
    for (int n = 1; n <= kStoredRanges; ++n) {
        char key[16];
        std::snprintf(key, sizeof key, "Line%d", n);
        char line[2 * kNumberText] = "";
        dbfGetRoadDefault(kSection, key, n == 1 ? range : "", line, sizeof line);
        // The first missing line ends the list, so StoreRanges numbers its lines without gaps.
        if (line[0] == '\0')
            break;
        m_grid.SetRow(n - 1, {coreGetFieldDouble(line, 0.0, 1, ','), coreGetFieldDouble(line, 0.0, 2, ',')});
        loaded = n;
    }
    // The last range is stretched or cut to the end of the road's range: with 500,900 stored last
    // and a range of 0,1200 it shows 500 to 1200. An end of 0 leaves the stored one.
    const double end = coreGetFieldDouble(range, 1000.0, 2, ',');
    if (!Zero(end) && loaded > 0) {
        char text[kNumberText];
        std::snprintf(text, sizeof text, "%.3f", end);
        m_grid.QuickSetText(1, loaded - 1, text);
    }
    m_grid.RedrawAll();
}

void CCalcDesignSpeedDlg::StoreRanges(const std::vector<SpeedRange>& ranges) const {
    INI_LIST* file = dbfGetDesFile();
    if (file == nullptr)
        return;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        char line[2 * kNumberText];
        std::snprintf(line, sizeof line, "Line%zu=%.3f,%.3f", i + 1, ranges[i].from, ranges[i].to);
        lines.emplace_back(line);
    }
    roadWriteDesignSection(*file, kSection, lines);
    file->Save();
}

BOOL CCalcDesignSpeedDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kAddRange && HIWORD(wParam) == BN_CLICKED) {
        OnAddRange();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CCalcDesignSpeedDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (dbfAnswerToolTip(*this, lParam, kTips))
        return TRUE;
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL CCalcDesignSpeedDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Alignment_Analysis_Dialog.htm");
    return TRUE;
}

void CCalcDesignSpeedDlg::OnAddRange() {
    double from = 0.0, to = 0.0;
    if (!DisplayChgRangeDlg(&from, &to))
        return;
    m_grid.CommitEdit();
    // A working copy: the grid's ranges change only at PutRanges, so a refused range leaves them
    // as they were.
    std::vector<SpeedRange> ranges = m_grid.Ranges();
    const std::size_t count = ranges.size();
    if (!AddSpeedRange(ranges, from, to)) {
        m_grid.RedrawAll();
        return;
    }
    // The ranges are stored and read back as that many lines: one more
    // would be written and lost when the analysis opens again.
    if (ranges.size() > static_cast<std::size_t>(CSpeedGrid::kRows)) {
        char text[96];
        std::snprintf(text, sizeof text, "No more ranges can be added: the list holds at most %ld",
                      CSpeedGrid::kRows);
        ErrorMessage(text, m_hWnd);
        return;
    }
    m_grid.PutRanges(ranges, count);
    m_grid.RedrawAll();
}

void CCalcDesignSpeedDlg::OnOK() {
    m_grid.CommitEdit();
    m_ranges = m_grid.Ranges();
    const std::size_t count = m_ranges.size();
    // ReportRanges reads these by the range's index, so each gets one entry per range before
    // Evaluate runs.
    m_visi.assign(count, 0.0);
    m_bendiness.assign(count, 0.0);
    m_constraint.assign(count, 0.0);
    m_beyond.assign(count, false);
    // A result of 0 skips both storing and reporting, but the dialog still closes.
    if (Evaluate() != 0) {
        ReportLine("  Evaluation Results");
        ReportLine("  ==================");
        ReportLine("");
        StoreRanges(m_ranges);
        ReportRanges(m_ranges);
    }
    m_visi.clear();
    m_bendiness.clear();
    m_constraint.clear();
    m_beyond.clear();
    CDialog::OnOK();
}

void CCalcDesignSpeedDlg::ReportRanges(const std::vector<SpeedRange>& ranges) const {
    char text[2 * kNumberText];
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        std::snprintf(text, sizeof text, "   For Chainage Range: %.3f - %.3f", ranges[i].from, ranges[i].to);
        ReportLine(text);
        ReportLine("   -------------------------------");
        std::snprintf(text, sizeof text, "   Harmonic Mean Visibility: VISI = %.3f m", m_visi[i]);
        ReportLine(text);
        std::snprintf(text, sizeof text, "   Bendiness:                   B = %.3f deg/km", m_bendiness[i]);
        ReportLine(text);
        if (m_beyond[i])
            ReportLine("   (the range starts at or beyond the road's last chainage: no bendiness)");
        // Only names the formula; the figure comes from m_constraint. With B = 45 and VISI = 300
        // the dual form gives 6.6 + 4.5 = 11.1 and the other 12 - 5 + 2 = 9.
        ReportLine(m_dual ? "   Alignment Constraint:       Ac = 6.6 + B/10"
                        : "   Alignment Constraint:       Ac = 12 - VISI/60 + 2B/45");
        std::snprintf(text, sizeof text, "                               Ac = %.3f kph", m_constraint[i]);
        ReportLine(text);
        ReportLine("");
    }
}

// Adds up the changes of bearing at the straights in the range and divides by its length: 30
// degrees of turning over 500 m is 60 deg/km.
double CCalcDesignSpeedDlg::Bendiness(double a, double b, bool* beyond) const {
    if (beyond != nullptr)
        *beyond = false;
    if (Equal(a, b))
        return 0.0;
    double last = kNoChainage;
    const bool hasLast = dbfFindChainage(last, 1) != 0 && last != kNoChainage;
    // A range of 0-2000 on a road ending at 1500 is measured over 1500 m, so length without
    // alignment does not lower the figure.
    if (hasLast)
        b = std::min(b, last);
    // Compared after the cut: a range from the road's end on has no length
    // left to measure over.
    if (b - a <= Tolerance(a)) {
        // Beyond is set only when the road's end is at or before a; another range without length
        // gives 0 without it.
        if (beyond != nullptr)
            *beyond = hasLast && AtMost(last, a);
        return 0.0;
    }
    INI_LIST* file = dbfGetDesFile();
    if (file == nullptr)
        return 0.0;
    const std::vector<std::string> rows = roadDesignSectionRowsFrom(file, kElementSection, 0);
    if (rows.empty())
        return 0.0;
    double reference = coreDmsRad(roadParseElementLine(rows.front().c_str()).bearing);
    double total = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const HorElementRow element = roadParseElementLine(rows[i].c_str());
        if (element.chainage < a - Tolerance(a))
            continue;
        // Ending here relies on the rows running up the chainages.
        if (element.chainage > b + Tolerance(b))
            break;
        // A blank or missing type counts as a straight. Curves are passed over; their turning
        // shows in the bearings of the straights.
        const bool straight = element.type == 's' || element.type == ' ' || element.type == '\0';
        if (!straight)
            continue;
        // A straight ending the alignment turns into nothing.
        if (i + 1 >= rows.size())
            break;
        const double bearing = coreDmsRad(element.bearing);
        total += BearingDifference(reference, bearing) * 180.0 / std::numbers::pi;
        reference = bearing;
    }
    return total / (b - a) * 1000.0;
}

// Gives the smaller angle between two bearings in radians, whichever comes first: 350 and 10
// degrees differ by 340, which is over half a turn, so the result is 20.
double CCalcDesignSpeedDlg::BearingDifference(double first, double second) {
    constexpr double kTurn = 2.0 * std::numbers::pi;
    // Whole turns added to a negative bearing, at once: a bearing read
    // from a damaged line may be too large to step up turn by turn.
    for (double* bearing : {&first, &second}) {
        if (*bearing < -1e-12) {
            *bearing = std::fmod(*bearing, kTurn);
            // fmod keeps the sign: -7 becomes about -0.717, and one turn added gives 5.566.
            if (*bearing < -1e-12)
                *bearing += kTurn;
        }
    }
    double difference = std::max(first, second) - std::min(first, second);
    if (difference > std::numbers::pi + Tolerance(std::numbers::pi))
        difference = kTurn - difference;
    return difference;
}
