// A theme's 1,000,000 objects classified by ranges of a numeric attribute
// with the histogram rebalancing on: the legend's FillLegendTableIndexArray
// on a project database reached through unixODBC and the SQLite driver,
// beside a reference that reads the same column with SQLite itself, sorts
// the values (std::sort) and moves the bounds by the same rule
// (legend_classify_bench_reference.h). Every object's class and the final
// bounds are checked equal before the rounds count and again after them.
// The same statement fetched through the driver alone, nothing kept, shows
// the floor the driver sets.
//
// The values crowd: 35 % of the objects hold 250 exactly and no bound can
// split them, so with ten classes (a share of 100,000) the class holding 250
// stays above twice its share and all seven passes run; the other values
// (two decimals, squared so they crowd towards 0 as well) give the bounds
// somewhere to move. The values have two decimals because the driver hands
// numbers over as text of 15 digits.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "legend_classify_bench_reference.h"
#include "map/database/odbc_statement.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/modal_answers.h"
#include "theme_database_fixture.h"

namespace {

constexpr int kClassifyRounds = 5;
constexpr int kClassifyObjects = 1000000;
constexpr int kClassifyClasses = 10;
constexpr int kClassifyPrecision = 1;  // percent

const char* const kClassifySelect =
    "SELECT GG_ID, LandValue FROM Zones_Atr WHERE LandValue IS NOT NULL ORDER BY GG_ID";

// The project through the map tests' own fixture: the standard tables made
// by the sqlite3 program, the theme's row, the data source of its own.
struct tClassifyProject : ThemeDatabaseTest {
    void TestBody() override {}
    using ThemeDatabaseTest::OpenProject;
    using ThemeDatabaseTest::SetUp;
    using ThemeDatabaseTest::TearDown;

    void Open() {
        const std::string objects = std::to_string(kClassifyObjects);
        // u: Knuth's multiplicative hash of the ID, spread over [0, 1).
        const std::string u = "((i * 2654435761) % 4294967296 / 4294967296.0)";
        OpenProject(CoordTable("Zones_Crd") + ThemeRow("Zones", kRegionTheme, "Zones_Crd", "Zones_Atr") +
                    "CREATE TABLE Zones_Atr (GG_ID LONG, LandValue DOUBLE);"
                    "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < " +
                    objects +
                    ") INSERT INTO Zones_Atr SELECT i, CASE WHEN i % 20 < 7 THEN 250 ELSE round(1000 * " + u +
                    " * " + u + ", 2) END FROM k;");
    }
    std::string ProjectFile() const { return File(std::string(kProject) + ".sqlite"); }
};

// The class entries of an equal-range classification over the field's
// extent, as the classification makes them before any histogram pass.
std::vector<std::string> EqualRangeBounds(double minimum, double maximum) {
    const double lo = std::floor(minimum), step = (std::ceil(maximum) - lo) / kClassifyClasses;
    std::vector<std::string> bounds;
    double x = lo;
    for (int c = 0; c < kClassifyClasses; ++c, x += step) {
        std::string text;
        mapFormatNumber(text, mapRoundToPrecision(x, kClassifyPrecision));
        bounds.push_back(text);
    }
    return bounds;
}

void SetClassBounds(CLegend& legend, const std::vector<std::string>& bounds) {
    legend.RemoveRainbowColours();
    for (const std::string& bound : bounds) {
        legend.CreateColour(0, 0.8, 0.5);
        legend.Entries.back()->FieldValue = bound;
    }
}

std::vector<std::string> ClassBoundsOf(const CLegend& legend) {
    std::vector<std::string> bounds;
    for (std::size_t i = 1; i < legend.Entries.size(); ++i)
        bounds.push_back(legend.Entries[i]->FieldValue);
    return bounds;
}

// The passes the legend's message names; 0 without the message.
int HistogramPassesShown() {
    for (const ModalRecord& record : uiModalRecords()) {
        int passes = 0;
        if (std::sscanf(record.text.c_str(), "Tried histogram %d times", &passes) == 1)
            return passes;
    }
    return 0;
}

// Empty when the legend holds the reference's classes, else the first
// difference.
std::string ClassesDiffer(const CLegend& legend, const tSortedClasses& reference) {
    if (ClassBoundsOf(legend) != reference.bounds)
        return "the final bounds differ";
    if (legend.ObjectEntries.size() != reference.ids.size())
        return "objects classified: " + std::to_string(legend.ObjectEntries.size()) + " against " +
               std::to_string(reference.ids.size());
    for (std::size_t i = 0; i < reference.ids.size(); ++i) {
        const auto found = legend.ObjectEntries.find(reference.ids[i]);
        if (found == legend.ObjectEntries.end() || found->second.Index != reference.classes[i] ||
            found->second.Selected != 0)
            return "object " + std::to_string(reference.ids[i]) + " is not in class " +
                   std::to_string(reference.classes[i]);
    }
    return {};
}

// The driver's part alone: the same statement on the project connection,
// fetched in blocks into bound arrays and nothing kept; the rows fetched.
std::size_t ReadThroughDriver(const CDatabase& connection) {
    constexpr SQLULEN kBlock = 2048;
    std::vector<SQLINTEGER> ids(kBlock);
    std::vector<double> values(kBlock);
    std::vector<SQLLEN> idLengths(kBlock), valueLengths(kBlock);
    SQLULEN fetched = 0;
    TableStatement statement(connection);
    const SQLHSTMT h = statement.Handle();
    std::size_t rows = 0;
    if (!statement.IsAllocated() ||
        !Succeeded(SQLSetStmtAttr(h, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kBlock), 0)) ||
        !Succeeded(SQLSetStmtAttr(h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0)) ||
        !Succeeded(ExecDirect(h, kClassifySelect)) ||
        !Succeeded(SQLBindCol(h, 1, SQL_C_SLONG, ids.data(), 0, idLengths.data())) ||
        !Succeeded(SQLBindCol(h, 2, SQL_C_DOUBLE, values.data(), 0, valueLengths.data())))
        return 0;
    while (Succeeded(SQLFetch(h)))
        rows += fetched;
    return rows;
}

