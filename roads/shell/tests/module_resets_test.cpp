/*
 * Checks that each module's reset fills the shared module values from the program settings, the
 * job settings and the road's design file. The pattern is to store settings or spoil a value, run
 * the reset and read the shared values again. Since these values outlive a reset, a field it does
 * not write keeps what was there before; the tests use this to tell cleared fields from kept ones.
 */
#include "core/defaults.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"

class ModuleResets : public VazuvTest {
protected:
    // Returns a reference to the one shared set of values, so tests both spoil and inspect the
    // live state. Being static, it can be called from lambdas that capture nothing, which the
    // tables of function pointers need.
    static RoadModuleValues& M() { return roadModules(); }
};

TEST_F(ModuleResets, RecordCountsAreLimitedForEveryModule) {
    const struct {
        const char* key;
        void (*reset)();
        int (*rows)();
        int unset;
    } keys[] = {{"EdgeControl", InitEdgeGlobals, [] { return M().edge.maxRows; }, 200},
                {"MaxHorCurve", InitHorizontalGlobals, [] { return M().horizontal.maxRows; }, 200},
                {"MaxVerCurve", InitVerticalGlobals, [] { return M().vertical.maxRows; }, 200},
                {"MaxPipe", InitPipeGlobals, [] { return M().pipe.maxRows; }, 500}};
    for (const auto& k : keys) {
        // A null value unsets the key, so the reset must come up with its own fallback.
        coreSetDefault("Vazuv", k.key, nullptr);
        k.reset();
        EXPECT_EQ(k.rows(), k.unset) << k.key;
        // The count is held between 100 and 16384: 99 rises to 100, 16385 and 20000 fall to 16384,
        // and 4000 stays.
        for (const auto& [setting, expected] : {std::pair{99, 100}, {16385, 16384}, {20000, 16384}, {4000, 4000}}) {
            coreSetDefaultInt("Vazuv", k.key, setting);
            k.reset();
            EXPECT_EQ(k.rows(), expected) << k.key << " " << setting;
        }
    }
}

TEST_F(ModuleResets, TemplatePensTakeTheTextDefaultOnlyWhenTheKeyIsMissing) {
    const struct {
        const char* setting;
        int first;
        int second;
    } cases[] = {{nullptr, 5, 6}, {"7", 7, 2}, {"9,11", 9, 11}, {",4", 0, 4}};
    for (const auto& c : cases) {
        coreSetDefault("Vazuv", "TempPens", c.setting);
        // Another name is put in before each reset, so that "untitled" can only come from the
        // reset.
        M().templates.fileName = "old.tpl";
        InitTemplateGlobals();
        EXPECT_EQ(M().templates.pens[0], c.first) << (c.setting ? c.setting : "unset");
        EXPECT_EQ(M().templates.pens[1], c.second) << (c.setting ? c.setting : "unset");
        EXPECT_EQ(M().templates.fileName, "untitled");
    }
}

TEST_F(ModuleResets, TheHorizontalModuleReadsItsDelimiterModeAndPens) {
    M().horizontal.edited = 1;
    InitHorizontalGlobals();
    // A reference, not a copy: the checks after the second reset read the new values through it.
    const HorizontalValues& h = M().horizontal;
    EXPECT_EQ(h.delimiter, ',');
    EXPECT_EQ(h.elementMode, 0);
    EXPECT_EQ(h.centreLinePen, 14);
    EXPECT_EQ(h.dmsSeparator, ' ');
    EXPECT_EQ(h.axes.first, 'H');
    EXPECT_EQ(h.axes.second, 'V');
    EXPECT_EQ(h.edited, 0);

    // The delimiter is stored as a character code; 59 is the semicolon.
    coreSetDefaultInt("Global", "Delimiter", 59);
    coreSetDefaultInt("Vazuv", "Horizontal", 1);
    coreSetDefaultInt("Vazuv", "CLPen", 3);
    coreSetDefault("Terrain", "DMSSeparator", "'");
    InitHorizontalGlobals();
    EXPECT_EQ(h.delimiter, ';');
    EXPECT_EQ(h.elementMode, 1);
    EXPECT_EQ(h.centreLinePen, 3);
    EXPECT_EQ(h.dmsSeparator, '\'');
}

