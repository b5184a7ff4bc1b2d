// The sight distance check on a 2 km and a 20 km road (the time a position
// is to stay the same) with a section every 10 m (a
// winding road falling away either side, seven points a section, so that
// every hidden position is hidden in plan) at a sight distance of
// 300 m, beside GEOS intersecting the same sight lines (eye and object on
// the centre line, both directions) with the same section polylines, read
// once beforehand. The rounds alternate in one process. Counters: the
// medians in microseconds a check position, their ratio, and the positions
// each side found hidden in plan.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <vector>

#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "road_bench_site.h"
#include "shell/road_state.h"
#include "vertical/sight_distance.h"

namespace {

constexpr int kSightRounds = 5;
constexpr double kSightStep = 10.0;
constexpr double kSightReach = 300.0;

void SightCentre(double c, double& x, double& y, double& level) {
    // Bends of 600 m wavelength.
    x = c;
    y = 60 * std::sin(c / 600.0 * 2 * 3.14159265358979);
    level = 100;
}

void BM_SightDistanceBesideGeos(benchmark::State& state) {
    tRoadBenchSite site;
    site.SetUp();
    const double length = static_cast<double>(state.range(0));
    dbfRoadInit(1, 1);
    if (!dbfRoadOpen())
        std::abort();
    const double offsets[] = {-20, -7, -3.5, 0, 3.5, 7, 20};
    const double rises[] = {-1.5, -0.4, -0.1, 0, -0.1, -0.4, -2.0};
    for (double c = 0; c <= length + 1e-9; c += kSightStep) {
        double x = 0, y = 0, level = 0;
        SightCentre(c, x, y, level);
        tStoreChainage(c, x, y);
        auto section = tEmptySection(c);
        for (int i = 0; i < 7; ++i)
            dbfAddOffsetElevation(offsets[i], level + rises[i], 0, 0, section.get());
        dbfStoreSect(c, 1, section.get());
    }
    // The reference's sections, placed as the library places them.
    GEOSContextHandle_t geos = GEOS_init_r();
    std::vector<GEOSGeometry*> sections;
    for (double c = 0; c <= length + 1e-9; c += kSightStep) {
        double at = c;
        CHGBASE record{};
        dbfGrabChg(dbfFindChainage(at, 0), &record);
        UI_LIST list;
        dbfGetCoordList(&record, &list, 1, -100, 100, 0, 0);
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(list.Count()), 2);
        unsigned k = 0;
        for (UI_ELEMENT* e = list.First(); e != nullptr; e = e->Next(), ++k)
            GEOSCoordSeq_setXY_r(geos, seq, k, static_cast<CTinPnt*>(e)->x, static_cast<CTinPnt*>(e)->y);
        sections.push_back(GEOSGeom_createLineString_r(geos, seq));
    }
    dbfRoadClose();
    const int positions = static_cast<int>(length / kSightStep);
    int oursHidden = 0, geosHidden = 0;
    const auto ours = [&] {
        dbfRoadOpen();
        CSightDistance check;
        check.LoadSettings();
        check.Settings().baseLayer = 0;
        check.ScanEnvelopes(1, kSightReach, 1.5, 0, 0.25, 0);
        oursHidden = 0;
        if (roadState().leftSight)
            for (UI_ELEMENT* e = roadState().leftSight->First(); e != nullptr; e = e->Next())
                oursHidden += static_cast<HSightEle*>(e)->group == 1;
        dbfRoadClose();
    };
    const auto theirs = [&] {
        geosHidden = 0;
        const int reach = static_cast<int>(kSightReach / kSightStep);
        for (int s = 0; s < positions; ++s) {
            const int f = std::min(s + reach, positions);
            double x1 = 0, y1 = 0, z = 0, x2 = 0, y2 = 0;
            SightCentre(s * kSightStep, x1, y1, z);
            SightCentre(f * kSightStep, x2, y2, z);
            for (int way = 0; way < 2; ++way) {
                GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos, 2, 2);
                GEOSCoordSeq_setXY_r(geos, seq, 0, way ? x2 : x1, way ? y2 : y1);
                GEOSCoordSeq_setXY_r(geos, seq, 1, way ? x1 : x2, way ? y1 : y2);
                GEOSGeometry* chord = GEOSGeom_createLineString_r(geos, seq);
                bool seen = true;
                for (int c = s + 1; c <= f && seen; ++c) {
                    GEOSGeometry* crossing = GEOSIntersection_r(geos, chord, sections[static_cast<size_t>(c)]);
                    seen = crossing != nullptr && !GEOSisEmpty_r(geos, crossing);
                    GEOSGeom_destroy_r(geos, crossing);
                }
                geosHidden += way == 0 && !seen;
                GEOSGeom_destroy_r(geos, chord);
            }
        }
    };
    for (auto _ : state) {
        std::vector<double> oursTimes, geosTimes;
        AlternateRounds(
            kSightRounds, [&] { oursTimes.push_back(Seconds(ours)); },
            [&] { geosTimes.push_back(Seconds(theirs)); });
        RatioCounters(state, oursTimes, "ours_us_per_position", geosTimes, "geos_us_per_position", positions);
        state.counters["ours_hidden_in_plan"] = oursHidden;
        state.counters["geos_hidden_in_plan"] = geosHidden;
    }
    for (GEOSGeometry* g : sections)
        GEOSGeom_destroy_r(geos, g);
    GEOS_finish_r(geos);
    for (UI_LIST** list : {&roadState().leftSight, &roadState().rightSight}) {
        delete *list;
        *list = nullptr;
    }
    site.TearDown();
}

}  // namespace

BENCHMARK(BM_SightDistanceBesideGeos)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
