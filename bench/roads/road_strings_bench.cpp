// The road strings of a dual road of 5 and 50 km (straights of 400 m, curves
// of 600 m with 40 m transitions turning either way, VPIs every 500 m with
// 100 m curves, pivot widths every kilometre): RebuildMainString writing the
// hidden main string and both pivots into the road's strings file, beside a
// plain write of the same strings' bytes (each block's header and its vertex
// records encoded and written in order to a file of their own). The rounds
// alternate in the same process. Counters: microseconds a pivot vertex,
// ours and the reference's, and their ratio (target 1.5, flat per vertex
// from the one length to the other).

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "road_bench_site.h"
#include "strings/road_strings.h"

namespace {

// Makes up a dual road's design as text, has the road library build its strings from it, reads
// those strings back and times a plain sequential write of the same data. Walker carries position,
// bearing and chainage from element to element, and StringsDesign puts the vertical alignments and
// widths round its output. The design must be on disk and the road open before the first build.
// The strings read after that build feed the plain writes, so the reference has nothing to write
// until the measured code has run once.
constexpr int kRoadStringsRounds = 15;

// One element start line.
struct Walker {
    // These four hold the point where the next element begins. Line prints them as they stand, so
    // an element method has to call Line before it moves any of them.
    double y = 0, x = 0, bearing = 0.2, chainage = 0;
    std::string text = "[HorizontalElements]\n";

    void Line(char type, double value) {
        char line[160];
        std::snprintf(line, sizeof line, "%c,%.6f,%.6f,%.6f,%.6f\n", type, chainage, value, y, x);
        text += line;
    }
    void Straight(double length) {
        Line('s', 0);
        coreSurvPolar(y, x, bearing, length, y, x);
        chainage += length;
    }
    // A positive radius adds to the bearing and a negative one takes from it. The transition turns
    // through length / 2R: 40 m at 600 m gives 0.0333 rad, and along and across are its end
    // measured from the tangent at its straight end.
    void Spiral(double length, double radius, bool entry) {
        // The value is the radius at the element's start: 0 when coming off a straight, the signed
        // arc radius when leaving the arc.
        Line('t', entry ? 0 : radius);
        const double sign = radius < 0 ? -1 : 1, theta = length / (2 * std::fabs(radius));
        double along = 0, across = 0;
        dbfQubicSpiraldata_half(length, theta, along, across);
        if (entry) {
            coreSurvPolar(y, x, bearing, along, y, x);
            coreSurvPolar(y, x, bearing + sign * M_PI / 2, across, y, x);
            bearing += sign * theta;
        } else {
            // Leaving the arc, the spiral is the entry one seen from its far end. The bearing is
            // therefore turned first, to the tangent of the coming straight, and the offset is
            // laid off with its sign reversed; turning afterwards would put the next element off
            // the curve.
            bearing += sign * theta;
            coreSurvPolar(y, x, bearing, along, y, x);
            coreSurvPolar(y, x, bearing + sign * M_PI / 2, -across, y, x);
        }
        chainage += length;
    }
    // Moves along the chord, whose bearing is the start bearing plus half the turn. For 150 m at
    // 600 m the turn is 0.25 rad and the chord 1200 * sin(0.125), about 149.61 m, while the
    // chainage grows by the full 150 m.
    void Arc(double length, double radius) {
        Line('c', radius);
        const double sign = radius < 0 ? -1 : 1, delta = length / std::fabs(radius);
        coreSurvPolar(y, x, bearing + sign * delta / 2, 2 * std::fabs(radius) * std::sin(delta / 2), y, x);
        bearing += sign * delta;
        chainage += length;
    }
};

std::string StringsDesign(double length) {
    Walker walk;
    // Each unit is 400 + 40 + 150 + 40 = 630 m and units are not cut short, so 5 km becomes 8
    // units or 5,040 m, and 50 km becomes 80 units or 50,400 m. Opposite turns bring the bearing
    // back to 0.2 after every second unit.
    for (int unit = 0; walk.chainage < length; ++unit) {
        const double radius = unit % 2 ? -600.0 : 600.0;
        walk.Straight(400);
        walk.Spiral(40, radius, true);
        walk.Arc(150, radius);
        walk.Spiral(40, radius, false);
    }
    // A last straight line with no length after it gives the end point and end chainage of the
    // road.
    walk.Line('s', 0);
    std::string text = "[Global]\nVersion=6\n[Carriageways]\nDual=1\n" + walk.text;
    char line[160];
    for (const char* side : {"LeftVertAlignment", "RightVertAlignment"}) {
        text += std::string("[") + side + "]\n";
        for (double c = 0; c < walk.chainage; c += 500) {
            std::snprintf(line, sizeof line, "%.3f,%.3f,%s\n", c, 100 + 4 * std::sin(c / 1700), c > 0 ? "100" : "0");
            text += line;
        }
        std::snprintf(line, sizeof line, "%.3f,100,0\n", walk.chainage);
        text += line;
    }
    text += "[SuperElevation_Width]\n";
    // Going on to 1,000 m past the end makes the last row fall beyond the road, so its final
    // stretch still lies between two rows. The first width cycles through 4.0, 4.25 and 4.5, the
    // fourth through 4.2 and 4.0.
    for (double c = 0; c <= walk.chainage + 1000; c += 1000) {
        std::snprintf(line, sizeof line, "%.3f,%.3f,3.5,1.0,%.3f,3.5,1.2\n", c, 4.0 + std::fmod(c, 3000) / 4000,
                      4.2 - std::fmod(c, 2000) / 5000);
        text += line;
    }
    return text;
}

struct StoredString {
    STR_HEADER header{};
    std::vector<CVertexEle> vertices;
};

// Needs the road open. The vertices are copied out of the list, so the result outlives both the
// list and the closing of the road.
StoredString ReadStored(const char* name) {
    StoredString s;
    UI_LIST list(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name, &s.header, nullptr);
    if (position == 0 || dbfGetStringData(position, &list, 1, 0, nullptr) != 1)
        std::abort();
    for (auto* v = static_cast<CVertexEle*>(list.First()); v; v = v->Next(true))
        s.vertices.push_back(*v);
    return s;
}

// The reference: each string's blocks of 50 vertices, header and records
// encoded, written in order.
void PlainWrite(const std::string& path, const std::vector<StoredString>& strings) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        std::abort();
    std::vector<unsigned char> block(kStrBlockSize);
    unsigned char head[kStrFileHeaderSize] = {};
    std::fwrite(head, 1, sizeof head, file);
    for (const StoredString& s : strings)
        for (std::size_t first = 0; first < s.vertices.size(); first += kVerticesPerBlock) {
            // Blocks are written at full size even when partly filled, so clearing first keeps the
            // previous block's records out of the tail. A string of 120 vertices gives counts of
            // 50, 50 and 20.
            std::memset(block.data(), 0, block.size());
            STR_HEADER header = s.header;
            header.count = static_cast<std::int16_t>(std::min<std::size_t>(kVerticesPerBlock, s.vertices.size() - first));
            dbfEncodeStrHeader(header, block.data());
            for (int i = 0; i < header.count; ++i)
                s.vertices[first + static_cast<std::size_t>(i)].Encode(block.data() + kStrHeaderSize +
                                                                      static_cast<std::size_t>(i) * kVertexRecordSize);
            std::fwrite(block.data(), 1, block.size(), file);
        }
    // Closing flushes the buffered bytes, so that cost falls within the caller's timing.
    std::fclose(file);
}

