/*
 * Lets the user accept or change the values suggested for curves and choose how to treat a moved
 * start PI. OnInitDialog either fills a grid from the list of findings or, with nothing to list,
 * hides that part and shrinks the dialog. The grid works on copies: the findings change only when
 * OnOK reads the rows back into them. Filling and reading both go through ForEachFinding, which
 * pairs findings with rows by list order, so neither the list nor the rows may be reordered while
 * the dialog is open.
 */
#include "horizontal/hor_validate_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/defaults.h"
#include "core/grid_window.h"
#include "core/ui_list.h"
#include "database/points/dialog_help.h"
#include "horizontal/road_elements.h"
#include "platform/grid/ug_cell.h"
#include "platform/grid/ug_cell_types.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CHorValidateDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Validate Horizontal Alignment",
    {
        {D::kStartGroup, DlgKind::GroupBox, "Start PI Moved by 0.000 m", nullptr, 7, 7, 300, 44},
        {D::kAlterStart, DlgKind::RadioButton, "Alter Start Chg", "start", 15, 20, 100, 10},
        {D::kShiftPoints, DlgKind::RadioButton, "Shift Vertical and Edge points", "start", 130, 20, 140, 10},
        {D::kIgnore, DlgKind::RadioButton, "Ignore", "start", 15, 34, 100, 10},
        {D::kAlwaysIgnore, DlgKind::CheckBox, "Always IGNORE Radius and Transition suggested values", nullptr, 7, 57,
         300, 10},
        {D::kNoRadiusLabel, DlgKind::Static, "No Curve radius found for:", nullptr, 7, 72, 300, 8},
        {D::kTransitionsLabel, DlgKind::Static, "Transition curves needed for:", nullptr, 7, 82, 300, 8},
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 94, 300, 128},
        {IDOK, DlgKind::DefPushButton, "Alter", nullptr, 147, 230, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Ignore", nullptr, 202, 230, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 257, 230, 50, 14},
    },
    314,
    251,
};

// These count from 1, as SetColumn, SetTextRC and GetTextRC expect. SetColDefault,
// QuickSetReadOnly and SetColWidth count from 0, which explains the "- 1" in some calls.
constexpr int kNameColumn = 1, kRadiusColumn = 2, kAlterRadiusColumn = 3, kTransitionColumn = 4,
              kAlterTransitionColumn = 5;

// Each finding with its grid row, in list order.
template <typename Visit>
void ForEachFinding(UI_LIST& findings, Visit visit) {
    long row = 1;
    // The cast is unchecked, so the list may hold nothing but CHorValid records.
    for (UI_ELEMENT* element = findings.Get(0); element != nullptr; element = element->Next())
        visit(*static_cast<CHorValid*>(element), row++);
}

// A column of check boxes on the buttons' face colour.
void MakeCheckColumn(CGridWindow& grid, int col) {
    CUGCell cell;
    // Starts from the column's present default and changes only type and colour; the rest of what
    // SetColumn set up is kept, so this has to run after it.
    grid.GetColDefault(col - 1, &cell);
    cell.SetCellType(UGCT_CHECKBOX);
    cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
    grid.SetColDefault(col - 1, &cell);
}

}  // namespace

// An empty list is turned into null, so later code needs only one test, and a list that is not
// null has at least one row. The findings and mode belong to the caller and must outlive the
// dialog, as OnOK writes to both.
CHorValidateDlg::CHorValidateDlg(CWnd* parent, UI_LIST* findings, double startMove, int& mode)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Validate_Horizontal_Alignment_Dialog.htm"),
      m_findings(findings != nullptr && findings->Count() > 0 ? findings : nullptr),
      m_startMove(startMove),
      m_mode(mode) {}

CHorValidateDlg::~CHorValidateDlg() = default;

BOOL CHorValidateDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    if (m_findings != nullptr)
        FillGrid();
    else
        LeaveGridOut();
    CheckItem(kAlwaysIgnore, coreGetJobDefaultInt("RoadHDesign", "IgnoreZero", 0));
    // Ignore is the preset choice. It stays checked when the three buttons are disabled below, so
    // OK then gives mode 0.
    CheckItem(kIgnore, 1);
    // Only a move of practically nothing counts as none. A move of 0.0002 m keeps the buttons
    // enabled, although the heading rounds it to 0.000 m.
    if (std::fabs(m_startMove) <= 1e-12) {
        EnableItems({kAlterStart, kShiftPoints, kIgnore}, false);
    } else {
        char text[64];
        std::snprintf(text, sizeof text, "Start PI Moved by %.3f m", m_startMove);
        SetDlgItemText(kStartGroup, text);
    }
    dbfSetDialogToolTips(
        *this,
        {{IDOK, "Click this button to alter the alignment with the values in this dialog"},
         {IDCANCEL, "Click this button leave the alignment unchanged"},
         {kNoRadiusLabel, "Curves listed here with non-zero radii have no radius specified in alignment"},
         {kTransitionsLabel, "Curves listed here with non_zero Transition length need transition curves"},
         {kAlterStart, "Check this option to alter the start chainage of the road by X"},
         {kShiftPoints, "Check this option to keep the start chainage unchanged, but shift all the subsequent "
                        "vertical PI and Edge level points by X"},
         {kIgnore, "Check this option not to alter the start chainage or shift the VPI and Edge points"},
         {kAlwaysIgnore, "Check this option to always ignore suggested transition lengths and radii."}});
    return TRUE;
}

