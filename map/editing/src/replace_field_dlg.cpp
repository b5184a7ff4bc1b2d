/*
 * Asks the user for one field of a record set and for the source of its new value, typed text or a
 * CAD layer, and keeps the answers for the caller; no record is changed here. SetTheme must come
 * before the dialog opens, because the lists are filled while it initialises. Each list line
 * carries its column or layer number as item data, and OnOK turns the chosen lines back into those
 * numbers. The two radio buttons decide which input is enabled and which checks OnOK makes. The
 * answers count only after IDOK, since a refused or cancelled attempt may already have stored some
 * of them.
 */
#include "replace_field_dlg.h"

#include <strings.h>

#include <array>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"

namespace {

using R = CReplaceFieldDlg;

// The layer list starts disabled because OnInitDialog checks the entered value button. The heights
// of the two combo boxes include their dropped lists, which is why they reach over the controls
// below.
const DlgTemplate kTemplate{
    R::IDD,
    "Replace Field",
    {
        {-1, DlgKind::Static, "Select field to replace", nullptr, 7, 7, 120, 8},
        {R::kFieldList, DlgKind::ComboDropList, "", nullptr, 7, 18, 172, 100},
        {-1, DlgKind::GroupBox, "Replace with", nullptr, 7, 37, 172, 55},
        {R::kEnteredValue, DlgKind::RadioButton, "Entered value", "mode", 14, 51, 72, 10},
        {R::kValue, DlgKind::Edit, "", nullptr, 90, 49, 82, 14},
        {R::kTextFromLayer, DlgKind::RadioButton, "Text from CAD layer", "mode", 14, 73, 76, 10},
        {R::kLayerList, DlgKind::ComboDropList, "", nullptr, 90, 71, 82, 80, WS_DISABLED},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 75, 98, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 129, 98, 50, 14},
    },
    186,
    119,
};

constexpr std::array<MapToolTip, 5> kTips{{
    {R::kLayerList, "Select the CAD layer that contains the text to be placed into the selected field"},
    {R::kFieldList, "Select the field whose contents must be replaced"},
    {R::kEnteredValue, "Select this option to replace with entered text"},
    {R::kTextFromLayer, "Select this option to replace with text from a CAD layer"},
    {R::kValue, "Enter the text to be placed into the selected field"},
}};

// The cast is unchecked, so the id has to be one of the template's combo boxes.
CComboBox* Combo(const CWnd& dialog, int id) {
    return static_cast<CComboBox*>(dialog.GetDlgItem(id));
}

}  // namespace

CReplaceFieldDlg::CReplaceFieldDlg(CWnd* parent)
    : CMapDialog(kTemplate, parent, "Replace_Fields_Dialog.htm", kTips) {}

// The table is held by pointer and not owned. It is read while the dialog initialises and has to
// be alive then; null leaves the field list empty, and OnOK then accepts nothing.
void CReplaceFieldDlg::SetTheme(const std::string& themeName, CVLTableGeneric* table) {
    m_themeName = themeName;
    m_table = table;
}

BOOL CReplaceFieldDlg::OnInitDialog() {
    // The base call comes first, as the controls used below must exist.
    CMapDialog::OnInitDialog();
    static_cast<CEdit*>(GetDlgItem(kValue))->SetLimitText(kLongestValue);
    FillFields();
    CheckRadioButton(kEnteredValue, kTextFromLayer, kEnteredValue);
    FillLayers();
    SetWindowText("Replace Fields in " + m_themeName);
    return TRUE;
}

// Each line keeps its column: the key field left out need not be column 0.
void CReplaceFieldDlg::FillFields() {
    if (m_table == nullptr)
        return;
    // The key field ties a record to its object, so it is not offered for replacement. If the
    // database or the theme is not found, there is no key name to leave out.
    CVLDatabase* database = mapGetDatabase();
    const CTheme* theme = database != nullptr ? database->GetThemeByName(m_themeName.c_str()) : nullptr;
    const std::string key = theme != nullptr ? mapDisplayFieldName(theme->KeyName) : std::string();
    CComboBox* fields = Combo(*this, kFieldList);
    for (int column = 0; column < m_table->GetFieldCount(); ++column) {
        const std::string name = mapDisplayFieldName(m_table->GetFieldName(column));
        // Both names went through mapDisplayFieldName, so like is compared with like, and case is
        // ignored.
        if (strcasecmp(name.c_str(), key.c_str()) == 0)
            continue;
        // AddString returns the line where the name landed, and the column is attached to that
        // line. With columns ID, NAME, AREA and the key ID, the two lines carry 1 and 2, not 0 and
        // 1.
        fields->SetItemData(fields->AddString(name.c_str()), static_cast<DWORD>(column));
    }
}

