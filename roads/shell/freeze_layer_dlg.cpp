/*
 * Shows the solidify settings and takes them back on OK. OnInitDialog fills the controls from
 * roadModules().solidify, and ApplyEnabling then greys out what the current choice or the lock
 * rules out; OnCommand runs it again after a click on a button that matters to it. The four radio
 * buttons and the fill-only box together stand for one option number from 0 to 4, split up in
 * OnInitDialog and put together in ChosenOption. OnOK works on a copy, so a refused or abandoned
 * OK leaves the module values as they were.
 */
#include "shell/freeze_layer_dlg.h"

#include <array>
#include <optional>
#include <tuple>

#include "core/defaults.h"
#include "database/road/road_layer_names.h"
#include "platform/gdi/bitmap_resources.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/chainage_range_fields.h"
#include "shell/freeze_layer_pictures.h"
#include "shell/module_values.h"

namespace {

using F = CFreezeLayerDlg;

// The template is built on the first call and reused by later dialogs. Labels carry the id -1
// because no code here looks them up; the four radio buttons share the group name "outside".
const DlgTemplate& Template() {
    static const DlgTemplate kTemplate{
        F::kResourceId,
        "Solidify Layerworks",
        {
            {F::kPicture, DlgKind::Static, "", nullptr, 7, 7, 200, 59},
            {-1, DlgKind::Static, "Start chainage", nullptr, 7, 74, 90, 8},
            {F::kStart, DlgKind::Edit, "", nullptr, 100, 72, 70, 12},
            {-1, DlgKind::Static, "Stop chainage", nullptr, 7, 90, 90, 8},
            {F::kStop, DlgKind::Edit, "", nullptr, 100, 88, 70, 12},
            {-1, DlgKind::Static, "Base layer", nullptr, 7, 106, 90, 8},
            {F::kBaseLayer, DlgKind::ComboDropList, "", nullptr, 100, 104, 110, 120},
            {-1, DlgKind::Static, "Batter layer", nullptr, 7, 122, 90, 8},
            {F::kBatterLayer, DlgKind::ComboDropList, "", nullptr, 100, 120, 110, 120},
            {-1, DlgKind::Static, "Initial destination layer (L)", nullptr, 7, 138, 90, 8},
            {F::kStartLayer, DlgKind::ComboDropList, "", nullptr, 100, 136, 110, 120},
            {-1, DlgKind::GroupBox, "Include outside points from Batter layer for:", nullptr, 7, 154, 210, 118},
            {F::kNone, DlgKind::RadioButton, "None", "outside", 14, 166, 190, 24},
            {F::kOnlyLast, DlgKind::RadioButton, "Only last layerwork detail", "outside", 14, 192, 190, 24},
            {F::kStepped, DlgKind::RadioButton, "Only last layerwork detail - Stepped", "outside", 14, 218, 190, 24},
            {F::kAll, DlgKind::RadioButton, "All layerwork detail", "outside", 14, 244, 190, 24},
            {-1, DlgKind::Static, "None", nullptr, 222, 174, 60, 8},
            {-1, DlgKind::Static, "Last Layerwork", nullptr, 222, 200, 60, 8},
            {-1, DlgKind::Static, "All Layerworks", nullptr, 222, 252, 60, 8},
            {F::kFillOnly, DlgKind::CheckBox, "Step in fill only", nullptr, 14, 276, 120, 10},
            {-1, DlgKind::GroupBox, "Try to intersect with:", nullptr, 7, 292, 210, 30},
            {F::kLeftBatter, DlgKind::CheckBox, "Left batter", nullptr, 14, 305, 80, 10},
            {F::kRightBatter, DlgKind::CheckBox, "Right batter", nullptr, 110, 305, 80, 10},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 60, 330, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 118, 330, 50, 14},
            {IDHELP, DlgKind::PushButton, "&Help", nullptr, 176, 330, 50, 14},
        },
        290,
        351,
    };
    return kTemplate;
}

