// The mass haul listing of a 20 km road at 10 m and at 1 m (2,001 and 20,001
// sections, each with its batter layer record of stored areas and its batter
// section) beside a plain read of the same layer records, in the same run.
// The rounds alternate in the same process. Counters: microseconds a section,
// ours and the reference's, and their ratio (target 1.5, flat per section
// from the one size to the other).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_listing.h"
#include "road_bench_site.h"

namespace {

constexpr int kMassHaulRounds = 5;
constexpr double kMassHaulRoadLength = 20000.0;

// The reference: every section's batter layer record read.
int PlainLayerRead() {
    int read = 0;
    LAYBASE layer{};
    double chainage = 0.0;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 1))
        read += dbfGrabLayer(chainage, 2, &layer);
    return read;
}

void BM_MassHaulBesidePlainLayerRead(benchmark::State& state) {
    const double spacing = static_cast<double>(state.range(0)) / 10.0;
    const int sections = static_cast<int>(kMassHaulRoadLength / spacing) + 1;
    tRoadBenchSite site;
    site.SetUp();
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    auto section = std::make_unique<XSECTION>();
    for (int i = 0; i < sections; ++i) {
        const double chainage = i * spacing;
        CHGBASE record{};
        dbfInsertChainage(chainage, &record);
        section->count = 0;
        section->capacity = kSectionCapacity;
        section->chainage = chainage;
        const double rise = (i % 7) * 0.1;
        const double points[][2] = {{-14, 98 + rise}, {-6, 100}, {0, 100.2}, {6, 100}, {12, 101 - rise}};
        for (const auto& p : points)
            dbfAddOffsetElevation(p[0], p[1], 0, 0, section.get());
        dbfStoreSect(chainage, 2, section.get());
        LAYBASE layer{};
        dbfGrabLayer(chainage, 2, &layer);
        layerCutArea(layer) = static_cast<float>(5 + (i % 11));
        layerFillArea(layer) = static_cast<float>((i % 13) * 0.5);
        layerCutStrip(layer) = 9.5f;
        layerFillStrip(layer) = 4.0f;
        layerAreaBase(layer) = 1;
        layerState(layer) = kSectionAreas;
        dbfStoreLayer(chainage, 2, &layer);
    }
    dbfRoadClose();
    VolumeListing listing;
    listing.mode = kAreaVolMassHaul;
    listing.start = 0;
    listing.stop = kMassHaulRoadLength;
    listing.depth = 0.15;
    listing.factor = 90;
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kMassHaulRounds,
            [&] {
                oursTimes.push_back(SecondsOnOpenRoad([&] {
                    if (roadListVolumes(listing, nullptr, "") != 1)
                        std::abort();
                }));
            },
            [&] {
                plainTimes.push_back(SecondsOnOpenRoad([&] {
                    if (PlainLayerRead() != sections)
                        std::abort();
                }));
            });
        RatioCounters(state, oursTimes, "ours_us_per_section", plainTimes, "plain_us_per_section", sections);
    }
    site.TearDown();
}

}  // namespace

// The spacing in tenths of a metre.
BENCHMARK(BM_MassHaulBesidePlainLayerRead)->Arg(100)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
