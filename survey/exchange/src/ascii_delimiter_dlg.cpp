/*
 * Runs the export sheet's page of field positions, with one number field for each layout item.
 * OnInitDialog binds the fields to consecutive control ids; the page's layout then fills them, and
 * TakeLayout reads them back in the same item order.
 */
#include "survey/exchange/ascii_delimiter_dlg.h"

namespace {

using D = AsciiDelimiterDlg;

const char* const kLineLabels[kLayoutLines] = {"Line ref. 1", "Line ref. 2", "Line ref. 3", "Line ref. 4",
                                               "Line ref. 5", "Line ref. 6", "Line ref. 7", "Line ref. 8"};
constexpr int kFieldIds[] = {D::kFirstField};

const DlgTemplate kTemplate{D::kResourceId, "Delimited", D::Rows(kLineLabels, kFieldIds), 263, 160};

}  // namespace

AsciiDelimiterDlg::AsciiDelimiterDlg(const ASCII_LAYOUT& layout)
    : CAsciiLayoutPage(kTemplate, "Survey_Export_Dialog.htm#Survey_Export_Dialog_Delimited_Page", layout) {}

BOOL AsciiDelimiterDlg::OnInitDialog() {
    CAsciiLayoutPage::OnInitDialog();
    for (int item = 0; item < kLayoutItems; ++item)
        NumberField(m_fields[static_cast<std::size_t>(item)], kFirstField + item);
    return TRUE;
}

void AsciiDelimiterDlg::ShowLayout(const ASCII_LAYOUT& layout) {
    for (std::size_t item = 0; item < m_fields.size(); ++item)
        m_fields[item].SetValue(layout.items[item].field);
}

bool AsciiDelimiterDlg::TakeLayout(ASCII_LAYOUT& layout) {
    std::array<int, kLayoutItems> fields{};
    // All fields are read into a scratch array first, so one corrected number leaves the whole
    // layout as it was.
    if (!TakeNumbers(m_fields, fields))
        return false;
    // Only the field positions are written; the start and stop columns in layout keep their
    // values.
    for (std::size_t item = 0; item < fields.size(); ++item)
        layout.items[item].field = static_cast<std::int16_t>(fields[item]);
    return true;
}

const char* AsciiDelimiterDlg::ToolTip(int id, bool /*enabled*/) const {
    if (id >= kFirstField && id < kFirstField + kLayoutItems)
        return "Position that that field will occupy. 0 to ignore";
    if (id == kSave)
        return "Save the current settings as default for the next export";
    return nullptr;
}
