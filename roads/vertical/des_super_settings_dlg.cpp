/*
 * Edits the superelevation and transition settings of a road design. The constructor settles where
 * they come from: a criteria file when one is named, else the program defaults. OnInitDialog loads
 * them through the three Read helpers, then matches pictures and enabled fields to the values, and
 * OnCommand keeps those matched as the user clicks. OnOK reads all the controls first, then writes
 * the road defaults and after them the same source the values were read from.
 */
#include "vertical/des_super_settings_dlg.h"

#include <strings.h>

#include "core/defaults.h"
#include "core/ini_file.h"
#include "core/number_edit.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "shell/module_values.h"
#include "vertical/combo_select.h"
#include "vertical/super_pictures.h"

namespace {

using D = CDesSuperSettingsDlg;
using P = SuperPicture;

// One section name serves the criteria file, the program defaults and the road defaults, so
// changing it would cut off the settings already stored in all three.
constexpr const char* kSection = "DesignCriteria";
constexpr const char* kLaneFactors[] = {"1.0", "1.2", "1.5", "2.0"};
// The design file's lane factor: the list's text, at most 9 characters.
constexpr std::size_t kLaneFactorLength = 9;

// The two picture buttons are check boxes with BS_PUSHLIKE: they look like buttons but keep a
// checked state, which ShowState turns into a picture. The radio buttons share the "method" group,
// so choosing one formula clears the other.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Super Settings",
    {
        {-1, DlgKind::Static, "Lane Width for Preliminary Horizontal design ", nullptr, 7, 9, 160, 8},
        {D::kLaneWidth, DlgKind::Edit, "", nullptr, 176, 7, 40, 12},
        {D::kTransitionStart, DlgKind::CheckBox, "", nullptr, 7, 26, 106, 58, BS_PUSHLIKE},
        {-1, DlgKind::Static, "Transition curves", nullptr, 7, 87, 106, 8},
        {D::kDevelopment, DlgKind::CheckBox, "", nullptr, 120, 26, 106, 58, BS_PUSHLIKE},
        {-1, DlgKind::Static, "Runoff Method", nullptr, 120, 87, 106, 8},
        {-1, DlgKind::GroupBox, "Transitions / Super RSA", nullptr, 7, 100, 106, 66},
        {D::kRsa, DlgKind::RadioButton, "", "method", 12, 112, 98, 32},
        {-1, DlgKind::Static, "Lane Factor (l)", nullptr, 12, 150, 50, 8},
        {D::kLaneFactor, DlgKind::ComboDropList, "", nullptr, 64, 148, 44, 60},
        {-1, DlgKind::GroupBox, "Transitions / Super  UK", nullptr, 120, 100, 106, 66},
        {D::kUk, DlgKind::RadioButton, "", "method", 125, 112, 98, 32},
        {D::kQFactor, DlgKind::Edit, "", nullptr, 177, 148, 40, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 120, 174, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 176, 174, 50, 14},
    },
    233,
    195,
};

struct PictureTip {
    int picture;
    const char* tip;
};

// The picture button's look for its state.
PictureTip PictureFor(int id, bool checked) {
    // Every id other than kDevelopment gets the transition start pictures, so a further picture
    // button would need a branch of its own.
    if (id == D::kDevelopment)
        return checked ? PictureTip{P::kTrh, "Camber ->crossfall ->full: Click on pictiure to change"}
                       : PictureTip{P::kNoTrh, "Camber ->full: Click on pictiure to change"};
    return checked ? PictureTip{P::kBtcAtLevel, "BTC at level + normal crossfall: Click on pictiure to change"}
                   : PictureTip{P::kBtcAtCrossfall, "BTC at normal crossfall: Click on pictiure to change"};
}

// A missing control or a picture that does not load is passed over quietly, and the dialog still
// opens.
void ShowPicture(CWnd* control, int picture) {
    CBitmap bitmap;
    if (control != nullptr && LoadSuperPicture(picture, bitmap))
        uiSetButtonPicture(*control, bitmap);
}

}  // namespace

struct CDesSuperSettingsDlg::Fields {
    CFloatEdit laneWidth;
    CFloatEdit qFactor;
};

