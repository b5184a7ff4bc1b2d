// A ground long section (TERRAINLONGSTRING, its dialog answered OK with the
// bend heights off, stored into road 1 written over) 10 km long with a bend
// point every 100 m, along a serpentine over a model of 1,000,000 random
// points one a square metre triangulated by the triangulation command,
// beside CGAL's line walk of the same 100 segments through CGAL's Delaunay
// triangulation of the same points (each walk located afresh, as CGAL
// finds the segment's start itself), every edge crossed interpolated at the
// crossing and each segment's crossings put in chainage order. The rounds
// alternate in the same process. In CGAL's turn the least the road's work
// file costs is timed beside it: the command deletes the old file and writes
// the new one unsynced, so the same bytes are written with one call over the
// file a previous turn left. Counters: the medians (long_section_s, cgal_s,
// road_file_s), the section and the file over CGAL (target at most 1.0 for
// the section), the file's size, the points stored in the road, the
// crossings CGAL found, and the seconds the model took to make.

#include <benchmark/benchmark.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bend_points.h"
#include "bend_points_hooks.h"
#include "cgal_segment_walk.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "measured_side.h"
#include "plain_write.h"
#include "platform/ui/modal_answers.h"
#include "survey_points.h"
#include "terrain/long_sections.h"
#include "terrain_site.h"
#include "terrain_state.h"

namespace {

constexpr int kLongSectionsRounds = 3;
constexpr int kLongSectionsPoints = 1000000;
constexpr int kSegments = 100;
constexpr double kBendSpacing = 100;
constexpr unsigned kLongSectionsSeed = 17230;

// The bend points: east along a row, north a step at its end, back west.
std::vector<tSurveyPoint> Serpentine(const tSurvey& survey) {
    std::vector<tSurveyPoint> bends{{survey.west + 50, survey.south + 50}};
    double east = survey.west + 50, north = survey.south + 50, heading = 1;
    for (int k = 0; k < kSegments; ++k) {
        const double next = east + heading * kBendSpacing;
        if (next < survey.west + 50 || next > survey.west + survey.side - 50) {
            north += kBendSpacing;
            heading = -heading;
        } else {
            east = next;
        }
        bends.push_back({east, north});
    }
    return bends;
}

// The bend points as a chain of lines on surface 2, out of the model.
void AddChain(const std::vector<tSurveyPoint>& bends) {
    unsigned previous = 0;
    for (std::size_t i = 0; i < bends.size(); ++i) {
        SURVCOORD rec{};
        const std::string name = "BEND" + std::to_string(i + 1);
        dbfPackStruct(const_cast<char*>(name.c_str()), bends[i].east, bends[i].north, 0, 2, rec);
        unsigned ref = 0;
        dbfAddCoord(rec, ref);
        if (previous != 0)
            dbfAddLine(previous, ref, 0, 0);
        previous = ref;
    }
}

// The command as the user runs it: the chain's start picked.
void RunLongSection(CCadWindow& cad, const tSurveyPoint& start) {
    uiClearAnswers();
    uiQueueAnswer(IDOK, "uncheck 1013");  // no bend heights
    uiQueueAnswer(IDNO);                  // not added to road 1 ...
    uiQueueAnswer(IDYES);                 // ... but written over it
    terrainLongSectionString();
    terrainStringLongHook(&cad, kCodePoint, start.east, start.north);
}

long StoredLongSectionPoints() {
    dbfRoadOpen();
    long points = 0;
    double chainage = kFirstChainage;
    for (unsigned record = dbfFindChainage(chainage, 1); record != 0 && chainage != kNoChainage;
         record = dbfNextChainage(chainage, 1))
        ++points;
    dbfRoadClose();
    return points;
}

void BM_LongSectionBesideCgalLineWalk(benchmark::State& state) {
    tTerrainSite site;
    const tSurvey survey = MakeSurvey(kLongSectionsPoints, 0, kLongSectionsSeed);
    double modelSeconds = 0;
    if (!site.StartTriangulated(state, survey, modelSeconds))
        return;
    site.ViewWholeSurvey(survey);
    const std::vector<tSurveyPoint> bends = Serpentine(survey);
    AddChain(bends);
    std::vector<tWalkSegment> segments;
    for (std::size_t k = 0; k + 1 < bends.size(); ++k)
        segments.push_back({bends[k], bends[k + 1]});

    // The same points and heights as the database holds them.
    std::unique_ptr<tCgalSegmentWalk> cgal;
    modelSeconds += Seconds([&] { cgal = std::make_unique<tCgalSegmentWalk>(survey); });

    coreSetJobDefaultInt("Terrain", "BaseSurf", 1);
    coreSetJobDefaultInt("Section", "Search", 100);
    // The work file the command left, named once the road is open.
    std::string workPath, floorPath, roadBytes;
    tMeasuredSide ours, theirs;
    tWalkTotals walked;
    std::vector<double> roadFile;
    bool written = true;
    for (auto _ : state)
        AlternateRounds(
            kLongSectionsRounds, [&] { ours.Run([&] { RunLongSection(site.Cad(), bends.front()); }); },
            [&] {
                theirs.Run([&] { cgal->Walk(segments, walked); });
                if (workPath.empty()) {
                    char work[PATH_MAX] = "";
                    dbfWorkFileName(work, kWorkRoadSections);
                    workPath = work;
                    floorPath = workPath + ".floor";
                    roadBytes = FileBytes(workPath);
                    // A file to delete, as the command finds its last run's.
                    written = WritePlainly(roadBytes, floorPath, false);
                }
                roadFile.push_back(Seconds([&] { written = WritePlainly(roadBytes, floorPath, false) && written; }));
            });
    const bool same = !roadBytes.empty() && FileBytes(workPath) == roadBytes;
    if (!floorPath.empty())
        std::filesystem::remove(floorPath);
    const long stored = StoredLongSectionPoints();
    uiQueueAnswer(IDNO);
    dbfRoadInit(0, 1);
    site.TearDown();
    if (!written || !same) {
        state.SkipWithError(!written ? "the road file could not be written" : "the runs left different road files");
        return;
    }
    const double cgalSeconds = Median(theirs.seconds);
    ReportSides(state, "long_section", Median(ours.seconds), "cgal", cgalSeconds);
    state.counters["road_file_s"] = Median(roadFile);
    state.counters["road_file_over_cgal"] = Median(roadFile) / cgalSeconds;
    state.counters["road_file_mb"] = static_cast<double>(roadBytes.size()) / 1e6;
    state.counters["stored_points"] = static_cast<double>(stored);
    state.counters["cgal_crossings"] = static_cast<double>(walked.crossings) / kLongSectionsRounds;
    state.counters["model_s"] = modelSeconds;
    benchmark::DoNotOptimize(walked.heights);
}
BENCHMARK(BM_LongSectionBesideCgalLineWalk)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
