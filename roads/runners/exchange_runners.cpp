/*
 * Runs the import, export, MOSS, Ceaser and intersection dialogs, loading the values that most of
 * them show from the program's or the project's settings into roadModules() first. Dialogs owned
 * by other modules are called through tables of function pointers, where a null entry leads to
 * DialogToCome instead. The constants and Ceaser dialogs are built here, because their answers are
 * read from the dialog object after it closes. The MOSS runners copy the chosen file names back
 * from the project's settings once their dialog is accepted.
 */
#include "runners/exchange_runners.h"

#include <array>

#include "core/defaults.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/ceser_import_dlg.h"
#include "shell/constants_dlg.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

constexpr int kLayoutSize = 81;

ExchangeValues& Exchange() {
    return roadModules().exchange;
}

SettingList Layout(const char* key) {
    return SettingList::Program("RoadImport", key, "", kLayoutSize);
}

// Used by both the file import and the long-section layout, which therefore share one Delimiter
// setting.
void LoadDelimiter() {
    const SettingList delimiter = Layout("Delimiter");
    // Field 1 is the fixed-column switch and field 2 the character code, so "0,59" selects a
    // semicolon and a missing code gives a comma.
    Exchange().fixedColumns = delimiter.Int(1, 0);
    // A character code kept in one byte.
    Exchange().delimiter = static_cast<char>(delimiter.Int(2, ','));
}

// The constants, layer and range of an import ("RoadImport") or export.
void LoadSections(const char* section) {
    // The section decides only where the constants come from; layer and range are loaded the same
    // way for import and export.
    ExchangeValues& v = Exchange();
    const SettingList constants = SettingList::Program(section, "Constant");
    v.addConstants = constants.Int(1, 0);
    v.chainageConstant = constants.Double(2, 0.0);
    v.elevationConstant = constants.Double(3, 0.0);
    v.layer = roadJobLayer("Vazuv", "BaseSurf", 1);
    v.range = LoadRoadRange(100.0, false);
}

IntersectionDialogRuns& IntersectionDialogs() {
    static IntersectionDialogRuns runs;
    return runs;
}

int RunCeserDialog(int mode) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CCeserImportDlg dialog(mode, roadState().frame);
    // The choice is read only after acceptance, so 0 is returned for a Cancel whatever was
    // selected.
    return RunnerAccepted(dialog.DoModal()) ? dialog.Chosen() : 0;
}

// Indexed by the ExchangeDialog value. A further enumerator needs kExchangeDialogs raised with it,
// or its index would run past the array. The empty braces start every entry as null.
std::array<ExchangeDialogRun, kExchangeDialogs>& ExchangeDialogRuns() {
    static std::array<ExchangeDialogRun, kExchangeDialogs> runs{};
    return runs;
}

int RunExchangeDialog(ExchangeDialog dialog, int cards = 0) {
    const ExchangeDialogRun run = ExchangeDialogRuns()[static_cast<int>(dialog)];
    return RunnerAccepted(run != nullptr ? run(cards) : DialogToCome());
}

// The project's MOSS file of the key, "<None>" when none was chosen.
void CopyMossFile(const char* section, const char* key, char* file) {
    // MAX_PATH is passed as the buffer's size, so a caller's shorter buffer could be written past
    // its end.
    coreGetJobDefault(section, key, "<None>", file, MAX_PATH);
}

}  // namespace

void roadSetExchangeDialog(ExchangeDialog dialog, ExchangeDialogRun run) {
    ExchangeDialogRuns()[static_cast<int>(dialog)] = run;
}

int DisplayRoadFileImportDlg(int cards) {
    ExchangeValues& v = Exchange();
    const SettingList fixed = Layout("Fixed");
    // A default-constructed set of values supplies the fallbacks for columns and fields missing
    // from the settings.
    const ExchangeValues fallback;
    // Columns are stored as first and last pairs: i = 2 reads fields 5 and 6.
    for (int i = 0; i < static_cast<int>(v.columns.size()); ++i)
        v.columns[i] = {fixed.Int(2 * i + 1, fallback.columns[i].first),
                        fixed.Int(2 * i + 2, fallback.columns[i].last)};
    const SettingList fields = Layout("Fields");
    for (int i = 0; i < static_cast<int>(v.fields.size()); ++i)
        v.fields[i] = fields.Int(i + 1, fallback.fields[i]);
    LoadDelimiter();
    v.counter = coreGetDefaultInt("RoadImport", "Counter", 0);
    return RunExchangeDialog(ExchangeDialog::FileImport, cards);
}

int DisplayRoadImportDetailDlg() {
    LoadSections("RoadImport");
    return RunExchangeDialog(ExchangeDialog::ImportDetail);
}

