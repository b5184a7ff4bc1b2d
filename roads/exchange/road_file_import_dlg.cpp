/*
 * Shows the exchange values for a section or cards file in a dialog and takes them back on OK. The
 * dialog's template and tips are built once as constants, and a runner is registered at start-up
 * so that other code can open the dialog without naming its class. The layout controls handle the
 * rows, file type and delimiter, while the class itself looks after the counter and save boxes.
 * Cards mode, fixed at construction, shuts off the counter and indicator.
 */
#include "exchange/road_file_import_dlg.h"

#include <array>
#include <cstdio>

#include "core/defaults.h"
#include "platform/ui/ui_defs.h"
#include "runners/dialog_runner.h"
#include "runners/exchange_runners.h"
#include "shell/module_values.h"

namespace {

using D = CRoadFileImportDlg;
using L = LayoutControls;

// The order is shared with the columns and fields arrays of the exchange values and with
// kCounterRow and kIndicatorRow, so a row cannot be moved here alone.
constexpr std::array<const char*, D::kRows> kRowNames{"Chainage", "Counter", "Offsets", "Elevations",
                                                      "Indicator"};

DlgTemplate MakeTemplate() {
    DlgTemplate t{D::kResourceId, "ASCII Cross Section File Details",
                  L::Controls({kRowNames, "File Type", "ASCII delimiter"}), 344, L::Bottom(D::kRows) + 28};
    // The buttons follow the last row: they start 8 below it and are 14 high, which leaves 6 of
    // the 28 added to the dialog's height. The two check boxes have fixed places and do not move
    // with the rows.
    const int y = L::Bottom(D::kRows) + 8;
    t.controls.push_back({D::kCounter, DlgKind::CheckBox, "Use section counter", nullptr, 231, 186, 106, 10});
    t.controls.push_back({D::kSave, DlgKind::CheckBox, "Save current settings", nullptr, 231, 199, 106, 10});
    t.controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 231, y, 50, 14});
    t.controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 287, y, 50, 14});
    return t;
}

const DlgTemplate kTemplate = MakeTemplate();

// Three tips for each of the five rows and six single ones make 21. A tip added without raising
// the size would write past the array, which a constant expression turns into a compile error.
constexpr std::array<DbfToolTip, 3 * D::kRows + 6> kTips = [] {
    std::array<DbfToolTip, 3 * D::kRows + 6> tips{};
    int n = 0;
    for (int r = 0; r < D::kRows; ++r) {
        tips[n++] = {L::kStart + r, "Enter the start position of each field"};
        tips[n++] = {L::kStop + r, "Enter the end position of each field"};
        tips[n++] = {L::kField + r, "Eeter the delimiter field number for each field"};
    }
    tips[n++] = {L::kPreview, "PREVIEW: Displays the first 25 lines of the file"};
    tips[n++] = {L::kFixed, "Select this option if the file is in fixed column format"};
    tips[n++] = {L::kDelimited, "Select this option if the file is in a delimited format"};
    tips[n++] = {L::kDelimiter, "Specify the ASCII value for the delimiter"};
    tips[n++] = {
        D::kCounter,
        "Check this option in order to have the count of lines following read from the first line of "
        "each cross section in the file"};
    tips[n++] = {D::kSave, "Check this option to save the current settings of this dialog"};
    return tips;
}();

std::intptr_t RunFileImport(int cards) {
    return RunRoadDialog<CRoadFileImportDlg>(cards);
}

// The constant exists for its initialiser, which registers the runner before the program's
// commands run; the comma expression merely gives it a value.
[[maybe_unused]] const bool kDialogSet =
    (roadSetExchangeDialog(ExchangeDialog::FileImport, &RunFileImport), true);

