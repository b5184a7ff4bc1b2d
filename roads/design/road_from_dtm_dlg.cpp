/*
 * Lets the user choose what to extract from the terrain model and with which offsets and
 * accuracies, and keeps those settings with the road. OnInitDialog fills the fields from the
 * stored [RoadRehab] lists, and ShowRoadType swaps the controls of a single and a dual carriageway
 * as the choice changes. OnOK first checks the numbers and that the needed alignments exist, then
 * stores the settings, copies them into the extraction if one was given, and hands the selections
 * to the caller. The id tables, the default tables, the control arrays and the stored texts all
 * rely on the same field order.
 */
#include "design/road_from_dtm_dlg.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "core/defaults.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/road/road_layer_names.h"
#include "design/road_from_dtm_sketch.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "shell/road_data_tests.h"
#include "shell/setting_list.h"

namespace {

using D = CRoadFromDTMDlg;

// The page without an anchor; OnHelpInfo adds the one for the chosen road type.
constexpr const char* kHelpTopic = "Vazuv/Dialogs/Road_Rehabilitation_Dialog.htm";
constexpr const char* kSingleSketchName = "#256";
constexpr const char* kDualSketchName = "#257";
// The hidden store-layer box is preselected with this unless the road has one.
constexpr int kStoreLayerShown = 127;
// What every OK writes as that layer.
constexpr int kStoreLayerWritten = 126;

// The single offset and the left vertical offset occupy the same place, as do the two sketches, so
// ShowRoadType has to run before the dialog is used or they would overlap. The store-layer label
// and box are created hidden.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Extract road data from DTM",
    {
        {-1, DlgKind::GroupBox, "Type of road", nullptr, 7, 7, 120, 40},
        {D::kSingle, DlgKind::RadioButton, "Single carriageway", "type", 14, 19, 105, 10},
        {D::kDual, DlgKind::RadioButton, "Dual carriageway", "type", 14, 32, 105, 10},
        {-1, DlgKind::GroupBox, "Alignment Elements to extract", nullptr, 135, 7, 150, 66},
        {D::kHorizontal, DlgKind::CheckBox, "Horizontal Alignment", nullptr, 142, 19, 135, 10},
        {D::kVertical, DlgKind::CheckBox, "Vertical Alignment", nullptr, 142, 32, 135, 10},
        {D::kSuper, DlgKind::CheckBox, "Super Elevation", nullptr, 142, 45, 135, 10},
        {D::kWidths, DlgKind::CheckBox, "Road Widths from Template", nullptr, 142, 58, 135, 10},
        {-1, DlgKind::Static, "Rounding", nullptr, 60, 80, 50, 8},
        {-1, DlgKind::Static, "Tolerance", nullptr, 115, 80, 50, 8},
        {-1, DlgKind::Static, "Vertical (m)", nullptr, 7, 93, 50, 8},
        {D::kVerticalRounding, DlgKind::Edit, "", nullptr, 60, 91, 50, 12},
        {D::kVerticalTolerance, DlgKind::Edit, "", nullptr, 115, 91, 50, 12},
        {-1, DlgKind::Static, "Super (%)", nullptr, 7, 109, 50, 8},
        {D::kSuperRounding, DlgKind::Edit, "", nullptr, 60, 107, 50, 12},
        {D::kSuperTolerance, DlgKind::Edit, "", nullptr, 115, 107, 50, 12},
        {-1, DlgKind::Static, "Grade Tol", nullptr, 175, 93, 45, 8},
        {D::kGradeTolerance, DlgKind::Edit, "", nullptr, 225, 91, 50, 12},
        {-1, DlgKind::Static, "Left Super:", nullptr, 7, 129, 50, 8},
        {D::kLeftSuperOuter, DlgKind::Edit, "", nullptr, 60, 127, 50, 12},
        {D::kLeftSuperInner, DlgKind::Edit, "", nullptr, 115, 127, 50, 12},
        {-1, DlgKind::Static, "Right Super:", nullptr, 7, 145, 50, 8},
        {D::kRightSuperInner, DlgKind::Edit, "", nullptr, 60, 143, 50, 12},
        {D::kRightSuperOuter, DlgKind::Edit, "", nullptr, 115, 143, 50, 12},
        {D::kVerticalOffsetLabel, DlgKind::Static, "Vertical alignment:", nullptr, 175, 129, 60, 8},
        {D::kVerticalOffset, DlgKind::Edit, "", nullptr, 240, 127, 45, 12},
        {D::kLeftVerticalLabel, DlgKind::Static, "Left Vertical", nullptr, 175, 129, 60, 8},
        {D::kLeftVertical, DlgKind::Edit, "", nullptr, 240, 127, 45, 12},
        {D::kRightVerticalLabel, DlgKind::Static, "Right Vertical", nullptr, 175, 145, 60, 8},
        {D::kRightVertical, DlgKind::Edit, "", nullptr, 240, 143, 45, 12},
        {D::kSingleSketch, DlgKind::Static, kSingleSketchName, nullptr, 7, 163, 150, 44, SS_ICON},
        {D::kDualSketch, DlgKind::Static, kDualSketchName, nullptr, 7, 163, 150, 44, SS_ICON},
        {-1, DlgKind::Static, "Extract Data from:", nullptr, 7, 215, 70, 8},
        {D::kExtractFrom, DlgKind::ComboDropList, "", nullptr, 80, 213, 130, 14},
        {-1, DlgKind::Static, "Store points to Road Layer", nullptr, 7, 231, 70, 8, DLG_HIDDEN},
        {D::kStoreTo, DlgKind::ComboDropList, "", nullptr, 80, 229, 130, 14, DLG_HIDDEN},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 125, 250, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 180, 250, 50, 14},
        {IDHELP, DlgKind::PushButton, "&Help", nullptr, 235, 250, 50, 14},
    },
    292,
    271,
};

