// Page 1 of the pipe import: column breaks clicked on the file's first lines.

#include "pipe_import_pages.h"
#include "pipes/pipe_import_main.h"
#include "platform/ui/window_font.h"

namespace {

using D = CPipeImportFixDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Pipe ASCII Import",
    {
        {D::kList, DlgKind::ListBox, "", nullptr, 7, 7, 300, 190, LBS_OWNERDRAWFIXED},
        {-1, DlgKind::Static, "Click at the desired position to enter a break, right click to remove it", nullptr,
         7, 202, 300, 8},
    },
    314,
    226,
};

}  // namespace

CPipeImportFixDlg::CPipeImportFixDlg()
    : CPipeImportPage(kTemplate, "Vazuv/Dialogs/Pipe_Import_ASCII_Setup_Dialog.htm#Fixed_Column") {}

BOOL CPipeImportFixDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    m_font.CreatePointFont(100, "Courier New");
    SetWindowFont(&m_list, m_font.Description());
    m_list.GetCharWidth();
    return TRUE;
}

BOOL CPipeImportFixDlg::OnSetActive() {
    CPipeImportMain& wizard = Wizard();
    // The first break closes the last column.
    if (wizard.Breaks().empty())
        wizard.AddColumn(wizard.GetLongestLine() + 1);
    // Shown afresh each time, so Back and Next show the lines once.
    m_list.ResetContent();
    for (int line = 1; line <= wizard.GetPreviewLineCount(); ++line)
        m_list.AddString(wizard.FixedListText(line - 1).c_str());
    // Room to click a break well past the longest line's end.
    m_list.SetHorizontalExtent((wizard.GetLongestLine() + 25) * m_list.GetCharWidth());
    ShowButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return CPropertyPage::OnSetActive();
}
