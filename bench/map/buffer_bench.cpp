// Buffer outlines of 10,000 lines of 50 vertices: the outline a buffer theme
// writes for each line (the union of its segments' sausages, 18 vertices per
// end from 36 segments), beside GEOS buffering the same line with the same
// 36 segments a circle (9 a quarter), each side from the vertices to the
// outline's points. Every line's two outlines are checked to enclose the
// same area within the chord error before the rounds count and after them.
// GEOS's union of the same sausages, made beforehand, timed alone beside
// ours in each round, is the floor the outline stands on: the union of 49
// sausages of 36 vertices overlapping at every vertex is the work, and GEOS
// does it; its exterior is checked to be our outline.
//
// The lines zigzag with a 10 m distance: each step 5 to 30 m long, up to 70
// degrees off the line's own heading either way, so neighbouring sausages
// overlap and bends turn sharply. Every step gains ground along the heading,
// so no line closes around an area: the outline written is the union's
// first contour, which leaves a hole out, and where a line nearly meets
// itself the two sides may close a narrow gap differently, so an enclosed
// area would compare exteriors of different shapes.

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "buffer_outline.h"
#include "map/themes/theme.h"
#include "platform/polyclip/polygon_clip.h"

namespace {

constexpr int kBufferRounds = 3;
constexpr int kBufferLines = 10000;
constexpr int kBufferVertices = 50;
constexpr int kBufferSegments = 36;
constexpr double kBufferDistance = 10;

using tBufferLine = std::vector<_CadPt>;

std::vector<tBufferLine> WanderingBufferLines() {
    std::mt19937 random(141);
    std::uniform_real_distribution<double> step(5, 30),
        off(-7 * std::numbers::pi / 18, 7 * std::numbers::pi / 18), heading(0, 2 * std::numbers::pi);
    std::vector<tBufferLine> lines(kBufferLines);
    for (int i = 0; i < kBufferLines; ++i) {
        // Lines 2 km apart on a square of 100 by 100, in map units far from 0.
        _CadPt at{300000.0 + 2000.0 * (i % 100), 6200000.0 + 2000.0 * (i / 100)};
        const double along = heading(random);
        for (int k = 0; k < kBufferVertices; ++k) {
            lines[i].push_back(at);
            const double direction = along + off(random), length = step(random);
            at = {at.x + length * std::cos(direction), at.y + length * std::sin(direction)};
        }
    }
    return lines;
}

double BufferOutlineArea(const tBufferLine& outline) {
    double twice = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const _CadPt& a = outline[i];
        const _CadPt& b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

double BufferOutlineLength(const tBufferLine& outline) {
    double length = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        length += std::hypot(outline[(i + 1) % outline.size()].x - outline[i].x,
                             outline[(i + 1) % outline.size()].y - outline[i].y);
    return length;
}

GEOSCoordSequence* GeosBufferSequence(GEOSContextHandle_t h, const std::vector<gpc_vertex>& points,
                                      bool closed) {
    const unsigned size = static_cast<unsigned>(points.size() + (closed ? 1 : 0));
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(h, size, 2);
    for (unsigned i = 0; i < size; ++i)
        GEOSCoordSeq_setXY_r(h, sequence, i, points[i % points.size()].x, points[i % points.size()].y);
    return sequence;
}

// The polygon's exterior ring, the closing point dropped; empty when the
// geometry is no polygon. The geometry is destroyed.
tBufferLine GeosBufferExterior(GEOSContextHandle_t h, GEOSGeometry* polygon) {
    tBufferLine outline;
    if (polygon != nullptr && GEOSGeomTypeId_r(h, polygon) == GEOS_POLYGON) {
        const GEOSCoordSequence* ring = GEOSGeom_getCoordSeq_r(h, GEOSGetExteriorRing_r(h, polygon));
        unsigned size = 0;
        GEOSCoordSeq_getSize_r(h, ring, &size);
        outline.resize(size > 0 ? size - 1 : 0);
        for (unsigned i = 0; i < outline.size(); ++i)
            GEOSCoordSeq_getXY_r(h, ring, i, &outline[i].x, &outline[i].y);
    }
    GEOSGeom_destroy_r(h, polygon);
    return outline;
}

// GEOS's buffer of the line.
tBufferLine GeosBufferOutline(GEOSContextHandle_t h, const tBufferLine& line) {
    std::vector<gpc_vertex> points;
    for (const _CadPt& p : line)
        points.push_back({p.x, p.y});
    GEOSGeometry* geometry = GEOSGeom_createLineString_r(h, GeosBufferSequence(h, points, false));
    tBufferLine outline =
        GeosBufferExterior(h, GEOSBuffer_r(h, geometry, kBufferDistance, kBufferSegments / 4));
    GEOSGeom_destroy_r(h, geometry);
    return outline;
}

// The line's sausages as the buffer theme makes them, in one collection.
GEOSGeometry* GeosBufferSausages(GEOSContextHandle_t h, const tBufferLine& line) {
    std::vector<GEOSGeometry*> parts;
    for (std::size_t k = 1; k < line.size(); ++k) {
        gpc_polygon sausage;
        CTheme::CalcLineSausage(line[k - 1].x, line[k - 1].y, line[k].x, line[k].y, kBufferDistance,
                                kBufferSegments / 2, &sausage);
        GEOSGeometry* ring =
            GEOSGeom_createLinearRing_r(h, GeosBufferSequence(h, sausage.contour[0].vertex, true));
        parts.push_back(GEOSGeom_createPolygon_r(h, ring, nullptr, 0));
    }
    return GEOSGeom_createCollection_r(h, GEOS_GEOMETRYCOLLECTION, parts.data(),
                                       static_cast<unsigned>(parts.size()));
}

// Empty when every line's two outlines agree: the same area within the
// outline's length times the chord error of a sausage's long side, which
// leans by two steps over its segment.
std::string BufferOutlinesDiffer(const std::vector<tBufferLine>& ours, const std::vector<tBufferLine>& theirs,
                                 double& largestDifference) {
    const double step = std::numbers::pi / (kBufferSegments / 2);
    const double chord = kBufferDistance * (1 - std::cos(2 * step));
    largestDifference = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i].size() < 3 || theirs[i].size() < 3)
            return "line " + std::to_string(i) + " has no outline";
        const double a = BufferOutlineArea(ours[i]), b = BufferOutlineArea(theirs[i]);
        largestDifference = std::max(largestDifference, std::abs(a - b) / b);
        if (std::abs(a - b) > BufferOutlineLength(theirs[i]) * chord)
            return "line " + std::to_string(i) + ": area " + std::to_string(a) + " against GEOS's " +
                   std::to_string(b);
    }
    return {};
}

