/*
 * Checks how keys stored in the job defaults reach the settings that the terrain, terrace and view
 * dialogs work from. A test stores keys, runs a dialog function and then reads the fields back
 * from the shared state behind F(), so the run must come before the read. The table tests hand
 * RunCases rows of a name, section, key and value triples, a runner, a reader and the expected
 * numbers, which must keep the reader's order. The tests that loop over their own cases remove the
 * keys themselves, as one left by an earlier pass would still be in force.
 */
#include <numbers>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "settings_runner_fixture.h"
#include "analysis_dialog_runners.h"
#include "view3d_dialog_runners.h"
#include "terrace_dialog_runners.h"

namespace {

using SettingsRunnerKeys = SettingsRunnerTest;

TEST_F(SettingsRunnerKeys, CrossSectionKeysGiveTheirFieldsOrTheirDefaults) {
    // The answer is queued before the call, which takes it when the dialog is shown. Cancel still
    // leaves the fields loaded from the keys, and those are what the reader checks.
    const auto run = [] {
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainCrossSectionDialog(), 0);
    };
    const auto fields = [] {
        const CrossSectionSettings& s = F().crossSectionSettings;
        return std::vector<double>{double(s.extractSurface),
                                   double(s.roadLayer),
                                   double(s.filter.surface),
                                   s.leftOffset,
                                   s.rightOffset,
                                   s.allowOffset,
                                   s.searchDistance};
    };
    // The left offset is stored as a positive distance and held negative: "15.000,12.000" gives
    // -15 and 12. With "15" alone the right offset keeps its default of 20. StoreSurf supplies
    // both the road layer and the filter's surface, hence the 4 twice.
    RunCases({
        {"absent", {}, run, fields, {1, 1, 1, -20, 20, 5, 100}},
        {"present",
         {{"Terrain", "BaseSurf", "3"},
          {"Terrain", "StoreSurf", "4"},
          {"Section", "Offsets", "15.000,12.000"},
          {"Section", "AllowOff", "7.5"},
          {"Section", "Search", "60"}},
         run,
         fields,
         {3, 4, 4, -15, 12, 7.5, 60}},
        {"short offsets", {{"Section", "Offsets", "15"}}, run, fields, {1, 1, 1, -15, 20, 5, 100}},
        // The key is read into 20 characters: the right offset is cut short.
        {"long offsets",
         {{"Section", "Offsets", "15.00000000000,12.3456"}},
         run,
         fields,
         {1, 1, 1, -15, 12.34, 5, 100}},
    });
}

