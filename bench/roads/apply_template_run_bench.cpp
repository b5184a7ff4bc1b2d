// The area engine's apply-template run without dialog over a 20 km road at
// 100 m, 10 m and 1 m (201, 2,001 and 20,001 sections: a ground and a
// formation with its shoulders each, one template with cut and fill
// batters) beside a plain grab and store of the same sections and batter
// layer records, in the same run. The rounds alternate in the same process.
// Counters: microseconds a section, ours and the reference's, and their ratio
// (target 2, flat per section from the one size to the other).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "templates/template_files.h"
#include "road_bench_site.h"
#include "shell/module_values.h"
#include "template_sections_fixture.h"

namespace {

constexpr int kApplyRunRounds = 3;
constexpr double kApplyRunRoadLength = 20000.0;

struct tApplyRunSite : tRoadBenchSite {
    void Road(double spacing, int sections) {
        const std::string path = (m_jobs / "Flat.tem").string();
        if (roadWriteTemplateFile(path.c_str(), *tplFlatBatters()) != 1)
            std::abort();
        WriteDesign(1, "[Vazuv]\nRange=0," + std::to_string(kApplyRunRoadLength) + "\n[TemplateIndex]\n1," + path +
                           ",Flat\n[SuperElevation_Template]\n0,Flat,,,,,,,,,\n");
        dbfDestroyTemplList();
        dbfRoadInit(1, 1);
        if (!dbfRoadOpen())
            std::abort();
        auto section = std::make_unique<XSECTION>();
        for (int i = 0; i < sections; ++i) {
            const double chainage = i * spacing;
            CHGBASE record{};
            const unsigned number = dbfInsertChainage(chainage, &record);
            record.x = 1000 + chainage;
            record.y = 5000;
            dbfStoreChg(number, &record);
            // The ground crossing the formation, rising more at some sections.
            const double rise = 0.02 * (i % 7);
            section->count = 0;
            section->capacity = kSectionCapacity;
            section->chainage = chainage;
            for (int k = -6; k <= 6; ++k)
                dbfAddOffsetElevation(5.0 * k, 100 + rise * 5.0 * k + (k % 2) * 0.05, 0, 0, section.get());
            dbfStoreSect(chainage, 1, section.get());
            section->count = 0;
            const double points[][3] = {{-5, 100.3, -100}, {0, 100.4, 0}, {5, 100.3, 100}};
            for (const auto& p : points)
                dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), section.get());
            dbfStoreSect(chainage, 2, section.get());
            LAYBASE layer{};
            dbfGrabLayer(chainage, 2, &layer);
            layerTemplateIndex(layer) = 1;
            dbfStoreLayer(chainage, 2, &layer);
        }
        dbfRoadClose();
    }
};

// The reference: each section's record and both sections read, the batter
// section and its record stored back, the writes held as the run holds them.
int PlainGrabAndStore() {
    int stored = 0;
    auto base = std::make_unique<XSECTION>();
    auto batter = std::make_unique<XSECTION>();
    LAYBASE layer{};
    dbfRoadHoldWrites();
    double chainage = 0.0;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 1)) {
        base->capacity = batter->capacity = kSectionCapacity;
        dbfGrabLayer(chainage, 2, &layer);
        dbfGrabSect(chainage, 1, base.get());
        dbfGrabSect(chainage, 2, batter.get());
        dbfStoreSect(chainage, 2, batter.get());
        stored += dbfStoreLayer(chainage, 2, &layer);
    }
    dbfRoadReleaseWrites();
    return stored;
}

void BM_ApplyTemplateRunBesidePlainGrabAndStore(benchmark::State& state) {
    const double spacing = static_cast<double>(state.range(0)) / 10.0;
    const int sections = static_cast<int>(kApplyRunRoadLength / spacing) + 1;
    tApplyRunSite site;
    site.SetUp();
    site.Road(spacing, sections);
    areaVolumeObject() = new CAreaVolume();
    CAreaVolume& engine = *areaVolumeObject();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kApplyRunRounds,
            [&] {
                dbfRoadOpen();
                areaVolEngine().mode = kAreaVolApplyTemplate;
                roadModules().areaVol.baseLayer = 1;
                roadModules().areaVol.batterLayer = 2;
                uiClearAnswers();
                oursTimes.push_back(Seconds([&] {
                    if (engine.RunRange(0) != 1 || areaVolEngine().runDone != 1)
                        std::abort();
                }));
                dbfRoadClose();
            },
            [&] {
                plainTimes.push_back(SecondsOnOpenRoad([&] {
                    if (PlainGrabAndStore() != sections)
                        std::abort();
                }));
            });
        RatioCounters(state, oursTimes, "ours_us_per_section", plainTimes, "plain_us_per_section", sections);
    }
    site.TearDown();
}

}  // namespace

// The spacing in tenths of a metre.
BENCHMARK(BM_ApplyTemplateRunBesidePlainGrabAndStore)
    ->Arg(1000)
    ->Arg(100)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
