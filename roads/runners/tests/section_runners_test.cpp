// The section, chainage index, setting-out and pipe runners load what their
// dialogs show; the trench volumes take their manholes from the pipe long
// section when the named ones have no coordinates.

#include <array>
#include <sstream>

#include "runner_rows_fixture.h"
#include "runners/index_runners.h"
#include "runners/pipe_runners.h"
#include "runners/section_runners.h"
#include "runners/setting_out_runners.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"

class SectionRunners : public RunnerRowsTest {
protected:
    static RoadModuleValues& M() { return roadModules(); }
    static const SectionLine& Line(int n) { return M().sectionEdit.lines[n - 1]; }
};

TEST_F(SectionRunners, EveryRowLoadsItsKeys) {
    using S = RunnerStore;
    const std::vector<RunnerKey> range{{S::Design, "Vazuv", "Range", "40.5,260"},
                                       {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}};
    auto rangeOf = [](ChainageRange* r) {
        return std::vector<RunnerValue>{{"start", [r] { return r->start; }, 0.0, 40.5},
                                        {"stop", [r] { return r->stop; }, 100.0, 260.0}};
    };
    ConstructionValues& c = M().construction;
    PipeValues& p = M().pipe;
    CheckRows({
        {"DisplayRoadLineDlg",
         [] { DisplayRoadLineDlg(1); },
         {{S::Job, "Vazuv", "Line1", "4,9,0"},
          {S::Job, "Vazuv", "Line3", "5"},
          {S::Job, "Vazuv", "Line10", "8,,1"},
          {S::Job, "Vazuv", "ShowLayers", "1"},
          {S::Job, "Vazuv", "ShowKerbs", "1"},
          {S::Job, "Vazuv", "CrossCrossingPipes", "1,6"}},
         {{"line 1 layer", [] { return double(Line(1).layer); }, 1, 4},
          {"line 1 pen", [] { return double(Line(1).pen); }, 1, 9},
          {"line 1 shown", [] { return double(Line(1).shown); }, 1, 0},
          {"line 2 layer", [] { return double(Line(2).layer); }, 2, 2},
          {"line 2 pen", [] { return double(Line(2).pen); }, 2, 2},
          {"line 3 layer", [] { return double(Line(3).layer); }, 3, 5},
          {"line 3 pen (short value)", [] { return double(Line(3).pen); }, 3, 3},
          {"line 3 shown", [] { return double(Line(3).shown); }, 1, 1},
          {"line 4 shown", [] { return double(Line(4).shown); }, 0, 0},
          {"line 4 pen", [] { return double(Line(4).pen); }, 1, 1},
          {"line 10 layer", [] { return double(Line(10).layer); }, 1, 8},
          {"line 10 pen (empty)", [] { return double(Line(10).pen); }, 1, 0},
          {"line 10 shown", [] { return double(Line(10).shown); }, 0, 1},
          {"layerworks", [] { return double(M().sectionEdit.showLayers); }, 0, 1},
          {"kerbs", [] { return double(M().sectionEdit.showKerbs); }, 0, 1},
          {"crossing pipes", [] { return double(M().sectionEdit.showCrossingPipes); }, 0, 1},
          {"crossing pipe pen", [] { return double(M().sectionEdit.crossingPipePen); }, 1, 6}}},
        {"DisplaySectListDetailDlg", [] { DisplaySectListDetailDlg(); },
         WithKeys({{S::Job, "Vazuv", "BaseSurf", "6"}, {S::Job, "Vazuv", "WorkSurf", "7"}}, range),
         WithValues({{"layer", [] { return double(M().section.layer); }, 1, 6},
                     {"second layer", [] { return double(M().section.secondLayer); }, 2, 7}},
                    rangeOf(&M().section.range))},
        {"DisplayLayerSelectDlg",
         [] { DisplayLayerSelectDlg(); },
         {{S::Job, "Vazuv", "BaseSurf", "6"}},
         {{"layer", [] { return double(M().section.layer); }, 1, 6}}},
        {"DisplayGraphicalInsertChgDlg",
         [] {
             int result = 0;
             DisplayGraphicalInsertChgDlg(0, result);
         },
         {{S::Job, "Terrain", "StoreSurf", "3"}, {S::Job, "Vazuv", "WorkSurf", "7"}},
         {{"store layer", [] { return double(M().section.storeLayer); }, 1, 3},
          {"batter layer", [] { return double(M().section.batterLayer); }, 0, 7}}},
        {"DisplayFreezeLayerDlg", [] { DisplayFreezeLayerDlg(0); },
         WithKeys({{S::Job, "Vazuv", "ApplyBaseSurf", "9"},
                   {S::Job, "Vazuv", "BaseSurf", "6"},
                   {S::Job, "Vazuv", "WorkSurf", "7"},
                   {S::Job, "Freeze", "StartLayer", "11"},
                   {S::Job, "Freeze", "Option", "2"},
                   {S::Job, "Freeze", "RInter", "1"},
                   {S::Job, "Freeze", "LInter", "1"}},
                  range),
         WithValues({{"base layer", [] { return double(M().solidify.baseLayer); }, 1, 9},
                     {"batter layer", [] { return double(M().solidify.batterLayer); }, 2, 7},
                     {"start layer", [] { return double(M().solidify.startLayer); }, 3, 11},
                     {"option", [] { return double(M().solidify.outsidePoints); }, 0, 2},
                     {"right", [] { return double(M().solidify.rightIntersect); }, 0, 1},
                     {"left", [] { return double(M().solidify.leftIntersect); }, 0, 1}},
                    rangeOf(&M().solidify.range))},
        {"DisplayIXRangeDetailsDlg", [] { DisplayIXRangeDetailsDlg(); },
         WithKeys({{S::Job, "Vazuv", "WorkSurf", "7"}, {S::Job, "Vazuv", "BaseSurf", "6"}}, range),
         WithValues({{"current", [] { return double(M().index.workLayer); }, 1, 7},
                     {"destination", [] { return double(M().index.destinationLayer); }, 2, 6}},
                    rangeOf(&M().index.range))},
        {"DisplayIXBatchSwitchDlg", [] { DisplayIXBatchSwitchDlg(); },
         WithKeys({{S::Job, "Vazuv", "Interval", "12.5"}}, range),
         WithValues({{"interval", [] { return M().index.interval; }, 10.0, 12.5}},
                    rangeOf(&M().index.range))},
        {"DisplayIXBatterDetailsDlg", [] { DisplayIXBatterDetailsDlg(); },
         WithKeys({{S::Job, "Vazuv", "WorkSurf", "7"}}, range),
         WithValues({{"extraction layer", [] { return double(M().index.workLayer); }, 1, 7}},
                    rangeOf(&M().index.range))},
        {"DisplayIXBatchInsertDlg",
         [] { DisplayIXBatchInsertDlg(); },
         {{S::Job, "Vazuv", "Interval", "12.5"}},
         {{"interval", [] { return M().index.interval; }, 10.0, 12.5}}},
        {"DisplayBTRangeDetailsDlg", [] { DisplayBTRangeDetailsDlg(); },
         WithKeys({{S::Job, "Vazuv", "BaseSurf", "6"}, {S::Job, "Vazuv", "WorkSurf", "7"}}, range),
         WithValues({{"check", [&c] { return double(c.checkLayer); }, 1, 6},
                     {"compare", [&c] { return double(c.compareLayer); }, 2, 7}},
                    rangeOf(&c.range))},
        {"DisplayBTProfileDetailsDlg",
         [] { DisplayBTProfileDetailsDlg(); },
         {{S::Job, "SetOut", "BatterBoard", "2.75"}, {S::Job, "SetOut", "BoneDist", "0.8"}},
         {{"board", [&c] { return c.batterBoard; }, 2.0, 2.75},
          {"bone", [&c] { return c.boneDistance; }, 0.5, 0.8}}},
        {"DisplayBTPoleRelativeDetailsDlg",
         [] { DisplayBTPoleRelativeDetailsDlg(); },
         {{S::Job, "SetOut", "Relative", "1.5,3,4"},
          {S::Job, "SetOut", "Target", "2.5,3.5"},
          {S::Job, "SetOut", "Offset", "-4"},
          {S::Job, "SetOut", "Layer", "0.3"},
          {S::Job, "SetOut", "ListType", "2"},
          {S::Job, "SetOut", "BoneDist", "0.8"}},
         {{"origin", [&c] { return c.originOffset; }, 0.0, 1.5},
          {"left points", [&c] { return double(c.pointsLeft); }, 0, 3},
          {"right points", [&c] { return double(c.pointsRight); }, 0, 4},
          {"left target", [&c] { return c.poleTargets.left; }, 1.0, 2.5},
          {"right target", [&c] { return c.poleTargets.right; }, 1.0, 3.5},
          {"left offset", [&c] { return c.poleOffsets.left; }, 1.0, -4.0},
          {"right offset", [&c] { return c.poleOffsets.right; }, 1.0, 1.0},
          {"layer", [&c] { return c.layerDepth; }, 0.2, 0.3},
          {"list", [&c] { return double(c.listType); }, 1, 2},
          {"bone", [&c] { return c.boneDistance; }, 0.5, 0.8}}},
        {"DisplayBTPoleCLDetailsDlg",
         [] { DisplayBTPoleCLDetailsDlg(); },
         {{S::Job, "SetOut", "Target", "2.5,3.5"}, {S::Job, "SetOut", "ListType", "0"}},
         {{"right target", [&c] { return c.poleTargets.right; }, 1.0, 3.5},
          {"list", [&c] { return double(c.listType); }, 1, 0}}},
        {"DisplayBTFullCheckDlg",
         [] {
             std::array<double, 10> d{}, o{};
             DisplayBTFullCheckDlg(d.data(), o.data());
         },
         {{S::Job, "SetOut", "Layer", "0.3"}},
         {{"layer", [&c] { return c.layerDepth; }, 0.2, 0.3}}},
        {"DisplayBTTolerateCheckDlg",
         [] {
             std::array<double, 10> o{};
             DisplayBTTolerateCheckDlg(o.data());
         },
         {{S::Job, "SetOut", "Tolerate", "0.02,0.03,1,5,0.025,0.035,0.18"}},
         {{"level nominal", [&c] { return c.levelNominal; }, 0.025, 0.02},
          {"level maximum", [&c] { return c.levelMaximum; }, 0.033, 0.03},
          {"check depth", [&c] { return double(c.checkDepth); }, 0, 1},
          {"depth layer", [&c] { return double(c.depthLayer); }, 1, 5},
          {"layer nominal", [&c] { return c.layerNominal; }, 0.03, 0.025},
          {"layer maximum", [&c] { return c.layerMaximum; }, 0.04, 0.035},
          {"designed depth", [&c] { return c.layerDepth; }, 0.15, 0.18}}},
        {"DisplayPipeAutogenDlg",
         [] { DisplayPipeAutogenDlg(); },
         {{S::Job, "Pipes", "AutoGen", "120.5,98.25,12"},
          {S::Job, "Pipes", "BaseSurf", "4"},
          {S::Job, "Pipes", "MinDepth", "0.9"}},
         {{"chainage", [&p] { return p.startChainage; }, 0.0, 120.5},
          {"elevation", [&p] { return p.startElevation; }, 0.0, 98.25},
          {"length", [&p] { return p.pipeLength; }, 20.0, 12.0},
          {"ground layer", [&p] { return double(p.groundLayer); }, 1, 4},
          {"depth", [&p] { return p.minDepth; }, 0.5, 0.9}}},
        {"DisplayPipeSurfaceDlg",
         [] { DisplayPipeSurfaceDlg(); },
         {{S::Job, "Pipes", "BaseSurf", "4"}},
         {{"ground layer", [&p] { return double(p.groundLayer); }, 1, 4}}},
        {"DisplayPipeParallelDlg",
         [] { DisplayPipeParallelDlg(); },
         {{S::Job, "Pipes", "AutoGen", "120.5,98.25,12"}, {S::Job, "Pipes", "MinDepth", "0.9"}},
         {{"chainage", [&p] { return p.startChainage; }, 0.0, 120.5},
          {"depth", [&p] { return p.minDepth; }, 0.5, 0.9}}},
        {"DisplayPipeVolumeDlg",
         [] { DisplayPipeVolumeDlg(); },
         {{S::Job, "Pipes", "Volumes", "A1,B2,1.5,1,1,5,6,7"},
          {S::Design, "ManHoleCoord", "A1", "100,200,50"},
          {S::Design, "ManHoleCoord", "B2", "110,200,50"},
          {S::Job, "Pipes", "BaseSurf", "4"},
          {S::Job, "Pipes", "Cat1-5", "2,,0.75"},
          {S::Job, "Pipes", "Cat16-20", "1,1,1,1,3"}},
         {{"width", [&p] { return p.trenchWidth; }, 1.2, 1.5},
          {"hard", [&p] { return double(p.hardInUse); }, 0, 1},
          {"rock", [&p] { return double(p.rockInUse); }, 0, 1},
          {"hard layer", [&p] { return double(p.hardLayer); }, 2, 5},
          {"rock layer", [&p] { return double(p.rockLayer); }, 3, 6},
          {"trench layer", [&p] { return double(p.trenchLayer); }, 4, 7},
          {"ground layer", [&p] { return double(p.groundLayer); }, 1, 4},
          {"category 1", [&p] { return p.depthCategories[0]; }, 1.5, 2.0},
          {"category 2 (empty)", [&p] { return p.depthCategories[1]; }, 0.5, 0.0},
          {"category 3", [&p] { return p.depthCategories[2]; }, 0.5, 0.75},
          {"category 6", [&p] { return p.depthCategories[5]; }, 0.5, 0.5},
          {"category 20", [&p] { return p.depthCategories[19]; }, 0.5, 3.0}}},
        {"DisplayPipeGroundDlg",
         // The pipes' pen and ground layer as the module's start reads them.
         [] {
             InitPipeGlobals();
             DisplayPipeGroundDlg();
         },
         {{S::Job, "PipeLines", "Line1", "0,9,9"},
          {S::Job, "PipeLines", "Line3", "1,6,2"},
          {S::Program, "Vazuv", "PipePens", "2,12"},
          {S::Job, "Pipes", "BaseSurf", "5"}},
         {{"line 1 shown", [&p] { return double(p.lines[0].shown); }, 0, 0},
          {"line 1 pen (the pipes')", [&p] { return double(p.lines[0].pen); }, 3, 12},
          {"line 1 layer (the ground)", [&p] { return double(p.lines[0].layer); }, 1, 5},
          {"line 3 shown", [&p] { return double(p.lines[2].shown); }, 0, 1},
          {"line 3 pen", [&p] { return double(p.lines[2].pen); }, 1, 6},
          {"line 3 layer", [&p] { return double(p.lines[2].layer); }, 1, 2}}},
    });
}