int DisplayConstantsDlg(double* y, double* x, double* elevation) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    // The current constants are read through the pointers before the dialog opens, so all three
    // must be valid even if the user then cancels.
    CConstantsDlg dialog(roadState().frame, *y, *x, *elevation);
    if (!RunnerAccepted(dialog.DoModal()))
        return 0;
    // The names bind in the order y, x, elevation; all three are written back together, and only
    // after OK.
    const auto [yTaken, xTaken, elevationTaken] = dialog.Constants();
    *y = yTaken;
    *x = xTaken;
    *elevation = elevationTaken;
    return 1;
}

int DisplayCeserImportDlg() {
    return RunCeserDialog(CCeserImportDlg::kImport);
}

int DisplayCeserExportDlg() {
    return RunCeserDialog(CCeserImportDlg::kExport);
}

int DisplayLongDetailDlg() {
    ExchangeValues& v = Exchange();
    const SettingList fixed = Layout("Fixed");
    // These are the positions that the file import's loop reads for i = 2 and i = 3, but with
    // fallbacks of their own: columns 1 to 8 for the chainage and 11 to 20 for the elevation.
    // Moving an entry in Fixed affects both layouts.
    v.longChainage = {fixed.Int(5, 1), fixed.Int(6, 8)};
    v.longElevation = {fixed.Int(7, 11), fixed.Int(8, 20)};
    const SettingList fields = Layout("Fields");
    v.longChainageField = fields.Int(3, 1);
    v.longElevationField = fields.Int(4, 2);
    LoadDelimiter();
    return RunExchangeDialog(ExchangeDialog::LongDetail);
}

int DisplayExportDetailsDlg() {
    LoadSections("RoadExport");
    return RunExchangeDialog(ExchangeDialog::ExportDetails);
}

int DisplayIntCoordDetailsDlg() {
    IntersectionValues& v = roadModules().intersection;
    v.pointSurface = roadJobLayer("Terrain", "BaseSurf", 1);
    // The temporary string returned by Whole lives until the end of this statement, so its pointer
    // is valid for the call but must not be kept.
    roadTakeSuffix(
        v.suffix,
        SettingList::Job("Terrain", "Suffix", "a", static_cast<int>(kNameSuffixSize)).Whole().c_str());
    v.interval = coreGetJobDefaultDouble("Terrain", "Interval", 5.0);
    const auto run = IntersectionDialogs().coordination;
    return RunnerAccepted(run != nullptr ? run() : DialogToCome());
}

int DisplayIntLayoutDlg(LAYOUTPOINT* points) {
    const auto run = IntersectionDialogs().layout;
    return RunnerAccepted(run != nullptr ? run(points) : DialogToCome());
}

int DisplayIntCurvesDlg(CURVELAYOUT* left, CURVELAYOUT* right) {
    const auto run = IntersectionDialogs().curves;
    return RunnerAccepted(run != nullptr ? run(left, right) : DialogToCome());
}

// Replaces all three runs at once; a member left null here drops a run that was set before.
void roadSetIntersectionDialogs(const IntersectionDialogRuns& runs) {
    IntersectionDialogs() = runs;
}

int DisplayRoadExportMoss(char* horizontal, char* vertical, char* strings) {
    // RunExchangeDialog has already reduced the end code to zero or nonzero, so it is turned back
    // into the form that RoadExportMossEnded expects.
    return RoadExportMossEnded(RunExchangeDialog(ExchangeDialog::MossExport) != 0 ? IDOK : IDCANCEL,
                               horizontal, vertical, strings);
}

int DisplayImportMossDlg(char* horizontal, char* vertical) {
    return ImportMossEnded(RunExchangeDialog(ExchangeDialog::MossImport) != 0 ? IDOK : IDCANCEL, horizontal,
                           vertical);
}

// The names come from the MossExport settings and not from the dialog, which must have stored them
// before it ended. On a refusal the three buffers are left untouched.
int RoadExportMossEnded(INT_PTR endCode, char* horizontal, char* vertical, char* strings) {
    const int accepted = RunnerAccepted(endCode);
    if (accepted != 0) {
        CopyMossFile("MossExport", "HorFile", horizontal);
        CopyMossFile("MossExport", "VerFile", vertical);
        CopyMossFile("MossExport", "StrFile", strings);
    }
    return accepted;
}

// Works like RoadExportMossEnded, but on the MossImport settings and without a strings file.
int ImportMossEnded(INT_PTR endCode, char* horizontal, char* vertical) {
    const int accepted = RunnerAccepted(endCode);
    if (accepted != 0) {
        CopyMossFile("MossImport", "HorFile", horizontal);
        CopyMossFile("MossImport", "VerFile", vertical);
    }
    return accepted;
}
