/*
 * Edits the delimited layout of one side: a field number for each item and the code of the
 * delimiter. The base class supplies the item labels, the switch rows and the handling of the
 * switch, while this class adds its own edit boxes to the template and fills them. OnOK gathers
 * all values into a local copy and stores them only when no box had to be corrected.
 */
#include "survey/exchange/format_delim_dlg.h"

#include <array>

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/exchange/convert_format_settings.h"

namespace {

using D = CFormatDelimDlg;

DlgTemplate MakeTemplate() {
    DlgTemplate dialog{D::kResourceId, "ASCII Delimited Details", {}, 176, 0};
    dialog.controls.push_back({-1, DlgKind::Static, "Field", nullptr, 62, 9, 40, 8});
    for (int i = 0; i < kConvertItems; ++i) {
        const int top = CFormatDetailsDlg::AddItemLabel(dialog.controls, i);
        dialog.controls.push_back({D::kFirstField + i, DlgKind::Edit, "", nullptr, 62, top, 40, 12});
    }
    // The rows below the items are placed from the bottom of the item table. With ten items
    // ItemsBottom is 172, so the delimiter row is at 178, the switch rows start at 200 and the
    // dialog becomes 258 high.
    const int delimiter = CFormatDetailsDlg::ItemsBottom() + 6;
    dialog.controls.push_back(
        {-1, DlgKind::Static, "ASCII delimiter value", nullptr, 10, delimiter + 2, 90, 8});
    dialog.controls.push_back({D::kDelimiter, DlgKind::Edit, "", nullptr, 112, delimiter, 40, 12});
    dialog.cy = CFormatDetailsDlg::AddSwitchRows(dialog.controls, delimiter + 22);
    return dialog;
}

// Built on the first call and kept for the life of the program, so the reference handed to the
// base class never dangles.
const DlgTemplate& Template() {
    static const DlgTemplate dialog = MakeTemplate();
    return dialog;
}

constexpr const char* kFieldsTip = "Positions of the particular items within each line of the source file";

constexpr std::array<DbfToolTip, kConvertItems + 1> MakeTips() {
    std::array<DbfToolTip, kConvertItems + 1> tips{};
    for (int i = 0; i < kConvertItems; ++i)
        tips[static_cast<std::size_t>(i)] = {D::kFirstField + i, kFieldsTip};
    // The items fill slots 0 to kConvertItems - 1, which leaves the last slot for the delimiter.
    tips[kConvertItems] = {D::kDelimiter, "ASCII code of the delimiter between fields"};
    return tips;
}

constexpr std::array<DbfToolTip, kConvertItems + 1> kTips = MakeTips();

}  // namespace

struct CFormatDelimDlg::Fields {
    std::array<CIntEdit, kConvertItems> field;
    CIntEdit delimiter;
};

// The two numbers are the range of the item box beside the switch. Here it runs from 0 to
// kConvertNumberMax; the fixed column dialog limits it to the rows of its table.
CFormatDelimDlg::CFormatDelimDlg(CWnd* parent, int side, const ConvertSide& format, const char* title)
    : CFormatDetailsDlg(Template(), parent, "File_Format_(Delimited)_Dialog.htm", kTips, side, format, title,
                        0, kConvertNumberMax),
      m_fields(std::make_unique<Fields>()) {}

// Defined here, where Fields is complete, because a unique_ptr needs the full type to delete it.
CFormatDelimDlg::~CFormatDelimDlg() = default;

BOOL CFormatDelimDlg::OnInitDialog() {
    CFormatDetailsDlg::OnInitDialog();
    for (std::size_t i = 0; i < m_fields->field.size(); ++i)
        NumberField(m_fields->field[i], kFirstField + static_cast<int>(i), m_format.format.field[i]);
    NumberField(m_fields->delimiter, kDelimiter, m_format.format.delimiter);
    return TRUE;
}

void CFormatDelimDlg::OnOK() {
    CONVERT_FORMAT taken = m_format.format;
    bool corrected = false;
    for (std::size_t i = 0; i < taken.field.size(); ++i) {
        taken.field[i] = m_fields->field[i].GetValue();
        // TakeCorrection stands on the left of the || so that it is called for every box, even
        // after an earlier one has reported a correction.
        corrected = m_fields->field[i].TakeCorrection() || corrected;
    }
    taken.delimiter = m_fields->delimiter.GetValue();
    corrected = m_fields->delimiter.TakeCorrection() || corrected;
    // Returning without the base OnOK keeps the dialog open with the values in view. TakeSwitch
    // comes last because it writes to m_format, which must stay unchanged if a box was corrected.
    if (corrected || !TakeSwitch())
        return;
    m_format.format = taken;
    surveyWriteConvertDelim(m_side, taken);
    CFormatDetailsDlg::OnOK();
}
