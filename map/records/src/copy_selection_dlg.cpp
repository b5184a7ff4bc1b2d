/*
 * Lets the user name a new theme and pick the fields it takes from a source theme. SetSource must
 * be called before the dialog is shown, since OnInitDialog fills the list from the records and
 * looks up the key field. OnOK checks the choice of fields, then the name, and only when
 * everything passes stores the name, the two table names and one flag per field for the caller.
 */
#include "map/records/copy_selection_dlg.h"

#include <array>

#include <strings.h>

#include "core/messages.h"
#include "core/text_fields.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"

namespace {

using S = CCopySelectionDlg;

const DlgTemplate kTemplate{
    S::kResourceId,
    "Copy to new Theme",
    {
        {-1, DlgKind::Static, "New theme name", nullptr, 7, 10, 56, 8},
        {S::kName, DlgKind::Edit, "", nullptr, 67, 7, 112, 14},
        {-1, DlgKind::GroupBox, "Fields to copy", nullptr, 7, 26, 172, 76},
        {S::kFields, DlgKind::ListBox, "", nullptr, 13, 36, 159, 61, LBS_MULTIPLESEL},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 75, 108, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 129, 108, 50, 14},
    },
    186,
    129,
};

constexpr std::array<MapToolTip, 2> kTips{{
    {S::kFields, "Select the fields to be copied to the new theme (Use shift- and control-click for multiple "
                 "selection)"},
    {S::kName, "Enter the name of the theme to create"},
}};

CListBox* Fields(CDialog& dialog) {
    return static_cast<CListBox*>(dialog.GetDlgItem(S::kFields));
}

// The name becomes a table name between brackets and a text in quotes in
// the statements that make and register the theme: such characters would
// end either early.
bool FitForStatements(const std::string& name) {
    for (const char c : name) {
        // Where char is signed, a byte such as 0xC3 would be negative and count as a control
        // character; as unsigned it is 195, so accented letters pass.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || c == '\'' || c == '"' || c == '`' || c == '[' || c == ']')
            return false;
    }
    return true;
}

}  // namespace

CCopySelectionDlg::CCopySelectionDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Copy_Selected_Dialog.htm", kTips) {}

// The pointer is kept, not the records themselves, so they must outlive the dialog's opening.
void CCopySelectionDlg::SetSource(const std::string& theme, CVLTableGeneric* records) {
    m_sourceTheme = theme;
    m_records = records;
}

BOOL CCopySelectionDlg::OnInitDialog() {
    CMapDialog::OnInitDialog();
    const CTheme* theme = mapGetDatabase()->GetThemeByName(m_sourceTheme.c_str());
    // A source theme that is not found leaves the key name empty, and no field is then
    // preselected.
    m_keyName = theme != nullptr ? theme->KeyName : std::string();
    CListBox* list = Fields(*this);
    if (m_records != nullptr)
        for (int i = 0; i < m_records->GetFieldCount(); ++i) {
            const std::string shown = mapDisplayFieldName(m_records->GetFieldName(i));
            const int entry = list->AddString(shown.c_str());
            // Preselects the fields the theme wants and always its key field, compared without
            // regard to case.
            if ((theme != nullptr && theme->IsFieldWanted(i)) || strcasecmp(shown.c_str(), m_keyName.c_str()) == 0)
                list->SetSel(entry, TRUE);
        }
    auto* name = static_cast<CEdit*>(GetDlgItem(S::kName));
    name->SetLimitText(kLongestName);
    name->SetWindowText(m_name);
    return TRUE;
}

void CCopySelectionDlg::OnOK() {
    CListBox* list = Fields(*this);
    std::string name;
    GetDlgItem(S::kName)->GetWindowText(name);
    // The load names a theme without the blanks round its row's name: kept,
    // the copy would not be found under the name it was made with.
    name = std::string(coreTrimmedText(name));
    // Counted before the key is put back below, so an empty selection is refused and not quietly
    // turned into the key alone.
    if (list->GetSelCount() <= 0) {
        ErrorMessage("At least one field must be selected", m_hWnd);
        return;
    }
    // The user may have unselected the key field; it is selected again, because the copy must
    // carry it. This has to come before the flags are read.
    for (int i = 0; i < list->GetCount(); ++i) {
        std::string text;
        list->GetText(i, text);
        if (strcasecmp(text.c_str(), m_keyName.c_str()) == 0) {
            list->SetSel(i, TRUE);
            break;
        }
    }
    if (name.empty()) {
        ErrorMessage("You must enter a new theme name", m_hWnd);
        return;
    }
    if (!FitForStatements(name)) {
        ErrorMessage("A theme name cannot hold quotes, brackets or control characters", m_hWnd);
        return;
    }
    // A theme called Roads would get Roads_Atr and Roads_Crd; all three names must be free.
    const std::string attributeTable = name + "_Atr";
    const std::string coordinateTable = name + "_Crd";
    if (mapGetDatabase()->CheckIfNewThemeNamesAllowable(name.c_str(), coordinateTable.c_str(),
                                                        attributeTable.c_str(), 0) != 0) {
        ErrorMessage("The entered theme name has been used already", m_hWnd);
        return;
    }
    // Stored only after the last check, so a refused OK leaves the earlier results untouched.
    m_name = name;
    m_attributeTable = attributeTable;
    m_coordinateTable = coordinateTable;
    // Flag i belongs to list entry i, and the entries were added in field order: the first and
    // third of three selected give 1, 0, 1.
    m_fieldFlags.clear();
    for (int i = 0; i < list->GetCount(); ++i)
        m_fieldFlags.push_back(list->GetSel(i) > 0 ? 1 : 0);
    CMapDialog::OnOK();
}
