// The wizard's last step: the value of a point each column holds, chosen
// from a menu on the column's heading.

#include <array>
#include <cstdio>

#include "platform/ui/popup_menu.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using D = CTextImportPage3;

// Also the base of the column width, so the two change together: with a base unit of 8 pixels the
// list is 318 * 8 / 4 = 636 pixels wide and a column 636 / 6 = 106.
constexpr int kListWidth = 318;  // dialog units

const DlgTemplate kTemplate{
    D::kResourceId,
    "Import ASCII File",
    {
        {D::kFieldList, DlgKind::ListView, "", nullptr, 0, 0, kListWidth, 184, LVS_OWNERDATA},
        {D::kSave, DlgKind::CheckBox, "Save settings as defaults", nullptr, 0, 189, 120, 10},
    },
    320,
    200,
};

constexpr std::array<DbfToolTip, 2> kTips{{
    {D::kFieldList, "Indicate fields"},
    {D::kSave, "Save the current settings as default for the next import"},
}};

}  // namespace

CTextImportPage3::CTextImportPage3(CTextImportDlg& wizard)
    : CTextImportPage(surveyTextImportTemplate(kTemplate, wizard.Kind(), wizard.Kind().fieldsId), wizard,
                      CTextImportDlg::kFieldsStep, kTips) {}

// Loads the assignments before the headings and the Finish button, which are both derived from
// them.
BOOL CTextImportPage3::OnInitDialog() {
    CTextImportPage::OnInitDialog();
    CTextImportDlg& wizard = Wizard();
    wizard.SetInstruction("Click at the column header to assign a data field to the column");
    // Assignments made before going back give way to the stored ones.
    wizard.Fields().Load(surveyReadColumnFields(wizard.Kind().fields, wizard.Kind().section));
    m_list.SubclassDlgItem(kFieldList, this);
    // A sixth of the list's width, which the step has before it is laid out.
    const int width = kListWidth * LOWORD(GetDialogBaseUnits()) / 4 / 6;
    for (int column = 0; column < kImportListColumns; ++column)
        m_list.InsertColumn(column, "", LVCFMT_LEFT, width);
    for (int column = 0; column < kImportListColumns; ++column)
        Heading(column);
    // The list is LVS_OWNERDATA and stores no text: it gets only the row count and asks for each
    // cell through LVN_GETDISPINFO.
    m_list.SetItemCount(wizard.Preview().Count());
    ShowSaveBox(kSave, wizard.Saving().fields);
    EnableFinish();
    return TRUE;
}

void CTextImportPage3::Heading(int column) {
    const std::string text = Wizard().Fields().Heading(column);
    LVCOLUMN values;
    // With this mask alone the column's width and alignment stay as they were inserted.
    values.mask = LVCF_TEXT;
    values.pszText = text.c_str();
    m_list.SetColumn(column, &values);
}

// Finish opens once the required slots have columns. OnOK tests the button's state, so this also
// decides whether Enter can finish.
void CTextImportPage3::EnableFinish() {
    CTextImportDlg& wizard = Wizard();
    wizard.EnableButtons(true, false, wizard.Fields().CanFinish(wizard.Options().mode));
}

void CTextImportPage3::ChooseField(int slot, int column) {
    const int before = Wizard().Fields().Assign(slot, column);
    // Moving a field from column 0 to 2 changes both headings. A field pushed out of column 2
    // needs no further update, as that was its own column.
    if (before >= 0)
        Heading(before);
    Heading(column);
    EnableFinish();
}

BOOL CTextImportPage3::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    auto* note = reinterpret_cast<NMHDR*>(lParam);
    if (note == nullptr || note->idFrom != static_cast<UINT_PTR>(kFieldList))
        return CTextImportPage::OnNotify(wParam, lParam, result);
    if (note->code == LVN_GETDISPINFO) {
        LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(lParam)->item;
        // The text is copied into the list's own buffer; snprintf cuts it to cchTextMax and ends
        // it with a null.
        if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0)
            std::snprintf(item.pszText, static_cast<std::size_t>(item.cchTextMax), "%s",
                          Wizard().CellText(item.iItem, item.iSubItem).c_str());
        return TRUE;
    }
    if (note->code == LVN_COLUMNCLICK) {
        const int column = reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem;
        CMenu menu;
        menu.CreatePopupMenu();
        const TextImportFields& fields = Wizard().Fields();
        // Slot 0 comes first, so the menu opens with "Ignore", which frees the column.
        for (int slot = 0; slot < fields.Slots(); ++slot)
            menu.AppendMenu(MF_STRING, kFirstFieldCommand + slot, fields.FieldName(slot).c_str());
        POINT at{};
        GetCursorPos(&at);
        // TPM_RETURNCMD returns the choice instead of sending a command. A menu closed without one
        // returns 0, so kFirstFieldCommand must stay above 0 for the range test to drop it.
        const UINT picked = static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, at.x, at.y, this));
        if (picked >= kFirstFieldCommand && picked < kFirstFieldCommand + static_cast<UINT>(fields.Slots()))
            ChooseField(static_cast<int>(picked - kFirstFieldCommand), column);
        return TRUE;
    }
    return CTextImportPage::OnNotify(wParam, lParam, result);
}