// Empty when each outline is the exterior of GEOS's union of its sausages.
std::string BufferOutlinesAreTheUnion(const std::vector<tBufferLine>& ours,
                                      const std::vector<tBufferLine>& unions) {
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const double a = BufferOutlineArea(ours[i]), b = BufferOutlineArea(unions[i]);
        if (!(std::abs(a - b) <= 1e-9 * b))
            return "line " + std::to_string(i) + ": area " + std::to_string(a) + " against the union's " +
                   std::to_string(b);
    }
    return {};
}

void BM_BufferOutlinesOfLinesBesideGeos(benchmark::State& state) {
    const std::vector<tBufferLine> lines = WanderingBufferLines();
    std::vector<tBufferLine> ours(lines.size()), theirs(lines.size());
    GEOSContextHandle_t h = GEOS_init_r();
    auto runOurs = [&] {
        return Seconds([&] {
            for (std::size_t i = 0; i < lines.size(); ++i)
                ours[i] = mapSausageOutline(lines[i], false, kBufferDistance, kBufferSegments / 2);
        });
    };
    auto runTheirs = [&] {
        return Seconds([&] {
            for (std::size_t i = 0; i < lines.size(); ++i)
                theirs[i] = GeosBufferOutline(h, lines[i]);
        });
    };
    // The union alone: each line's sausages made untimed.
    std::vector<tBufferLine> unions(lines.size());
    auto runUnion = [&] {
        double seconds = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            GEOSGeometry* sausages = GeosBufferSausages(h, lines[i]);
            GEOSGeometry* joined = nullptr;
            seconds += Seconds([&] { joined = GEOSUnaryUnion_r(h, sausages); });
            unions[i] = GeosBufferExterior(h, joined);
            GEOSGeom_destroy_r(h, sausages);
        }
        return seconds;
    };
    const auto checked = [&](std::string& error, double& largestDifference) {
        error = BufferOutlinesDiffer(ours, theirs, largestDifference);
        if (error.empty())
            error = BufferOutlinesAreTheUnion(ours, unions);
        return error.empty();
    };
    std::string error;
    double largestDifference = 0;
    for (auto _ : state) {
        // A first run of each, checked, outside the rounds.
        runOurs();
        runTheirs();
        runUnion();
        if (!checked(error, largestDifference))
            break;
        std::vector<double> oursSeconds, theirSeconds, unionSeconds;
        AlternateRounds(
            kBufferRounds,
            [&] {
                oursSeconds.push_back(runOurs());
                unionSeconds.push_back(runUnion());
            },
            [&] { theirSeconds.push_back(runTheirs()); });
        if (!checked(error, largestDifference))
            break;
        std::size_t ourVertices = 0, theirVertices = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ourVertices += ours[i].size();
            theirVertices += theirs[i].size();
        }
        const double a = Median(oursSeconds), b = Median(theirSeconds);
        state.counters["lines"] = kBufferLines;
        state.counters["ours_ms"] = a * 1e3;
        state.counters["geos_ms"] = b * 1e3;
        state.counters["ratio"] = a / b;
        state.counters["geos_union_alone_ms"] = Median(unionSeconds) * 1e3;
        state.counters["ours_over_union_alone"] = a / Median(unionSeconds);
        state.counters["us_per_line"] = a * 1e6 / kBufferLines;
        state.counters["our_vertices_per_line"] = static_cast<double>(ourVertices) / kBufferLines;
        state.counters["geos_vertices_per_line"] = static_cast<double>(theirVertices) / kBufferLines;
        state.counters["largest_area_difference"] = largestDifference;
    }
    GEOS_finish_r(h);
    if (!error.empty())
        state.SkipWithError(error.c_str());
}

}  // namespace

BENCHMARK(BM_BufferOutlinesOfLinesBesideGeos)->Iterations(1)->Unit(benchmark::kMillisecond);
