// Terrace bank generation (terrainTerraceBanks, fixed slopes 1:1.5 cut and
// 1:2 fill, sections every 5 m, search distance 50 m) over a model of
// 1,000,000 random points one a square metre triangulated by the
// triangulation command, the terrace level with the ground at its centre so
// that both slopes are met.
//
// BM_TerraceBanksBesideCgalLineWalk (100 m x 60 m terrace): the bank
// sections of a generation (each from its terrace point along its
// direction, the search distance long: the ground extraction and the
// slopes' meeting, sections_s) beside CGAL's line walk of the same section
// lines through CGAL's Delaunay triangulation of the same points (cgal_s);
// target sections_over_cgal at most 1.0. The whole generation
// (generation_s: the sections, the points and lines written and drawn, the
// ground index read again after the last generation changed the database)
// is given beside it.
//
// BM_TerraceOptimisationPerPass (the same 100 m x 60 m terrace): the level
// optimisation as the
// fixed-slope run makes it (terrainTerraceOptimiseLevel), at 10 and at 1 per
// cent, so that the second needs more passes; seconds a pass (each a bank
// removal, the terrace moved, a generation and a volume) beside one
// generation and one volume computed alone (reference_s); target
// pass_over_reference at most 1.1, and the cost a pass the same at both
// pass counts. pass_over_removal_and_reference adds the bank removal every
// pass makes to the reference.
//
// BM_TerraceBanksPerMetre: the generation for squares of 50, 100, 200 and
// 500 m perimeter; counter us_per_metre_<perimeter>m, to stay flat across
// the sizes. The sections a square needs do not grow with its perimeter
// alone: each convex corner takes its bisector and two fan sections
// whatever the sides' length, so sections_per_metre_<perimeter>m (the
// sections the generation made, edge and corner) falls as the square
// grows, and us_per_section_<perimeter>m gives the generation's cost per
// section beside it. The old banks are removed between rounds (not timed).
// Beside it, first_section_ms_<perimeter>m: one section at the first corner right
// after a removal, the ground index read again over its window, the part of
// a generation that goes with the windows' area rather than the perimeter.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cgal_segment_walk.h"
#include "database/points/database_app.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/road/long_section.h"
#include "measured_side.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/mem_file.h"
#include "survey_database.h"
#include "survey_points.h"
#include "terrace_bank_removal.h"
#include "terrace_bank_section.h"
#include "terrace_banks.h"
#include "terrace_dialog_runners.h"
#include "terrace_level_optimisation.h"
#include "terrace_perimeter_command.h"
#include "terrace_shared.h"
#include "terrain_families.h"
#include "terrain_site.h"

