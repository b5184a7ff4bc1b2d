// The terrace volume (terrainCalcTerraceVolume, the volume command's
// computation with its dialog answered) over a ground of 10^6 points: a
// lattice of 1000 by 1000 points 0.45 m apart, joined into triangles, a
// gentle undulating surface, and square terraces on the work surface with a
// perimeter point every 5 m (as bank edge points leave a side), level with
// the ground's mean so that both cut and fill are met. Grid 0.5 m.
//
// BM_TerraceVolumeBesideGeos (200 m terrace): the whole computation
// (volume_s, per sample), and its perimeter tests on the same samples, row by
// row as the computation makes them (TerracePerimeterRow: perimeter_s),
// beside GEOS's prepared-polygon test of the same points (geos_s); target
// perimeter_over_geos at most 1.0. The polygon's own point test
// (TerracePerimeterPolygon::Contains, point_s) is given for comparison.
//
// BM_TerraceVolumePerSample: the computation for squares of 40 m to 400 m;
// counter per_sample_us, to stay flat across the sizes.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "../ratio_rounds.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/mem_file.h"
#include "polygon_geos_reference.h"
#include "terrace_perimeter_polygon.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_site.h"

namespace {

constexpr int kLattice = 1000;
constexpr double kTerraceVolumeSpacing = 0.45;
constexpr double kCentreY = 1000, kCentreX = 2000;
constexpr double kGrid = 0.5;
constexpr int kTerraceVolumeRounds = 5;

double GroundHeight(double y, double x) {
    return 100 + 0.8 * std::sin((y - kCentreY) / 23.0) + 0.6 * std::cos((x - kCentreX) / 17.0);
}

// The ground lattice on surface 1, centred on the site.
void AddGround() {
    const double start = -(kLattice - 1) * kTerraceVolumeSpacing / 2;
    std::vector<unsigned> previous(kLattice), current(kLattice);
    SURVCOORD rec{};
    char name[17];
    for (int i = 0; i < kLattice; ++i) {
        for (int j = 0; j < kLattice; ++j) {
            const double y = kCentreY + start + i * kTerraceVolumeSpacing,
                         x = kCentreX + start + j * kTerraceVolumeSpacing;
            std::snprintf(name, sizeof name, "g%d", i * kLattice + j);
            dbfPackStruct(name, y, x, GroundHeight(y, x), 1, rec);
            dbfAddCoord(rec, current[static_cast<std::size_t>(j)]);
            if (j > 0)
                dbfAddLine(current[static_cast<std::size_t>(j - 1)], current[static_cast<std::size_t>(j)], 0,
                           0);
            if (i > 0) {
                dbfAddLine(previous[static_cast<std::size_t>(j)], current[static_cast<std::size_t>(j)], 0, 0);
                if (j > 0)
                    dbfAddLine(previous[static_cast<std::size_t>(j - 1)],
                               current[static_cast<std::size_t>(j)], 0, 0);
            }
        }
        std::swap(previous, current);
    }
}

struct tTerrace {
    std::vector<PNT_2D_record> outline;  // closed
    CMemFile perimeter;
    RRect limits;
    std::vector<unsigned> refs;
};

// A square terrace of the side, centred on the site, a point every 5 m,
// marked as the perimeter trace marks it.
tTerrace AddVolumeTerrace(double side, int number) {
    tTerrace t;
    const double h = side / 2;
    const int perSide = static_cast<int>(std::lround(side / 5));
    std::vector<std::pair<double, double>> corners = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
    SURVCOORD rec{};
    char name[17];
    for (int c = 0; c < 4; ++c) {
        const auto [y0, x0] = corners[static_cast<std::size_t>(c)];
        const auto [y1, x1] = corners[static_cast<std::size_t>((c + 1) % 4)];
        for (int k = 0; k < perSide; ++k) {
            const double y = kCentreY + y0 + (y1 - y0) * k / perSide,
                         x = kCentreX + x0 + (x1 - x0) * k / perSide;
            std::snprintf(name, sizeof name, "t%d_%zu", number, t.refs.size());
            dbfPackStruct(name, y, x, 100, 2, rec);
            unsigned ref = 0;
            dbfAddCoord(rec, ref);
            dbfGrabCoord(rec, ref);
            rec.work[0] = 2;
            dbfStoreCoordFlags(rec, ref);
            t.refs.push_back(ref);
            t.outline.push_back(PNT_2D_record{x, y});
        }
    }
    for (std::size_t i = 0; i < t.refs.size(); ++i)
        dbfAddLine(t.refs[i], t.refs[(i + 1) % t.refs.size()], 1, 0);
    t.refs.push_back(t.refs.front());
    t.outline.push_back(t.outline.front());
    for (unsigned ref : t.refs)
        t.perimeter.Write(&ref, sizeof ref);
    t.limits = RRect{kCentreY + h + 10, kCentreY - h - 10, kCentreX - h - 10, kCentreX + h + 10};
    return t;
}

void RemoveTerrace(const tTerrace& t) {
    for (std::size_t i = 0; i + 1 < t.refs.size(); ++i)
        dbfRemCoord(t.refs[i]);
}

// The volume command's computation, its dialog answered OK.
int Compute(tTerrace& t) {
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    return terrainCalcTerraceVolume(t.limits, t.perimeter);
}

// The samples the computation tests against the perimeter: every row, every
// offset of the width.
std::vector<PNT_2D_record> Samples(const RRect& limits) {
    std::vector<PNT_2D_record> samples;
    for (long r = 0;; ++r) {
        const double y = limits.minY + static_cast<double>(r) * kGrid;
        if (y > limits.maxY + 1e-9)
            break;
        for (int j = 0; j * kGrid <= limits.maxX - limits.minX + 1e-9; ++j)
            samples.push_back(PNT_2D_record{limits.maxX - j * kGrid, y});
    }
    return samples;
}

bool OpenSite(tTerrainSite& site) {
    tSiteLayout layout;
    layout.centreY = kCentreY;
    layout.centreX = kCentreX;
    layout.diameter = 1000;
    if (!site.OpenDatabaseFor(layout))
        return false;
    AddGround();
    TerraceCommandState& s = terrainFamilies().terraceState;
    terrainInitTerraceCommand();
    s.groundSurface = 1;
    s.terraceSurface = 2;
    s.mode = kTerraceVolume;
    coreSetJobDefaultDouble("DTM", "GridInt", kGrid, 3);
    coreSetJobDefaultInt("TerraceVolume", "Exclusions", 0);
    return true;
}

void BM_TerraceVolumeBesideGeos(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    if (!site.MadeOrSkip(state, OpenSite(site)))
        return;
    tTerrace terrace = AddVolumeTerrace(200, 1);
    const std::vector<PNT_2D_record> samples = Samples(terrace.limits);
    const TerracePerimeterPolygon polygon(terrace.outline);
    std::vector<std::pair<double, double>> ring;
    for (std::size_t i = 0; i + 1 < terrace.outline.size(); ++i)
        ring.emplace_back(terrace.outline[i].x, terrace.outline[i].y);
    const GeosPolygonReference geos(ring);
    std::vector<double> volume, ours, theirs, pointwise;
    long insideOurs = 0, insideGeos = 0, insidePoint = 0;
    int answered = 1;
    for (auto _ : state) {
        volume.push_back(Seconds([&] { answered = Compute(terrace) && answered; }));
        AlternateRounds(
            kTerraceVolumeRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    insideOurs = 0;
                    TerracePerimeterRow row;
                    double y = samples.front().y - 1;
                    for (const PNT_2D_record& p : samples) {
                        if (p.y != y) {
                            y = p.y;
                            row.Prepare(polygon, y);
                        }
                        insideOurs += row.Contains(p.x) ? 1 : 0;
                    }
                }));
            },
            [&] {
                theirs.push_back(Seconds([&] {
                    insideGeos = 0;
                    for (const PNT_2D_record& p : samples)
                        insideGeos += geos.Covers(p.x, p.y) ? 1 : 0;
                }));
            });
        pointwise.push_back(Seconds([&] {
            insidePoint = 0;
            for (const PNT_2D_record& p : samples)
                insidePoint += polygon.Contains(p.x, p.y) ? 1 : 0;
        }));
    }
    const double fill = terrainTerraceVolumeState().fillVolume, cut = terrainTerraceVolumeState().cutVolume;
    site.TearDown();
    if (answered == 0 || insideOurs != insideGeos || insidePoint != insideGeos) {
        state.SkipWithError(answered == 0 ? "the computation did not run" : "the inside counts differ");
        return;
    }
    const double n = static_cast<double>(samples.size());
    state.counters["samples"] = n;
    state.counters["volume_s"] = Median(volume);
    state.counters["volume_per_sample_us"] = Median(volume) / n * 1e6;
    state.counters["perimeter_s"] = Median(ours);
    state.counters["geos_s"] = Median(theirs);
    state.counters["perimeter_over_geos"] = Median(ours) / Median(theirs);
    state.counters["point_s"] = Median(pointwise);
    state.counters["point_over_geos"] = Median(pointwise) / Median(theirs);
    state.counters["inside"] = static_cast<double>(insideOurs);
    state.counters["fill_m3"] = fill;
    state.counters["cut_m3"] = cut;
}
BENCHMARK(BM_TerraceVolumeBesideGeos)->Iterations(1)->Unit(benchmark::kSecond);

void BM_TerraceVolumePerSample(benchmark::State& state) {
    tTerrainSite site;
    site.SetUp();
    if (!site.MadeOrSkip(state, OpenSite(site)))
        return;
    const double sides[] = {40, 100, 200, 400};
    int answered = 1;
    for (auto _ : state) {
        int number = 0;
        for (double side : sides) {
            tTerrace terrace = AddVolumeTerrace(side, ++number);
            const double n = static_cast<double>(Samples(terrace.limits).size());
            std::vector<double> seconds;
            for (int round = 0; round < kTerraceVolumeRounds; ++round)
                seconds.push_back(Seconds([&] { answered = Compute(terrace) && answered; }));
            RemoveTerrace(terrace);
            char key[48];
            std::snprintf(key, sizeof key, "per_sample_us_%dm", static_cast<int>(side));
            state.counters[key] = Median(seconds) / n * 1e6;
        }
    }
    site.TearDown();
    if (answered == 0)
        state.SkipWithError("the computation did not run");
}
BENCHMARK(BM_TerraceVolumePerSample)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
