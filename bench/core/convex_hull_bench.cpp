// The convex hull of a million points against CGAL's (when its headers are
// found) in the same process: its default hull (Akl and Toussaint's) and its
// monotone chain. Rounds alternate between ours and the references on fresh
// copies of the same points; the counters "ratio_default" and
// "ratio_andrew" are the median of ours over the median of each reference.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "../ratio_rounds.h"
#include "core/convex_hull.h"

#if __has_include(<CGAL/ch_graham_andrew.h>)
#include <CGAL/Simple_cartesian.h>
#include <CGAL/ch_graham_andrew.h>
#include <CGAL/convex_hull_2.h>
#define TV_HAVE_CGAL 1
#endif

namespace {

constexpr unsigned kConvexHullPoints = 1000000;
constexpr int kConvexHullRounds = 7;

std::vector<double> Points(bool allCorners) {
    std::mt19937 random(3);
    std::normal_distribution<double> coordinate(0, 1000);
    std::uniform_real_distribution<double> angle(0, 2 * M_PI);
    std::vector<double> points(2 * kConvexHullPoints);
    for (unsigned i = 0; i < kConvexHullPoints; ++i) {
        if (!allCorners) {
            points[2 * i] = coordinate(random);
            points[2 * i + 1] = coordinate(random);
        } else {
            const double a = angle(random);
            points[2 * i] = 1000 * std::cos(a);
            points[2 * i + 1] = 1000 * std::sin(a);
        }
    }
    return points;
}

#ifdef TV_HAVE_CGAL
using Kernel = CGAL::Simple_cartesian<double>;

#endif

// Argument 0: normally scattered points; 1: every point on a circle (every point a corner).
void BM_ConvexHullAgainstReference(benchmark::State& state) {
    const std::vector<double> points = Points(state.range(0) != 0);
    std::vector<double> ours, theirsDefault, theirsAndrew;
    unsigned corners = 0;
    for (auto _ : state) {
        for (int round = 0; round < kConvexHullRounds; ++round) {
            auto runOurs = [&] {
                std::vector<double> work = points;
                unsigned count = kConvexHullPoints;
                ours.push_back(Seconds([&] { coreConvexHull(work.data(), count); }));
                corners = count;
            };
#ifdef TV_HAVE_CGAL
            // Their points are ready in their own type: only the hull is timed.
            auto runTheirs = [&](std::vector<double>& times, auto hull) {
                std::vector<Kernel::Point_2> in;
                in.reserve(kConvexHullPoints);
                for (std::size_t i = 0; i < points.size(); i += 2)
                    in.emplace_back(points[i], points[i + 1]);
                std::vector<Kernel::Point_2> out;
                times.push_back(Seconds([&] { hull(in, out); }));
                benchmark::DoNotOptimize(out.data());
            };
            auto runDefault = [&] {
                runTheirs(theirsDefault, [](auto& in, auto& out) {
                    CGAL::convex_hull_2(in.begin(), in.end(), std::back_inserter(out));
                });
            };
            auto runAndrew = [&] {
                runTheirs(theirsAndrew, [](auto& in, auto& out) {
                    CGAL::ch_graham_andrew(in.begin(), in.end(), std::back_inserter(out));
                });
            };
            if (round % 2 == 0) {
                runOurs();
                runDefault();
                runAndrew();
            } else {
                runAndrew();
                runDefault();
                runOurs();
            }
#else
            runOurs();
#endif
        }
    }
    state.counters["corners"] = corners;
    state.counters["ours_ms"] = Median(ours) * 1e3;
#ifdef TV_HAVE_CGAL
    state.counters["cgal_default_ms"] = Median(theirsDefault) * 1e3;
    state.counters["cgal_andrew_ms"] = Median(theirsAndrew) * 1e3;
    state.counters["ratio_default"] = Median(ours) / Median(theirsDefault);
    state.counters["ratio_andrew"] = Median(ours) / Median(theirsAndrew);
#endif
}
BENCHMARK(BM_ConvexHullAgainstReference)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

#undef TV_HAVE_CGAL