namespace {

constexpr int kTerraceBanksPoints = 1000000;
constexpr unsigned kTerraceBanksSeed = 17202;
constexpr double kTerraceBanksSearch = 50;
constexpr double kCut = 1.5, kFill = 2.0;
constexpr int kTerraceBanksRounds = 5;

struct tTerraceSite {
    unsigned first = 0;  // a corner's reference
    double level = 0;
};

// The perimeter of the terrace at ref traced into the shared record; false
// when the trace failed.
bool Trace(unsigned ref) {
    CMemFile network, perimeter;
    if (dbfFindLeftMost(ref, 0, &network) == 0)
        return false;
    unsigned& count = terrainFamilies().terraceState.perimeterCount;
    count = 1048576;
    if (dbfFindPolyEx(ref, 0, count, 0, &perimeter) != 0)
        return false;
    std::vector<unsigned>& traced = terrainTerraceShared().perimeter;
    traced.assign(count, 0);
    perimeter.SeekToBegin();
    for (unsigned& at : traced)
        if (perimeter.Read(&at, 4) != 4u)
            return false;
    return true;
}

// A rectangle of the sides (east by north) on surface 2 centred on the
// site, at the ground's height there.
tTerraceSite AddBankTerrace(const tSurvey& survey, double east, double north, int number) {
    const double cy = survey.west + survey.side / 2, cx = survey.south + survey.side / 2;
    tTerraceSite t;
    t.level = SurveyHeight(survey, cy);
    const double corners[4][2] = {{cy - east / 2, cx - north / 2},
                                  {cy - east / 2, cx + north / 2},
                                  {cy + east / 2, cx + north / 2},
                                  {cy + east / 2, cx - north / 2}};
    unsigned refs[4] = {};
    for (int k = 0; k < 4; ++k) {
        char name[17];
        std::snprintf(name, sizeof name, "T%d_%d", number, k);
        SURVCOORD rec{};
        dbfPackStruct(name, corners[k][0], corners[k][1], t.level, 2, rec);
        dbfAddCoord(rec, refs[k]);
    }
    for (int k = 0; k < 4; ++k)
        dbfAddLine(refs[k], refs[(k + 1) % 4], 1, 0);
    t.first = refs[0];
    return t;
}

void Generate() {
    const unsigned n = terrainFamilies().terraceState.perimeterCount;
    terrainTerraceBanks(5, 2 * kTerraceBanksSearch, 0, -kTerraceBanksSearch,
                        std::vector<BankSlopes>(n - 1, BankSlopes{kCut, kFill}));
}

// The banks removed and the perimeter traced again; false when either failed.
bool Reset(tTerraceSite& t) {
    RRect rectangle{};
    return terrainTerraceResetBanks(t.first, rectangle) == 1 && Trace(t.first);
}

struct tBankSection {
    double y, x, z, direction;
};

// The sections the generation made, from each bank point's terrace point
// through the bank point (a vertex on the ground made none); those of the
// bank points in the window when one is given.
std::vector<tBankSection> SectionsMade(RRect* window = nullptr) {
    std::vector<tBankSection> sections;
    SURVCOORD rec{}, parent{};
    for (unsigned ref = dbfStartCoord(rec, window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & kTerraceBankFlag) == 0)
            continue;
        for (unsigned other : rec.shadows) {
            if (other == 0 || !dbfGrabCoord(parent, other) || (parent.surface & kTerraceBankFlag) != 0)
                continue;
            const double dy = rec.y - parent.y, dx = rec.x - parent.x;
            if (std::hypot(dy, dx) > 1e-6)
                sections.push_back({parent.y, parent.x, parent.z, std::atan2(dy, dx)});
        }
        for (unsigned other : rec.lines) {
            if (other == 0 || !dbfGrabCoord(parent, other) || (parent.surface & kTerraceBankFlag) != 0)
                continue;
            const double dy = rec.y - parent.y, dx = rec.x - parent.x;
            if (std::hypot(dy, dx) > 1e-6)
                sections.push_back({parent.y, parent.x, parent.z, std::atan2(dy, dx)});
        }
    }
    return sections;
}

std::vector<tWalkSegment> WalkSegments(const std::vector<tBankSection>& sections) {
    std::vector<tWalkSegment> segments;
    for (const tBankSection& s : sections)
        segments.push_back({{s.y, s.x},
                            {s.y + kTerraceBanksSearch * std::sin(s.direction),
                             s.x + kTerraceBanksSearch * std::cos(s.direction)}});
    return segments;
}

// The seconds of one bisector-like section at the first perimeter vertex,
// its Escape polls paced as a generation's are.
double FirstSection() {
    SURVCOORD v{};
    if (!dbfGrabCoord(v, terrainTerraceShared().perimeter[0]))
        return 0;
    LongSection section;
    tSectionFrame frame = {};
    TerraceBankEnd end;
    return Seconds([&] {
        const CPacedMessagePolls paced;
        terrainTerraceBankSection(v.y, v.x, v.z, 3.9, kTerraceBanksSearch, kCut, kFill, 1, section, frame,
                                  end);
    });
}

void Settings() {
    TerraceCommandState& s = terrainFamilies().terraceState;
    terrainInitTerraceCommand();
    s.groundSurface = 1;
    s.terraceSurface = 2;
    s.spacing = 5;
    s.searchDistance = kTerraceBanksSearch;
    s.addSerial = 0;
    s.bankSuffix = 'a';
    terrainFamilies().terrace.escape = 0;
}

