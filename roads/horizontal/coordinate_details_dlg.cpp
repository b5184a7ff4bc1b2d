/*
 * Fills the coordination dialog from the shared walk settings and writes them back when the user
 * accepts. CHorAlignment::Coordinate puts the alignment's range into those settings before it
 * shows the dialog and reads them again afterwards, so they are the only channel between the two.
 * OnInitDialog settles the index box first, then loads the numbers, then greys whatever the
 * operation under way does not use. ApplyIntervalRule keeps the interval controls in step with the
 * index box, both at opening and on each click of it. OnOK checks the numbers before it changes a
 * setting, then stores the result as job and road defaults.
 */
#include "horizontal/coordinate_details_dlg.h"

#include <filesystem>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/hor_state.h"
#include "platform/ui/ui_defs.h"
#include "shell/walk_settings.h"

namespace {

using D = CCoordinateDetailsDlg;

// Labels that are greyed together with their field carry an id of their own; those of the two
// chainages are never switched and take -1.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Coordination Details",
    {
        {-1, DlgKind::Static, "Start chainage", nullptr, 7, 9, 60, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 75, 7, 70, 12},
        {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 25, 60, 8},
        {D::kStop, DlgKind::Edit, "", nullptr, 75, 23, 70, 12},
        {D::kIntervalsGroup, DlgKind::GroupBox, "Chainage intervals", nullptr, 7, 42, 145, 50},
        {D::kStraightsLabel, DlgKind::Static, "Straights", nullptr, 15, 57, 50, 8},
        {D::kStraights, DlgKind::Edit, "", nullptr, 75, 55, 70, 12},
        {D::kCurvesLabel, DlgKind::Static, "Curves", nullptr, 15, 74, 50, 8},
        {D::kCurves, DlgKind::Edit, "", nullptr, 75, 72, 70, 12},
        {D::kFromIndex, DlgKind::CheckBox, "Chainages from index", nullptr, 7, 100, 145, 10},
        {D::kKeyChainages, DlgKind::CheckBox, "Switch on BC and EC chainages", nullptr, 7, 114, 145, 10},
        {D::kRound, DlgKind::CheckBox, "Round to chainage interval", nullptr, 7, 128, 145, 10},
        {D::kLeftLabel, DlgKind::Static, "Offset  Left", nullptr, 165, 9, 80, 8},
        {D::kLeft, DlgKind::Edit, "", nullptr, 250, 7, 60, 12},
        {D::kRightLabel, DlgKind::Static, "Right", nullptr, 165, 25, 80, 8},
        {D::kRight, DlgKind::Edit, "", nullptr, 250, 23, 60, 12},
        {D::kRadiusLabel, DlgKind::Static, "Placing search radius", nullptr, 165, 44, 80, 8},
        {D::kRadius, DlgKind::Edit, "", nullptr, 250, 42, 60, 12},
        {D::kSpreadsheet, DlgKind::CheckBox, "Spreadsheet output", nullptr, 165, 100, 145, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 150, 150, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 205, 150, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 260, 150, 50, 14},
    },
    317,
    171,
};

// The road's section work file, which "Chainages from index" walks.
bool WorkFileExists() {
    // Zeroed so that a name left unwritten reads as empty, which counts as no file.
    char work[1024] = {};
    dbfWorkFileName(work, kWorkRoadSections);
    // The overload taking an error code does not throw when the path cannot be examined; such a
    // failure counts as no file.
    std::error_code error;
    return work[0] != '\0' && std::filesystem::exists(work, error);
}

// Joins and placing data list only in the report window.
bool WritesListingFile(int operation) {
    // Asked twice: to grey the spreadsheet box at opening, and in OnOK to drop a tick carried over
    // from another operation.
    return operation != kHorJoinData && operation != kHorPlacingData;
}

}  // namespace

// Defined here so that the header needs only the forward declaration and a unique_ptr.
struct CCoordinateDetailsDlg::Fields {
    CFloatEdit start, stop, straights, curves, left, right, radius;
};

CCoordinateDetailsDlg::CCoordinateDetailsDlg(CWnd* parent)
    : CAlignmentDialog(kTemplate, parent, "Vazuv/Dialogs/Coordination_Details_Dialog.htm"),
      m_fields(std::make_unique<Fields>()) {}

// Defaulted here, not in the header, because unique_ptr can delete Fields only where the type is
// complete.
CCoordinateDetailsDlg::~CCoordinateDetailsDlg() = default;

