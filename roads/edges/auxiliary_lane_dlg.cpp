/*
 * Collects the width, tapers, chainages, side and templates of an auxiliary lane and enters them
 * in the edge sheets. It works in two modes: one lane between chainages typed by the user, or a
 * list of climbing lanes that bring their own. Opening fills the controls from the caller's values
 * or the saved road defaults; OK checks the input, adds each lane, then saves the choices for next
 * time. The sign of the width carries the side of the road throughout, negative for left, while
 * the edit shows its size only.
 */
#include "edges/auxiliary_lane_dlg.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/number_edit.h"
#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "edges/auxiliary_lane_rows.h"
#include "edges/edge_control.h"
#include "edges/edge_pictures.h"
#include "horizontal/road_elements.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CAuxiliaryLaneDlg;

// Settings are read and written under this one section name, so a change here leaves the saved
// values behind.
constexpr const char* kSection = "AuxiliaryLane";
constexpr const char* kNoChange = "No Change";

const DlgTemplate kTemplate{
    D::kResourceId,
    "Add Auxiliary Lane",
    {
        {-1, DlgKind::Static, "Lane Width", nullptr, 7, 9, 60, 8},
        {D::kLaneWidth, DlgKind::Edit, "", nullptr, 70, 7, 60, 12},
        {-1, DlgKind::Static, "Start Chainage", nullptr, 7, 27, 60, 8},
        {D::kStart, DlgKind::Edit, "", nullptr, 70, 25, 60, 12},
        {-1, DlgKind::Static, "End Chainage", nullptr, 7, 45, 60, 8},
        {D::kEnd, DlgKind::Edit, "", nullptr, 70, 43, 60, 12},
        {-1, DlgKind::GroupBox, "Lane Settings", nullptr, 140, 4, 120, 58},
        {D::kLeftLane, DlgKind::RadioButton, "Left Lane", "lane", 147, 16, 50, 10},
        {D::kRightLane, DlgKind::RadioButton, "Right Lane", "lane", 203, 16, 50, 10},
        {D::kShoulderSide, DlgKind::RadioButton, "Shoulder side", "side", 147, 32, 100, 10},
        {D::kMedianSide, DlgKind::RadioButton, "Median Side", "side", 147, 46, 100, 10},
        {D::kPicture, DlgKind::Static, "", nullptr, 7, 68, 260, 110},
        // On the picture, over the tapers' dimension marks.
        {D::kTaperIn, DlgKind::Edit, "", nullptr, 66, 70, 40, 12},
        {D::kTaperOut, DlgKind::Edit, "", nullptr, 168, 70, 40, 12},
        {-1, DlgKind::GroupBox, "Templates", nullptr, 7, 184, 260, 34},
        {D::kTaperInTemplate, DlgKind::ComboDropList, "", nullptr, 14, 198, 78, 120},
        {D::kLaneTemplate, DlgKind::ComboDropList, "", nullptr, 98, 198, 78, 120},
        {D::kTaperOutTemplate, DlgKind::ComboDropList, "", nullptr, 182, 198, 78, 120},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 80, 226, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 144, 226, 50, 14},
    },
    274,
    247,
};

// Taper in, lane, taper out: the same order as the keys below, the combo boxes in Fields and the
// names filled in AddLane. All are matched by index.
constexpr int kTemplateLists[3] = {D::kTaperInTemplate, D::kLaneTemplate, D::kTaperOutTemplate};
// Saved choices are found by these exact strings; a changed spelling would make the lists fall
// back to their defaults.
constexpr const char* kTemplateKeys[3] = {"TaperInTemlate", "LaneTemplate", "TaperOutTemplate"};

// False when the chainage lies within about 0.00215 of kEdgeBlankCell, the mark for a chainage the
// caller left blank.
bool Given(double chainage) {
    return !(std::fabs(chainage - kEdgeBlankCell) <= 2147483647.0 * 1e-12 + 1e-12);
}

}  // namespace

// Wrappers for the dialog's controls. They become usable only once OnInitDialog has attached them
// to their windows.
struct CAuxiliaryLaneDlg::Fields {
    CFloatEdit width;
    CFloatEdit taperIn;
    CFloatEdit taperOut;
    CFloatEdit start;
    CFloatEdit end;
    CComboBox templates[3];
};

