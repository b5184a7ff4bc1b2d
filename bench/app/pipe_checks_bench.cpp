// The pipe checks beside a reference run in the same process, the rounds
// alternating:
// - CoverCheckBesideLongExtracts: the minimum link cover check of 500 and
//   5,000 sewer links on a terrain of 1,000,000 points (a triangulated grid
//   10 m apart), against the same ground long sections taken alone
//   (dbfLongExtract between the same node positions). Counters: the medians'
//   milliseconds, their ratio, the check's microseconds a link (flat from 500
//   to 5,000), the problem links found, the ground points a link's section
//   holds and the seconds the terrain took to make.
// - ClashCheckBesideGeos: 5,000 links of a network against 20,000 and
//   200,000 pipes of a pipe database on one site (the index built and every
//   link's candidates tested for a crossing and a clash), against GEOS's
//   STRtree built over the same pipes, asked for each link and the
//   candidates intersected with it. Counters: the medians, their ratio and
//   the check's microseconds a pipe (flat from 20,000 to 200,000).
// - ErfUpdateBesidePlainPass: the sewer level update for erf connections of
//   1,000 and 10,000 nodes (a main branch with side branches of ten links
//   joining it, a connection on every node, every other one "Not possible",
//   every tenth node fixed before), against a plain pass over the same table
//   reading each record's fields the update reads and writing three. The
//   update reads the table once and writes the values it changed. Counters:
//   the medians' milliseconds, their ratio, the update's microseconds a node
//   (flat from 1,000 to 10,000), the nodes its first round listed (later
//   rounds find the fixed values the first wrote, so write little) and that
//   first round's milliseconds and ratio, every record written.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/geometry_records.h"
#include "cover_check.h"
#include "cover_check_fixture.h"
#include "crossings_geos_reference.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "erf_update_fixture.h"
#include "pipes/clash_check.h"
#include "pipes/erf_update.h"

namespace {

constexpr int kPipeChecksRounds = 4;  // each side first as often
constexpr double kSpacing = 10;
constexpr int kSide = 1000;  // points a side
constexpr double kExtent = kSpacing * (kSide - 1);

double RollingGround(double y, double x) {
    return 100 + 3 * std::sin(y / 170) + 2 * std::cos(x / 130) + 0.002 * (y - x);
}

struct tCoverBench : CoverCheckTest {
    void TestBody() override {}
    using CoverCheckTest::MakeGround;
    using CoverCheckTest::OpenNetwork;
    using CoverCheckTest::TearDown;

    double MakeSeconds() const { return m_makeSeconds; }
    // The project's terrain made anew, large enough for the grid, and filled.
    void MakeTerrain() {
        m_makeSeconds = Seconds([&] { FillTerrain(); });
    }

private:
    void FillTerrain() {
        dbfTerrainInit(0);
        char file[260];
        dbfFileName(file, "dtm", 2, 0);
        dbfMakeDbase(file, kExtent / 2, kExtent / 2, kExtent + 2 * kSpacing);
        dbfTerrainInit(1);
        dbfSetSurfaceStatus(1, 3, 0);
        CBulkBucketWrites bulk;
        MakeGround(RollingGround, 0, kExtent, 0, kExtent, kSpacing);
    }
    double m_makeSeconds = 0;
};

struct tLinkEnds {
    PNT_3D_record a, b;
};

// Links of 40 to 120 m in any direction inside the grid, A falling to B.
std::vector<CoverNodeRow> Links(int count, std::vector<tLinkEnds>& ends, std::vector<std::string>& names) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(200, kExtent - 200);
    std::uniform_real_distribution<double> length(40, 120);
    std::uniform_real_distribution<double> turn(0, 2 * M_PI);
    names.clear();
    for (int n = 0; n < count; ++n) {
        names.push_back("A" + std::to_string(n));
        names.push_back("B" + std::to_string(n));
    }
    std::vector<CoverNodeRow> rows;
    for (int n = 0; n < count; ++n) {
        const double y = across(random), x = across(random), l = length(random), angle = turn(random);
        const double yB = y + l * std::sin(angle), xB = x + l * std::cos(angle);
        const double invert = RollingGround(y, x) - 1.5;
        rows.push_back({names[2 * n].c_str(), names[2 * n + 1].c_str(), y, x, invert, 0.5, 1.2});
        rows.push_back({names[2 * n + 1].c_str(), "", yB, xB, invert - l * 0.005, 0.5, 1.2});
        ends.push_back({{x, y, 0}, {xB, yB, 0}});
    }
    return rows;
}