// The [RoadRehab] offsets in their stored order, with the defaults of a
// fresh road.
constexpr int kOffsetIds[] = {D::kLeftSuperOuter, D::kLeftSuperInner,  D::kLeftVertical,   D::kVerticalOffset,
                              D::kRightVertical,  D::kRightSuperInner, D::kRightSuperOuter};
// Paired by position with kOffsetIds: the third, -0.5, is the left vertical offset and the fourth,
// 0.0, the single one. The same values stand in the fallback text in OnInitDialog, so a change
// belongs in both.
constexpr double kOffsetDefaults[] = {-3.0, -1.0, -0.5, 0.0, 0.5, 1.0, 3.0};
// The accuracies likewise: vertical tolerance and rounding, super tolerance
// and rounding, grade tolerance.
constexpr int kAccuracyIds[] = {D::kVerticalTolerance, D::kVerticalRounding, D::kSuperTolerance,
                                D::kSuperRounding, D::kGradeTolerance};
// Paired by position with kAccuracyIds and repeated in the fallback text in OnInitDialog. Each
// default has to lie within its AccuracyRange; the grade tolerance is the one field whose range
// allows its 0.0.
constexpr double kAccuracyDefaults[] = {0.2, 1.0, 0.1, 0.2, 0.0};

// The table, its sketches registered before any dialog of it shows them.
const DlgTemplate& SketchedTemplate() {
    // Called from the constructor's initialiser list, so the sketches are registered before the
    // base class receives the template.
    roadRegisterFromDTMSketches();
    return kTemplate;
}

struct Range {
    double minimum, maximum;
};

// The limits for one accuracy field. The roundings and the vertical and super tolerances start
// above zero; the default case serves the grade tolerance, the only id in kAccuracyIds without a
// case of its own.
Range AccuracyRange(int id) {
    switch (id) {
        case D::kVerticalRounding:
        case D::kSuperRounding:
            return {0.001, 1000.0};
        case D::kVerticalTolerance:
            return {0.01, 10.0};
        case D::kSuperTolerance:
            return {0.01, 1000.0};
        default:
            return {0.0, 100.0};
    }
}

}  // namespace