void BM_TerraceBanksBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kTerraceBanksPoints, 0, kTerraceBanksSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    std::unique_ptr<tCgalSegmentWalk> cgal;
    modelSeconds += Seconds([&] { cgal = std::make_unique<tCgalSegmentWalk>(survey); });
    Settings();
    tTerraceSite terrace = AddBankTerrace(survey, 100, 60, 1);
    bool traced = Trace(terrace.first);
    tMeasuredSide generation, sections, theirs;
    tWalkTotals walked;
    std::size_t made = 0;
    double depth = 0;
    for (auto _ : state) {
        if (!traced)
            break;
        Generate();
        const std::vector<tBankSection> lines = SectionsMade();
        made = lines.size();
        const std::vector<tWalkSegment> segments = WalkSegments(lines);
        LongSection section;
        tSectionFrame frame = {};
        const auto ours = [&] {
            sections.Run([&] {
                // Escape polled at a generation's pace.
                const CPacedMessagePolls paced;
                for (const tBankSection& s : lines) {
                    TerraceBankEnd end;
                    terrainTerraceBankSection(s.y, s.x, s.z, s.direction, kTerraceBanksSearch, kCut, kFill, 1,
                                              section, frame, end);
                    depth += end.d;
                }
            });
        };
        ours();  // the ground index read once for the rounds
        sections.seconds.clear();
        AlternateRounds(kTerraceBanksRounds, ours,
                        [&] { theirs.Run([&] { cgal->Walk(segments, walked); }); });
        for (int round = 0; round < kTerraceBanksRounds && traced; ++round) {
            traced = Reset(terrace);
            if (traced)
                generation.Run([] { Generate(); });
        }
    }
    site.TearDown();
    if (!traced) {
        state.SkipWithError("the terrace could not be traced");
        return;
    }
    ReportSides(state, "sections", Median(sections.seconds), "cgal", Median(theirs.seconds));
    state.counters["generation_s"] = Median(generation.seconds);
    state.counters["generation_over_cgal"] = Median(generation.seconds) / Median(theirs.seconds);
    state.counters["sections"] = static_cast<double>(made);
    state.counters["cgal_crossings"] = static_cast<double>(walked.crossings) / kTerraceBanksRounds;
    state.counters["model_s"] = modelSeconds;
    benchmark::DoNotOptimize(depth + walked.heights);
}
BENCHMARK(BM_TerraceBanksBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

// The terrace's volume as a pass of the optimisation computes it.
bool PassVolume(tTerraceSite& t) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    const TerraceMode mode = s.mode;
    s.mode = kTerraceOptimiseVolume;
    SURVCOORD record{};
    unsigned ref = t.first;
    dbfGrabCoord(record, ref);
    const int computed = terrainTerracePerimeterCommand(record, ref);
    s.mode = mode;
    return computed == 1;
}

void BM_TerraceOptimisationPerPass(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kTerraceBanksPoints, 0, kTerraceBanksSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    Settings();
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.mode = kTerraceFixedSlope;
    s.compaction = 100;
    s.topsoil = 0.1;
    s.bandVolumes = 1;
    s.exclusions = 0;
    tTerraceSite terrace = AddBankTerrace(survey, 100, 60, 1);
    bool ran = Trace(terrace.first);
    std::vector<double> generation, volume, removal;
    std::vector<BankSlopes> slopes;
    for (auto _ : state) {
        for (int round = 0; round < kTerraceBanksRounds && ran; ++round) {
            if (round > 0) {
                RRect rectangle{};
                removal.push_back(
                    Seconds([&] { ran = terrainTerraceResetBanks(terrace.first, rectangle) == 1; }));
            }
            ran = ran && Trace(terrace.first);
            slopes.assign(terrainTerraceShared().perimeter.size(), BankSlopes{kCut, kFill});
            generation.push_back(Seconds([&] { Generate(); }));
            volume.push_back(Seconds([&] { ran = ran && PassVolume(terrace); }));
        }
        for (const int percent : {10, 1}) {
            if (!ran)
                break;
            // Each optimisation from the same level and a fresh generation.
            RRect rectangle{};
            ran = terrainTerraceResetBanks(terrace.first, rectangle) == 1 && Trace(terrace.first);
            Generate();
            s.optimizeTolerance = percent;
            SURVCOORD record{};
            dbfGrabCoord(record, terrace.first);
            uiClearAnswers();
            uiQueueAnswer(IDNO);  // "Print final terrace elevations"
            int volumes = 0;
            const double seconds = Seconds(
                [&] { volumes = terrainTerraceOptimiseLevel(record, terrace.first, rectangle, slopes); });
            ran = ran && volumes > 0;
            char key[48];
            std::snprintf(key, sizeof key, "passes_%dpc", percent);
            state.counters[key] = volumes;
            std::snprintf(key, sizeof key, "pass_s_%dpc", percent);
            state.counters[key] = volumes > 0 ? seconds / volumes : 0;
        }
    }
    site.TearDown();
    if (!ran) {
        state.SkipWithError("the terrace could not be traced or its volume computed");
        return;
    }
    const double reference = Median(generation) + Median(volume);
    state.counters["generation_s"] = Median(generation);
    state.counters["volume_s"] = Median(volume);
    state.counters["reference_s"] = reference;
    state.counters["pass_over_reference_10pc"] = state.counters["pass_s_10pc"] / reference;
    state.counters["pass_over_reference_1pc"] = state.counters["pass_s_1pc"] / reference;
    // The same with the bank removal every pass also makes.
    const double withRemoval = reference + Median(removal);
    state.counters["removal_s"] = Median(removal);
    state.counters["pass_over_removal_and_reference_10pc"] = state.counters["pass_s_10pc"] / withRemoval;
    state.counters["pass_over_removal_and_reference_1pc"] = state.counters["pass_s_1pc"] / withRemoval;
    state.counters["model_s"] = modelSeconds;
}
BENCHMARK(BM_TerraceOptimisationPerPass)->Unit(benchmark::kSecond)->Iterations(1);