BOOL CCoordinateDetailsDlg::OnInitDialog() {
    CAlignmentDialog::OnInitDialog();
    const WalkSettings& s = roadWalkSettings();
    const int operation = horState().operation;
    CheckItem(kFromIndex, s.chainagesFromIndex);
    // The switch-on option belongs to a walk that makes its own chainages, so it shows unticked
    // when the settings say to walk the index.
    CheckItem(kKeyChainages, s.chainagesFromIndex == 0 ? s.keyChainagesOn : 0);
    // With no work file there is no index to walk. The box must be cleared before
    // ApplyIntervalRule reads it below, or the interval fields would stay greyed with no way to
    // enable them.
    if (!WorkFileExists()) {
        CheckItem(kFromIndex, 0);
        EnableItems({kFromIndex}, false);
    }
    Fields& f = *m_fields;
    // Either sign is accepted for the range. The stop arrives already passed through
    // dbfEquationChg, and Coordinate turns it back with dbfChgEquation once the dialog closes.
    ShowNumber(f.start, kStart, -10000000.0, 10000000.0, s.startChainage);
    ShowNumber(f.stop, kStop, -10000000.0, 10000000.0, s.stopChainage);
    ShowNumber(f.straights, kStraights, 0.001, 10000.0, s.straightInterval);
    // Zero is within range here, though not for straights; OnOK hands both intervals to
    // TakeStraightIntervalOnCurves.
    ShowNumber(f.curves, kCurves, 0.0, 10000.0, s.curveInterval);
    ShowNumber(f.left, kLeft, 0.001, 10000.0, s.leftOffset);
    ShowNumber(f.right, kRight, 0.001, 10000.0, s.rightOffset);
    ShowNumber(f.radius, kRadius, 0.001, 10000.0, s.placingRadius);
    CheckItem(kRound, s.roundToInterval);
    // Greyed fields still show their numbers, and OnOK reads them back, so offsets and radius
    // survive an operation that ignores them.
    EnableItems({kLeftLabel, kRightLabel, kLeft, kRight}, operation == kHorOffsetCoords);
    EnableItems({kRadiusLabel, kRadius}, operation == kHorPlacingData);
    CheckItem(kSpreadsheet, s.spreadsheetOutput);
    EnableItems({kSpreadsheet}, WritesListingFile(operation));
    ApplyIntervalRule();
    dbfSetDialogToolTips(
        *this,
        {{kStart, "Enter the start chainage of the range over which this function should be applied"},
         {kStop, "Enter the end chainage of the range over which this function should be applied"},
         {kSpreadsheet,
          "Check this option to have the results of this function written to a file in comma-delimited "
          "format"},
         {kStraights, "Enter the interval between chainages to be generated on straights"},
         {kCurves, "Enter the interval between chainages to be generated on curves"},
         {kRound,
          "Check this option to ensure that generated chainages are multiples of the straight chainage "
          "interval"},
         {kFromIndex,
          "Check this option if you wish to calculate the coordinates of the chainages already in the road "
          "file"},
         {kLeft, "Enter the offset left of the centreline for additional coordinates to be calculated"},
         {kRight, "Enter the offset right of the centreline for additional coordinates to be calculated"},
         {kRadius, "Enter the search radius around the current base point for chainage points"},
         {kKeyChainages, "Check this option to automatically switch on all BC and EC chainages"}});
    return TRUE;
}

void CCoordinateDetailsDlg::ApplyIntervalRule() {
    const bool fromIndex = Checked(kFromIndex);
    // Ticking the index box clears rounding, and unticking it sets rounding again whatever the
    // user had chosen before. The key chainages box is only greyed and keeps its tick.
    CheckItem(kRound, fromIndex ? 0 : 1);
    EnableItems({kIntervalsGroup, kStraightsLabel, kCurvesLabel, kStraights, kCurves, kRound, kKeyChainages},
                !fromIndex);
}

BOOL CCoordinateDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the control and the high word its notification; only a click on the index
    // box is handled here, the rest goes to the base class.
    if (LOWORD(wParam) == kFromIndex && HIWORD(wParam) == BN_CLICKED) {
        ApplyIntervalRule();
        return TRUE;
    }
    return CAlignmentDialog::OnCommand(wParam, lParam);
}

void CCoordinateDetailsDlg::OnOK() {
    Fields& f = *m_fields;
    // All seven fields go through this test before any setting is written, so returning here
    // leaves the settings untouched and the dialog open.
    if (Corrected(f.start, f.stop, f.straights, f.curves, f.left, f.right, f.radius))
        return;
    WalkSettings& s = roadWalkSettings();
    s.startChainage = f.start.GetValue();
    s.stopChainage = f.stop.GetValue();
    s.straightInterval = f.straights.GetValue();
    s.curveInterval = f.curves.GetValue();
    // Needs both intervals in place, and must come before the settings are formatted for storing
    // below. Coordinate makes the same call when it runs without the dialog.
    TakeStraightIntervalOnCurves(s);
    s.chainagesFromIndex = Checked(kFromIndex) ? 1 : 0;
    s.keyChainagesOn = Checked(kKeyChainages) ? 1 : 0;
    s.leftOffset = f.left.GetValue();
    s.rightOffset = f.right.GetValue();
    s.placingRadius = f.radius.GetValue();
    s.roundToInterval = Checked(kRound) ? 1 : 0;
    // A file asked for by an earlier listing would be chosen and left empty.
    s.spreadsheetOutput = Checked(kSpreadsheet) && WritesListingFile(horState().operation) ? 1 : 0;
    // Built from the settings, not from the fields, so it has to follow the last assignment above.
    coreSetJobDefault("HorizCurve", "Coord", FormatCoordSettings(s).c_str());
    roadStoreRange(s.startChainage, s.stopChainage);
    CAlignmentDialog::OnOK();
}
