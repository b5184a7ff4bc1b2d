// Road data taken from the terrain model: a road of 0.5 to 5 km surveyed
// into the terrain (points 20 m apart along it and across its 120 m band,
// joined into triangles; the ground rolling over grades of +3 % and -2 % with
// a crossfall that changes side every 400 m) run through the extraction's
// stages as ROADREHAB starts them with the alignment already stored: the
// alignment coordinated every 20 m, the ground sections extracted, the
// vertical alignment fitted, its levels generated, the superelevation and
// the template and width rows written. Beside it, in the same run, the
// ground-section extraction alone on the coordinated road. The road's
// chainages are deleted before each of our rounds, untimed, so that every
// round coordinates and extracts again. The rounds alternate in the same
// process. Counters: milliseconds a kilometre, ours and the extraction's,
// and their ratio.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "design/road_from_dtm.h"
#include "road_bench_site.h"
#include "roads/alignment_services.h"
#include "shell/road_state.h"

namespace {

constexpr int kTerrainRounds = 5;
constexpr double kTerrainRoadY = 10000.0;
constexpr double kTerrainStartX = 20000.0;
constexpr double kTerrainSpacing = 20.0;
constexpr int kTerrainAcross = 7;  // -60 to 60 m

// Grades of +3 % and -2 % by turns, 400 m each, and a crossfall of 2.5 %
// falling to the left and to the right by turns.
double SurveyedGround(double chainage, double offset) {
    const double span = 400.0;
    const int turn = static_cast<int>(std::floor(chainage / span));
    const double into = chainage - turn * span;
    const double level = 100.0 + (turn / 2) * span * 0.01 + (turn % 2 ? span * 0.03 + into * -0.02 : into * 0.03);
    return level + (turn % 2 ? -0.025 : 0.025) * offset;
}

void Survey(double length) {
    const int along = static_cast<int>(length / kTerrainSpacing) + 3;
    std::vector<unsigned> refs(static_cast<std::size_t>(along * kTerrainAcross));
    for (int j = 0; j < along; ++j)
        for (int i = 0; i < kTerrainAcross; ++i) {
            const double chainage = (j - 1) * kTerrainSpacing, offset = (i - 3) * kTerrainSpacing;
            SURVCOORD rec;
            std::string name = "R" + std::to_string(j * kTerrainAcross + i);
            dbfPackStruct(name.data(), kTerrainRoadY + offset, kTerrainStartX + chainage,
                          SurveyedGround(chainage, offset), 1, rec);
            if (dbfAddCoord(rec, refs[static_cast<std::size_t>(j * kTerrainAcross + i)]) != 1)
                std::abort();
        }
    const auto ref = [&](int j, int i) { return refs[static_cast<std::size_t>(j * kTerrainAcross + i)]; };
    for (int j = 0; j < along; ++j)
        for (int i = 0; i < kTerrainAcross; ++i) {
            if (i + 1 < kTerrainAcross)
                dbfAddLine(ref(j, i), ref(j, i + 1), 0, 0);
            if (j + 1 < along)
                dbfAddLine(ref(j, i), ref(j + 1, i), 0, 0);
            if (i + 1 < kTerrainAcross && j + 1 < along)
                dbfAddLine(ref(j, i), ref(j + 1, i + 1), 0, 0);
        }
}

std::string Design(double length, const std::string& folder) {
    const std::string templatePath = folder + "/Bench.tem";
    std::ofstream(templatePath) << "[TemplateType]\nVersion=6\nType=Single,3.5,2,1,3.25,2,1\n";
    char text[512];
    std::snprintf(text, sizeof text,
                  "[Vazuv]\nRange=0.000,%.3f\n[TemplateIndex]\n1,%s,Bench\n[HorizontalAlignment]\n"
                  "Start,0,0,0,%.3f,%.3f,0,0\nEnd,0,0,0,%.3f,%.3f,1,0\n",
                  length, templatePath.c_str(), kTerrainRoadY, kTerrainStartX, kTerrainRoadY,
                  kTerrainStartX + length);
    return text;
}

void ForgetChainages() {
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    for (double at = -kNoChainage; dbfFindChainage(at, 1) != 0 && at != kNoChainage; at = -kNoChainage)
        if (dbfDelChainage(at) != 1)
            std::abort();
    dbfRoadClose();
}

int Chainages() {
    if (!dbfRoadOpen())
        std::abort();
    int count = 0;
    double chainage = -kNoChainage;
    for (unsigned at = dbfFindChainage(chainage, 0); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 0))
        ++count;
    dbfRoadClose();
    return count;
}