CDesSuperSettingsDlg::CDesSuperSettingsDlg(CWnd* parent, const char* criteriaFile)
    : CDialog(kTemplate, parent), m_fields(std::make_unique<Fields>()) {
    if (criteriaFile != nullptr && criteriaFile[0] != '\0' && strcasecmp(criteriaFile, "<none>") != 0)
        m_criteria = std::make_unique<TINIFile>(criteriaFile);
}

CDesSuperSettingsDlg::~CDesSuperSettingsDlg() = default;

// Only one store is asked: a key missing from the criteria file gives the fallback, not the
// program default of that name.
std::string CDesSuperSettingsDlg::ReadText(const char* key, const char* fallback) const {
    if (m_criteria != nullptr)
        return m_criteria->ReadString(kSection, key, fallback);
    char text[256] = {};
    coreGetDefault(kSection, key, fallback, text, sizeof text);
    return text;
}

int CDesSuperSettingsDlg::ReadInt(const char* key, int fallback) const {
    return m_criteria != nullptr ? m_criteria->ReadInt(kSection, key, fallback)
                                 : coreGetDefaultInt(kSection, key, fallback);
}

double CDesSuperSettingsDlg::ReadDouble(const char* key, double fallback) const {
    return m_criteria != nullptr ? m_criteria->ReadDouble(kSection, key, fallback)
                                 : coreGetDefaultDouble(kSection, key, fallback);
}

BOOL CDesSuperSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    // Keep this ahead of the ShowPicture calls, which load the pictures by number.
    RegisterSuperPictures();
    ShowPicture(GetDlgItem(kRsa), P::kRsaFormula);
    ShowPicture(GetDlgItem(kUk), P::kUkFormula);

    Fields& f = *m_fields;
    f.laneWidth.SubclassDlgItem(kLaneWidth, this);
    f.laneWidth.SetParameters(0.1, 10, "%.1f");
    f.laneWidth.SetValue(ReadDouble("LaneWidth", 3.7));
    f.qFactor.SubclassDlgItem(kQFactor, this);
    f.qFactor.SetParameters(0.1, 0.6, "%.1f");
    f.qFactor.SetValue(ReadDouble("QFactor", 0.3));

    auto* factors = static_cast<CComboBox*>(GetDlgItem(kLaneFactor));
    for (const char* factor : kLaneFactors)
        factors->AddString(factor);
    // A stored factor the list has not is kept: shown unselected, OK would store none.
    SelectOrAdd(*factors, ReadText("LanesFactor", "1.0"));

    // Only a stored 1 selects the RSA formula; any other value shows UK and is written back as 0
    // on OK.
    CheckRadioButton(kRsa, kUk, ReadInt("TRH_L", 1) == 1 ? kRsa : kUk);
    // Remembered so that OnOK can compare the end state with it: a button clicked on and off again
    // raises no question.
    m_developmentAtOpening = ReadInt("TRH_Method", 1) == 1;
    CheckDlgButton(kDevelopment, m_developmentAtOpening ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kTransitionStart, ReadInt("GDM", 0) == 1 ? BST_CHECKED : BST_UNCHECKED);
    // Setting a check from code sends no click, so OnCommand does not run and the pictures and
    // enabled fields have to be matched here.
    ShowState(kDevelopment);
    ShowState(kTransitionStart);
    ApplyMethod();
    dbfSetDialogToolTips(
        *this,
        {{kLaneFactor, "Enter the lane factor to ensure antiquate adjustment when calculating run-off lengths"},
         {kRsa, "Check this option to use the RSA formula for the calculation of Super elevation runoff lengths "
                "and Transition lengths"},
         {kUk, "Check this option to use the UK formula for the calculation of Super elevation runoff lengths "
               "and Transition lengths"},
         {kQFactor, "Enter the value for the centripetal acceleration (m/sec3)"},
         {kLaneWidth,
          "Enter the lane width for preliminary transition length calculation. Only used when no edge data."}});
    return TRUE;
}

void CDesSuperSettingsDlg::ShowState(int id) {
    const PictureTip look = PictureFor(id, IsDlgButtonChecked(id) == BST_CHECKED);
    ShowPicture(GetDlgItem(id), look.picture);
    if (dbfToolTips() != 0)
        GetDlgItem(id)->SetToolTip(look.tip);
}

