// The datum fix of 1,000,000 coordinate rows of two line themes
// (datum_fix_bench_project.h) from WGS 84 on Lo 19 to Cape on Lo 21: the
// rows read through the ODBC layer, converted by PROJ's proj_trans and
// written back by one prepared UPDATE in one transaction
// (datum_fix_bench_reference.h). Before each round the rows are put back as
// loaded; after it, what the rows hold is checked, as SQLite reads them,
// against PROJ's conversion of the loaded points.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "datum_fix_bench_project.h"
#include "datum_fix_bench_reference.h"
#include "map/database/vl_database.h"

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

void BM_DatumFixProjAndUpdate(benchmark::State& state) {
    tDatumFixProject project;
    std::string error;
    const double madeSeconds = Seconds([&] { error = project.Make(); });
    CDatabase& connection = mapGetDatabase()->Connection();
    const std::vector<std::string> tables(std::begin(kDatumFixCoords), std::end(kDatumFixCoords));
    std::vector<std::vector<tDatumFixRow>> loaded, expected;
    if (error.empty()) {
        for (const std::string& table : tables)
            loaded.push_back(DatumFixRead(connection, table));
        expected = loaded;
        for (auto& rows : expected)
            if (error.empty())
                error = DatumFixConvert(rows, kDatumFixFromDatum, kDatumFixFromMeridian, kDatumFixToDatum,
                                        kDatumFixToMeridian);
    }
    for (auto _ : state) {
        if (!error.empty())
            break;
        std::vector<double> readSeconds, projSeconds, updateSeconds, theirSeconds;
        for (int round = 0; round < kDatumFixRounds && error.empty(); ++round) {
            error = DatumFixUpdate(connection, tables, loaded);
            if (!error.empty())
                break;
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
        }
        if (!error.empty())
            break;
        state.counters["rows"] = kDatumFixRows;
        state.counters["read_proj_update_ms"] = Median(theirSeconds) * 1e3;
        state.counters["read_ms"] = Median(readSeconds) * 1e3;
        state.counters["proj_ms"] = Median(projSeconds) * 1e3;
        state.counters["update_ms"] = Median(updateSeconds) * 1e3;
    }
    state.counters["project_made_s"] = madeSeconds;
    if (!error.empty())
        state.SkipWithError(error.c_str());
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_DatumFixProjAndUpdate)->Iterations(1)->Unit(benchmark::kMillisecond);
