// The vertical alignment: level generation of a 20 km road at 10 m (2,001
// sections, 200 VPIs with curves) into layer 128 of every section, beside a
// plain read and store of the same layer-128 sections (each found in order,
// grabbed, given one point and stored) in the same run; and a side of 1,638
// and 16,384 VPIs read from the road's design file into the alignment and
// written back (file loaded, section walked and parsed; rows formatted,
// section replaced, file saved), beside Core's INI_LIST loading and saving
// the same file. The rounds alternate in the same process. Counters:
// microseconds a section or VPI, ours and the reference's, and their ratio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "road_bench_site.h"
#include "shell/design_section.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_rows.h"

namespace {

constexpr int kVerticalRounds = 7;

struct tVerticalSite : tRoadBenchSite {
    void TearDown() override {
        coreSetDefault("Vazuv", "MaxVerCurve", nullptr);
        tRoadBenchSite::TearDown();
    }
};

// VPIs every length / (count - 1) metres, rising and falling by turns,
// each interior one with a curve of 60 m.
std::vector<VerticalRow> VerticalVPIs(int count, double length) {
    std::vector<VerticalRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({length * i / (count - 1), 100.0 + (i % 2 ? 1.5 : -1.5) + i * 0.01,
                        i > 0 && i < count - 1 ? 60.0 : 0.0});
    return rows;
}

std::string VerticalDesign(const std::vector<VerticalRow>& rows) {
    std::string text = "[Global]\nVersion=6\n[Vazuv]\nRange=0,0\n[LeftVertAlignment]\n";
    for (const VerticalRow& row : rows)
        text += verticalAlignmentLine(row) + "\n";
    return text;
}

// The reference: every section of the road found in order, its layer 128
// grabbed, given one point and stored again.
int PlainLayerStore(XSECTION& section) {
    if (!dbfRoadOpen())
        std::abort();
    int stored = 0;
    double chainage = 0.0;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 1)) {
        dbfGrabSect(chainage, 128, &section);
        section.count = 0;
        section.capacity = kSectionCapacity;
        dbfAddOffsetElevation(0.0, 100.0 + stored * 1e-3, 0.0, 0, &section);
        stored += dbfStoreSect(chainage, 128, &section);
    }
    dbfRoadClose();
    return stored;
}

void BM_VerticalLevelsBesidePlainLayerStore(benchmark::State& state) {
    const int sections = 2001;
    tVerticalSite site;
    site.SetUp();
    std::ofstream(site.DesignPath(), std::ios::binary) << VerticalDesign(VerticalVPIs(200, 20000.0));
    dbfResetDesFile();
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    for (int i = 0; i < sections; ++i) {
        CHGBASE record{};
        dbfInsertChainage(i * 10.0, &record);
    }
    dbfRoadClose();
    CVerticalAlignment* alignment = CVerticalAlignment::Create(0);
    if (!alignment)
        std::abort();
    auto section = std::make_unique<XSECTION>();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kVerticalRounds,
            [&] {
                oursTimes.push_back(Seconds([&] {
                    if (alignment->GenerateLevels(0) != 1)
                        std::abort();
                }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    if (PlainLayerStore(*section) != sections)
                        std::abort();
                }));
            });
        RatioCounters(state, oursTimes, "ours_us_per_section", plainTimes, "plain_us_per_section", sections);
    }
    site.TearDown();
}

void BM_VerticalStorageBesideIniList(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    tVerticalSite site;
    site.SetUp();
    coreSetDefaultInt("Vazuv", "MaxVerCurve", count);
    const std::vector<VerticalRow> rows = VerticalVPIs(count, count * 50.0);
    std::ofstream(site.DesignPath(), std::ios::binary) << VerticalDesign(rows);
    dbfResetDesFile();
    CVerticalAlignment* alignment = CVerticalAlignment::Create(0);
    if (!alignment || alignment->Capacity() != count)
        std::abort();
    const std::string path = site.DesignPath();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kVerticalRounds,
            [&] {
                oursTimes.push_back(Seconds([&] {
                    // The design file read afresh, as a command finds it.
                    dbfResetDesFile();
                    if (alignment->ReadSection(kLeftAlignmentSection, 0) != count)
                        std::abort();
                    std::vector<std::string> lines;
                    lines.reserve(static_cast<std::size_t>(count));
                    const VerticalPoint* p = alignment->Points(0);
                    for (int i = 0; i < count; ++i)
                        lines.push_back(verticalAlignmentLine({p[i].chainage, p[i].level, p[i].curveValue}));
                    INI_LIST& design = *alignment->DesignFile();
                    roadWriteDesignSection(design, kLeftAlignmentSection, lines);
                    if (!design.Save())
                        std::abort();
                }));
            },
            [&] {
                plainTimes.push_back(Seconds([&] {
                    INI_LIST design(path.c_str());
                    design.SetModified(TRUE);
                    if (!design.Save())
                        std::abort();
                }));
            });
        RatioCounters(state, oursTimes, "ours_us_per_vpi", plainTimes, "inilist_us_per_vpi", count);
    }
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_VerticalLevelsBesidePlainLayerStore)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerticalStorageBesideIniList)->Arg(1638)->Arg(16384)->Iterations(1)->Unit(benchmark::kMillisecond);
