// The template application on 1,000 and 10,000 sections of a 60-point rolling
// ground: a fresh design section trimmed to its shoulders, a template's
// compulsory points and a cut drain, both batters to the ground. Beside it
// GEOS meets the same ground lines (built from the section's points) with the
// same two batter lines. The rounds alternate in the same process. Counters:
// microseconds a section, ours and GEOS's, their ratio, the share of batters
// GEOS met on the ground's own points; the ten-template form
// (templates 2 to 10 adding their testing points and batters again) per section.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "../ratio_rounds.h"
#include "template_geos_reference.h"
#include "template_sections_fixture.h"

namespace {

constexpr int kTemplateApplyRounds = 7;
constexpr int kTemplateGroundPoints = 60;

struct tTemplateBenchSection {
    XSECTION ground;
    // The batter lines as our application ran them: outer point and daylight point.
    double left[4];
    double right[4];
};

XSECTION TemplateBenchGround(std::mt19937& random) {
    std::uniform_real_distribution<double> rise(-0.8, 0.8), start(97, 103);
    XSECTION ground{};
    double level = start(random);
    for (int i = 0; i < kTemplateGroundPoints; ++i) {
        ground.points[ground.count++] = {-60 + 2.0 * i + 0.5 * (i % 3), level, 0, 0};
        level += rise(random);
    }
    return ground;
}

const XSECTION kTemplateBenchDesign =
    tplSection({{-12, 100.2}, {-7, 100, -100}, {0, 100.14}, {7, 100, 100}, {12, 100.2}});

std::unique_ptr<TEMPLATE> TemplateBenchTemplate() {
    auto tpl = tplEmptyTemplate();
    tplSetPoints(*tpl, kLeftCompulsoryRange, {{2.5, -0.05, 1}, {0.5, -0.2, 2}});
    tplSetPoints(*tpl, kRightCompulsoryRange, {{2.5, kMarkerGrade, 1}, {0.5, -0.2, 2}});
    tplSetAdditions(*tpl, kLeftCutRange, {{1, -0.5, 0, 0, 0, 0, 0, 0}, {1, 0.5, 1.5, 0, 999, 0, 0, 0}});
    tplSetAdditions(*tpl, kRightCutRange, {{1, -0.5, 0, 0, 0, 0, 0, 0}, {1, 0.5, 1.5, 0, 999, 0, 0, 0}});
    tpl->leftTestOffset = tpl->rightTestOffset = 1;
    return tpl;
}

XAREA TemplateBenchArea() {
    XAREA area = tplBattersOnly(2, 1, 3, 1.5);
    area.applyTemplate = 1;
    area.mode = kFreshSection;
    area.removeExtensions = 1;
    return area;
}

void BM_TemplateApplicationBesideGeos(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 random(110);
    std::vector<tTemplateBenchSection> sections(static_cast<std::size_t>(n));
    auto tpl = TemplateBenchTemplate();
    const XAREA area = TemplateBenchArea();
    XSECTION ground{}, design{};
    double checksum = 0;
    const auto ours = [&] {
        for (tTemplateBenchSection& s : sections) {
            ground = s.ground;
            design = kTemplateBenchDesign;
            XAREA a = area;
            PNT_2D_record ends{};
            if (roadCalcPricks(&a, tpl.get(), &ground, &design, ends) != 1)
                std::abort();
            checksum += design.points[0].offset;
        }
    };
    for (tTemplateBenchSection& s : sections) {
        s.ground = TemplateBenchGround(random);
        ground = s.ground;
        design = kTemplateBenchDesign;
        XAREA a = area;
        PNT_2D_record ends{};
        if (roadCalcPricks(&a, tpl.get(), &ground, &design, ends) != 1)
            std::abort();
        const SECTMEM* p = design.points;
        const int last = design.count - 1;
        s.left[0] = p[1].offset, s.left[1] = p[1].elevation, s.left[2] = p[0].offset,
        s.left[3] = p[0].elevation;
        s.right[0] = p[last - 1].offset, s.right[1] = p[last - 1].elevation;
        s.right[2] = p[last].offset, s.right[3] = p[last].elevation;
    }
    tBatterGeosReference geos;
    int met = 0;
    const auto theirs = [&] {
        met = 0;
        for (const tTemplateBenchSection& s : sections) {
            geos.SetGround(s.ground);
            double x = 0, y = 0;
            for (const double* line : {s.left, s.right})
                if (geos.Daylight(line[0], line[1], line[2] - line[0], line[3] - line[1], 400, x, y)) {
                    checksum += x;
                    ++met;
                }
        }
    };
    TEMPLATE* list[kTemplateListSize];
    for (TEMPLATE*& t : list)
        t = tpl.get();
    const auto tenTemplates = [&] {
        for (tTemplateBenchSection& s : sections) {
            ground = s.ground;
            design = kTemplateBenchDesign;
            XAREA a = area;
            PNT_2D_record ends{};
            if (roadCalcPricks(&a, list, &ground, &design, ends) != 1)
                std::abort();
            checksum += design.points[0].offset;
        }
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, geosTimes, tenTimes;
        AlternateRounds(
            kTemplateApplyRounds, [&] { oursTimes.push_back(Seconds(ours)); },
            [&] { geosTimes.push_back(Seconds(theirs)); });
        for (int round = 0; round < kTemplateApplyRounds; ++round)
            tenTimes.push_back(Seconds(tenTemplates));
        state.counters["sections"] = n;
        state.counters["ours_us_per_section"] = Median(oursTimes) * 1e6 / n;
        state.counters["geos_us_per_section"] = Median(geosTimes) * 1e6 / n;
        state.counters["ratio"] = Median(oursTimes) / Median(geosTimes);
        // The batters GEOS met on the ground itself rather than past its ends.
        state.counters["geos_met_share"] = met / (2.0 * n);
        state.counters["ten_templates_us_per_section"] = Median(tenTimes) * 1e6 / n;
    }
    benchmark::DoNotOptimize(checksum);
}

}  // namespace

BENCHMARK(BM_TemplateApplicationBesideGeos)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
