/*
 * Asks whether the source and the destination of a conversion are in fixed columns or delimited.
 * The two flags given to the constructor set the radio buttons when the dialog opens, and OnOK
 * reads the buttons back into the same flags, where the caller picks them up.
 */
#include "survey/exchange/file_format_dlg.h"

#include <array>

#include "platform/ui/ui_defs.h"

namespace {

using D = CFileFormatDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "File Format",
    {
        {-1, DlgKind::GroupBox, "Source", nullptr, 7, 7, 90, 46},
        {D::kSourceFixed, DlgKind::RadioButton, "Fixed columns", "source", 14, 20, 76, 10},
        {D::kSourceDelimited, DlgKind::RadioButton, "ASCII delimited", "source", 14, 35, 76, 10},
        {-1, DlgKind::GroupBox, "Destination", nullptr, 105, 7, 90, 46},
        {D::kDestinationFixed, DlgKind::RadioButton, "Fixed columns", "destination", 112, 20, 76, 10},
        {D::kDestinationDelimited, DlgKind::RadioButton, "ASCII delimited", "destination", 112, 35, 76, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 44, 62, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 108, 62, 50, 14},
    },
    202,
    84,
};

constexpr const char* kSourceTip = "Delimiter format of source file";
constexpr const char* kDestinationTip = "Delimiter format of destination file";

// Both buttons of a pair share one text, since the tip describes the choice and not the single
// button.
constexpr std::array<DbfToolTip, 4> kTips{{
    {D::kSourceFixed, kSourceTip},
    {D::kSourceDelimited, kSourceTip},
    {D::kDestinationFixed, kDestinationTip},
    {D::kDestinationDelimited, kDestinationTip},
}};

}  // namespace

CFileFormatDlg::CFileFormatDlg(CWnd* parent, bool sourceDelimited, bool destinationDelimited)
    : CSurveyDialog(kTemplate, parent, "File_Format_Dialog.htm", kTips),
      m_sourceDelimited(sourceDelimited),
      m_destinationDelimited(destinationDelimited) {}

BOOL CFileFormatDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    // CheckRadioButton clears every button whose id lies between the first two arguments before
    // checking the third. The ids of one pair must therefore stay next to each other, with no id
    // of the other pair between them.
    CheckRadioButton(kSourceFixed, kSourceDelimited, m_sourceDelimited ? kSourceDelimited : kSourceFixed);
    CheckRadioButton(kDestinationFixed, kDestinationDelimited,
                     m_destinationDelimited ? kDestinationDelimited : kDestinationFixed);
    return TRUE;
}

void CFileFormatDlg::OnOK() {
    // Only the fixed button is asked, and delimited is whatever is not fixed. That is enough
    // because OnInitDialog leaves exactly one button of each pair checked. The flags are set
    // before the base class finishes the dialog, so they hold the final choice when the caller
    // reads them.
    m_sourceDelimited = IsDlgButtonChecked(kSourceFixed) != BST_CHECKED;
    m_destinationDelimited = IsDlgButtonChecked(kDestinationFixed) != BST_CHECKED;
    CSurveyDialog::OnOK();
}