void BM_LegendHistogramClassifyBesideSqliteAndSort(benchmark::State& state) {
    tClassifyProject project;
    project.SetUp();
    project.Open();
    CVLTable* table = nullptr;
    CVLField* field = nullptr;
    if (mapGetDatabase()->GetTableByName("Zones_Atr", &table) < 0 ||
        table->GetFieldByName("LandValue", &field) < 0) {
        project.TearDown();
        return state.SkipWithError("the project did not open with its attribute table");
    }
    // The distinct values the histogram asks for, searched as the
    // classification's caller searches them.
    const double distinctSeconds =
        Seconds([&] { table->FindUniqueFieldStuff("LandValue", kClassifyClasses); });
    const std::vector<std::string> initial = EqualRangeBounds(field->m_minimum, field->m_maximum);

    CRegionTheme theme("Zones", "Zones_Crd", "Zones_Atr");
    theme.KeyName = "GG_ID";
    CLegend& legend = *theme.Legend;
    int passesShown = 0;
    auto ours = [&] {
        SetClassBounds(legend, initial);
        legend.LegendType.clear();
        uiClearAnswers();
        const double seconds = Seconds([&] {
            legend.FillLegendTableIndexArray("LandValue", kClassifyClasses, 1, kClassifyPrecision, nullptr);
        });
        passesShown = HistogramPassesShown();
        return seconds;
    };
    tSortedClassifier classifier(project.ProjectFile(), kClassifySelect);
    tSortedClasses reference;
    std::string error;
    auto theirs = [&] {
        return Seconds(
            [&] { classifier.Classify(initial, kClassifyClasses, kClassifyPrecision, reference, error); });
    };
    auto check = [&] {
        if (error.empty())
            error = ClassesDiffer(legend, reference);
        if (error.empty() && (passesShown != reference.passes || legend.LegendType != "NumericRainbow"))
            error = "passes shown " + std::to_string(passesShown) + ", type " + legend.LegendType;
        return error.empty();
    };

    for (auto _ : state) {
        // A first run of each, checked, outside the rounds.
        ours();
        theirs();
        if (!check())
            break;
        // The driver alone runs beside ours in each round, under the same load.
        std::vector<double> oursSeconds, theirSeconds, driverSeconds;
        std::size_t driverRows = 0;
        AlternateRounds(
            kClassifyRounds,
            [&] {
                oursSeconds.push_back(ours());
                driverSeconds.push_back(
                    Seconds([&] { driverRows = ReadThroughDriver(mapGetDatabase()->Connection()); }));
            },
            [&] { theirSeconds.push_back(theirs()); });
        if (!check())
            break;
        if (driverRows != reference.ids.size()) {
            error = "the driver alone fetched " + std::to_string(driverRows) + " rows";
            break;
        }
        const double a = Median(oursSeconds), b = Median(theirSeconds);
        state.counters["objects"] = static_cast<double>(reference.ids.size());
        state.counters["classes"] = kClassifyClasses;
        state.counters["passes"] = reference.passes;
        state.counters["passes_moving_bounds"] = reference.passesMovingBounds;
        state.counters["largest_class"] =
            static_cast<double>(*std::max_element(reference.counts.begin() + 1, reference.counts.end()));
        state.counters["classify_ms"] = a * 1e3;
        state.counters["sqlite_sort_ms"] = b * 1e3;
        state.counters["ratio"] = a / b;
        state.counters["driver_read_ms"] = Median(driverSeconds) * 1e3;
        // The reference's phases, of its last round.
        state.counters["ref_read_ms"] = reference.readSeconds * 1e3;
        state.counters["ref_sort_ms"] = reference.sortSeconds * 1e3;
        state.counters["ref_passes_ms"] = reference.passSeconds * 1e3;
        state.counters["ref_assign_ms"] = reference.assignSeconds * 1e3;
        state.counters["distinct_search_s"] = distinctSeconds;
    }
    if (!error.empty())
        state.SkipWithError(error.c_str());
    project.TearDown();
}

}  // namespace

BENCHMARK(BM_LegendHistogramClassifyBesideSqliteAndSort)->Iterations(1)->Unit(benchmark::kMillisecond);