void Extraction(CRoadFromDTM& extraction) {
    extraction.leftSuperOuter = -3.0;
    extraction.leftSuperInner = -1.0;
    extraction.rightSuperInner = 1.0;
    extraction.rightSuperOuter = 3.0;
    extraction.verticalOffset = 0.0;
    extraction.leftVerticalOffset = extraction.rightVerticalOffset = kRoadFromDTMNoOffset;
    extraction.verticalTolerance = 0.2;
    extraction.verticalRounding = 1.0;
    extraction.superTolerance = 0.1;
    extraction.superRounding = 0.2;
    extraction.gradeTolerance = 0.0;
    extraction.storeLayer = 126;
}

// What the run wrote that the next round would otherwise find: the fitted
// alignment and the superelevation.
void CheckWritten(const std::string& designPath) {
    INI_LIST saved(designPath.c_str());
    int first = 0, last = 0;
    for (const char* section : {"LeftVertAlignment", "SuperElevation_Grade", "SuperElevation_Width"})
        if (!saved.GetSectionLimits(section, &first, &last) || last - first < 2)
            std::abort();
}

void BM_RoadFromTerrainBesideItsGroundExtraction(benchmark::State& state) {
    const double length = static_cast<double>(state.range(0));
    tRoadBenchSite site;
    site.SetUp();
    dbfTerrainInit(1);
    if (!dbfTerrainIsOpen())
        std::abort();
    Survey(length);
    std::ofstream(site.DesignPath(), std::ios::binary) << Design(length, site.Folder());
    dbfResetDesFile();
    coreSetDefault("Report", "Warn", "0");
    coreSetJobDefault("HorizCurve", "Coord", "0,20,20,3,3,20,1,0");
    coreSetJobDefault("Section", "Offsets", "20.000,20.000");
    coreSetJobDefaultInt("Terrain", "StoreSurf", 3);
    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Vazuv", "Display", 0);
    CRoadFromDTM& extraction = roadLibraryFromDTM();
    Extraction(extraction);
    const int expected = static_cast<int>(length / kTerrainSpacing) + 1;

    const auto ours = [&] {
        ForgetChainages();
        uiClearAnswers();
        uiQueueAnswer(IDOK);   // Coordination Details
        uiQueueAnswer(IDYES);  // the road's layers made anew
        uiQueueAnswer(IDOK);   // the vertical alignment extracted
        uiQueueAnswer(IDNO);   // no road expert now
        const double seconds = Seconds(
            [&] { extraction.Start(roadState().cad, true, true, false, true, false); });
        uiClearAnswers();
        CheckWritten(site.DesignPath());
        if (Chainages() != expected)
            std::abort();
        return seconds;
    };
    const auto extractionAlone = [&] {
        uiClearAnswers();
        const double seconds = Seconds([&] {
            if (ExtractCrossSections() != 1)
                std::abort();
        });
        uiClearAnswers();
        return seconds;
    };
    ours();
    for (auto _ : state) {
        std::vector<double> oursTimes, aloneTimes;
        AlternateRounds(
            kTerrainRounds, [&] { oursTimes.push_back(ours()); },
            [&] { aloneTimes.push_back(extractionAlone()); });
        const double kilometres = length / 1000.0;
        state.counters["sections"] = expected;
        state.counters["ours_ms_per_km"] = Median(oursTimes) * 1e3 / kilometres;
        state.counters["extraction_ms_per_km"] = Median(aloneTimes) * 1e3 / kilometres;
        state.counters["ratio"] = Median(oursTimes) / Median(aloneTimes);
    }
    coreSetDefault("Report", "Warn", nullptr);
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_RoadFromTerrainBesideItsGroundExtraction)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
