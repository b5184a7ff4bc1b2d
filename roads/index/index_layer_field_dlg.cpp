/*
 * Lets the user pick one layer field and a value for it, left in the shared index settings for
 * ListSurfaceRecords to store over a range. The buttons and their tips are built in loops from
 * kLayerFieldTexts, so a field's position there sets its button id, its place in the column and
 * its limits. IndexFieldValue swaps those limits when another button is clicked.
 */
#include "index/index_layer_field_dlg.h"

#include <array>
#include <optional>

#include "index/chainage_index.h"
#include "index/index_field_value.h"
#include "index/index_layer_field_texts.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/index_runners.h"

namespace {

using D = CIXLayerFieldDlg;

constexpr int kRowHeight = 14;

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "Layer Field Editing", {}, 255, 218};
    // The box has room for twelve rows: it runs from 7 to 191, and the last button, at 19 + 11 *
    // 14 = 173, ends at 183. More fields would need this count raised too.
    t.controls.push_back({-1, DlgKind::GroupBox, "Field to set", nullptr, 7, 7, 120, 12 * kRowHeight + 16});
    for (int field = 0; field < kLayerFields; ++field)
        t.controls.push_back({D::kFirstField + field, DlgKind::RadioButton, kLayerFieldTexts[field].caption, "field",
                              14, 19 + field * kRowHeight, 105, 10});
    t.controls.push_back({-1, DlgKind::Static, "Value to set", nullptr, 135, 9, 80, 8});
    t.controls.push_back({D::kValue, DlgKind::Edit, "", nullptr, 135, 20, 90, 12});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 135, 150, 55, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 135, 168, 55, 14});
    t.controls.push_back({IDHELP, DlgKind::PushButton, "&Help", nullptr, 135, 186, 55, 14});
    return t;
}

// Built during static initialisation from a constexpr table, which is ready before such code runs,
// so the order of the source files does not matter.
const DlgTemplate kTemplate = MakeTemplate();

std::array<DbfToolTip, kLayerFields + 1> MakeTips() {
    std::array<DbfToolTip, kLayerFields + 1> tips{};
    for (int field = 0; field < kLayerFields; ++field)
        tips[field] = {D::kFirstField + field, kLayerFieldTexts[field].tip};
    tips[kLayerFields] = {D::kValue, "Enter the value to alter the selected layer field with"};
    return tips;
}

const std::array<DbfToolTip, kLayerFields + 1> kTips = MakeTips();

// Area indicator, template number, user code, batter flag; slopes; offsets.
IndexFieldLimits Limits(int field) {
    constexpr std::array<IndexFieldLimits, 4> whole{{
        {0.0, 6.0, "%.0lf"},
        {1.0, 99.0, "%.0lf"},
        {0.0, 32767.0, "%.0lf"},
        {0.0, 1.0, "%.0lf"},
    }};
    // Fields 0 to 3 have limits of their own, 4 to 7 are slopes with five decimals and 8 to 11 are
    // offsets with three. Field 5, the left fill slope, thus takes -1000 to 1000 with five
    // decimals.
    if (field < 4)
        return whole[field];
    return field < 8 ? IndexFieldLimits{-1000.0, 1000.0, "%.5lf"} : IndexFieldLimits{-1000.0, 1000.0, "%.3lf"};
}

std::intptr_t RunLayerField() {
    return RunRoadDialog<CIXLayerFieldDlg>();
}

[[maybe_unused]] const bool kDialogSet = (roadSetIndexDialog(IndexDialog::LayerField, &RunLayerField), true);

}  // namespace

struct CIXLayerFieldDlg::Fields {
    IndexFieldValue field{kFirstField, kLayerFields, kValue, &Limits};
};

CIXLayerFieldDlg::CIXLayerFieldDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/Layer_Field_Editing_Dialog.htm", kTips),
      m_fields(std::make_unique<Fields>()) {}

CIXLayerFieldDlg::~CIXLayerFieldDlg() = default;

BOOL CIXLayerFieldDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ChainageIndexSettings& v = chainageIndexSettings();
    m_fields->field.Show(*this, v.surfaceField, v.fieldValue);
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CIXLayerFieldDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The value stays: only the limits follow the field.
    if (m_fields->field.FieldClicked(wParam))
        return TRUE;
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CIXLayerFieldDlg::OnOK() {
    ChainageIndexSettings& v = chainageIndexSettings();
    const std::optional<double> value = m_fields->field.EnteredValue();
    // A value that had to be put back into its bounds keeps the dialog open with the settings
    // unchanged, so the user can see the corrected figure before accepting it.
    if (!value)
        return;
    v.surfaceField = m_fields->field.CheckedField(*this);
    v.fieldValue = *value;
    CDialog::OnOK();
}
