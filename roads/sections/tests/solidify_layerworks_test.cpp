// Solidifying a two-layer template's layerworks on a small road on disk: a
// formation 10 m wide at 100.5 with its batters down to the ground, flat at
// 0 and 10 and rising 1 in 5 to the right at 20 (the right edge in cut).
// Each option's layers read back from the road file, their ends met with the
// batter section where GEOS's segment crossing says, the layer names written
// whole, a dual road's two sides merged, and the run after the templates on
// the project's applied layers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "database/road/section_at_chainage.h"
#include "escape_at_report_line.h"
#include "roads/road_earthworks.h"
#include "shell/road_name_edit_layers.h"
#include "solidify_fixture.h"
#include "solidify_geos_reference.h"

namespace {

const tRunPoints kSolFlatGround = {{-30, 98.5}, {30, 98.5}};
const tRunPoints kSolFlatBatter = {{-9, 98.5}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {9, 98.5}};
// Fill 1 in 2 down to the ground at -10, cut 1 in 1.5 up to it at 6.0714.
const tRunPoints kSolSlopeGround = {{-30, 94}, {30, 106}};
const double kSolCutToe = 2.8333333333333335 / (2.0 / 3.0 - 0.2);
const tRunPoints kSolSlopeBatter = {
    {-10, 98}, {-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}, {kSolCutToe, 100 + 0.2 * kSolCutToe}};

// Base and subbase, the subbase half a metre wider each side; right layers
// (a dual road's) from the centre line out, with an extra one when asked.
std::unique_ptr<TEMPLATE> SolTemplate(int rightLayers = 0, double baseDepth = 0.2) {
    auto tpl = tplEmptyTemplate(rightLayers > 0 ? kTemplateDual : kTemplateSingle);
    tpl->leftPaveNumber = tpl->rightPaveNumber = -1;
    if (rightLayers == 0) {
        tpl->layers[0] = tSolidifyLayer(-100, 100, baseDepth, "Base");
        tpl->layers[1] = tSolidifyLayer(-100, 100, 0.3, "Subbase", 0.5);
    } else {
        tpl->layers[0] = tSolidifyLayer(-100, 0, baseDepth, "Base left");
        tpl->layers[1] = tSolidifyLayer(-100, 0, 0.3, "Subbase left");
        for (int k = 0; k < rightLayers; ++k)
            tpl->layers[2 + k] = tSolidifyLayer(0, 100, k == 0 ? baseDepth : 0.3, k == 0 ? "Base right" : "Lower right");
        tpl->ranges[kRightLayerworksRange] = {2, rightLayers};
    }
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    return tpl;
}

const std::vector<tSolidifyStation> kSolRoad = {
    {0, &kSolFlatGround, &kSolFlatBatter}, {10, &kSolFlatGround, &kSolFlatBatter},
    {20, &kSolSlopeGround, &kSolSlopeBatter}};

}  // namespace

class SolidifyLayerworksTest : public tSolidifyTest {
protected:
    // The three chainages of kSolRoad unless told otherwise.
    void MakeSolidifyRoad(const TEMPLATE& tpl, const std::string& more = "",
                          const std::vector<tSolidifyStation>& stations = kSolRoad) {
        tSolidifyTest::MakeSolidifyRoad(tpl, more, stations);
    }
};

