// The template strings of a 5 km and a 50 km road (a vertex every 5 m on
// both shoulders: about 1,000 and 10,000 a shoulder) over a corridor of
// terrain lines (a 20 m grid split by diagonals, 400 m wide), beside GEOS
// cutting the same ground sections: each shoulder vertex's section line,
// square to the chord between its neighbours, met by the terrain's lines
// found through an STRtree. The rounds alternate in the same process.
// Counters: microseconds a shoulder vertex, ours (the whole application:
// ground section, template, batter, strings written) and GEOS's (the ground
// sections alone), their ratio (target 1.5, flat per vertex from the one
// size to the other), and the crossings GEOS found a section.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "database/points/point_database.h"
#include "ground_geos_reference.h"
#include "road_bench_site.h"
#include "string_template_fixture.h"

namespace {

constexpr int kStringTemplateRounds = 3;
constexpr double kCorridorStep = 20;
constexpr double kCorridorHalfWidth = 200;

// A road meandering 80 m either side of the x axis every 2 km.
struct tMeanderRoad {
    double spacing = 5;
    double leftOffset = -7.5;
    double rightOffset = 7.5;
    double leftGrade = -2;
    double rightGrade = -3;
    PNT_2D_record At(double chainage) const { return {chainage, 80 * std::sin(chainage * M_PI / 1000)}; }
    double Level(double chainage) const { return 104 + 2 * std::sin(chainage / 700); }
};

double CorridorGround(double y, double x) {
    return 100 + 0.01 * y + 1.5 * std::sin(x / 400) + (y < 0 ? 0.02 * y : -0.01 * y);
}

struct tStringTemplateSite : StringTemplateTest {
    void TestBody() override {}
    using StringTemplateTest::CompulsoryTemplate;
    using StringTemplateTest::Design;
    using StringTemplateTest::File;
    using StringTemplateTest::m_lines;
    using StringTemplateTest::SetUp;
    using StringTemplateTest::TearDown;
    using StringTemplateTest::Vertices;
    using StringTemplateTest::WriteRoad;

    // The grid from x -200 to length + 200 and y -200 to 200, its lines kept for GEOS.
    bool MakeCorridor(double length) {
        const int columns = static_cast<int>(std::lround((length + 400) / kCorridorStep)) + 1;
        const int rows = static_cast<int>(std::lround(2 * kCorridorHalfWidth / kCorridorStep)) + 1;
        dbfSafeBucketChangeMode(0);  // as bulk additions run
        std::vector<unsigned> refs(static_cast<std::size_t>(columns) * rows);
        auto at = [&](int i, int j) -> unsigned& { return refs[static_cast<std::size_t>(i) * columns + j]; };
        auto place = [&](int i, int j) {
            const double y = -kCorridorHalfWidth + kCorridorStep * i, x = -200 + kCorridorStep * j;
            return PNT_3D_record{x, y, CorridorGround(y, x)};
        };
        bool good = true;
        char name[17];
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                const PNT_3D_record p = place(i, j);
                std::snprintf(name, sizeof name, "C%d", i * columns + j);
                SURVCOORD rec{};
                dbfPackStruct(name, p.y, p.x, p.z, 1, rec);
                good &= dbfAddCoord(rec, at(i, j)) == 1;
            }
        auto line = [&](int i1, int j1, int i2, int j2) {
            good &= dbfAddLine(at(i1, j1), at(i2, j2), 0, 0) == 1;
            m_lines.push_back({place(i1, j1), place(i2, j2)});
        };
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < columns; ++j) {
                if (j + 1 < columns)
                    line(i, j, i, j + 1);
                if (i + 1 < rows)
                    line(i, j, i + 1, j);
                if (i + 1 < rows && j + 1 < columns)
                    line(i, j, i + 1, j + 1);
            }
        dbfSafeBucketChangeMode(1);
        return good;
    }
};

void BM_StringTemplateBesideGeos(benchmark::State& state) {
    const double length = static_cast<double>(state.range(0));
    const tMeanderRoad road;
    const int vertices = static_cast<int>(length / road.spacing) + 1;
    tStringTemplateSite site;
    site.SetUp();
    if (!site.MakeCorridor(length))
        return state.SkipWithError("making the terrain failed");
    site.Design({{"Drain", site.CompulsoryTemplate("Drain", {{2, -0.1, 0}, {1, -0.3, 0}})}}, {"0.000,Drain"});
    tStringTemplateSite::WriteRoad(road, vertices);
    dbfRecalcStrings("M_STRING", 0, tStringTemplateSite::File(), 0, 0);

    // GEOS's section lines: through each main string vertex, square to the
    // chord between its neighbours, 100 either side, for both shoulders.
    struct tSectionLine {
        PNT_2D_record start, end;
    };
    std::vector<tSectionLine> lines;
    for (int k = 0; k < vertices; ++k) {
        const PNT_2D_record q = road.At(road.spacing * k);
        const PNT_2D_record a = road.At(road.spacing * std::max(k - 1, 0));
        const PNT_2D_record b = road.At(road.spacing * std::min(k + 1, vertices - 1));
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        const PNT_2D_record across{dy / length * 100, -dx / length * 100};
        for (int side = 0; side < 2; ++side)
            lines.push_back({{q.x - across.x, q.y - across.y}, {q.x + across.x, q.y + across.y}});
    }
    const GeosGroundReference geos(site.m_lines);

    long crossings = 0;
    long toes = 0;
    const auto ours = [&] {
        CRoadStrings strings;
        strings.ApplyStringTemplate(*dbfGetDesFile(), tStringTemplateSite::File());
        toes = static_cast<long>(tStringTemplateSite::Vertices("L_TOE").size() +
                                 tStringTemplateSite::Vertices("R_TOE").size());
    };
    const auto theirs = [&] {
        crossings = 0;
        for (const tSectionLine& s : lines)
            crossings += static_cast<long>(geos.Crossings(s.start, s.end, -100).size());
    };
    ours();  // the caches warm
    if (toes != 2L * vertices)
        return state.SkipWithError("a shoulder vertex got no toe");
    std::vector<double> ourTimes, geosTimes;
    const double count = static_cast<double>(lines.size());
    for (auto _ : state)
        AlternateRounds(
            kStringTemplateRounds, [&] { ourTimes.push_back(Seconds(ours)); },
            [&] { geosTimes.push_back(Seconds(theirs)); });
    RatioCounters(state, ourTimes, "ours_us", geosTimes, "geos_us", count);
    state.counters["crossings"] = static_cast<double>(crossings) / count;
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_StringTemplateBesideGeos)->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);