// An empty list is stored as null, so m_climbingLanes alone decides the mode. The chainages may
// come in either order: 500 and 200 become start 200 and end 500. The list and the sheets are held
// as plain pointers and must outlive the dialog.
CAuxiliaryLaneDlg::CAuxiliaryLaneDlg(int dual, CSpreadFrame* sheets, CWnd* parent, UI_LIST* climbingLanes,
                                     double chainage1, double chainage2, int side)
    : CDialog(kTemplate, parent),
      m_fields(std::make_unique<Fields>()),
      m_dual(dual),
      m_sheets(sheets),
      m_climbingLanes(climbingLanes && climbingLanes->Count() > 0 ? climbingLanes : nullptr),
      m_start(std::fmin(chainage1, chainage2)),
      m_end(std::fmax(chainage1, chainage2)),
      m_side(side) {}

// Defined here, where Fields is complete, because unique_ptr needs the full type to delete it.
CAuxiliaryLaneDlg::~CAuxiliaryLaneDlg() = default;

// The base call comes first, since it creates the controls that the edits and lists attach to.
BOOL CAuxiliaryLaneDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Fields& f = *m_fields;
    // The saved width is signed: -3.4 is a left lane 3.4 wide. The edit shows the size, and the
    // sign serves further down to choose the lane button.
    const double storedWidth = dbfGetRoadDefaultDouble(kSection, "LaneWidth", 3.4);
    f.width.SubclassDlgItem(kLaneWidth, this);
    f.width.SetParameters(0.0, 100.0, "%.3f");
    f.width.SetValue(std::fabs(storedWidth));
    f.taperIn.SubclassDlgItem(kTaperIn, this);
    f.taperIn.SetParameters(0.001, 1000.0, "%.3f");
    f.taperIn.SetValue(dbfGetRoadDefaultDouble(kSection, "TaperIn", 100.0));
    f.taperOut.SubclassDlgItem(kTaperOut, this);
    f.taperOut.SetParameters(0.001, 1000.0, "%.3f");
    f.taperOut.SetValue(dbfGetRoadDefaultDouble(kSection, "TaperOut", 100.0));
    f.start.SubclassDlgItem(kStart, this);
    f.start.SetParameters(-99999999.0, 99999999.0, "%.3f");
    f.end.SubclassDlgItem(kEnd, this);
    f.end.SetParameters(-99999999.0, 99999999.0, "%.3f");
    if (m_climbingLanes) {
        // Each lane brings its own chainages.
        for (CFloatEdit* edit : {&f.start, &f.end}) {
            edit->SetWindowText("N/A");
            edit->EnableWindow(FALSE);
        }
        SetWindowText("Add Climbing lanes");
    } else {
        // A chainage from the caller wins over the saved one, each end judged by itself.
        f.start.SetValue(Given(m_start) ? m_start : dbfGetRoadDefaultDouble(kSection, "LaneStart", 0.0));
        f.end.SetValue(Given(m_end) ? m_end : dbfGetRoadDefaultDouble(kSection, "LaneEnd", 0.0));
    }
    if (m_dual) {
        // The size of m_side picks the side on a dual road: above 1 is the shoulder, 1 the median,
        // and 0 falls back to the saved choice, where 0 means shoulder. So -2 opens as left lane,
        // shoulder side.
        const bool shoulder =
            std::abs(m_side) > 1 || (m_side == 0 && dbfGetRoadDefaultInt(kSection, "DualSide", 0) == 0);
        CheckDlgButton(shoulder ? kShoulderSide : kMedianSide, BST_CHECKED);
        ShowSide(!shoulder);
    } else {
        // Without a dual road there is no median to choose, so both buttons go and the single-lane
        // sketch is shown.
        for (const int id : {kShoulderSide, kMedianSide})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
        CBitmap sketch;
        if (LoadEdgePicture(EdgePicture::kSingleLane, sketch))
            uiSetPicture(*GetDlgItem(kPicture), sketch);
    }
    // The caller's side comes first, then the sign of the saved width. A saved width of zero
    // leaves both buttons clear, and OK then takes the lane as right.
    if (m_side != 0)
        CheckDlgButton(m_side < 0 ? kLeftLane : kRightLane, BST_CHECKED);
    else if (storedWidth < -1e-12)
        CheckDlgButton(kLeftLane, BST_CHECKED);
    else if (storedWidth > 1e-12)
        CheckDlgButton(kRightLane, BST_CHECKED);
    std::vector<std::string> names;
    INI_LIST* design = dbfGetDesFile();
    for (int i = 0; i < 3; ++i)
        f.templates[i].SubclassDlgItem(kTemplateLists[i], this);
    // If no template names can be read, the lists stay empty and have no selection; AddLane and
    // StoreSettings both treat that as "No Change".
    if (design && edgeTemplateIndexNames(*design, names))
        for (int i = 0; i < 3; ++i) {
            CComboBox& list = f.templates[i];
            list.AddString(kNoChange);
            for (const std::string& name : names)
                list.AddString(name.c_str());
            // The saved choice is a position in the list, not a name, so it points at another
            // template if the order of the index changes.
            list.SetCurSel(dbfGetRoadDefaultInt(kSection, kTemplateKeys[i], 0));
        }
    dbfSetDialogToolTips(*this, {{kLaneWidth, "Enter the lane width"},
                                 {kTaperIn, "Enter the taper length leading into the lane"},
                                 {kStart, "Enter the chainage for the start of the lane"},
                                 {kEnd, "Enter the chainage for the end of the lane"},
                                 {kTaperOut, "Enter the taper length leading out of the lane"},
                                 {kTaperInTemplate, "Enter the template to be used during lead in taper"},
                                 {kLaneTemplate, "Enter the template to be used in the lane"},
                                 {kShoulderSide, "Add a lane at the shoulder side of the road"},
                                 {kTaperOutTemplate, "Enter the template to be used during lead out taper"},
                                 {kMedianSide, "Add a template at the median side of the road"}});
    return TRUE;
}