void BM_CoverCheckBesideLongExtracts(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    tCoverBench library;
    library.SetUp();
    library.MakeTerrain();
    std::vector<tLinkEnds> ends;
    std::vector<std::string> names;
    library.OpenNetwork(0, Links(links, ends, names));
    CoverCheckSettings check;
    check.settings = dbfSewerGetIniFile();
    check.surface = 1;
    check.search = 50;
    const bool stop = false;
    int found = 0;
    long sectionPoints = 0;
    const auto checkLinks = [&] {
        found = 0;
        coverCheckLinks(check, stop, [&](const CoverFinding&) { ++found; });
    };
    const auto extractSections = [&] {
        sectionPoints = 0;
        for (tLinkEnds e : ends) {
            LongSection ground;
            dbfLongExtract(e.a, e.b, check.surface, check.search, &ground);
            sectionPoints += ground.Count();
        }
    };
    extractSections();  // the terrain's pages cached for both sides
    std::vector<double> ours, theirs;
    for (auto _ : state)
        AlternateRounds(
            kPipeChecksRounds, [&] { ours.push_back(Seconds(checkLinks)); },
            [&] { theirs.push_back(Seconds(extractSections)); });
    state.counters["check_ms"] = Median(ours) * 1e3;
    state.counters["extracts_ms"] = Median(theirs) * 1e3;
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["check_us_per_link"] = Median(ours) / links * 1e6;
    state.counters["problems"] = found;
    state.counters["points_per_link"] = static_cast<double>(sectionPoints) / links;
    state.counters["make_s"] = library.MakeSeconds();
    library.TearDown();
}
BENCHMARK(BM_CoverCheckBesideLongExtracts)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int kLinks = 5000;
constexpr double kSite = 4000;  // m square: more pipes stand closer together

// Links of up to 57 m in every direction, at levels a metre or so apart:
// scattered pipes, or a network's branches of 50 links each, one link
// starting where the last ended.
std::vector<ClashLink> Service(int count, unsigned seed, bool branches) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0, kSite), step(-40, 40), level(9, 11);
    std::vector<ClashLink> links(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < links.size(); ++i) {
        links[i].node = "N", links[i].nextNode = "M";
        ClashPipe& pipe = links[i].pipe;
        const bool along = branches && i % 50 != 0;
        pipe.startH = along ? links[i - 1].pipe.endH : place(random);
        pipe.startV = along ? links[i - 1].pipe.endV : place(random);
        pipe.endH = pipe.startH + step(random), pipe.endV = pipe.startV + step(random);
        pipe.inletLevel = level(random), pipe.outletLevel = level(random);
        pipe.wallBelow = 0.02, pipe.outsideHeight = 0.34;
    }
    return links;
}

void BM_ClashCheckBesideGeos(benchmark::State& state) {
    const int pipes = static_cast<int>(state.range(0));
    const std::vector<ClashLink> first = Service(kLinks, 5, true), second = Service(pipes, 6, false);
    std::vector<tGeosPlan::Segment> segments;
    for (const ClashLink& link : second)
        segments.push_back({{link.pipe.startH, link.pipe.startV}, {link.pipe.endH, link.pipe.endV}});
    std::vector<std::vector<tGeosPlan::Point>> pieces;
    for (const ClashLink& link : first)
        pieces.push_back({{link.pipe.startH, link.pipe.startV}, {link.pipe.endH, link.pipe.endV}});
    const tGeosPlan geos;
    std::vector<double> ours, theirs;
    std::size_t clashes = 0;
    long crossings = 0;
    for (auto _ : state)
        AlternateRounds(
            kPipeChecksRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    CClashIndex index(second);
                    std::vector<ClashFinding> found;
                    for (std::size_t i = 0; i < first.size(); ++i)
                        index.Find(first[i].pipe, static_cast<int>(i), 0.3, found);
                    clashes = found.size();
                }));
            },
            [&] { theirs.push_back(Seconds([&] { crossings = geos.CountCrossings(segments, pieces); })); });
    state.counters["check_s"] = Median(ours);
    state.counters["geos_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["check_us_per_pipe"] = Median(ours) / pipes * 1e6;
    state.counters["clashes"] = static_cast<double>(clashes);
    state.counters["crossings"] = static_cast<double>(crossings);
}
BENCHMARK(BM_ClashCheckBesideGeos)->Arg(20000)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