// The lane factor goes with the RSA formula and the Q factor with the UK one. The field not in use
// is only disabled: OnOK still reads and stores its value, so switching formula does not lose it.
void CDesSuperSettingsDlg::ApplyMethod() {
    const bool rsa = IsDlgButtonChecked(kRsa) == BST_CHECKED;
    GetDlgItem(kLaneFactor)->EnableWindow(rsa ? TRUE : FALSE);
    GetDlgItem(kQFactor)->EnableWindow(rsa ? FALSE : TRUE);
}

BOOL CDesSuperSettingsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kDevelopment:
            case kTransitionStart:
                ShowState(LOWORD(wParam));
                return TRUE;
            case kRsa:
            case kUk:
                ApplyMethod();
                return TRUE;
            // OK and Cancel arrive as clicks too and must reach the base class below.
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDesSuperSettingsDlg::OnOK() {
    Fields& f = *m_fields;
    std::string factor;
    auto* factors = static_cast<CComboBox*>(GetDlgItem(kLaneFactor));
    // GetCurSel is negative when nothing is selected, and the factor then stays empty.
    if (factors->GetCurSel() >= 0)
        factors->GetLBText(factors->GetCurSel(), factor);
    // Cuts a longer entry to its first 9 characters; a shorter or empty one passes unchanged.
    factor = factor.substr(0, kLaneFactorLength);
    const double q = f.qFactor.GetValue();
    const double laneWidth = f.laneWidth.GetValue();
    const int rsa = IsDlgButtonChecked(kRsa) == BST_CHECKED ? 1 : 0;
    const bool development = IsDlgButtonChecked(kDevelopment) == BST_CHECKED;
    const int gdm = IsDlgButtonChecked(kTransitionStart) == BST_CHECKED ? 1 : 0;

    // These road defaults leave out the lane width, which goes only to the criteria file or
    // program settings further down.
    dbfSetRoadDefault(kSection, "LanesFactor", factor.c_str());
    dbfSetRoadDefaultDouble(kSection, "QFactor", q);
    dbfSetRoadDefaultInt(kSection, "TRH_L", rsa);
    dbfSetRoadDefaultInt(kSection, "TRH_Method", development ? 1 : 0);
    // Asked only when the flag differs from its opening state. Yes gives 1 and No gives 0, and
    // with no Cancel offered the OK carries on either way; the four road defaults above are
    // already written by then.
    if (development != m_developmentAtOpening) {
        const int format = MessageBox(m_hWnd,
                                      "You have changed the TRH Development flag:\n\n   Calculate runoff length "
                                      "from Zero-Normal Camber\n   or from Normal Camber?",
                                      "TRH Development Method", MB_YESNO) == IDYES
                               ? 1
                               : 0;
        // Saved as a program setting and also set in the running module, so the two agree at once.
        coreSetDefaultInt("Vazuv", "TRHFormat", format);
        roadModules().edge.trhFormat = format;
    }
    dbfSetRoadDefaultInt(kSection, "GDM", gdm);

    // The criteria file, or the program settings without one.
    TINIFile* criteria = m_criteria.get();
    // The three lambdas repeat the null test of the Read helpers, so each value goes back to the
    // store it was read from. They copy a plain pointer, and m_criteria keeps ownership.
    const auto text = [criteria](const char* key, const char* value) {
        criteria != nullptr ? criteria->WriteString(kSection, key, value) : coreSetDefault(kSection, key, value);
    };
    const auto number = [criteria](const char* key, double value) {
        criteria != nullptr ? criteria->WriteDouble(kSection, key, value, 3)
                            : coreSetDefaultDouble(kSection, key, value, 3);
    };
    const auto whole = [criteria](const char* key, int value) {
        criteria != nullptr ? criteria->WriteInt(kSection, key, value) : coreSetDefaultInt(kSection, key, value);
    };
    text("LanesFactor", factor.c_str());
    number("QFactor", q);
    whole("TRH_L", rsa);
    number("LaneWidth", laneWidth);
    whole("TRH_Method", development ? 1 : 0);
    whole("GDM", gdm);
    // Comes last because it ends the dialog, after every control has been read and every setting
    // written.
    CDialog::OnOK();
}

BOOL CDesSuperSettingsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Vertical_Design_Criteria_Dialog.htm#Super_Settings_Dlg");
    return TRUE;
}
