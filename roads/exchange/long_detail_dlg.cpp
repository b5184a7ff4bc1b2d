/*
 * Runs the long-section layout dialog on top of LayoutControls, with two rows that are both in
 * use. Opening copies the exchange values into a SectionLayoutSettings for Show, and OK copies the
 * entered settings back, so nothing changes on Cancel or on a refused OK. The dialog's runner is
 * registered while the library loads, which lets the exchange code open it without knowing this
 * class.
 */
#include "exchange/long_detail_dlg.h"

#include <array>

#include "core/messages.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/exchange_runners.h"
#include "shell/module_values.h"

namespace {

using D = CLongDetailDlg;
using L = LayoutControls;

// The order must match kChainageRow and kElevationRow, and the order of the rows in OnInitDialog;
// a name out of place would label the other value's edits.
constexpr std::array<const char*, 2> kRowNames{"Chainage", "Elevation"};

DlgTemplate MakeTemplate() {
    // Bottom(2) is 122 + 58 = 180, so the buttons stand at 188, end at 202 and leave 6 units below
    // them in a height of 208.
    DlgTemplate t{D::kResourceId, "ASCII Longsection File Details",
                  L::Controls({kRowNames, "File type", "ASCII Delimiter"}), 344, L::Bottom(2) + 28};
    const int y = L::Bottom(2) + 8;
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 231, y, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 287, y, 50, 14});
    return t;
}

const DlgTemplate kTemplate = MakeTemplate();

constexpr std::array<DbfToolTip, 10> kTips{{
    {L::kPreview, "PREVIEW First 25 lines of the file"},
    {L::kStart + D::kChainageRow, "Enter the positions of the chainage field"},
    {L::kStop + D::kChainageRow, "Enter the positions of the chainage field"},
    {L::kStart + D::kElevationRow, "Enter the positions of the elevation field"},
    {L::kStop + D::kElevationRow, "Enter the positions of the elevation field"},
    {L::kField + D::kChainageRow, "Enter the delimiter field number for the chainage field"},
    {L::kField + D::kElevationRow, "Enter the delimiter field number for the elevation field"},
    {L::kFixed, "Select this option if the file is a fixed column file"},
    {L::kDelimited, "Select this option if the file is a delimited file"},
    {L::kDelimiter, "Specify the ASCII value of the delimiter"},
}};

std::intptr_t RunLongDetail(int /*cards*/) {
    return RunRoadDialog<CLongDetailDlg>();
}

// The constant exists for its initializer: the comma expression makes the registration call and
// then yields true. Nothing reads it, hence maybe_unused.
[[maybe_unused]] const bool kDialogSet =
    (roadSetExchangeDialog(ExchangeDialog::LongDetail, &RunLongDetail), true);

}  // namespace

CLongDetailDlg::CLongDetailDlg(CWnd* parent)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/ASCII_Longsection_File_Details_Dialog.htm", kTips),
      m_layout(std::make_unique<LayoutControls>()) {}

CLongDetailDlg::~CLongDetailDlg() = default;

BOOL CLongDetailDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ExchangeValues& v = roadModules().exchange;
    const SectionLayoutSettings shown{
        {{v.longChainage, v.longChainageField}, {v.longElevation, v.longElevationField}},
        v.fixedColumns != 0,
        v.delimiter};
    // Show comes before Enable, which needs the row count and the checked button it sets. When the
    // file fails to open, the dialog ends here and the enabling and tips are skipped.
    if (!m_layout->Show(*this, roadState().exchangeFile, shown)) {
        ErrorMessage("Error opening import file", m_hWnd);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_layout->Enable(*this, [](int) { return true; });
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CLongDetailDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The click is still passed on to the base class after the groups are switched.
    if (L::TypeChanged(wParam))
        m_layout->Enable(*this, [](int) { return true; });
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CLongDetailDlg::OnOK() {
    const std::optional<SectionLayoutSettings> entered = m_layout->Entered(*this);
    // Returning without the base OnOK keeps the dialog open for another try, with the exchange
    // values still untouched.
    if (!entered)
        return;
    ExchangeValues& v = roadModules().exchange;
    // Indexing by row is in range because Entered returns as many rows as Show was given, here
    // two.
    v.longChainage = entered->rows[kChainageRow].columns;
    v.longChainageField = entered->rows[kChainageRow].field;
    v.longElevation = entered->rows[kElevationRow].columns;
    v.longElevationField = entered->rows[kElevationRow].field;
    v.fixedColumns = entered->fixed ? 1 : 0;
    v.delimiter = entered->delimiter;
    CDialog::OnOK();
}
