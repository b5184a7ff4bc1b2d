// The geometry toolkit at survey sizes: point-in-polygon and polygon clipping
// on a 10,000-vertex polygon, a million segment intersections, and the convex
// hull of a million points.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/convex_hull.h"
#include "core/geometry_intersections.h"
#include "core/geometry_polygons.h"

namespace {

// Times four geometry routines on generated input: point in polygon, clipping a line by a polygon,
// segment intersection and convex hull. The first two share the polygon from wavyPolygon(), while
// the others draw their own random segments or points. Input is prepared outside the timed part
// and the generators have fixed seeds, so runs on the same library see the same data.
constexpr int kPolygonVertices = 10000;

// A star-shaped polygon whose boundary waves in and out 250 times, so lines
// across it meet many edges.
std::vector<PNT_2D_record> wavyPolygon() {
    std::vector<PNT_2D_record> polygon(kPolygonVertices);
    for (int i = 0; i < kPolygonVertices; ++i) {
        // One wave spans 10000 / 250 = 40 vertices, and the radius swings between 850 and 1150.
        // Vertex 10 is on a crest at 1150, vertex 30 in a trough at 850. The first vertex is not
        // repeated at the end.
        const double angle = 2 * M_PI * i / kPolygonVertices;
        const double radius = 1000 + 150 * std::sin(250 * angle);
        polygon[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return polygon;
}

void BM_PointInPolygon(benchmark::State& state) {
    const std::vector<PNT_2D_record> polygon = wavyPolygon();
    const int n = kPolygonVertices;
    std::mt19937 random(1);
    // The square reaches just beyond the largest radius of 1150, so the points fall both inside
    // and outside, a little over half of them inside.
    std::uniform_real_distribution<double> coordinate(-1200, 1200);
    std::vector<PNT_2D_record> points(1024);
    for (PNT_2D_record& p : points) {
        p = {coordinate(random), coordinate(random)};
    }
    // Declared outside the loop, so the same variable goes into every call, always with the same
    // polygon.
    int remembered = 0;
    size_t next = 0;
    for (auto _ : state) {
        const PNT_2D_record& p = points[next++ % points.size()];
        benchmark::DoNotOptimize(tg_inpolygon(&p, polygon.data(), &n, &remembered));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PointInPolygon);

void BM_ClipPolygon(benchmark::State& state) {
    const std::vector<PNT_2D_record> polygon = wavyPolygon();
    const int n = kPolygonVertices;
    // Lines through the centre (two crossings) and along the waves (hundreds).
    const LINE_2D_record lines[] = {
        {{-1500, 3}, {1500, -7}},
        {{-1500, 950}, {1500, 1000}},
        {{-1200, -1200}, {1200, 1200}},
        {{-1100, 0}, {0, 1100}},
    };
    // The clipping call receives a bare pointer and no capacity, so the buffer must be large
    // enough beforehand. This leaves one entry for each polygon edge and two more.
    std::vector<clipsegrecord_record> result(kPolygonVertices + 2);
    int entries = 0;
    size_t next = 0;
    long pieces = 0;
    for (auto _ : state) {
        // The four lines take turns, so the time and the pieces per clip are averages over very
        // different cases.
        const LINE_2D_record& line = lines[next++ % 4];
        tg_clippolygon(polygon.data(), &n, &line, 0, result.data(), &entries);
        // Two entries are counted as one piece.
        pieces += entries / 2;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["pieces/clip"] = static_cast<double>(pieces) / state.iterations();
}
BENCHMARK(BM_ClipPolygon)->Unit(benchmark::kMicrosecond);

void BM_SegmentIntersections(benchmark::State& state) {
    constexpr int kSegments = 2048;
    std::mt19937 random(2);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    std::vector<LINE_2D_record> segments(kSegments);
    for (LINE_2D_record& s : segments) {
        s = {{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}};
    }
    for (auto _ : state) {
        long meetings = 0;
        PNT_2D_record point{};
        for (int i = 0; i < 1000000; ++i) {
            // Pairs segment i with 7i + 1, modulo 2048: 3 goes with 22. The two indices differ by
            // 6i + 1, which is odd, so a segment never meets itself. The largest product, about 7
            // million, fits an int.
            meetings += tg_intersect_ls(&segments[i % kSegments], &segments[(i * 7 + 1) % kSegments], &point);
        }
        benchmark::DoNotOptimize(meetings);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_SegmentIntersections)->Unit(benchmark::kMillisecond);

// Argument 0: normally scattered points (few corners); 1: every point on a
// circle (every point a corner, the worst case).
void BM_ConvexHull(benchmark::State& state) {
    constexpr unsigned kPoints = 1000000;
    std::mt19937 random(3);
    std::normal_distribution<double> coordinate(0, 1000);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    // Coordinates are interleaved: x of point i at 2i, y at 2i + 1.
    std::vector<double> points(2 * kPoints);
    for (unsigned i = 0; i < kPoints; ++i) {
        if (state.range(0) == 0) {
            points[2 * i] = coordinate(random);
            points[2 * i + 1] = coordinate(random);
        } else {
            const double a = angle(random);
            points[2 * i] = 1000 * std::cos(a);
            points[2 * i + 1] = 1000 * std::sin(a);
        }
    }
    std::vector<double> work;
    unsigned corners = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The hull works in the array it is given, so each iteration starts from the untouched
        // points, copied off the clock.
        work = points;
        state.ResumeTiming();
        // Passed in as the number of points and read back as the number of corners, so it has to
        // be set again each time.
        unsigned count = kPoints;
        coreConvexHull(work.data(), count);
        corners = count;
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.counters["corners"] = corners;
}
BENCHMARK(BM_ConvexHull)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