void BM_TerraceBanksPerMetre(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kTerraceBanksPoints, 0, kTerraceBanksSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    Settings();
    const double perimeters[] = {50, 100, 200, 500};
    bool traced = true;
    for (auto _ : state) {
        int number = 0;
        for (const double perimeter : perimeters) {
            tTerraceSite terrace = AddBankTerrace(survey, perimeter / 4, perimeter / 4, ++number);
            traced = traced && Trace(terrace.first);
            std::vector<double> seconds, first;
            for (int round = 0; round < kTerraceBanksRounds && traced; ++round) {
                if (round > 0)
                    traced = Reset(terrace);
                if (traced)
                    seconds.push_back(Seconds([] { Generate(); }));
                traced = traced && Reset(terrace);
                if (traced)
                    first.push_back(FirstSection());
                // The generation after it starts from a changed database, as every generation does.
                traced = traced && Reset(terrace);
                if (traced)
                    Generate();
            }
            if (!traced)
                break;
            // Counted over the banks' reach only: a walk of the whole file
            // would leave the point cache cold for the next square.
            const double reach = perimeter / 8 + 2 * kTerraceBanksSearch;
            const double cy = survey.west + survey.side / 2, cx = survey.south + survey.side / 2;
            RRect window{cy + reach, cy - reach, cx - reach, cx + reach};
            const std::size_t sections = SectionsMade(&window).size();
            // The next square starts from bare ground.
            Reset(terrace);
            for (int k = 0; k < 4; ++k) {
                char name[17];
                std::snprintf(name, sizeof name, "T%d_%d", number, k);
                unsigned ref = 0;
                SURVCOORD rec{};
                if (dbfFindName(name, ref, rec))
                    dbfRemCoord(ref);
            }
            char key[48];
            std::snprintf(key, sizeof key, "us_per_metre_%dm", static_cast<int>(perimeter));
            state.counters[key] = Median(seconds) / perimeter * 1e6;
            std::snprintf(key, sizeof key, "sections_per_metre_%dm", static_cast<int>(perimeter));
            state.counters[key] = static_cast<double>(sections) / perimeter;
            std::snprintf(key, sizeof key, "us_per_section_%dm", static_cast<int>(perimeter));
            state.counters[key] = sections > 0 ? Median(seconds) / static_cast<double>(sections) * 1e6 : 0;
            std::snprintf(key, sizeof key, "first_section_ms_%dm", static_cast<int>(perimeter));
            state.counters[key] = Median(first) * 1e3;
        }
    }
    site.TearDown();
    if (!traced)
        state.SkipWithError("a terrace could not be traced");
}
BENCHMARK(BM_TerraceBanksPerMetre)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
