// AREA and PERIM recomputed for 100,000 selected parcels of a region theme
// (recompute_bench_theme.h): the theme browser's "Auto Replace" through its
// tool bar, the dialog answered with both boxes checked, the progress shown
// in a real CAD window; beside a plain read of the same coordinate rows and
// an UPDATE of the same attribute rows through the ODBC layer in one
// transaction (recompute_bench_reference.h). Rounds alternate in one
// process; both columns are emptied before each side, and what each side
// stored is checked, as SQLite reads it, against the reference's measures.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "../cad/bench_window.h"
#include "../ratio_rounds.h"
#include "bench_cad_settings.h"
#include "cad/base/all_paths.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/records/theme_browser.h"
#include "map/records/theme_grid_dlg.h"
#include "map/shell/map_services.h"
#include "map/themes/legend.h"
#include "platform/ui/cmd_ui.h"
#include "platform/ui/modal_answers.h"
#include "recompute_bench_reference.h"
#include "recompute_bench_theme.h"

namespace {

constexpr int kRecomputeRounds = 3;
// The dialog's answer: "Area" and "Perimeter" checked, then OK.
constexpr const char* kAreaAndPerimeter = "check 3127; check 3128";
constexpr double kRecomputeHalfDigit = 0.0005 + 1e-6;

// Empty when the stored values are the measures as "%.3f" writes them (a
// value a millionth from halfway may round either way), else the first
// difference.
std::string RecomputeDiffers(const std::vector<tParcelMeasure>& stored,
                             const std::vector<tParcelMeasure>& expected) {
    if (stored.size() != expected.size())
        return std::to_string(stored.size()) + " attribute rows, " + std::to_string(expected.size()) +
               " objects";
    for (std::size_t k = 0; k < stored.size(); ++k)
        if (stored[k].id != expected[k].id ||
            std::fabs(stored[k].area - expected[k].area) > kRecomputeHalfDigit ||
            std::fabs(stored[k].perimeter - expected[k].perimeter) > kRecomputeHalfDigit)
            return "parcel " + std::to_string(expected[k].id) + " holds " + std::to_string(stored[k].area) +
                   ", " + std::to_string(stored[k].perimeter) + ", not " + std::to_string(expected[k].area) +
                   ", " + std::to_string(expected[k].perimeter);
    return {};
}

// The first message box shown since the answers were cleared, empty when none.
std::string RecomputeMessage() {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            return record.caption + ": " + record.text;
    return {};
}

bool RecomputeHasCommand(CThemeGridDlg& browser) {
    AFX_CMDHANDLERINFO info;
    return browser.OnCmdMsg(CThemeGridDlg::kAutoReplace, CN_COMMAND, nullptr, &info) != FALSE &&
           info.target == &browser;
}

void Recompute(benchmark::State& state, tParcelsProject& project, std::string& error) {
    CVLDatabase& database = *mapGetDatabase();
    CTheme& theme = *project.Theme();
    for (int id = 1; id <= kRecomputeParcels; ++id)
        theme.Legend->ObjectEntries[id].Selected = 1;
    const std::vector<tParcelMeasure> expected = ReadAndMeasure(database, kRecomputeCoords);
    if (expected.size() != static_cast<std::size_t>(kRecomputeParcels)) {
        error = "the reference measured " + std::to_string(expected.size()) + " parcels";
        return;
    }
    if (mapShowThemeGridDlg(kRecomputeTheme) != 1) {
        error = "the browser did not open";
        return;
    }
    auto* browser = static_cast<CThemeGridDlg*>(mapRecordWindows().themeGrid.get());
    if (!RecomputeHasCommand(*browser)) {
        error = "the browser has no Auto Replace command";
        return;
    }
    const std::string empty = std::string("UPDATE [") + kRecomputeAttributes + "] SET AREA = 0, PERIM = 0";
    const std::string file = project.ProjectFile();
    std::vector<double> oursSeconds, readSeconds, updateSeconds, theirSeconds;
    auto check = [&](const char* side) {
        if (!error.empty())
            return;
        error = RecomputeDiffers(StoredMeasures(file, kRecomputeAttributes), expected);
        if (!error.empty())
            error = std::string(side) + ": " + error;
    };
    auto ours = [&] {
        if (!error.empty() || database.ExecSQL(empty.c_str()) != 1) {
            error = error.empty() ? "the columns were not emptied" : error;
            return;
        }
        uiClearAnswers();
        uiQueueAnswer(IDOK, kAreaAndPerimeter);
        oursSeconds.push_back(
            Seconds([&] { browser->SendMessage(WM_COMMAND, CThemeGridDlg::kAutoReplace, 0); }));
        if (const std::string shown = RecomputeMessage(); !shown.empty())
            error = "Auto Replace showed " + shown;
        check("Auto Replace");
    };
    auto theirs = [&] {
        if (!error.empty() || database.ExecSQL(empty.c_str()) != 1) {
            error = error.empty() ? "the columns were not emptied" : error;
            return;
        }
        std::vector<tParcelMeasure> measures;
        const double read = Seconds([&] { measures = ReadAndMeasure(database, kRecomputeCoords); });
        const double update =
            Seconds([&] { error = UpdateMeasures(database.Connection(), kRecomputeAttributes, measures); });
        readSeconds.push_back(read);
        updateSeconds.push_back(update);
        theirSeconds.push_back(read + update);
        check("the reference");
    };
    AlternateRounds(kRecomputeRounds, ours, theirs);
    mapCloseThemeGridDlg();
    if (!error.empty())
        return;
    const double a = Median(oursSeconds), b = Median(theirSeconds);
    state.counters["parcels"] = kRecomputeParcels;
    state.counters["auto_replace_ms"] = a * 1e3;
    state.counters["read_update_ms"] = b * 1e3;
    state.counters["read_ms"] = Median(readSeconds) * 1e3;
    state.counters["update_ms"] = Median(updateSeconds) * 1e3;
    state.counters["ratio"] = a / b;
}

void BM_AutoReplaceAreaPerimBesideReadAndUpdate(benchmark::State& state) {
    tParcelsProject project;
    BenchWindow bench("map_recompute_bench_");
    UseBenchCadSettings(bench.folder);
    CCadWindow& window = bench.Open(1280, 800);
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    // After the set-up, which starts the library without a CAD window.
    mapState().cad = &window;
    for (auto _ : state)
        if (error.empty())
            Recompute(state, project, error);
    state.counters["theme_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    mapState().cad = nullptr;
    cadForgetAllPaths();
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_AutoReplaceAreaPerimBesideReadAndUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
