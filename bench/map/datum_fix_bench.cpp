// The datum fix of 1,000,000 coordinate rows of two line themes
// (datum_fix_bench_project.h) from WGS 84 on Lo 19 to Cape on Lo 21:
// GISFIXDATUM through its answers (the multi-user question, the dialog's
// new meridian and datum), beside the rows read through the ODBC layer,
// converted by PROJ's proj_trans and written back by one prepared UPDATE in
// one transaction (datum_fix_bench_reference.h), and the grid index rebuild
// the fix does beyond it timed apart. Rounds alternate in one process; each
// side starts from the rows, GGData and project file as loaded, and what the
// rows hold afterwards is checked, as SQLite reads them, against PROJ's
// conversion of the loaded points.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "datum_fix_bench_project.h"
#include "datum_fix_bench_reference.h"
#include "map/analysis/datum_fix.h"
#include "map/database/vl_database.h"
#include "map/themes/gindex.h"
#include "platform/ui/modal_answers.h"
#include "sqlite_values.h"

namespace {

constexpr int kDatumFixRounds = 3;
// A nanodegree is 0.1 mm: the projection layer's last-bit choice of each
// point is far below it, a wrong datum or meridian kilometres above.
constexpr double kDatumFixDegrees = 1e-9;

// Empty when every table's rows hold the points, in rowid order, as SQLite
// reads them, else the first difference.
std::string DatumFixDiffers(const std::string& file, const std::vector<std::vector<tDatumFixRow>>& expected) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        error = "the project file did not open";
    for (std::size_t t = 0; error.empty() && t < expected.size(); ++t) {
        sqlite3_stmt* rows = nullptr;
        const std::string sql =
            std::string("SELECT rowid, LONGITUDE, LATITUDE FROM [") + kDatumFixCoords[t] + "] ORDER BY rowid";
        std::size_t k = 0;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK)
            for (; error.empty() && sqlite3_step(rows) == SQLITE_ROW; ++k) {
                const tDatumFixRow stored{static_cast<LONG>(sqlite3_column_int(rows, 0)),
                                          sqlite3_column_double(rows, 1), sqlite3_column_double(rows, 2)};
                if (k >= expected[t].size() || stored.rowid != expected[t][k].rowid ||
                    !(std::fabs(stored.longitude - expected[t][k].longitude) <= kDatumFixDegrees) ||
                    !(std::fabs(stored.latitude - expected[t][k].latitude) <= kDatumFixDegrees))
                    error = std::string(kDatumFixCoords[t]) + " row " + std::to_string(stored.rowid) + " holds " +
                            std::to_string(stored.longitude) + ", " + std::to_string(stored.latitude);
            }
        sqlite3_finalize(rows);
        if (error.empty() && k != expected[t].size())
            error = std::string(kDatumFixCoords[t]) + " holds " + std::to_string(k) + " rows";
    }
    sqlite3_close(db);
    return error;
}

// The first message box other than the multi-user question and the closing
// reminder, empty when none.
std::string DatumFixMessage() {
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox" && record.caption != "Modify Theme" &&
            record.text.rfind("This project MUST now be closed", 0) != 0)
            return record.caption + ": " + record.text;
    return {};
}

// Empty when the project file and GGData record the new datum and meridian.
std::string DatumFixSettingsDiffer(tDatumFixProject& project) {
    const std::string text = project.ProjectFileText();
    if (text.find("Datum=" + std::to_string(kDatumFixToDatum)) == std::string::npos ||
        text.find("PrimeMeridian=" + std::to_string(kDatumFixToMeridian)) == std::string::npos)
        return "the project file holds " + text;
    const std::string recorded = Scalar(project.ProjectFile(), "SELECT Datum || ',' || [LO] FROM GGData");
    if (recorded != std::to_string(kDatumFixToDatum) + "," + std::to_string(kDatumFixToMeridian))
        return "GGData records " + recorded;
    return {};
}