// If the picture cannot be loaded the one already shown stays, but the edits are still raised.
void CAuxiliaryLaneDlg::ShowSide(bool median) {
    CBitmap sketch;
    if (LoadEdgePicture(median ? EdgePicture::kMedianLane : EdgePicture::kShoulderLane, sketch))
        uiSetPicture(*GetDlgItem(kPicture), sketch);
    // The taper edits lie on the picture.
    for (const int id : {kTaperIn, kTaperOut}) {
        CWnd* edit = GetDlgItem(id);
        // Has to follow the picture change, which could otherwise be painted over the edits.
        edit->BringWindowToTop();
        edit->Invalidate();
    }
}

// Handles clicks on the two side buttons only and passes other commands to the base class, which
// OK and Cancel depend on.
BOOL CAuxiliaryLaneDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kShoulderSide || id == kMedianSide)) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            ShowSide(id == kMedianSide);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// The four chainages run upwards: start of the taper in, start of the lane, end of the lane, end
// of the taper out. Returns false, with the sheets untouched, when there is no room for them.
// m_sheets must not be null.
bool CAuxiliaryLaneDlg::AddLane(double width, double a, double b, double c, double d) {
    LaneTemplates templates;
    // These point into templates, so the loop fills its members directly; a name left empty stands
    // for no change.
    std::string* names[3] = {&templates.taperIn, &templates.lane, &templates.taperOut};
    for (int i = 0; i < 3; ++i) {
        const CComboBox& list = m_fields->templates[i];
        // The first entry is "No Change".
        if (const int chosen = list.GetCurSel(); chosen > 0)
            list.GetLBText(chosen, *names[i]);
    }
    // The median button counts only on a dual road; elsewhere it is hidden.
    const bool median = m_dual && IsDlgButtonChecked(kMedianSide) == BST_CHECKED;
    AuxiliaryLaneRows lane(*m_sheets, LaneWidthColumn(m_dual != 0, median, width), width, templates);
    // Asked before either change below, so a refusal cannot leave a lane half entered.
    if (!lane.HasRoom(a, b, c, d))
        return false;
    lane.InsertLaneWidths(a, b, c, d);
    lane.ApplyLaneTemplates(a, b, c, d);
    // Set only after the sheets have changed, so a refused lane does not mark the list as out of
    // date.
    edgeState().listStale = 1;
    return true;
}