TEST_F(SettingsRunnerKeys, BankVolumeAndViewKeysGiveTheirFieldsOrTheirDefaults) {
    const auto details = [] { EXPECT_EQ(terrainVariableDetailsDialog(), 0); };
    const auto detailFields = [] {
        const TerraceCommandState& s = F().terraceState;
        return std::vector<double>{
            s.spacing,    s.searchDistance, double(s.optimize),    double(s.optimizeTolerance),
            s.compaction, s.topsoil,        double(s.bandVolumes), double(s.exclusions)};
    };
    // The list passed in is not examined; the slopes are read from the shared terrace state.
    const auto slopes = [] {
        std::vector<BankSlopes> sides;
        EXPECT_EQ(terrainVariableSlopeDialog(sides), 0);
    };
    const auto slopeFields = [] {
        return std::vector<double>{F().terraceState.cutSlope, F().terraceState.fillSlope};
    };
    const auto chainage = [] { EXPECT_EQ(terrainStringChainageDialog(), 0); };
    const auto chainageFields = [] { return std::vector<double>{double(F().longSectionSettings.roadLayer)}; };
    // The interval starts at 3 so that the 10 expected below can only come from the dialog
    // function resetting it, not from a value left standing.
    const auto interval = [] {
        F().crossSectionSettings.interval = 3;
        uiQueueAnswer(IDCANCEL);
        EXPECT_EQ(terrainXIntervalDialog(), 0);
    };
    const auto intervalFields = [] { return std::vector<double>{F().crossSectionSettings.interval}; };
    // Builds a runner for one mode. The inner lambda copies the mode, so it stays valid after the
    // outer call has returned.
    const auto view = [](int mode) { return [mode] { EXPECT_EQ(terrain3DViewSurfaceDialog(mode), 0); }; };
    const auto viewFields = [] {
        const View3DSettings& s = F().view3D;
        return std::vector<double>{double(s.mode),
                                   double(s.mainSurface),
                                   double(s.secondSurface),
                                   double(s.dualSurface),
                                   s.eyeHeight,
                                   s.viewRadius,
                                   s.speed,
                                   s.acceleration};
    };
    // Optimize holds two fields: "1,35" switches it on with a tolerance of 35, while "1" alone
    // leaves the tolerance at 20. The CutSlope of 9 is not among the detail fields, and the later
    // case without slope keys expects 1.5 again, so nothing may carry over from case to case.
    RunCases({
        {"details absent", {}, details, detailFields, {5, 50, 0, 20, 100, 0.1, 1, 0}},
        {"details present",
         {{"Banks", "Spacing", "2.5"},
          {"Banks", "SearchDist", "75"},
          {"Banks", "Optimize", "1,35"},
          {"DTM", "Compact", "90"},
          {"DTM", "Topsoil", "0.25"},
          {"DTM", "BandVol", "0"},
          {"TerraceVolume", "Exclusions", "1"},
          {"Banks", "CutSlope", "9"}},
         details,
         detailFields,
         {2.5, 75, 1, 35, 90, 0.25, 0, 1}},
        {"details short",
         {{"Banks", "Optimize", "1"}},
         details,
         detailFields,
         {5, 50, 1, 20, 100, 0.1, 1, 0}},
        {"slopes absent", {}, slopes, slopeFields, {1.5, 2.0}},
        {"slopes present",
         {{"Banks", "CutSlope", "1.25"}, {"Banks", "FillSlope", "3"}},
         slopes,
         slopeFields,
         {1.25, 3}},
        {"chainage absent", {}, chainage, chainageFields, {1}},
        {"chainage present", {{"Vazuv", "BaseSurf", "6"}}, chainage, chainageFields, {6}},
        {"interval", {}, interval, intervalFields, {10}},
        {"view absent", {}, view(0), viewFields, {0, 1, 2, 0, 10, 20, 2, 0.1}},
        {"fly-through present",
         {{"Terrain", "BaseSurf", "5"},
          {"Terrain", "WorkSurf", "7"},
          {"View3D", "DualSurface", "1"},
          {"View3D", "EyeHeight", "1.8"},
          {"View3D", "ViewRadius", "250"},
          {"View3D", "Speed", "4.5"},
          {"View3D", "Acceleration", "0.3"}},
         view(1),
         viewFields,
         {1, 5, 7, 1, 1.8, 250, 4.5, 0.3}},
    });
}

TEST_F(SettingsRunnerKeys, ThePlotViewTakesDegreesAndHoldsRadians) {
    // The init call clears the plot state, so it has to come before the dialog function that fills
    // it from the keys.
    const auto run = [] {
        terrainInit3DPlotCommand();
        EXPECT_EQ(terrain3DPlotDialog(), 0);
    };
    const auto fields = [] {
        const Plot3DFamily& s = F().plot3D;
        std::vector<double> got{double(s.plotType),    s.horizontalAngle,   s.verticalAngle,
                                s.exaggeration,        double(s.skipLines), double(s.lineSurface),
                                double(s.hiddenLines), double(s.contours)};
        got.insert(got.end(), std::begin(s.pens), std::end(s.pens));
        // The layer name is coded as a number to fit the list; -1 matches no case, so an
        // unexpected name fails.
        got.push_back(std::string(s.layer) == "0" ? 0 : std::string(s.layer) == "PLOT3D" ? 1 : -1);
        return got;
    };
    constexpr double pi = std::numbers::pi;
    // A short key replaces only its leading fields. "1,180,30" sets the type and both angles, pi
    // and pi / 6, and leaves exaggeration 3 and the rest at their defaults; pens "2,6" change the
    // first two of 1, 1, 3, 1, 4, 5.
    RunCases({
        {"absent", {}, run, fields, {0, 225 * pi / 180, pi / 4, 3, 1, 1, 1, 0, 1, 1, 3, 1, 4, 5, 0}},
        {"present",
         {{"3DPlot", "View", "2,90.000,60.000,1.500,3,4,0,1"},
          {"3DPlot", "Pens", "7,8,9,10,11,12"},
          {"3DPlot", "Layer", "PLOT3D"}},
         run,
         fields,
         {2, pi / 2, pi / 3, 1.5, 3, 4, 0, 1, 7, 8, 9, 10, 11, 12, 1}},
        {"short",
         {{"3DPlot", "View", "1,180,30"}, {"3DPlot", "Pens", "2,6"}},
         run,
         fields,
         {1, pi, pi / 6, 3, 1, 1, 1, 0, 2, 6, 3, 1, 4, 5, 0}},
    });
}

