// Edge level generation of a dual 20 km road at 10 m and at 1 m (2,001 and
// 20,001 chainages; 400 control points of crossfalls turning between crown
// and one way with roundings, widths, both sides' kerbs from a kerb library
// and a dual template with medians), beside a plain grab of layer 128 and
// the level layer at every chainage and a store of the same two sections,
// in the same run. The rounds alternate in the same process. Counters:
// microseconds a chainage, ours and the reference's, and their ratio
// (target 1.5, flat per chainage from the one size to the other).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "core/defaults.h"
#include "database/road/road_state.h"
#include "database/road/road_templates.h"
#include "database/road/section_file.h"
#include "templates/template_files.h"
#include "edges/edge_control.h"
#include "road_bench_site.h"
#include "shell/module_values.h"

namespace {

constexpr int kEdgeGenerationRounds = 5;
constexpr double kRoadLength = 20000.0;

std::string EdgeDesign(const std::string& kerbs, const std::string& tem) {
    std::string text = "[Global]\nVersion=6\n[Carriageways]\nDual=1\n[DesignCriteria]\nTRH_Method=1\n"
                       "[Vazuv]\nRange=0,0\n[KerbFiles]\npath1=" + kerbs + "\n[TemplateIndex]\n1," + tem +
                       ",Wide\n";
    char line[160];
    text += "[SuperElevation_Grade]\n";
    for (int i = 0; i < 200; ++i) {
        // Crown, one way to the right, crown, one way to the left.
        const int kind = i % 4;
        const double left = kind == 1 ? 6.0 : kind == 3 ? -6.0 : -2.0;
        const double right = kind == 1 ? -6.0 : kind == 3 ? 6.0 : -2.0;
        std::snprintf(line, sizeof line, "%.3lf,%.3lf,%.3lf,20,0\n", kRoadLength * i / 199, left, right);
        text += line;
    }
    text += "[SuperElevation_Width]\n";
    for (int i = 0; i < 100; ++i) {
        std::snprintf(line, sizeof line, "%.3lf,%.3lf,3.5,1.0,%.3lf,3.5,1.2\n", kRoadLength * i / 99 + 37.0,
                      4.0 + (i % 3) * 0.25, 4.2 - (i % 2) * 0.2);
        text += line;
    }
    for (const char* side : {"KerbL", "KerbR"}) {
        text += std::string("[SuperElevation_") + side + "]\n";
        for (int i = 0; i < 50; ++i) {
            std::snprintf(line, sizeof line, "%.3lf,100,101,101,100\n", 400.0 * i + (side[4] == 'L' ? 13.0 : 27.0));
            text += line;
        }
    }
    text += "[SuperElevation_Template]\n0,Wide,,,,,,,,,\n";
    return text;
}

const char* const kBenchKerbs =
    "[Lookup]\nkerb1=Barrier\nkerb2=Mountable\n"
    "[Barrier]\ngeom0=-0.150,0.000,0\ngeom1=0.000,0.150,0\ngeom2=0.150,0.000,1\ngeom3=0.300,-0.050,0\n"
    "[Mountable]\ngeom0=0.000,0.000,0\ngeom1=0.200,0.100,0\ngeom2=0.100,0.000,1\n";

// The reference: every chainage's layer 128 and level layer grabbed and
// the same two sections stored again.
int PlainGrabAndStore(XSECTION& alignment, XSECTION& level) {
    int stored = 0;
    double chainage = 0.0;
    for (unsigned at = dbfFindChainage(chainage, 1); at != 0 && chainage != kNoChainage;
         at = dbfNextChainage(chainage, 1)) {
        dbfGrabSect(chainage, 128, &alignment);
        dbfGrabSect(chainage, 2, &level);
        dbfStoreSect(chainage, 128, &alignment);
        stored += dbfStoreSect(chainage, 2, &level);
    }
    return stored;
}

void BM_EdgeGenerationBesidePlainGrabAndStore(benchmark::State& state) {
    const double spacing = static_cast<double>(state.range(0)) / 10.0;
    const int chainages = static_cast<int>(kRoadLength / spacing) + 1;
    tRoadBenchSite site;
    site.SetUp();
    const std::string kerbs = site.Folder() + "/Bench.krb";
    std::ofstream(kerbs, std::ios::binary) << kBenchKerbs;
    TEMPLATE tpl{};
    tpl.type = kTemplateDual;
    tpl.leftPaveNumber = tpl.rightPaveNumber = -1;
    tpl.ranges[kLowerMedianRange] = {0, 2};
    tpl.points[0] = {0.5, -0.2, 0};
    tpl.points[1] = {0.5, 0.0, 0};
    tpl.ranges[kUpperMedianRange] = {2, 1};
    tpl.points[2] = {0.3, -0.1, 0};
    const std::string tem = site.Folder() + "/Wide.tem";
    if (!roadWriteTemplateFile(tem.c_str(), tpl))
        std::abort();
    std::ofstream(site.DesignPath(), std::ios::binary) << EdgeDesign(kerbs, tem);
    dbfResetDesFile();
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    auto section = std::make_unique<XSECTION>();
    for (int i = 0; i < chainages; ++i) {
        CHGBASE record{};
        const double chainage = i * spacing;
        dbfInsertChainage(chainage, &record);
        section->count = 0;
        section->capacity = kSectionCapacity;
        section->chainage = chainage;
        dbfAddOffsetElevation(-1.0, 100.0 + i * 1e-4, 0.0, 0, section.get());
        dbfAddOffsetElevation(1.0, 99.5 + i * 1e-4, 0.0, 0, section.get());
        dbfStoreSect(chainage, 128, section.get());
    }
    dbfRoadClose();
    CEdgeControl* control = CEdgeControl::Create(0);
    EdgePointData first;
    if (!control || !control->GetControlPoint(first, 1) || control->ControlCount() < 390)
        std::abort();
    roadModules().edge.maxRows = 1000;
    auto level = std::make_unique<XSECTION>();
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kEdgeGenerationRounds,
            [&] {
                oursTimes.push_back(SecondsOnOpenRoad([&] {
                    if (control->GenerateLevels(0) != 1)
                        std::abort();
                }));
            },
            [&] {
                plainTimes.push_back(SecondsOnOpenRoad([&] {
                    if (PlainGrabAndStore(*section, *level) != chainages)
                        std::abort();
                }));
            });
        // Every chainage got its dual section with medians and kerbs.
        if (!dbfRoadOpen())
            std::abort();
        double middle = kRoadLength / 2;
        dbfFindChainage(middle, 1);
        level->count = 0;
        if (!dbfGrabSect(middle, 2, level.get()) || level->count < 8)
            std::abort();
        dbfRoadClose();
        state.counters["control_points"] = control->ControlCount();
        RatioCounters(state, oursTimes, "ours_us_per_chainage", plainTimes, "plain_us_per_chainage", chainages);
    }
    site.TearDown();
}

}  // namespace

// The spacing in tenths of a metre.
BENCHMARK(BM_EdgeGenerationBesidePlainGrabAndStore)->Arg(100)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);