constexpr std::array<DbfToolTip, 12> kTips{{
    {F::kBaseLayer, "Specify the Ground cross section layer"},
    {F::kBatterLayer, "Select the layer that was generated using a template"},
    {F::kStartLayer, "Select the first layer on which to create generated cross sections."},
    {F::kStart, "Enter the first chainage in the range of chainages to process"},
    {F::kStop, "Enter the last chainage in the range of chainages to process"},
    {F::kOnlyLast, "Check this option to only add outside points to the last layer"},
    {F::kAll, "Check this option to add outside points to all the layers"},
    {F::kNone, "Select this option if only the layer box points should be added"},
    {F::kStepped, "Check this option to only add outside points to the last layer and do stepping."},
    {F::kLeftBatter, "Check this option to let the program try to intersect with the LHS batter slope"},
    {F::kRightBatter, "Check this option to let the program try to intersect with the RHS batter slope"},
    {F::kFillOnly, "Check this option if stepping should only be done in fill"},
}};

// Handed to the range fields as the limit for both chainages.
constexpr double kChainageLimit = 1000000.0;
// The option each radio button stands for (the stepped one 3, or 4 in fill
// only), with its picture.
struct OptionButton {
    int id;
    int option;
    int picture;
};
// Rows are found by their id or option and never by position, so their order is free. Each option
// number must match what ChosenOption returns for the same button.
constexpr std::array<OptionButton, 4> kOptionButtons{{
    {F::kNone, 2, kSolidifyNonePicture},
    {F::kAll, 1, kSolidifyAllPicture},
    {F::kStepped, 3, kSolidifyStepsPicture},
    {F::kOnlyLast, 0, kSolidifyLastPicture},
}};
// Has no row in the table above: it is the stepped button, option 3, with the fill-only box ticked
// as well.
constexpr int kSteppedInFill = 4;

// Gives BOOL so that the result can go straight into EnableWindow.
BOOL Checked(const CDialog& dialog, int id) {
    return dialog.IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE;
}

}  // namespace

// Defined here so that the header needs none of the control classes.
struct CFreezeLayerDlg::Fields {
    ChainageRangeFields range;
    CComboBox base;
    CComboBox batter;
    CComboBox startLayer;
};

CFreezeLayerDlg::CFreezeLayerDlg(CWnd* parent, int locked)
    : CRoadHelpDialog(Template(), parent, "Vazuv/Dialogs/Solidify_Layerworks_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()),
      m_locked(locked) {}

// Must stay in this file: destroying the unique_ptr needs the complete Fields type.
CFreezeLayerDlg::~CFreezeLayerDlg() = default;

BOOL CFreezeLayerDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const SolidifyValues& v = roadModules().solidify;
    Fields& f = *m_fields;
    // Has to come before the loads below, which look the pictures up by resource name. A picture
    // that cannot be loaded is left out and the dialog still opens.
    RegisterSolidifyPictures();
    CBitmap picture;
    if (AfxLoadBitmap(picture, AfxResourceName(kSolidifyPicture).c_str()))
        uiSetPicture(*GetDlgItem(kPicture), picture);
    for (const OptionButton& button : kOptionButtons) {
        CBitmap sketch;
        if (AfxLoadBitmap(sketch, AfxResourceName(button.picture).c_str()))
            uiSetButtonPicture(*GetDlgItem(button.id), sketch);
    }
    f.range.Show(*this, kStart, kStop, kChainageLimit, v.range);
    // Spelling out std::tuple in the first entry fixes the element type, which lets the two other
    // entries be plain braces.
    for (auto [box, id, layer] : {std::tuple{&f.base, kBaseLayer, v.baseLayer},
                                  {&f.batter, kBatterLayer, v.batterLayer},
                                  {&f.startLayer, kStartLayer, v.startLayer}}) {
        // The box must be attached to its control before it is filled. OnOK calls dbfRoadLayerBox
        // again with 0 to read the chosen layer.
        box->SubclassDlgItem(id, this);
        dbfRoadLayerBox(box, layer, 0);
    }
    CheckDlgButton(kLeftBatter, v.leftIntersect != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRightBatter, v.rightIntersect != 0 ? BST_CHECKED : BST_UNCHECKED);
    // A stored 4 is shown as 3, which checks the stepped button, and ticks the fill-only box
    // below; a stored 3 checks the same button and leaves the box clear. A value outside 0 to 4
    // checks no button, and OK would then store 0.
    const int shown = v.outsidePoints == kSteppedInFill ? 3 : v.outsidePoints;
    for (const OptionButton& button : kOptionButtons)
        CheckDlgButton(button.id, button.option == shown ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kFillOnly, v.outsidePoints == kSteppedInFill ? BST_CHECKED : BST_UNCHECKED);
    // Reads the check states, so it must follow the CheckDlgButton calls above.
    ApplyEnabling();
    roadEnableDialogTips(*this);
    return TRUE;
}