// The control objects behind the number fields and the two boxes. offsets[i] belongs to
// kOffsetIds[i] and accuracies[i] to kAccuracyIds[i], which is what lets OnInitDialog and OnOK
// work by index.
struct CRoadFromDTMDlg::Fields {
    CFloatEdit offsets[std::size(kOffsetIds)];
    CFloatEdit accuracies[std::size(kAccuracyIds)];
    CComboBox extractFrom, storeTo;

    // Finds the field by its control id, so OnOK can name the offset it wants rather than its
    // position. An id outside the table gives 0.0, which looks like a real offset on the centre
    // line.
    double Offset(int id) {
        for (std::size_t i = 0; i < std::size(kOffsetIds); ++i)
            if (kOffsetIds[i] == id)
                return offsets[i].GetValue();
        return 0.0;
    }
    // The same search over the accuracies, again with 0.0 for an id that is not in the table.
    double Accuracy(int id) {
        for (std::size_t i = 0; i < std::size(kAccuracyIds); ++i)
            if (kAccuracyIds[i] == id)
                return accuracies[i].GetValue();
        return 0.0;
    }
    // Tells whether a number field reports a correction. Each field is read before its correction
    // is taken, and TakeCorrection stands to the left of the || so that it is called for the
    // remaining fields too; the other way round, the first correction would end the calls and
    // leave later ones pending for the next OK.
    bool Corrected() {
        bool corrected = false;
        for (CFloatEdit& field : offsets)
            field.GetValue(), corrected = field.TakeCorrection() || corrected;
        for (CFloatEdit& field : accuracies)
            field.GetValue(), corrected = field.TakeCorrection() || corrected;
        return corrected;
    }
};

// extraction may be null, in which case OK only stores the settings and returns the selections.
// selections is held by reference and must outlive the dialog.
CRoadFromDTMDlg::CRoadFromDTMDlg(CWnd* parent, CCadWindow* cad, CRoadFromDTM* extraction,
                                 RoadFromDTMSelections& selections)
    : CAlignmentDialog(SketchedTemplate(), parent, kHelpTopic),
      m_fields(std::make_unique<Fields>()),
      m_cad(cad),
      m_extraction(extraction),
      m_selections(selections) {}

// Defined here because the unique_ptr needs the complete Fields type to delete it.
CRoadFromDTMDlg::~CRoadFromDTMDlg() = default;