void SaveLayout(const ExchangeValues& v) {
    char text[160];
    // The delimiter is saved as its character code, a comma in a delimited file giving "0,44". The
    // cast keeps codes above 127 from coming out negative where char is signed.
    std::snprintf(text, sizeof text, "%d,%d", v.fixedColumns, static_cast<unsigned char>(v.delimiter));
    coreSetDefault("RoadImport", "Delimiter", text);
    std::snprintf(text, sizeof text, "%d,%d,%d,%d,%d", v.fields[0], v.fields[1], v.fields[2], v.fields[3],
                  v.fields[4]);
    coreSetDefault("RoadImport", "Fields", text);
    int n = 0;
    // The pairs are joined into one list, n being where the next one starts: spans 1 to 10 and 11
    // to 20 give "1,10,11,20".
    for (const ColumnSpan& span : v.columns)
        n += std::snprintf(text + n, sizeof text - n, n == 0 ? "%d,%d" : ",%d,%d", span.first, span.last);
    coreSetDefault("RoadImport", "Fixed", text);
    coreSetDefaultInt("RoadImport", "Counter", v.counter);
}

}  // namespace

CRoadFileImportDlg::CRoadFileImportDlg(CWnd* parent, int cards)
    : CRoadHelpDialog(kTemplate, parent, "Vazuv/Dialogs/ASCII_Cross_Section_File_Details_Dialog.htm", kTips),
      m_layout(std::make_unique<LayoutControls>()),
      m_cards(cards != 0) {}

CRoadFileImportDlg::~CRoadFileImportDlg() = default;

BOOL CRoadFileImportDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const ExchangeValues& v = roadModules().exchange;
    SectionLayoutSettings shown{{}, v.fixedColumns != 0, v.delimiter};
    for (int r = 0; r < kRows; ++r)
        shown.rows.push_back({v.columns[r], v.fields[r]});
    m_layout->Show(*this, roadState().exchangeFile, shown);
    // In cards mode the box is shown clear whatever the stored value, so OK then stores 0 for the
    // counter.
    CheckDlgButton(kCounter, v.counter != 0 && !m_cards ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(kCounter)->EnableWindow(m_cards ? FALSE : TRUE);
    CheckDlgButton(kSave, BST_UNCHECKED);
    // Comes after the counter box is set, because it reads that box.
    EnableControls();
    roadEnableDialogTips(*this);
    return TRUE;
}

BOOL CRoadFileImportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Only the file type and the counter box change which rows are in use; every command still
    // goes on to the base class.
    if (L::TypeChanged(wParam) || (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCounter))
        EnableControls();
    return CRoadHelpDialog::OnCommand(wParam, lParam);
}

void CRoadFileImportDlg::EnableControls() {
    const bool counter = IsDlgButtonChecked(kCounter) == BST_CHECKED;
    // Neither the counter nor the indicator has a use in a cards file.
    m_layout->Enable(*this, [this, counter](int row) {
        // The counter row is open only while its box is checked, so in cards mode rows 0, 2 and 3
        // remain.
        if (row == kCounterRow)
            return counter && !m_cards;
        return !(row == kIndicatorRow && m_cards);
    });
}

void CRoadFileImportDlg::OnOK() {
    const std::optional<SectionLayoutSettings> entered = m_layout->Entered(*this);
    // Returning without the base OnOK keeps the dialog open, with the exchange values still
    // untouched.
    if (!entered)
        return;
    ExchangeValues& v = roadModules().exchange;
    for (int r = 0; r < kRows; ++r) {
        v.columns[r] = entered->rows[r].columns;
        v.fields[r] = entered->rows[r].field;
    }
    v.fixedColumns = entered->fixed ? 1 : 0;
    v.delimiter = entered->delimiter;
    v.counter = IsDlgButtonChecked(kCounter) == BST_CHECKED ? 1 : 0;
    // Saved after the values are assigned, since SaveLayout writes from them; unchecked, the new
    // layout is held in the exchange values alone.
    if (IsDlgButtonChecked(kSave) == BST_CHECKED)
        SaveLayout(v);
    CDialog::OnOK();
}