// Works only from m_locked and the present check states, so it can be called again at any time
// once the controls exist. The initial layer is not touched here and stays open to change even
// when locked.
void CFreezeLayerDlg::ApplyEnabling() {
    const BOOL editable = m_locked == 0 ? TRUE : FALSE;
    const BOOL stepped = Checked(*this, kStepped);
    for (const int id : {kStart, kStop, kBatterLayer})
        GetDlgItem(id)->EnableWindow(editable);
    // The base layer can be chosen only for stepping in fill. When the dialog is not locked, OnOK
    // reads the box even while it is disabled.
    GetDlgItem(kBaseLayer)->EnableWindow(editable && stepped && Checked(*this, kFillOnly));
    // Disabling does not clear the tick. It is ignored while another button is chosen and counts
    // again when the user returns to the stepped one.
    GetDlgItem(kFillOnly)->EnableWindow(stepped);
    // With no outside points there is nothing for the batter intersection to act on, but the two
    // ticks are kept and stored all the same.
    const BOOL outside = Checked(*this, kNone) ? FALSE : TRUE;
    GetDlgItem(kLeftBatter)->EnableWindow(outside);
    GetDlgItem(kRightBatter)->EnableWindow(outside);
}

int CFreezeLayerDlg::ChosenOption() const {
    if (Checked(*this, kAll))
        return 1;
    if (Checked(*this, kNone))
        return 2;
    if (Checked(*this, kStepped))
        return Checked(*this, kFillOnly) ? kSteppedInFill : 3;
    // Reached for the only-last button, and also when no radio button is checked.
    return 0;
}

BOOL CFreezeLayerDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    // Only these five controls affect the enabling. Other commands, OK, Cancel and Help among
    // them, go on to the base class.
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == kNone || id == kOnlyLast || id == kStepped || id == kAll || id == kFillOnly)) {
        ApplyEnabling();
        return TRUE;
    }
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CFreezeLayerDlg::OnOK() {
    Fields& f = *m_fields;
    // Starting from the module values means that a locked dialog carries its range, base layer and
    // batter layer through unchanged.
    SolidifyValues chosen = roadModules().solidify;
    if (m_locked == 0) {
        // An empty result means the chainages were not accepted; the dialog stays open and nothing
        // has been stored yet.
        const std::optional<ChainageRange> range = f.range.Entered();
        if (!range)
            return;
        chosen.range = *range;
        chosen.baseLayer = static_cast<short>(dbfRoadLayerBox(&f.base, 0, 0));
        chosen.batterLayer = static_cast<short>(dbfRoadLayerBox(&f.batter, 0, 0));
    }
    chosen.startLayer = static_cast<short>(dbfRoadLayerBox(&f.startLayer, 0, 0));
    chosen.leftIntersect = Checked(*this, kLeftBatter) ? 1 : 0;
    chosen.rightIntersect = Checked(*this, kRightBatter) ? 1 : 0;
    chosen.outsidePoints = ChosenOption();
    // The layers are compared after both are settled, so the test also holds when locked, against
    // the batter layer handed over. With batter layer 5, an initial layer of 5 is refused, 3 leads
    // to the question below and 6 passes without one.
    if (chosen.startLayer == chosen.batterLayer) {
        MessageBox(m_hWnd, "Initial layer will overwrite batter layer", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    // No is the default button, so pressing Enter returns to the dialog instead of going ahead.
    if (chosen.startLayer < chosen.batterLayer &&
        MessageBox(m_hWnd,
                   "Specified initial layer indicates a possibility\nof overwriting batter layer.\nProceed as specified ?",
                   "Warning", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    // From here on nothing can turn back: the module values and the job's defaults are written
    // together.
    roadModules().solidify = chosen;
    roadStoreDesignRange(chosen.range.start, chosen.range.stop);
    coreSetJobDefaultInt("Freeze", "StartLayer", chosen.startLayer);
    // Holds the combined number, so stepping in fill only is stored as 4 and needs no key of its
    // own.
    coreSetJobDefaultInt("Freeze", "Option", chosen.outsidePoints);
    coreSetJobDefaultInt("Freeze", "RInter", chosen.rightIntersect);
    coreSetJobDefaultInt("Freeze", "LInter", chosen.leftIntersect);
    CDialog::OnOK();
}