void DatumFix(benchmark::State& state, tDatumFixProject& project, std::string& error) {
    CVLDatabase& database = *mapGetDatabase();
    CDatabase& connection = database.Connection();
    const std::vector<std::string> tables(std::begin(kDatumFixCoords), std::end(kDatumFixCoords));
    std::vector<std::vector<tDatumFixRow>> loaded, expected;
    for (const std::string& table : tables)
        loaded.push_back(DatumFixRead(connection, table));
    expected = loaded;
    for (auto& rows : expected)
        if (error.empty())
            error = DatumFixConvert(rows, kDatumFixFromDatum, kDatumFixFromMeridian, kDatumFixToDatum,
                                    kDatumFixToMeridian);
    // Each side starts from the project as loaded: its rows, GGData and
    // project file.
    auto reset = [&] {
        if (!error.empty())
            return false;
        error = DatumFixUpdate(connection, tables, loaded);
        const std::string ggdata = "UPDATE GGData SET Datum = " + std::to_string(kDatumFixFromDatum) +
                                   ", [LO] = " + std::to_string(kDatumFixFromMeridian);
        if (error.empty() && database.ExecSQL(ggdata.c_str()) != 1)
            error = "GGData was not put back";
        project.Settings();
        return error.empty();
    };
    std::vector<double> oursSeconds, reindexSeconds;
    std::vector<double> readSeconds, projSeconds, updateSeconds, theirSeconds;
    auto ours = [&] {
        if (!reset())
            return;
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, "type 3072 " + std::to_string(kDatumFixToMeridian) + "; select 3074 Cape");
        oursSeconds.push_back(Seconds(mapFixDatum));
        if (const std::string shown = DatumFixMessage(); !shown.empty())
            error = "the datum fix showed " + shown;
        if (error.empty())
            error = DatumFixSettingsDiffer(project);
        if (error.empty())
            error = DatumFixDiffers(project.ProjectFile(), expected);
        if (!error.empty())
            error = "the datum fix: " + error;
    };
    auto theirs = [&] {
        if (!reset())
            return;
        std::vector<std::vector<tDatumFixRow>> rows;
        const double read = Seconds([&] {
            for (const std::string& table : tables)
                rows.push_back(DatumFixRead(connection, table));
        });
        const double proj = Seconds([&] {
            for (auto& table : rows)
                if (error.empty())
                    error = DatumFixConvert(table, kDatumFixFromDatum, kDatumFixFromMeridian, kDatumFixToDatum,
                                            kDatumFixToMeridian);
        });
        const double update = Seconds([&] {
            if (error.empty())
                error = DatumFixUpdate(connection, tables, rows);
        });
        readSeconds.push_back(read);
        projSeconds.push_back(proj);
        updateSeconds.push_back(update);
        theirSeconds.push_back(read + proj + update);
        if (error.empty())
            error = DatumFixDiffers(project.ProjectFile(), expected);
        if (!error.empty())
            error = "the reference: " + error;
        // What the fix does beyond the reference: the themes' grid index rebuilt.
        reindexSeconds.push_back(Seconds([&] { database.m_pIndex->Reindex(); }));
    };
    AlternateRounds(kDatumFixRounds, ours, theirs);
    if (!error.empty())
        return;
    const double a = Median(oursSeconds), b = Median(theirSeconds);
    state.counters["rows"] = kDatumFixRows;
    state.counters["datum_fix_ms"] = a * 1e3;
    state.counters["read_proj_update_ms"] = b * 1e3;
    state.counters["read_ms"] = Median(readSeconds) * 1e3;
    state.counters["proj_ms"] = Median(projSeconds) * 1e3;
    state.counters["update_ms"] = Median(updateSeconds) * 1e3;
    state.counters["reindex_ms"] = Median(reindexSeconds) * 1e3;
    state.counters["ratio"] = a / b;
    // Beside the reference and the rebuild it leaves out.
    state.counters["ratio_with_reindex"] = a / (b + Median(reindexSeconds));
}

void BM_DatumFixBesideProjAndUpdate(benchmark::State& state) {
    tDatumFixProject project;
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    for (auto _ : state)
        if (error.empty())
            DatumFix(state, project, error);
    state.counters["project_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_DatumFixBesideProjAndUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