BOOL CRoadFromDTMDlg::OnInitDialog() {
    // The base class goes first, since the controls have to exist before they are attached to the
    // field objects below.
    CAlignmentDialog::OnInitDialog();
    Fields& f = *m_fields;
    // The text is the fallback for a road without stored offsets, and kOffsetDefaults gives the
    // fallback for a single field. List fields count from 1, hence the i + 1 below: field 4 is the
    // single vertical offset.
    const SettingList offsets = SettingList::Design("RoadRehab", "Offsets", "-3.0,-1.0,-0.5,0.0,0.5,1.0,3.0");
    for (std::size_t i = 0; i < std::size(kOffsetIds); ++i)
        ShowNumber(f.offsets[i], kOffsetIds[i], -1000.0, 1000.0,
                   offsets.Double(static_cast<int>(i) + 1, kOffsetDefaults[i]));
    const SettingList accuracy = SettingList::Design("RoadRehab", "Accuracy", "0.2,1.0,0.1,0.2,0.0");
    for (std::size_t i = 0; i < std::size(kAccuracyIds); ++i) {
        const Range range = AccuracyRange(kAccuracyIds[i]);
        ShowNumber(f.accuracies[i], kAccuracyIds[i], range.minimum, range.maximum,
                   accuracy.Double(static_cast<int>(i) + 1, kAccuracyDefaults[i]));
    }
    f.storeTo.SubclassDlgItem(kStoreTo, this);
    f.storeTo.SetCurSel(dbfGetRoadDefaultInt("RoadRehab", "Layer", kStoreLayerShown) - 1);
    f.extractFrom.SubclassDlgItem(kExtractFrom, this);
    // Fills the box with the road's cross-section layers and selects the stored one. OnOK calls
    // the same function with two zeros to get the chosen layer back.
    dbfRoadLayerBox(&f.extractFrom, coreGetJobDefaultInt("Terrain", "StoreSurf", 1),
                    coreGetJobDefaultInt("Global", "RoadId", 1));
    // Only a stored 1 opens as dual; a missing or different value opens as single. The button has
    // to be set before ShowRoadType, which reads it to decide what to show.
    CheckRadioButton(kSingle, kDual, dbfGetRoadDefaultInt("RoadRehab", "Dual", 0) == 1 ? kDual : kSingle);
    ShowRoadType();
    dbfSetDialogToolTips(
        *this,
        {{kSuper, "Select this option to extract the Super Elevation from the DTM"},
         {kWidths, "Select this option to extract the widths from the templates"},
         {kSingle, "Select this option if you want to extract a single carriageway road"},
         {kDual, "Select this option if you want to extract a dual carriageway road"},
         {kVerticalOffset, "Specify the offset where the vertical alignment should be extracted"},
         {kLeftSuperOuter, "Enter offsets between which the superelevation must be calculated"},
         {kRightSuperOuter, "Enter offsets between which the superelevation must be calculated"},
         {kLeftSuperInner, "Enter offsets between which the superelevation must be calculated"},
         {kRightSuperInner, "Enter offsets between which the superelevation must be calculated"},
         {kHorizontal, "Select this option to extract a Horizontal alignment"},
         {kVertical, "Select this option to extract a Vertical alignment from the DTM"},
         {kLeftVertical, "Specify the offset where the LHS vertical alignment should be extracted"},
         {kRightVertical, "Specify the offset where the RHS vertical alignment should be extracted"},
         {kExtractFrom, "Specify Cross Section layer to extract data from"},
         {kVerticalTolerance,
          "Enter the maximum allowable tolerance between the ground and the extracted vertical alignment"},
         {kVerticalRounding, "Enter the rounding factor for vertical curve lengths"},
         {kSuperTolerance,
          "Enter the maximum allowable tolerance between the ground model and the extracted grades"},
         {kSuperRounding, "Enter the rounding factor for super elevation grades"}});
    return TRUE;
}

bool CRoadFromDTMDlg::DualChosen() const {
    return Checked(kDual);
}

// A single carriageway has one vertical offset, a dual one two.
void CRoadFromDTMDlg::ShowRoadType() {
    const bool dual = DualChosen();
    // Hiding a field does not clear it: the offsets of the other road type keep their values, and
    // OnOK stores them too, so they are there again when the type is switched back.
    for (const int id : {kSingleSketch, kVerticalOffsetLabel, kVerticalOffset})
        GetDlgItem(id)->ShowWindow(dual ? SW_HIDE : SW_SHOW);
    for (const int id : {kDualSketch, kLeftVerticalLabel, kRightVerticalLabel, kLeftVertical, kRightVertical})
        GetDlgItem(id)->ShowWindow(dual ? SW_SHOW : SW_HIDE);
}

BOOL CRoadFromDTMDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Both buttons lead to the same refresh, which looks at the dual button's state rather than at
    // which one was clicked.
    if (HIWORD(wParam) == BN_CLICKED && (id == kSingle || id == kDual)) {
        ShowRoadType();
        return TRUE;
    }
    return CAlignmentDialog::OnCommand(wParam, lParam);
}

BOOL CRoadFromDTMDlg::OnHelpInfo(void*) {
    // The anchor follows the current choice, so with the dual button chosen the topic ends in
    // "Road_Rehabilitation_Dialog.htm#Dual_carriageway".
    const std::string topic =
        std::string(kHelpTopic) + (DualChosen() ? "#Dual_carriageway" : "#Single_carriageway");
    dbfShowDialogHelp(m_hWnd, topic.c_str());
    return TRUE;
}