TEST_F(ModuleResets, PipeLine1IsAlwaysThePipesOwnLine) {
    // This line is set to hidden with pen 9 and layer 9, and none of it may come through. The
    // pipe's own line is shown, its pen is the second field of PipePens, 12, and its layer is
    // BaseSurf, 5.
    coreSetJobDefault("PipeLines", "Line1", "0,9,9");
    coreSetJobDefault("PipeLines", "Line3", "1,6");
    coreSetDefault("Vazuv", "PipePens", "2,12");
    coreSetJobDefaultInt("Pipes", "BaseSurf", 5);
    coreSetJobDefault("Pipes", "MinDepth", "0.8");
    M().pipe.bendDepth = 7.0;
    InitPipeGlobals();
    const PipeValues& p = M().pipe;
    EXPECT_EQ(p.lines[0].shown, 1);
    EXPECT_EQ(p.lines[0].pen, 12);
    EXPECT_EQ(p.lines[0].layer, 5);
    // A missing line, and a line without its layer, take the defaults.
    EXPECT_EQ(p.lines[1].shown, 0);
    EXPECT_EQ(p.lines[1].pen, 1);
    EXPECT_EQ(p.lines[1].layer, 1);
    EXPECT_EQ(p.lines[2].shown, 1);
    EXPECT_EQ(p.lines[2].pen, 6);
    EXPECT_EQ(p.lines[2].layer, 1);
    EXPECT_EQ(p.pens[0], 2);
    // PipePens holds two fields here, so the third pen keeps its default 4.
    EXPECT_EQ(p.pens[2], 4);
    EXPECT_DOUBLE_EQ(p.minDepth, 0.8);
    EXPECT_DOUBLE_EQ(p.bendDepth, 2.0);
    EXPECT_EQ(p.generateFromChainage, 1);
    EXPECT_EQ(p.designFile, RoadFile(1, "des").string());
}

TEST_F(ModuleResets, TheRoadsDesignFileGivesTheRangeAndTheStraightCrossfall) {
    // Before any design file is written, both crossfalls are -2.0 and the range is 0 to 100.
    InitEdgeGlobals();
    EXPECT_DOUBLE_EQ(M().edge.straightLeft, -2.0);
    EXPECT_DOUBLE_EQ(M().edge.straightRight, -2.0);
    InitIndexGlobals();
    EXPECT_DOUBLE_EQ(M().index.range.start, 0.0);
    EXPECT_DOUBLE_EQ(M().index.range.stop, 100.0);

    // StraightSuper has one field, so it changes the left side only and the right keeps -2.0. The
    // LiveLine of 9 is a decoy: the value is read from the job settings, which hold 4.
    WriteDesign(1, "[Vazuv]\nRange=40,260\nLiveLine=9\n[DesignCriteria]\nStraightSuper=-2.5\n");
    coreSetJobDefaultInt("Vazuv", "LiveLine", 4);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 6);
    InitEdgeGlobals();
    EXPECT_DOUBLE_EQ(M().edge.straightLeft, -2.5);
    EXPECT_DOUBLE_EQ(M().edge.straightRight, -2.0);
    M().index.transferFields[4] = 0;
    InitIndexGlobals();
    EXPECT_DOUBLE_EQ(M().index.range.start, 40.0);
    EXPECT_DOUBLE_EQ(M().index.range.stop, 260.0);
    EXPECT_EQ(M().index.workLayer, 6);
    EXPECT_EQ(M().index.destinationLayer, 2);
    EXPECT_EQ(M().index.transferFields[4], 1);
    InitSectionEditGlobals();
    // The section editor opens at the start of the design file's range, 40.
    EXPECT_DOUBLE_EQ(M().sectionEdit.openChainage, 40.0);
    EXPECT_EQ(M().sectionEdit.liveLine, 4);
}