void CHorValidateDlg::FillGrid() {
    m_grid = std::make_unique<CGridWindow>();
    // If the grid cannot be attached, m_grid goes back to null; the dialog still opens, and OnOK
    // then leaves the findings alone.
    if (!m_grid->AttachGrid(this, kGrid)) {
        m_grid.reset();
        return;
    }
    CGridWindow& grid = *m_grid;
    const int count = m_findings->Count();
    // Painting is off until the grid is complete and is switched on again at the end.
    grid.SetRepaint(0);
    grid.SetMaxCol(5);
    // The grid has at least two rows, so a single finding leaves the second one blank;
    // ForEachFinding does not visit it.
    grid.SetMaxRow(std::max(count, 2));
    grid.EnableScrollBars(TRUE, FALSE);
    grid.SetColumn(kNameColumn, GRIDCOL_TEXT, 16, "", "PI");
    grid.SetColumn(kRadiusColumn, GRIDCOL_NUMBER, 12, "Curve Radius", "Design Criteria Value");
    grid.SetColumn(kAlterRadiusColumn, GRIDCOL_TEXT, 1, "", "Alter R");
    grid.SetColumn(kTransitionColumn, GRIDCOL_NUMBER, 12, "Transition Length", "Design Criteria Value");
    grid.SetColumn(kAlterTransitionColumn, GRIDCOL_TEXT, 1, "", "Alter Tr");
    for (const int col : {kRadiusColumn, kTransitionColumn})
        grid.SetMinMax(col, 0, 99999, 3);
    for (const int col : {kAlterRadiusColumn, kAlterTransitionColumn})
        MakeCheckColumn(grid, col);
    const int widths[] = {40, 150, 40, 150, 40};
    for (int col = 0; col < 5; ++col)
        grid.SetColWidth(col, widths[col]);
    grid.SetDefRowHeight(20);
    ForEachFinding(*m_findings, [&grid](const CHorValid& finding, long row) {
        grid.SetTextRC(row, kNameColumn, finding.name);
        grid.QuickSetReadOnly(kNameColumn - 1, row - 1, TRUE);
        grid.SetNumberRC(row, kRadiusColumn, finding.radius);
        // The check boxes hold their state as the text "1" or "0", and OnOK compares with "1" when
        // it reads them back.
        grid.SetTextRC(row, kAlterRadiusColumn, finding.radiusProposed != 0 ? "1" : "0");
        grid.SetNumberRC(row, kTransitionColumn, finding.transition);
        grid.SetTextRC(row, kAlterTransitionColumn, finding.transitionProposed != 0 ? "1" : "0");
    });
    grid.SetModifiedFlag(false);
    grid.SetRepaint(1);
}

void CHorValidateDlg::LeaveGridOut() {
    for (const int id : {kNoRadiusLabel, kTransitionsLabel, kGrid})
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    RECT frame;
    GetWindowRect(&frame);
    // The top left corner stays where it is and only the height shrinks, by kGridPartHeight.
    MoveWindow(frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top - kGridPartHeight);
    for (const int id : {IDOK, IDCANCEL, IDHELP}) {
        CWnd* button = GetDlgItem(id);
        RECT place;
        button->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates but MoveWindow places a child within its parent's
        // client area, so the rectangle has to be converted. A button at client height 370 then
        // moves up to 120.
        ScreenToClient(&place);
        button->MoveWindow(place.left, place.top - kButtonsRise, place.right - place.left, place.bottom - place.top);
    }
}

void CHorValidateDlg::OnOK() {
    // Anything other than the first two buttons counts as Ignore and gives 0.
    m_mode = Checked(kAlterStart) ? 1 : Checked(kShiftPoints) ? 2 : 0;
    // Both tests are needed: there can be findings without a grid when attaching it failed.
    if (m_findings != nullptr && m_grid != nullptr) {
        const CGridWindow& grid = *m_grid;
        ForEachFinding(*m_findings, [&grid](CHorValid& finding, long row) {
            finding.radiusProposed = grid.GetTextRC(row, kAlterRadiusColumn) == "1" ? 1 : 0;
            // atof gives 0 for an empty cell or text that does not start with a number, so a
            // cleared radius is stored as 0. The value is taken over even if its box is not
            // ticked; radiusProposed tells the two cases apart.
            finding.radius = std::atof(grid.GetTextRC(row, kRadiusColumn).c_str());
            finding.transitionProposed = grid.GetTextRC(row, kAlterTransitionColumn) == "1" ? 1 : 0;
            finding.transition = std::atof(grid.GetTextRC(row, kTransitionColumn).c_str());
        });
    }
    // Stored with or without a grid, but only on OK, so a tick made before Cancel is not kept.
    coreSetJobDefaultInt("RoadHDesign", "IgnoreZero", Checked(kAlwaysIgnore) ? 1 : 0);
    CAlignmentDialog::OnOK();
}