// All checks come before the first write. A return without the base call leaves the dialog open
// with nothing stored and the caller's selections unchanged.
void CRoadFromDTMDlg::OnOK() {
    Fields& f = *m_fields;
    // A corrected number stops this OK, so the value now in the field can be seen and confirmed
    // with another one.
    if (f.Corrected())
        return;
    const RoadFromDTMSelections chosen{Checked(kHorizontal), Checked(kVertical), Checked(kSuper),
                                       Checked(kWidths)};
    const bool dual = DualChosen();
    // Without a new horizontal alignment the later stages need one the road already has, whichever
    // of them are chosen.
    if (!chosen.horizontal && !roadHasAlignmentRows()) {
        ErrorMessage(
            "No Horizontal alignment exist. Check the Horizontal option or define a horizontal alignment "
            "first");
        return;
    }
    // Superelevation and widths build on a vertical alignment, either extracted in this run or
    // already present for the chosen road type. With only the horizontal alignment ticked, none is
    // asked for.
    if (!chosen.vertical && (chosen.super || chosen.widths) && !roadHasVerticalRows(dual ? 1 : 0)) {
        ErrorMessage(
            "No Vertical Alignment exist. Check the Vertical option or define a vertical alignment first");
        return;
    }

    // Large enough for the longest text: seven offsets of at most nine characters, such as
    // "-1000.000", and six commas make 69.
    char text[160];
    std::snprintf(text, sizeof text, "%d,%d,%d,%d", chosen.horizontal, chosen.vertical, chosen.super,
                  chosen.widths);
    dbfSetRoadDefault("RoadRehab", "Extract", text);
    // Written in kOffsetIds order, which is how OnInitDialog reads them back; the fresh defaults
    // give "-3.000,-1.000,-0.500,0.000,0.500,1.000,3.000". All seven are stored whatever the road
    // type.
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f", f.offsets[0].GetValue(),
                  f.offsets[1].GetValue(), f.offsets[2].GetValue(), f.offsets[3].GetValue(),
                  f.offsets[4].GetValue(), f.offsets[5].GetValue(), f.offsets[6].GetValue());
    dbfSetRoadDefault("RoadRehab", "Offsets", text);
    dbfSetRoadDefaultInt("RoadRehab", "Layer", kStoreLayerWritten);
    coreSetJobDefaultInt("Terrain", "StoreSurf", dbfRoadLayerBox(&f.extractFrom, 0, 0));
    // In kAccuracyIds order, tolerance before rounding, although the dialog shows the rounding
    // column first.
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f,%.3f,%.3f", f.accuracies[0].GetValue(),
                  f.accuracies[1].GetValue(), f.accuracies[2].GetValue(), f.accuracies[3].GetValue(),
                  f.accuracies[4].GetValue());
    dbfSetRoadDefault("RoadRehab", "Accuracy", text);
    // Written either way: a road turned back to a single carriageway opens as one.
    dbfSetRoadDefaultInt("RoadRehab", "Dual", dual ? 1 : 0);

    if (m_extraction) {
        CRoadFromDTM& e = *m_extraction;
        e.leftSuperInner = f.Offset(kLeftSuperInner);
        e.rightSuperInner = f.Offset(kRightSuperInner);
        e.leftSuperOuter = f.Offset(kLeftSuperOuter);
        e.rightSuperOuter = f.Offset(kRightSuperOuter);
        // The offsets that do not apply get the marker value instead of what their hidden fields
        // hold. With the defaults, a dual road passes -999, -0.5 and 0.5, and a single one 0.0,
        // -999 and -999.
        e.verticalOffset = dual ? kRoadFromDTMNoOffset : f.Offset(kVerticalOffset);
        e.leftVerticalOffset = dual ? f.Offset(kLeftVertical) : kRoadFromDTMNoOffset;
        e.rightVerticalOffset = dual ? f.Offset(kRightVertical) : kRoadFromDTMNoOffset;
        e.superTolerance = f.Accuracy(kSuperTolerance);
        e.verticalTolerance = f.Accuracy(kVerticalTolerance);
        e.superRounding = f.Accuracy(kSuperRounding);
        e.verticalRounding = f.Accuracy(kVerticalRounding);
        e.gradeTolerance = f.Accuracy(kGradeTolerance);
        // The store box is never filled, so its selection would name layer
        // 0, which no section holds: the edge sections go to the layer
        // stored above.
        e.storeLayer = kStoreLayerWritten;
    }
    // Set only once the checks have passed and the settings are stored, just before the base class
    // closes the dialog.
    m_selections = chosen;
    CAlignmentDialog::OnOK();
}