// The fields are first given other values, so the checks prove a reset. The third pen becomes 0,
// not its default of 3, because defaults arrive only when the dialog function reads the keys.
TEST_F(SettingsRunnerKeys, EachPlotStartsFacingNorthWithItsStateCleared) {
    Plot3DFamily& plot = F().plot3D;
    plot.quadrant = 'S';
    plot.plotType = 4;
    plot.pens[2] = 9;
    terrainInit3DPlotCommand();
    EXPECT_EQ(plot.quadrant, 'N');
    EXPECT_EQ(plot.plotType, 0);
    EXPECT_EQ(plot.pens[2], 0);
}

// No key and a short key differ: the first gives ALL and nine "--" patterns, the second leaves the
// missing ones empty.
TEST_F(SettingsRunnerKeys, TheCrossSectionFilterTakesTenPatterns) {
    const struct {
        const char* stored;  // null: no key
        std::vector<std::string> patterns;
    } cases[] = {
        {nullptr, {"ALL", "--", "--", "--", "--", "--", "--", "--", "--", "--"}},
        {"TOE*,CL,--,--,--,FENCE,--,--,--,TREE",
         {"TOE*", "CL", "--", "--", "--", "FENCE", "--", "--", "--", "TREE"}},
        // A missing field is an empty pattern; a pattern keeps 16 characters.
        {"ALL,ABCDEFGHIJKLMNOPQRS", {"ALL", "ABCDEFGHIJKLMNOP", "", "", "", "", "", "", "", ""}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.stored != nullptr ? check.stored : "absent");
        // Without this the null case would read the filter stored by an earlier run.
        coreDeleteJobItem("Section", "Filter");
        if (check.stored != nullptr)
            coreSetJobDefault("Section", "Filter", check.stored);
        uiQueueAnswer(IDCANCEL);
        terrainCrossSectionDialog();
        const NAMEFILT& filter = F().crossSectionSettings.filter;
        // Include patterns are gathered before exclude patterns, the order in which the key lists
        // them.
        std::vector<std::string> got;
        for (const char* pattern : filter.include)
            got.emplace_back(pattern);
        for (const char* pattern : filter.exclude)
            got.emplace_back(pattern);
        EXPECT_EQ(got, check.patterns);
    }
}

// The design's range wins over RoadRange, whose third and fourth fields are the start and stop. A
// range with no stop ends at 100, whereas no range at all gives 0 to 1000.
TEST_F(SettingsRunnerKeys, TheChainageRangeComesFromTheDesignElseTheProjectsRoad) {
    const struct {
        const char* design;     // the road's Vazuv Range; empty for none
        const char* roadId;     // null: no key
        const char* roadRange;  // RoadRange Road1, null for none
        double start, stop;
        // A stored id of 0 or 101 is rewritten as 1; a missing id stays missing, though Road1's
        // range is still used.
        int roadIdAfter;  // -1: no key afterwards
    } cases[] = {
        {"25.5,480", "1", "1,1,30,400", 25.5, 480, 1},
        {"25.5", nullptr, nullptr, 25.5, 100, -1},
        {"", "0", "1,1,30.000,400.000,2,1", 30, 400, 1},
        {"", "0", nullptr, 0, 1000, 1},
        {"", "101", nullptr, 0, 1000, 1},  // beyond the road limit
        {"", nullptr, "1,1,30", 30, 100, -1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(std::string(check.design) + " / " + (check.roadId ? check.roadId : "none"));
        coreDeleteJobItem("Global", "RoadId");
        coreDeleteJobSection("RoadRange");
        // Set in every case, since the empty string also wipes the range of the case before.
        dbfSetRoadDefault("Vazuv", "Range", check.design);
        if (check.roadId != nullptr)
            coreSetJobDefault("Global", "RoadId", check.roadId);
        if (check.roadRange != nullptr)
            coreSetJobDefault("RoadRange", "Road1", check.roadRange);
        uiQueueAnswer(IDCANCEL);
        terrainCrossSectionDialog();
        EXPECT_DOUBLE_EQ(F().crossSectionSettings.startChainage, check.start);
        EXPECT_DOUBLE_EQ(F().crossSectionSettings.stopChainage, check.stop);
        // The fallback of -1 tells a missing key from a stored id.
        EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", -1), check.roadIdAfter);
    }
}

}  // namespace