// Each option's two layers at the flat chainage 10, read back through the
// road file: the bare outlines (option 2), the outside points on the last
// layer only (0 and the stepped ones, whose steps show the base's ends) or
// on both (1).
TEST_F(SolidifyLayerworksTest, EachOptionGivesItsLayersTheirOutsidePoints) {
    MakeSolidifyRoad(*SolTemplate());
    const double top = 100.5;
    const struct {
        const char* name;
        int option;
        std::size_t basePoints, subbasePoints;
        bool baseOutside, subbaseOutside;
    } cases[] = {
        {"none", 2, 5, 7, false, false},
        {"only the last", 0, 5, 9, false, true},
        {"all", 1, 7, 9, true, true},
        {"the last, stepped", 3, 5, 13, false, true},
        {"the last, stepped in fill", 4, 5, 13, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(c.option);
        RunCommand();
        const tRunPoints base = Layer(10, 3);
        const tRunPoints subbase = Layer(10, 4);
        ASSERT_EQ(base.size(), c.basePoints);
        ASSERT_EQ(subbase.size(), c.subbasePoints);
        // The underside at its depth below the formation.
        EXPECT_NEAR(base[c.baseOutside ? 3 : 1].level, top - 0.2, 1e-5);
        EXPECT_NEAR(subbase[subbase.size() / 2].level, top - 0.5, 1e-5);
        // With outside points the layer runs out to the batter's toes.
        EXPECT_EQ(subbase.front().offset == -9 && subbase.back().offset == 9, c.subbaseOutside);
        EXPECT_EQ(base.front().offset == -9 && base.back().offset == 9, c.baseOutside);
        // Stepped, the base's ends stand in front of and after the subbase's.
        if (c.option >= 3) {
            EXPECT_DOUBLE_EQ(subbase[2].offset, base[1].offset);
            EXPECT_DOUBLE_EQ(subbase[10].offset, base[3].offset);
        }
    }
}

// On the sloping chainage the right edge is in cut: stepped in fill only,
// the subbase ends there at the edge and takes no step on that side; the
// left side in fill keeps its step either way.
TEST_F(SolidifyLayerworksTest, StepsInFillOnlyPinTheEdgeInCut) {
    MakeSolidifyRoad(*SolTemplate());
    for (const int option : {3, 4}) {
        SCOPED_TRACE(option);
        Settings(option);
        RunCommand();
        const tRunPoints subbase = Layer(20, 4);
        ASSERT_EQ(subbase.size(), option == 3 ? 13u : 11u);
        EXPECT_NEAR(subbase[2].offset, -5, 1e-6);
        EXPECT_NEAR(subbase[3].offset, -5.5005, 1e-6);
        bool reachesOut = false;
        for (const tRunPoint& p : subbase)
            reachesOut |= std::fabs(p.offset - 5.5) < 1e-6;
        EXPECT_EQ(reachesOut, option == 3);
        EXPECT_NEAR(subbase.back().offset, kSolCutToe, 1e-5);
    }
}

// The end of the layer meets the batter where GEOS's crossing of the ray
// out of its corner with the batter section lies; on the sloping chainage
// too, the cut side's end on the cut batter.
TEST_F(SolidifyLayerworksTest, TheLayersEndsMeetTheBatterWhereGeosSaysTheRayCrossesIt) {
    MakeSolidifyRoad(*SolTemplate());
    Settings(0);
    RunCommand();
    for (const auto& [chainage, batter] : {std::pair{10.0, &kSolFlatBatter}, {20.0, &kSolSlopeBatter}}) {
        SCOPED_TRACE(chainage);
        const tRunPoints layer = Layer(chainage, 4);
        ASSERT_EQ(layer.size(), 9u);
        const auto section = Section(*batter, chainage);
        // The corner before the batter's points: the subbase's top-left
        // corner rises from its underside end at -5.5.
        double x = 0, y = 0;
        ASSERT_TRUE(SolGeosRayCrossing(*section, -5.5, 100.0, -5.5005, 100.3, x, y));
        EXPECT_NEAR(layer[1].offset, -5.5005, 1e-6);
        EXPECT_NEAR(layer[1].level, y, 1e-4);
        ASSERT_TRUE(SolGeosRayCrossing(*section, 5.5, 100.0, 5.5005, 100.3, x, y));
        EXPECT_NEAR(layer[7].offset, 5.5005, 1e-6);
        EXPECT_NEAR(layer[7].level, y, 1e-4);
        EXPECT_DOUBLE_EQ(layer.front().offset, batter->front().offset);
        EXPECT_NEAR(layer.back().offset, batter->back().offset, 1e-5);
    }
}

// Carried along its underside to the batter slopes, the subbase meets the
// fill slope where GEOS puts the crossing of its underside's line with it;
// on the right the underside passes below the cut slope, so its end is the
// corner the ray finishes, as without the batter asked.
TEST_F(SolidifyLayerworksTest, IntersectingTheBattersCarriesTheUndersideToTheSlope) {
    MakeSolidifyRoad(*SolTemplate());
    Settings(0, 3, 1, 1);
    RunCommand();
    const tRunPoints layer = Layer(20, 4);
    const auto section = Section(kSolSlopeBatter, 20);
    double x = 0, y = 0;
    ASSERT_TRUE(SolGeosRayCrossing(*section, -5.0, 100.0, -5.5, 100.0, x, y));
    ASSERT_GE(layer.size(), 4u);
    EXPECT_NEAR(layer[1].offset, x, 1e-5);
    EXPECT_NEAR(layer[1].level, y, 1e-5);
    EXPECT_NEAR(layer[0].offset, -10, 1e-9);
    EXPECT_FALSE(SolGeosRayCrossing(*section, 5.0, 100.0, 5.5, 100.0, x, y));
    ASSERT_TRUE(SolGeosRayCrossing(*section, 5.5, 100.0, 5.5005, 100.3, x, y));
    EXPECT_NEAR(layer[layer.size() - 2].offset, 5.5005, 1e-6);
    EXPECT_NEAR(layer[layer.size() - 2].level, y, 1e-4);
}

// Where the batter section ends inside the layer (a formation without
// batters), the layer's end is a ground point just outside it, coded 48.
TEST_F(SolidifyLayerworksTest, ABatterSectionEndingShortGivesTheLayerAGroundEnd) {
    const tRunPoints bare = {{-5, 100.5, -100}, {0, 100.5}, {5, 100.5, 100}};
    MakeSolidifyRoad(*SolTemplate(), "", {{10, &kSolSlopeGround, &bare}});
    Settings(0);
    RunCommand();
    const tRunPoints subbase = Layer(10, 4);
    ASSERT_EQ(subbase.size(), 9u);
    EXPECT_NEAR(subbase.front().offset, -5.5015, 1e-6);
    EXPECT_NEAR(subbase.front().level, 100 + 0.2 * -5.5005, 1e-5);
    EXPECT_EQ(subbase.front().code, 48);
    EXPECT_NEAR(subbase.back().offset, 5.5015, 1e-6);
    EXPECT_NEAR(subbase.back().level, 100 + 0.2 * 5.5005, 1e-5);
    EXPECT_EQ(subbase.back().code, 48);
}

// Escape, seen while the first layer is listed, ends the run there: what
// was stored stays, nothing further is built; the names are still written.
TEST_F(SolidifyLayerworksTest, EscapeEndsTheRunWithWhatWasStored) {
    MakeSolidifyRoad(*SolTemplate());
    Settings(2);
    // The title's three lines and the first chainage's line.
    ASSERT_NO_FATAL_FAILURE(tRunEscapedAtReportLine(*m_cad, *m_report, 4, 1000, [] { RunCommand(); }));
    EXPECT_EQ(Layer(0, 3).size(), 5u);
    EXPECT_TRUE(Layer(0, 4).empty());
    EXPECT_TRUE(Layer(10, 3).empty());
    EXPECT_FALSE(Listed("  Chainage 10.000"));
    EXPECT_EQ(NameRows().size(), 128u);
}

// A layer of no depth still takes a millimetre; the layer names are the
// entries' descriptions, the section written whole with 128 rows; the
// layers' records no longer name the template.
TEST_F(SolidifyLayerworksTest, ALayerOfNoDepthTakesAMillimetreAndTheNamesAreWrittenWhole) {
    MakeSolidifyRoad(*SolTemplate(0, 0.0));
    Settings(2);
    RunCommand();
    const tRunPoints base = Layer(0, 3);
    ASSERT_EQ(base.size(), 5u);
    EXPECT_NEAR(base[1].level, 100.499, 1e-5);
    const std::vector<std::string> rows = NameRows();
    ASSERT_EQ(rows.size(), 128u);
    EXPECT_EQ(rows[0], "1,Layer 1");
    EXPECT_EQ(rows[2], "3,Base");
    EXPECT_EQ(rows[3], "4,Subbase");
    EXPECT_EQ(rows[127], "128,Layer 128");
    dbfRoadOpen();
    EXPECT_EQ(Record(0, 3).templateNumber, 0);
    EXPECT_EQ(Record(0, 2).templateNumber, 1);
    dbfRoadClose();
    EXPECT_TRUE(Listed("  Solidify Layerworks"));
    EXPECT_TRUE(Listed("  Layer 4 - Subbase"));
}

// A name already given to a layer is replaced only when the user agrees,
// whether the design file named one layer or all 128; the section is
// written whole either way.
TEST_F(SolidifyLayerworksTest, ALayerNamedAlreadyIsRenamedOnlyAfterYes) {
    std::string full = "[RoadLayerNames]\n";
    for (int n = 1; n <= 128; ++n)
        full += std::to_string(n) + "," + (n == 3 ? std::string("Asphalt") : "Layer " + std::to_string(n)) + "\n";
    for (const std::string& names : {std::string("[RoadLayerNames]\n3,Asphalt\n"), full}) {
        MakeSolidifyRoad(*SolTemplate(), names);
        Settings(2);
        RunCommand({IDNO});
        std::vector<std::string> rows = NameRows();
        ASSERT_EQ(rows.size(), 128u);
        EXPECT_EQ(rows[2], "3,Asphalt");
        EXPECT_EQ(rows[3], "4,Subbase");
        RunCommand({IDYES});
        rows = NameRows();
        ASSERT_EQ(rows.size(), 128u);
        EXPECT_EQ(rows[2], "3,Base");
    }
}

// Chainage 0 without a template: the box; OK goes on to the next chainage
// and names no layer (the names come from the first chainage only), Cancel
// ends the run with nothing stored.
TEST_F(SolidifyLayerworksTest, AChainageWithoutTemplateAsksWhetherToGoOn) {
    for (const int answer : {IDOK, IDCANCEL}) {
        SCOPED_TRACE(answer);
        std::vector<tSolidifyStation> road = kSolRoad;
        road[0].templateIndex = 0;
        MakeSolidifyRoad(*SolTemplate(), "", road);
        Settings(2);
        RunCommand({answer});
        EXPECT_TRUE(Listed("  No template specified"));
        bool boxed = false;
        for (const ModalRecord& r : uiModalRecords())
            boxed |= r.kind == "MessageBox" && r.text == "No template specified at chainage 0.000" &&
                     r.caption == "Error";
        EXPECT_TRUE(boxed);
        EXPECT_EQ(Layer(10, 3).size(), answer == IDOK ? 5u : 0u);
        const std::vector<std::string> rows = NameRows();
        ASSERT_EQ(rows.size(), 128u);
        EXPECT_EQ(rows[2], "3,Layer 3");
    }
}

// A dual template on a road that is not dual has no layerworks to build;
// on a dual road each side's layers are joined into one section, the right
// side's extra layer stored alone, the names joining both sides'.
TEST_F(SolidifyLayerworksTest, ADualRoadJoinsItsTwoSidesLayers) {
    MakeSolidifyRoad(*SolTemplate(3));
    Settings(2);
    RunCommand();
    EXPECT_TRUE(Listed("  No layerworks defined"));
    EXPECT_TRUE(Layer(10, 3).empty());

    MakeSolidifyRoad(*SolTemplate(3), "[Carriageways]\nDual=1\n");
    RunCommand();
    EXPECT_TRUE(Listed("  Left carriageway"));
    EXPECT_TRUE(Listed("  Right carriageway"));
    const tRunPoints base = Layer(10, 3);
    ASSERT_FALSE(base.empty());
    EXPECT_LT(base.front().offset, -5);
    EXPECT_GT(base.back().offset, 5);
    const tRunPoints extra = Layer(10, 5);
    ASSERT_FALSE(extra.empty());
    EXPECT_GE(extra.front().offset, -0.001);
    const std::vector<std::string> rows = NameRows();
    ASSERT_EQ(rows.size(), 128u);
    EXPECT_EQ(rows[2], "3,Base left | Base right");
    EXPECT_EQ(rows[4], "5,| Lower right");
}

// After the templates the run takes the applied batter layer, and refuses a
// layer that would land on the base or the batter layer.
TEST_F(SolidifyLayerworksTest, TheRunAfterTheTemplatesTakesTheAppliedLayersAndRefusesOverlaps) {
    MakeSolidifyRoad(*SolTemplate());
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 7);
    coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", 1);
    coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
    Settings(2, 3);
    dbfRoadInit(1, 1);
    SolidifyLayerworks(0);
    EXPECT_EQ(Layer(10, 3).size(), 5u);
    EXPECT_EQ(Layer(10, 4).size(), 7u);

    // From layer 1 up: layer 1 is the ground, so nothing is stored.
    MakeSolidifyRoad(*SolTemplate());
    Settings(2, 1);
    m_report->Setup(0);
    dbfRoadInit(1, 1);
    SolidifyLayerworks(0);
    EXPECT_TRUE(Listed("  Layer 1 not solidified: it is the base layer"));
    EXPECT_EQ(Layer(10, 1).size(), kSolFlatGround.size());
    EXPECT_EQ(Layer(10, 2).size(), kSolFlatBatter.size());
}

// The template step without dialog, with automatic solidify set: after its
// run the layers are solidified from the applied batter layer, not from
// [Vazuv] WorkSurf.
TEST_F(SolidifyLayerworksTest, TheTemplateStepSolidifiesAfterItsRun) {
    auto tpl = tplFlatBatters();
    const auto layers = SolTemplate();
    tpl->layers[0] = layers->layers[0];
    tpl->layers[1] = layers->layers[1];
    tpl->ranges[kLeftLayerworksRange] = {0, 2};
    MakeSolidifyRoad(*tpl);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 7);
    coreSetJobDefaultInt("Vazuv", "ApplyBaseSurf", 1);
    coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
    coreSetJobDefaultInt("Vazuv", "AutoSolidify", 1);
    Settings(0, 3);
    Engine(kAreaVolApplyTemplate);
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the area listing's destinations
    EXPECT_EQ(roadApplyTemplateStep(0), 1);
    EXPECT_TRUE(Listed("  Solidify Layerworks"));
    const tRunPoints subbase = Layer(10, 4);
    ASSERT_FALSE(subbase.empty());
    EXPECT_NEAR(subbase[subbase.size() / 2].level, 100.0, 1e-4);
    EXPECT_TRUE(Layer(10, 8).empty());
}