struct tErfUpdateBench : ErfUpdateTest {
    void TestBody() override {}
    using ErfUpdateTest::OpenNetwork;
    using ErfUpdateTest::TearDown;
};

// A main branch of a tenth of the nodes falling to its outfall OUT, and
// side branches of ten links falling to its nodes in turn.
void ErfNetwork(int nodes, std::vector<SewerLink>& links, std::vector<ErfConnection>& connections) {
    const int main = nodes / 10;
    auto name = [](int branch, int link) {
        return "B" + std::to_string(branch) + "L" + std::to_string(link);
    };
    for (int n = 1; n <= main; ++n) {
        const double in = 200 - n * 0.5;
        links.push_back({n < main ? name(1, n) : "OUT",
                         n < main ? (n + 1 < main ? name(1, n + 1) : "OUT") : "", 1, 1, n, in, in - 0.5, 50,
                         1.0});
    }
    for (int b = 2; b <= nodes / 10 * 9 / 10 + 1; ++b) {
        const int joins = 1 + (b - 2) % (main - 1);
        const double top = 200 - joins * 0.5 + 10 * 0.6;
        for (int n = 1; n <= 10; ++n) {
            const double in = top - (n - 1) * 0.6;
            links.push_back(
                {name(b, n), n < 10 ? name(b, n + 1) : name(1, joins), 1, b, n, in, in - 0.6, 50, 1.2});
        }
    }
    for (std::size_t i = 0; i < links.size(); ++i) {
        SewerLink& l = links[i];
        l.fixInvert = i % 10 == 1 ? l.inLevel - 0.01 : 0;
        connections.push_back({l.node, l.inLevel + (i % 2 ? 0.1 : 0.5), l.inLevel + 0.2, 10,
                               i % 2 ? "Not possible" : "Type 1"});
    }
}

// What any pass over the table costs: each record's fields read, three
// written (the fixed values as they were, so both sides see the same table).
void PlainPass() {
    char text[256];
    for (int at = dbfSewerGetFirstRecord(); at == 0; at = dbfSewerGetNextRecord()) {
        for (const char* field :
             {"NODE", "NEXT_NODE", "L_TYPE", "MH_BOTTOM", "SUBNET", "BRANCH", "LINKNO", "DONE"})
            dbfSewerGetField(const_cast<char*>(field), text, true);
        for (const char* field : {"SIZE1", "SIZE2"})
            benchmark::DoNotOptimize(dbfSewerGetFieldInt(const_cast<char*>(field)));
        for (const char* field : {"INLEVEL", "OUTLEVEL", "LENGTH", "SLOPE", "VELOCITY"})
            benchmark::DoNotOptimize(dbfSewerGetFieldDouble(const_cast<char*>(field)));
        benchmark::DoNotOptimize(dbfSewerGetFieldBool(const_cast<char*>("SELECTED")));
        const double invert = dbfSewerGetFieldDouble(const_cast<char*>("FIX_INVERT"));
        const double slope = dbfSewerGetFieldDouble(const_cast<char*>("FIX_SLOPE"));
        dbfSewerSetFieldDouble(const_cast<char*>("FIX_INVERT"), invert);
        dbfSewerSetFieldDouble(const_cast<char*>("FIX_SLOPE"), slope);
        dbfSewerSetFieldDouble(const_cast<char*>("FIX_RSLOPE"), 0);
    }
}

void BM_ErfUpdateBesidePlainPass(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    tErfUpdateBench library;
    library.SetUp();
    std::vector<SewerLink> links;
    std::vector<ErfConnection> connections;
    ErfNetwork(nodes, links, connections);
    library.OpenNetwork(links, connections);
    std::size_t listed = 0;
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        AlternateRounds(
            kPipeChecksRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    UI_LIST previous;
                    CErfLevelUpdate update(dbfSewerGetIniFile(), [](const std::string&) {});
                    update.UpdateLevels(previous);
                    listed = std::max(listed, update.UpdatedNodes().size());
                }));
            },
            [&] { theirs.push_back(Seconds(PlainPass)); });
    }
    state.counters["update_ms"] = Median(ours) * 1e3;
    state.counters["plain_ms"] = Median(theirs) * 1e3;
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["update_us_per_node"] = Median(ours) / static_cast<double>(links.size()) * 1e6;
    state.counters["nodes"] = static_cast<double>(links.size());
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["first_ms"] = ours.front() * 1e3;
    state.counters["first_ratio"] = ours.front() / Median(theirs);
    library.TearDown();
}
BENCHMARK(BM_ErfUpdateBesidePlainPass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
