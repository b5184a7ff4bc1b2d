/*
 * Edits the fixed column layout of one side: a start and a stop position for each item. The base
 * class supplies the labels, the switch rows and the switch itself, and this class adds two edit
 * boxes to every row. OnOK gathers the positions into a local copy and hands them to the shared
 * format and the settings only if no box was corrected.
 */
#include "survey/exchange/format_fixed_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/exchange/convert_format_settings.h"

namespace {

using D = CFormatFixedDlg;

DlgTemplate MakeTemplate() {
    DlgTemplate dialog{D::kResourceId, "ASCII Fixed Column Details", {}, 176, 0};
    dialog.controls.push_back({-1, DlgKind::Static, "Start", nullptr, 62, 9, 40, 8});
    dialog.controls.push_back({-1, DlgKind::Static, "Stop", nullptr, 112, 9, 40, 8});
    for (int i = 0; i < kConvertItems; ++i) {
        const int top = CFormatDetailsDlg::AddItemLabel(dialog.controls, i);
        dialog.controls.push_back({D::kFirstStart + i, DlgKind::Edit, "", nullptr, 62, top, 40, 12});
        dialog.controls.push_back({D::kFirstStop + i, DlgKind::Edit, "", nullptr, 112, top, 40, 12});
    }
    // There is no delimiter row here, so the switches follow the table directly. With ten items
    // they start at 172 + 8 = 180 and the dialog is 238 high.
    dialog.cy = CFormatDetailsDlg::AddSwitchRows(dialog.controls, CFormatDetailsDlg::ItemsBottom() + 8);
    return dialog;
}

// Built once and kept, since every dialog of this class uses the same template.
const DlgTemplate& Template() {
    static const DlgTemplate dialog = MakeTemplate();
    return dialog;
}

constexpr const char* kColumnsTip =
    "Start and stop positions of the particular item within each line of the source file";

constexpr std::array<DbfToolTip, 2 * kConvertItems> MakeTips() {
    std::array<DbfToolTip, 2 * kConvertItems> tips{};
    for (int i = 0; i < kConvertItems; ++i) {
        // Each item takes two neighbouring slots, start at the even index and stop at the odd one:
        // item index 2 fills slots 4 and 5. The array is exactly full after the loop.
        tips[static_cast<std::size_t>(2 * i)] = {D::kFirstStart + i, kColumnsTip};
        tips[static_cast<std::size_t>(2 * i + 1)] = {D::kFirstStop + i, kColumnsTip};
    }
    return tips;
}

constexpr std::array<DbfToolTip, 2 * kConvertItems> kTips = MakeTips();

}  // namespace

struct CFormatFixedDlg::Fields {
    std::array<CIntEdit, kConvertItems> start;
    std::array<CIntEdit, kConvertItems> stop;
};

// The item box beside the switch accepts 1 to kConvertItems, because in this layout the number
// names a row of the table, counted from 1.
CFormatFixedDlg::CFormatFixedDlg(CWnd* parent, int side, const ConvertSide& format, const char* title)
    : CFormatDetailsDlg(Template(), parent, "File_Format_(Fixed)_Dialog.htm", kTips, side, format, title, 1,
                        kConvertItems),
      m_fields(std::make_unique<Fields>()) {}

// Needs the complete Fields type for the unique_ptr, so it cannot be defaulted where Fields is
// only declared.
CFormatFixedDlg::~CFormatFixedDlg() = default;

BOOL CFormatFixedDlg::OnInitDialog() {
    // The base class goes first: it sets up the window, title and switch before the boxes of this
    // class are attached.
    CFormatDetailsDlg::OnInitDialog();
    for (std::size_t i = 0; i < m_fields->start.size(); ++i) {
        NumberField(m_fields->start[i], kFirstStart + static_cast<int>(i), m_format.format.start[i]);
        NumberField(m_fields->stop[i], kFirstStop + static_cast<int>(i), m_format.format.stop[i]);
    }
    return TRUE;
}

void CFormatFixedDlg::OnOK() {
    CONVERT_FORMAT taken = m_format.format;
    bool corrected = false;
    for (std::size_t i = 0; i < taken.start.size(); ++i) {
        taken.start[i] = m_fields->start[i].GetValue();
        taken.stop[i] = m_fields->stop[i].GetValue();
        // Both calls are made for every row, whatever was found before, so no box keeps a
        // correction that has not been taken.
        corrected = m_fields->start[i].TakeCorrection() || corrected;
        corrected = m_fields->stop[i].TakeCorrection() || corrected;
    }
    // A correction keeps the dialog open so that the changed number can be seen before it is
    // accepted. Up to here only the local copy has been altered.
    if (corrected || !TakeSwitch())
        return;
    m_format.format = taken;
    surveyWriteConvertFixed(m_side, taken);
    CFormatDetailsDlg::OnOK();
}
