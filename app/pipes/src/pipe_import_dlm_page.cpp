// Page 2 of the pipe import: the field kind of each column, and Finish.

#include "core/string_functions.h"
#include "pipe_import_pages.h"
#include "pipes/pipe_import_main.h"
#include "platform/ui/popup_menu.h"

namespace {

using D = CPipeImportDLMDlg;

// Used both for the control in the template and for the column widths worked out in ShowLines.
constexpr int kListWidth = 300;  // dialog units

const DlgTemplate kTemplate{
    D::kResourceId,
    "Pipe ASCII Import",
    {
        {D::kList, DlgKind::ListView, "", nullptr, 7, 7, kListWidth, 190},
        {-1, DlgKind::Static, "Click at the column header to assign a data field to the column", nullptr, 7, 202,
         300, 8},
    },
    314,
    226,
};

// The list's text buffer: a longer field is shown cut.
constexpr std::size_t kCellText = 259;

}  // namespace

CPipeImportDLMDlg::CPipeImportDLMDlg()
    : CPipeImportPage(kTemplate, "Vazuv/Dialogs/Pipe_Import_ASCII_Setup_Dialog.htm#Delimited") {}

BOOL CPipeImportDLMDlg::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    m_list.SubclassDlgItem(kList, this);
    return TRUE;
}

// The mask names the text alone, so a width the user has dragged is kept.
void CPipeImportDLMDlg::Heading(int column, const std::string& text) {
    LVCOLUMN values;
    values.mask = LVCF_TEXT;
    values.pszText = text.c_str();
    m_list.SetColumn(column, &values);
}

void CPipeImportDLMDlg::ShowLines() {
    CPipeImportMain& wizard = Wizard();
    // The columns are inserted once, and later calls only renew headings and lines. A horizontal
    // dialog unit is a quarter of the base width, so a base width of 8 gives 300 * 8 / 4 / 6 = 100
    // pixels a column.
    if (!m_columnsMade) {
        // A sixth of the list's width, which the page has before it is laid out.
        const int width = kListWidth * LOWORD(GetDialogBaseUnits()) / 4 / 6;
        for (int column = 0; column < kPipeImportColumns; ++column)
            m_list.InsertColumn(column, "", LVCFMT_LEFT, width);
        m_columnsMade = true;
    }
    for (int column = 0; column < kPipeImportColumns; ++column)
        Heading(column, pipeImportKindHeading(wizard.KindOnColumn(column)));
    // The lines afresh each time: the layout may have changed behind Back.
    m_list.DeleteAllItems();
    std::string field;
    for (int line = 1; line <= wizard.GetPreviewLineCount(); ++line) {
        // Column 0 must come first: InsertItem creates the row that SetItemText then fills. Import
        // lines count from 1 and list rows from 0, hence line - 1.
        for (int column = 0; column < kPipeImportColumns; ++column) {
            wizard.GetField(field, line, column);
            field.resize(std::min(field.size(), kCellText));
            if (column == 0)
                m_list.InsertItem(line - 1, field.c_str());
            else
                m_list.SetItemText(line - 1, column, field.c_str());
        }
    }
}

// Each activation starts from the stored assignment, or from none when settings are not saved. The
// kinds must be set before ShowLines, which takes the headings from them.
BOOL CPipeImportDLMDlg::OnSetActive() {
    CPipeImportMain& wizard = Wizard();
    std::array<int, kPipeImportKinds> kinds;
    kinds.fill(-1);
    if (wizard.settings.saveSettings)
        kinds = pipeImportReadKindColumns();
    kinds[0] = -1;
    wizard.SetKindColumns(kinds);
    ShowLines();
    ShowButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CPropertyPage::OnSetActive();
}

// Moving kind 3 from column 1 to column 4 makes AssignKind return 1, so heading 1 is cleared
// before heading 4 is written. Kind 0 stands for no field and leaves the heading empty.
void CPipeImportDLMDlg::ChooseKind(int kind, int column) {
    if (kind < 0 || kind >= kPipeImportKinds || column < 0 || column >= kPipeImportColumns)
        return;
    const int before = Wizard().AssignKind(kind, column);
    if (before >= 0)
        Heading(before, "");
    Heading(column, kind == 0 ? "" : pipeImportKindMenuText(kind));
}

BOOL CPipeImportDLMDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    const auto* note = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // The header part is common to all notifications, but iSubItem may be read only once the code
    // shows a column click.
    if (note == nullptr || note->hdr.code != LVN_COLUMNCLICK || note->hdr.idFrom != kList)
        return CPropertyPage::OnNotify(wParam, lParam, result);
    CMenu menu;
    menu.CreatePopupMenu();
    for (int kind = 0; kind < kPipeImportKinds; ++kind)
        menu.AppendMenu(MF_STRING, kFirstKindCommand + kind, pipeImportKindMenuText(kind).c_str());
    POINT at{};
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the picked command instead of sending it, and 0 when the
    // menu is dismissed. Commands run on from kFirstKindCommand in kind order, so the difference
    // is the kind.
    const UINT picked = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, this));
    if (picked >= kFirstKindCommand)
        ChooseKind(static_cast<int>(picked - kFirstKindCommand), note->iSubItem);
    menu.DestroyMenu();
    return TRUE;
}

// Returning 0 lets the wizard step to the page before. For delimited files the setup page is
// chosen here instead, and -1 stops the wizard from stepping as well.
LRESULT CPipeImportDLMDlg::OnWizardBack() {
    if (!Wizard().settings.delimited)
        return 0;
    Wizard().SetActivePage(CPipeImportMain::kSetupPage);
    return -1;
}

BOOL CPipeImportDLMDlg::OnWizardFinish() {
    CPipeImportMain& wizard = Wizard();
    // Called even when settings are not to be saved, because it then empties the stored
    // assignment.
    pipeImportWriteKindColumns(wizard.KindColumns(), wizard.settings.saveSettings);
    wizard.WriteRows();
    return TRUE;
}