void BM_RebuildMainStringBesidePlainWrite(benchmark::State& state) {
    const double length = static_cast<double>(state.range(0)) * 1000.0;
    tRoadBenchSite site;
    site.SetUp();
    std::ofstream(site.DesignPath(), std::ios::binary) << StringsDesign(length);
    dbfResetDesFile();
    dbfRoadInit(1, 1);
    std::vector<StoredString> stored;
    std::size_t pivotVertices = 0;
    const std::string plain = site.Folder() + "/plain.str";
    for (auto _ : state) {
        std::vector<double> oursTimes, plainTimes;
        AlternateRounds(
            kRoadStringsRounds,
            [&] {
                if (!dbfRoadOpen())
                    std::abort();
                oursTimes.push_back(Seconds([&] {
                    CRoadStrings builder;
                    builder.RebuildMainString(*dbfGetDesFile());
                }));
                // Done once, outside the timed call but before the road is closed. Entries 1 and 2
                // are the two pivots, which alone make up the vertex count.
                if (stored.empty()) {
                    for (const char* name : {"M_STRING", "M_LPIVOT", "M_RPIVOT"})
                        stored.push_back(ReadStored(name));
                    pivotVertices = stored[1].vertices.size() + stored[2].vertices.size();
                }
                dbfRoadClose();
            },
            [&] {
                // A plain round that came before the first build would leave no time, so the two
                // lists of times need not be equally long.
                if (stored.empty())
                    return;
                plainTimes.push_back(Seconds([&] { PlainWrite(plain, stored); }));
            });
        state.counters["pivot_vertices"] = static_cast<double>(pivotVertices);
        RatioCounters(state, oursTimes, "ours_us_per_vertex", plainTimes, "plain_us_per_vertex",
                      static_cast<double>(pivotVertices));
    }
    site.TearDown();
}

}  // namespace

// The road's length in kilometres.
BENCHMARK(BM_RebuildMainStringBesidePlainWrite)->Arg(5)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
