/*
 * Runs the export sheet's page of start and stop columns, with two number fields for each layout
 * item. The fields share one array, starts in the first half and stops in the second, and showing
 * and taking the layout both rely on that split. OnInitDialog binds the fields to their controls,
 * so it has to run before either.
 */
#include "survey/exchange/ascii_column_dlg.h"

namespace {

using D = AsciiColumnDlg;

const char* const kLineLabels[kLayoutLines] = {"Line 1", "Line 2", "Line 3", "Line 4",
                                               "Line 5", "Line 6", "Line 7", "Line 8"};
constexpr int kFieldIds[] = {D::kFirstStart, D::kFirstStop};

std::vector<DlgControl> Controls() {
    std::vector<DlgControl> controls = D::Rows(kLineLabels, kFieldIds);
    // "Start" and "Stop" over both columns' fields.
    for (const int x : {72, 188}) {
        // The x values repeat what Rows computes: 10 + 62 and 140 + 48 for the first field, and 33
        // more for the second. Moving the fields there means moving these headings too.
        controls.push_back({-1, DlgKind::Static, "Start", nullptr, x, 8, 28, 8});
        controls.push_back({-1, DlgKind::Static, "Stop", nullptr, x + 33, 8, 28, 8});
    }
    return controls;
}

const DlgTemplate kTemplate{D::kResourceId, "Fixed Columns", Controls(), 263, 160};

}  // namespace

AsciiColumnDlg::AsciiColumnDlg(const ASCII_LAYOUT& layout)
    : CAsciiLayoutPage(kTemplate, "Survey_Export_Dialog.htm#Survey_Export_Dialog_Fixed_Page", layout) {}

BOOL AsciiColumnDlg::OnInitDialog() {
    CAsciiLayoutPage::OnInitDialog();
    for (int item = 0; item < kLayoutItems; ++item) {
        NumberField(m_columns[static_cast<std::size_t>(item)], kFirstStart + item);
        NumberField(m_columns[static_cast<std::size_t>(kLayoutItems + item)], kFirstStop + item);
    }
    return TRUE;
}

void AsciiColumnDlg::ShowLayout(const ASCII_LAYOUT& layout) {
    for (std::size_t item = 0; item < kLayoutItems; ++item) {
        m_columns[item].SetValue(layout.items[item].start);
        m_columns[kLayoutItems + item].SetValue(layout.items[item].stop);
    }
}

bool AsciiColumnDlg::TakeLayout(ASCII_LAYOUT& layout) {
    std::array<int, 2 * kLayoutItems> columns{};
    // When a number had to be corrected, this leaves before layout is written, so the caller keeps
    // its old columns.
    if (!TakeNumbers(m_columns, columns))
        return false;
    for (std::size_t item = 0; item < kLayoutItems; ++item) {
        layout.items[item].start = static_cast<std::int16_t>(columns[item]);
        layout.items[item].stop = static_cast<std::int16_t>(columns[kLayoutItems + item]);
    }
    return true;
}

const char* AsciiColumnDlg::ToolTip(int id, bool /*enabled*/) const {
    if ((id >= kFirstStart && id < kFirstStart + kLayoutItems) ||
        (id >= kFirstStop && id < kFirstStop + kLayoutItems))
        return "Start and stop character position for this item. 0 to ignore";
    if (id == kSave)
        return "Save the current settings as default for the next export";
    return nullptr;
}