// Checks run before anything is changed, and each failure returns with the dialog still open and
// its entries in place.
void CAuxiliaryLaneDlg::OnOK() {
    Fields& f = *m_fields;
    double width = f.width.GetValue();
    const double taperIn = f.taperIn.GetValue();
    const double taperOut = f.taperOut.GetValue();
    bool corrected = f.width.TakeCorrection();
    // The call stands to the left of || on purpose: the other way round, an earlier correction
    // would skip it and leave this edit's own correction pending.
    corrected = f.taperIn.TakeCorrection() || corrected;
    corrected = f.taperOut.TakeCorrection() || corrected;
    double start = 0.0, end = 0.0;
    // With climbing lanes the chainage edits hold "N/A", so they are not read and start and end
    // stay 0.
    if (!m_climbingLanes) {
        start = f.start.GetValue();
        end = f.end.GetValue();
        corrected = f.start.TakeCorrection() || corrected;
        corrected = f.end.TakeCorrection() || corrected;
    }
    // A value put back into range is shown to the user before it is taken.
    if (corrected)
        return;
    // From here on the sign tells the side, both for choosing the sheet column and in the saved
    // default.
    if (IsDlgButtonChecked(kLeftLane) == BST_CHECKED)
        width = -width;
    // The end must pass the start by more than rounding: about 1e-9 at chainage 1000. Climbing
    // lanes are not tested here.
    if (!m_climbingLanes && end <= start + std::fabs(start) * 1e-12 + 1e-12) {
        ErrorMessage("End chainage value that is less than or equal to Start chainage value is not allowed",
                     m_hWnd);
        return;
    }
    if (std::fabs(width) <= 1e-12) {
        ErrorMessage("Zero lane width specified. Please specify a lane width", m_hWnd);
        return;
    }
    // Without sheets no lane is entered, yet the settings are still saved and the dialog closes.
    if (m_sheets) {
        int added = 0;
        // Widens the lane by its tapers: 200 to 500 with tapers of 100 gives 100, 200, 500 and
        // 600. Returns the number of lanes added so far, which is at least 1 on success, so 0 can
        // only mean a refusal.
        auto add = [&](double laneStart, double laneEnd) {
            return AddLane(width, laneStart - taperIn, laneStart, laneEnd, laneEnd + taperOut) ? ++added : 0;
        };
        bool refused = false;
        if (m_climbingLanes) {
            // Stops at the first lane refused; the lanes entered before it stay in the sheets. The
            // start and end of each are in second and third.
            for (UI_ELEMENT* e = m_climbingLanes->Get(0); e && !refused; e = e->Next()) {
                const auto* lane = static_cast<const Coord*>(e);
                refused = add(lane->second, lane->third) == 0;
            }
        } else {
            refused = add(start, end) == 0;
        }
        // A sheet without room for the first lane has changed in nothing.
        if (refused && added == 0)
            return;
    }
    // Also reached when a later climbing lane was refused after others went in, so the dialog
    // closes then too.
    StoreSettings(width, taperIn, taperOut, start, end);
    CDialog::OnOK();
}

void CAuxiliaryLaneDlg::StoreSettings(double width, double taperIn, double taperOut, double start,
                                      double end) {
    // Saved with its sign, which OnInitDialog reads back to choose the left or right button.
    dbfSetRoadDefaultDouble(kSection, "LaneWidth", width);
    dbfSetRoadDefaultDouble(kSection, "TaperIn", taperIn);
    dbfSetRoadDefaultDouble(kSection, "TaperOut", taperOut);
    // Climbing lanes leave start and end at 0, and saving those would overwrite the chainages of
    // the last single lane.
    if (!m_climbingLanes) {
        dbfSetRoadDefaultDouble(kSection, "LaneStart", start);
        dbfSetRoadDefaultDouble(kSection, "LaneEnd", end);
    }
    // An empty list reports -1 as its selection; it is saved as 0, the "No Change" entry.
    for (int i = 0; i < 3; ++i)
        dbfSetRoadDefaultInt(kSection, kTemplateKeys[i], std::max(m_fields->templates[i].GetCurSel(), 0));
    // 1 is the median and 0 the shoulder, as OnInitDialog expects. A single road leaves the saved
    // choice alone.
    if (m_dual)
        dbfSetRoadDefaultInt(kSection, "DualSide", IsDlgButtonChecked(kMedianSide) == BST_CHECKED ? 1 : 0);
}

BOOL CAuxiliaryLaneDlg::OnHelpInfo(void* helpInfo) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Add_Auxiliary_Lane_Dialog.htm");
    return CDialog::OnHelpInfo(helpInfo);
}
