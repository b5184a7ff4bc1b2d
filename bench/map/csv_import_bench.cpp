// GISIMPORTCSV of a file of 1,000,000 points (Lon, Lat and a name) into a
// project database reached through unixODBC and the SQLite driver, beside
// GDAL's ogr2ogr loading the same file into an SQLite file with its CSV
// driver told the coordinate columns; both commit once (the import runs as
// one transaction, ogr2ogr with -gt unlimited). The import's time includes
// the grid index it builds afterwards, which is also timed alone. Rounds
// alternate in one process; each side's tables are checked after its first
// run: a row and an object per point, the points those GDAL stored.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "imported_theme.h"
#include "map/database/map_state.h"
#include "map/database/vl_database.h"
#include "map/exchange/csv_commands.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"
#include "sqlite_values.h"
#include "bench_project.h"

namespace {

constexpr int kCsvImportRounds = 3;
constexpr int kCsvImportPoints = 1000000;


// Points spread over a country-sized area, both signs, with a name each.
bool WritePoints(const std::string& path) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr)
        return false;
    std::fprintf(out, "Lon,Lat,Name\n");
    unsigned state = 12345;
    for (int i = 1; i <= kCsvImportPoints; ++i) {
        state = state * 1664525u + 1013904223u;
        const double lon = -4.0 + (state >> 8) * (8.0 / 16777216.0);
        state = state * 1664525u + 1013904223u;
        const double lat = -2.0 + (state >> 8) * (4.0 / 16777216.0);
        std::fprintf(out, "%.7f,%.7f,P%d\n", lon, lat, i);
    }
    return std::fclose(out) == 0;
}

// The point ogr2ogr stored for the name, "x y" as the import's side prints
// it: the geometry is WKB, a byte order, the type, then x and y.
std::string OgrPoint(const std::string& file, const std::string& name) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT GEOMETRY FROM points WHERE name = '" + name + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_bytes(statement, 0) >= 21) {
            const auto* wkb = static_cast<const unsigned char*>(sqlite3_column_blob(statement, 0));
            double xy[2];
            std::memcpy(xy, wkb + 5, sizeof xy);  // little-endian, as on this machine
            char text[64];
            std::snprintf(text, sizeof text, "%.7f %.7f", xy[0], xy[1]);
            value = wkb[0] == 1 ? text : "big-endian WKB";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// Empty when both sides hold every point alike, else what differs.
std::string Differs(const std::string& project, const std::string& ogr) {
    const std::string points = std::to_string(kCsvImportPoints);
    if (Scalar(project, "SELECT count(*) FROM Points_Atr") != points)
        return "attribute rows: " + Scalar(project, "SELECT count(*) FROM Points_Atr");
    if (Scalar(project, "SELECT count(*) FROM Points_Crd WHERE STARTMASK IS NOT NULL") !=
        std::to_string(2 * kCsvImportPoints))
        return "indexed coordinate rows: " + Scalar(project, "SELECT count(*) FROM Points_Crd");
    if (Scalar(ogr, "SELECT count(*) FROM points") != points)
        return "ogr2ogr rows: " + Scalar(ogr, "SELECT count(*) FROM points");
    // A sample of points, by name, on both sides.
    for (int id : {1, 2, 4999, kCsvImportPoints / 2 + 1, kCsvImportPoints}) {
        const std::string name = "P" + std::to_string(id);
        const std::string ours =
            Scalar(project,
                   "SELECT printf('%.7f %.7f', c.LONGITUDE, c.LATITUDE) FROM Points_Crd c "
                   "JOIN Points_Atr a ON a.GG_ID = c.ID WHERE c.SEQUENCE = 0 AND a.Name = '" +
                       name + "'");
        if (ours.empty() || ours != OgrPoint(ogr, name))
            return name + ": " + ours + " against " + OgrPoint(ogr, name);
    }
    return {};
}

void BM_CsvImportBesideOgr2ogr(benchmark::State& state) {
    tBenchProject project;
    project.OpenEmpty();
    const std::string csv = project.Path("Points.csv"), ogr = project.Path("ogr.sqlite");
    std::string error;
    if (!WritePoints(csv))
        error = "the points file could not be written";
    CVLDatabase& database = *mapGetDatabase();

    double reindexSeconds = 0;
    auto ours = [&] {
        RemoveImportedTheme(database, "Points");
        uiClearAnswers();
        uiQueueAnswer(IDOK, csv);
        return Seconds([] { mapImportCSV(); });
    };
    auto theirs = [&] {
        std::filesystem::remove(ogr);
        const std::string command =
            "ogr2ogr -f SQLite -gt unlimited -oo X_POSSIBLE_NAMES=Lon "
            "-oo Y_POSSIBLE_NAMES=Lat -oo KEEP_GEOM_COLUMNS=NO '" +
            ogr + "' '" + csv + "' 2>/dev/null";
        return Seconds([&] {
            if (std::system(command.c_str()) != 0)
                error = "ogr2ogr failed";
        });
    };
    for (auto _ : state) {
        if (!error.empty())
            break;
        ours();
        theirs();
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && error.empty())
                error = "the import said: " + record.text;
        if (error.empty())
            error = Differs(project.ProjectFile(), ogr);
        if (!error.empty())
            break;
        if (CTheme* theme = database.GetThemeByName("Points"))
            reindexSeconds = Seconds([&] { theme->ReGraphicIndex(); });
        std::vector<double> oursSeconds, theirSeconds;
        AlternateRounds(
            kCsvImportRounds, [&] { oursSeconds.push_back(ours()); },
            [&] { theirSeconds.push_back(theirs()); });
        if (error.empty())
            error = Differs(project.ProjectFile(), ogr);
        if (!error.empty())
            break;
        const double a = Median(oursSeconds), b = Median(theirSeconds);
        state.counters["points"] = kCsvImportPoints;
        state.counters["import_s"] = a;
        state.counters["ogr2ogr_s"] = b;
        state.counters["ratio"] = a / b;
        state.counters["reindex_alone_s"] = reindexSeconds;
    }
    if (!error.empty())
        state.SkipWithError(error.c_str());
    mapState().projectOpen = 0;
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_CsvImportBesideOgr2ogr)->Iterations(1)->Unit(benchmark::kMillisecond);