// Each line keeps its layer number, so that a layer the window does not
// describe moves no other one's.
void CReplaceFieldDlg::FillLayers() {
    CComboBox* layers = Combo(*this, kLayerList);
    if (CCadWindow* cad = mapState().cad) {
        for (int layer = 0; layer < cad->gsGetLayerCount(); ++layer) {
            char name[64] = {};
            short visibility = 0, lock = 0, lineType = 0;
            long pen = 0;
            float width = 0, magnification = 0, second = 0;
            // Zero means the layer was described. The call fills all its outputs, but only the
            // name is used here.
            if (cad->gsGetLayerDefIndex(static_cast<short>(layer), name, &visibility, &lock, &pen, &lineType,
                                        &width, &magnification, &second) == 0)
                layers->SetItemData(layers->AddString(name), static_cast<DWORD>(layer));
        }
    }
    // The first layer is preselected. With no CAD window or no layers the radio button is
    // disabled, so layer mode cannot be chosen with nothing to pick from.
    if (layers->GetCount() > 0)
        layers->SetCurSel(0);
    else
        GetDlgItem(kTextFromLayer)->EnableWindow(FALSE);
}

// The low word of wParam is the control and the high word its notification. Clicks on the two
// radio buttons end here; everything else, OK and Cancel included, goes to the base class.
BOOL CReplaceFieldDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kEnteredValue) {
        OnEnteredValue();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kTextFromLayer) {
        OnTextFromLayer();
        return TRUE;
    }
    return CMapDialog::OnCommand(wParam, lParam);
}

// Mirror image of OnTextFromLayer: exactly one of the two inputs is enabled. Typed text stays in
// the disabled edit box and is there again when the user switches back.
void CReplaceFieldDlg::OnEnteredValue() {
    CheckRadioButton(kEnteredValue, kTextFromLayer, kEnteredValue);
    GetDlgItem(kValue)->EnableWindow(TRUE);
    GetDlgItem(kLayerList)->EnableWindow(FALSE);
}

void CReplaceFieldDlg::OnTextFromLayer() {
    CheckRadioButton(kEnteredValue, kTextFromLayer, kTextFromLayer);
    GetDlgItem(kValue)->EnableWindow(FALSE);
    GetDlgItem(kLayerList)->EnableWindow(TRUE);
}

// Each failed check returns before the base call, so the dialog stays open for a correction.
void CReplaceFieldDlg::OnOK() {
    GetDlgItemText(kValue, m_replacement);
    const CComboBox* fields = Combo(*this, kFieldList);
    // No field is preselected, so a negative index is the normal state until the user picks one.
    const int field = fields->GetCurSel();
    if (field < 0) {
        ErrorMessage("You must select a field for replacement", m_hWnd);
        return;
    }
    m_fieldColumn = static_cast<int>(fields->GetItemData(field));
    m_mode = GetCheckedRadioButton(kEnteredValue, kTextFromLayer) == kTextFromLayer ? kLayerMode : kEnteredMode;
    const CComboBox* layers = Combo(*this, kLayerList);
    if (m_mode == kLayerMode) {
        const int layer = layers->GetCurSel();
        if (layer < 0) {
            ErrorMessage("You must select a CAD layer", m_hWnd);
            return;
        }
        m_layerNumber = static_cast<int>(layers->GetItemData(layer));
    }
    // An empty text would wipe the field in the records, so it needs a yes. No is the default
    // button, and pressing Enter alone goes back to the dialog. Layer mode skips the question,
    // since the typed text is not its source.
    if (m_mode == kEnteredMode && m_replacement.empty() &&
        MessageBox(m_hWnd, "Are you sure you want to clear the selected field", "Empty Replacement",
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    CMapDialog::OnOK();
}
