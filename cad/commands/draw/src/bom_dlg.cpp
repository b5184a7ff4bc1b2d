// The "Bill of Materials" dialog: how the values of a line are separated and
// whether the file starts with the field names, kept in CAD.INI [BOM].

#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/profile_int.h"
#include "cad/base/window_services.h"
#include "cad/draw/bom.h"
#include "platform/win/profile.h"

namespace {

// Carries two settings between the INI file, the dialog's controls and the tBomJob it was given.
// Opening reads them from the file into the job and shows them; OK reads the controls back into
// the job and then writes the file. The job is held by reference, so its owner sees the values
// directly.
constexpr const char* kSection = "BOM";
constexpr const char* kSeparatorKey = "COMMATABSPACE";
constexpr const char* kFieldNamesKey = "FIRSTLINEFIELDNAMES";

const DlgTemplate kBomTemplate{
    CBomDlg::IDD,
    "Bill of Materials",
    {
        {CBomDlg::kSeparators, DlgKind::GroupBox, "Field Separators", "separators"},
        {CBomDlg::kComma, DlgKind::RadioButton, "&Comma Delimited", "separators"},
        {CBomDlg::kTab, DlgKind::RadioButton, "&Tab delimited", "separators"},
        {CBomDlg::kFixed, DlgKind::RadioButton, "&Fixed width columns", "separators"},
        {CBomDlg::kFieldNames, DlgKind::CheckBox, "Field &names on First Line", "names"},
        {IDOK, DlgKind::DefPushButton, "OK"},
        {IDCANCEL, DlgKind::PushButton, "Cancel"},
    },
};

constexpr tDialogToolTip kTips[] = {
    {CBomDlg::kComma, "Values in the BOM file will be separated by commas"},
    {CBomDlg::kTab, "Values in the BOM file will be separated by tabs"},
    {CBomDlg::kFixed, "Values in the BOM file will contained in fixed-width columns"},
    {CBomDlg::kFieldNames, "Check this to include the names of the attributes you are extracting"},
};

std::string IniFile() {
    return GetAllPaths()->cadIniPath;
}

}  // namespace

CBomDlg::CBomDlg(tBomJob& state, CWnd* parent) : CDialog(kBomTemplate, parent), m_state(state) {}

BOOL CBomDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const std::string ini = IniFile();
    // A missing key reads as 0, which checks the comma button, since the stored number is the
    // offset of the button from kComma.
    m_state.separator =
        static_cast<std::int32_t>(GetPrivateProfileInt(kSection, kSeparatorKey, 0, ini.c_str()));
    m_state.fieldNames =
        static_cast<std::int32_t>(GetPrivateProfileInt(kSection, kFieldNamesKey, 0, ini.c_str()));
    // A stored kind no button stands for checks none.
    if (m_state.separator >= 0 && m_state.separator <= kBomFixed)
        CheckRadioButton(kComma, kFixed, kComma + m_state.separator);
    // Any stored number other than 0 shows as checked, and OK saves it back as 1.
    CheckDlgButton(kFieldNames, m_state.fieldNames != 0 ? 1 : 0);
    cadCentreWindow(0, this);
    cadSetToolTips(*this, kTips);
    return TRUE;
}

BOOL CBomDlg::OnHelpInfo(void*) {
    cadShowDialogHelp(m_hWnd, "Dialogs/Bill_of_Materials_Dialog.htm");
    return TRUE;
}

void CBomDlg::OnOK() {
    // Relies on the button ids running without a gap from kComma to kFixed, in the order of the
    // stored values. With no button checked, the separator keeps the number read on opening and is
    // written back unchanged.
    for (int id = kComma; id <= kFixed; ++id)
        if (IsDlgButtonChecked(id))
            m_state.separator = id - kComma;
    m_state.fieldNames = IsDlgButtonChecked(kFieldNames) ? 1 : 0;
    const std::string ini = IniFile();
    // The job is updated before this point, so the file and the job hold the same values when the
    // dialog closes.
    cadWriteProfileInt(kSection, kSeparatorKey, m_state.separator, ini.c_str());
    cadWriteProfileInt(kSection, kFieldNamesKey, m_state.fieldNames, ini.c_str());
    CDialog::OnOK();
}