TEST_F(SectionRunners, TheSectionLinesLoadWithoutAWindowAndTheirNamesEmptied) {
    M().sectionEdit.lines[4].name = "Old line";
    EXPECT_EQ(DisplayRoadLineDlg(1), 1);
    EXPECT_EQ(DisplayRoadLineDlg(7), 1);
    EXPECT_EQ(DisplayRoadLineDlg(0), 0);
    EXPECT_EQ(Line(5).name, "");
}

TEST_F(SectionRunners, TheFreezeFromAnAreaVolumeProcessKeepsItsRangeAndLayers) {
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 6);
    coreSetJobDefaultInt("Freeze", "StartLayer", 11);
    M().solidify.baseLayer = 12;
    M().solidify.range = {5.0, 6.0};
    DisplayFreezeLayerDlg(1);
    EXPECT_EQ(M().solidify.baseLayer, 12);
    EXPECT_DOUBLE_EQ(M().solidify.range.stop, 6.0);
    EXPECT_EQ(M().solidify.startLayer, 11);
}

TEST_F(SectionRunners, TrenchVolumesTakeTheLongSectionsManholesForThoseWithoutCoordinates) {
    auto longSection = [](int manholes, const char* extra) {
        std::ostringstream design;
        design << "[PipeLong]\n";
        for (int n = 1; n <= manholes; ++n)
            design << "MH" << n << "=P" << n << ",10,20\n";
        design << extra;
        return design.str();
    };
    const struct {
        const char* name;
        std::string design;
        const char* volumes;
        const char* maxPipe;
        const char* start;
        const char* stop;
    } cases[] = {
        {"seven manholes", longSection(7, ""), "A1,B2,1.2", nullptr, "P1", "P7"},
        {"none at all", "[Vazuv]\nRange=0,100\n", "A1,B2,1.2", nullptr, "MH1", "MH1"},
        {"none named", longSection(3, ""), nullptr, nullptr, "P1", "P3"},
        {"both with coordinates", longSection(7, "[ManHoleCoord]\nA1=1,2,3\nB2=4,5,6\n"), "A1,B2", nullptr,
         "A1", "B2"},
        // The walk along the long section stops at the pipes' record limit
        // (50 is raised to the least, 100).
        {"beyond the record limit", longSection(120, ""), "A1,B2", "50", "P1", "P100"},
        // 23 characters, as the pipe sheet keeps a name.
        {"a name cut to 23", longSection(2, "[ManHoleCoord]\nABCDEFGHIJKLMNOPQRSTUVW=1,2,3\n"),
         "ABCDEFGHIJKLMNOPQRSTUVWX,B2", nullptr, "ABCDEFGHIJKLMNOPQRSTUVW", "P2"},
    };
    for (const auto& c : cases) {
        WriteDesign(1, c.design);
        coreSetJobDefault("Pipes", "Volumes", c.volumes);
        coreSetDefault("Vazuv", "MaxPipe", c.maxPipe);
        InitPipeGlobals();
        DisplayPipeVolumeDlg();
        EXPECT_EQ(M().pipe.startManhole, c.start) << c.name;
        EXPECT_EQ(M().pipe.stopManhole, c.stop) << c.name;
    }
}