TEST_F(ModuleResets, SurfacesAndPensComeFromTheProgramDefaults) {
    InitAreaVolGlobals();
    InitSolidifyGlobals();
    InitSectionGlobals();
    InitVerticalGlobals();
    InitIntersectionGlobals();
    EXPECT_EQ(M().areaVol.firstSurface, 4);
    EXPECT_EQ(M().solidify.secondSurface, 5);
    EXPECT_EQ(M().section.surface, 4);
    EXPECT_DOUBLE_EQ(M().section.deductionDepth, 0.2);
    EXPECT_EQ(M().vertical.pens, (std::array<int, 3>{1, 4, 1}));
    EXPECT_EQ(M().intersection.pens, (std::array<int, 3>{2, 3, 4}));
    EXPECT_EQ(M().intersection.fileName, "untitled");

    coreSetDefaultInt("Global", "Surf1", 8);
    coreSetDefaultInt("Global", "Surf2", 9);
    // A single field sets the first pen, the second keeps its 4, and the third pen is the third
    // field of Grids, 11.
    coreSetDefault("Vazuv", "VertPens", "6");
    coreSetDefault("Vazuv", "Grids", "1,2,11,4");
    coreSetDefault("Vazuv", "IntersectionPens", "7,,5");
    InitAreaVolGlobals();
    InitSolidifyGlobals();
    InitSectionGlobals();
    InitVerticalGlobals();
    InitIntersectionGlobals();
    EXPECT_EQ(M().areaVol.firstSurface, 8);
    EXPECT_EQ(M().areaVol.secondSurface, 9);
    EXPECT_EQ(M().solidify.firstSurface, 8);
    EXPECT_EQ(M().section.surface, 8);
    EXPECT_EQ(M().vertical.pens, (std::array<int, 3>{6, 4, 11}));
    // An empty field inside the text reads as 0.
    EXPECT_EQ(M().intersection.pens, (std::array<int, 3>{7, 0, 5}));
}

TEST_F(ModuleResets, AResetClearsWhatTheLastRunLeft) {
    // Values no reset gives are put in first, so the checks cannot pass on untouched state.
    M().volume.volumeRun = 1;
    M().construction.axes = {'A', 'B'};
    InitVolumeGlobals();
    InitConstructionGlobals();
    EXPECT_EQ(M().volume.volumeRun, 0);
    EXPECT_EQ(M().construction.axes.first, 'H');
    EXPECT_EQ(M().construction.axes.second, 'V');
}

// The edge commands set the level layer, depth and range before they make
// the edge object, whose reset must not undo them.
TEST_F(ModuleResets, TheEdgeResetClearsTheRunsMarksAndKeepsWhatTheRunnersSet) {
    EdgeValues& e = M().edge;
    // The first four settings must survive the reset; the three marks after them must return to 0.
    e.levelLayer = 7;
    e.layerWorkDepth = 0.35;
    e.subtractKerbs = 0;
    e.range = {120.0, 480.0};
    e.editMode = 8;
    e.escape = 1;
    e.changed = 1;
    // The two fields are judged apart: the unusable left one falls back to -2.0 while the right
    // one is still read as -3.
    WriteDesign(1, "[DesignCriteria]\nStraightSuper=nan,-3\n");
    InitEdgeGlobals();
    EXPECT_EQ(e.levelLayer, 7);
    EXPECT_DOUBLE_EQ(e.layerWorkDepth, 0.35);
    EXPECT_EQ(e.subtractKerbs, 0);
    EXPECT_DOUBLE_EQ(e.range.start, 120.0);
    EXPECT_DOUBLE_EQ(e.range.stop, 480.0);
    EXPECT_EQ(e.editMode, 0);
    EXPECT_EQ(e.escape, 0);
    EXPECT_EQ(e.changed, 0);
    // A crossfall that is no number is the default's.
    EXPECT_DOUBLE_EQ(e.straightLeft, -2.0);
    EXPECT_DOUBLE_EQ(e.straightRight, -3.0);
}
