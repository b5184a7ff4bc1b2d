// The area and volume words on a road on disk: the engine made once and
// released when another function takes the road, and the kerb quantities
// listed over the range the dialog gives.

#include "roads/road_earthworks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "shell/module_values.h"
#include "range_run_fixture.h"
#include "vazuv_fixture.h"

namespace {

// A library with one kerb, reached as kerb number 100. The expected quantities use its 0.0475 of
// concrete per metre of plan length, so 10 m of kerb lists 0.475.
const char* kAreaWordsKerbs =
    "[Lookup]\nkerb1=Barrier\n"
    "[Barrier]\ngeom0=0,0,0\ngeom1=0.15,0.15,1\n"
    "eq1=0,{1-2}*1.05,Concrete (m3),0.0475000000\n";

// Chainage, the left shoulder hinge's offset, its kerb.
const struct {
    // Between 10 and 20 the hinge moves from -3.5 to -5.5, so that run is the hypotenuse of 10 and
    // 2, sqrt(104) or about 10.198 m. The other two runs are 10 m straight.
    double chainage;
    double hinge;
    int kerb;
} kAreaWordsRoad[] = {{0, -3.5, 100}, {10, -3.5, 100}, {20, -5.5, 100}, {30, -5.5, 0}};

}  // namespace

class AreaVolumeWords : public tRoadReportTest {
protected:
    // Leaves a closed road whose design file holds the range. The tests accept the dialog without
    // typing, so this string decides which chainages are listed. Called again, it stores the
    // stations over the same chainages.
    void MakeRoad(const std::string& range) {
        WriteDesign(1, "[Vazuv]\nRange=" + range + "\n");
        const std::string library = (m_jobs / "Urban.krb").string();
        std::ofstream(library, std::ios::binary) << kAreaWordsKerbs;
        dbfSetRoadDefault("KerbFiles", "path1", library.c_str());
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& s : kAreaWordsRoad) {
            // Due north from (1000, 500).
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(s.chainage, 1000 + s.chainage, 500));
            auto section = tEmptySection(s.chainage);
            ASSERT_EQ(dbfAddOffsetElevation(s.hinge - 4, 99, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfAddOffsetElevation(s.hinge, 100, 0, -100, section.get()), 1);
            ASSERT_EQ(dbfAddOffsetElevation(0, 100.1, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfAddOffsetElevation(3.5, 100, 0, 100, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, section.get()), 1);
            double at = s.chainage;
            ASSERT_NE(dbfFindChainage(at, 1), 0u);
            // The record is read back, given its kerb and stored again, so its other fields keep
            // their values. Position 0 is the left shoulder.
            LAYBASE layer{};
            ASSERT_EQ(dbfGrabLayer(s.chainage, 2, &layer), 1);
            setLayerKerbIndex(layer, 0, static_cast<std::int16_t>(s.kerb));
            ASSERT_EQ(dbfStoreLayer(s.chainage, 2, &layer), 1);
        }
        dbfRoadClose();
    }
    // The last "    description = value" line's value; NAN when none.
    double Listed(const std::string& description) const {
        const std::string head = "    " + description + " = ";
        // The last match wins, so with several listings in the window the newest is read. Starting
        // from NAN makes a missing line fail a comparison instead of passing as a zero quantity.
        double value = NAN;
        for (int i = 0; i < m_report->GetLineCount(); ++i) {
            const std::string line = m_report->GetLine(i);
            if (line.rfind(head, 0) == 0)
                value = std::stod(line.substr(head.size()));
        }
        return value;
    }

};

// Case 0,20 gives 0.0475 * 20.198 = 0.959. Case 10,30 has the same sum with the slanted run first,
// and shows that the start of the range is kept to as well as the stop.
TEST_F(AreaVolumeWords, KerbQuantitiesListTheRangeTheDialogAccepts) {
    // Runs 0-10 (10 m) and 10-20 (10 m along, 2 m across); the run from
    // 20 reaches 30, beyond a stop of 20, and the kerb at 30 has no run.
    const struct {
        const char* range;
        double concrete;
    } cases[] = {
        {"0,20", 0.0475 * (10 + std::sqrt(104.0))},
        {"0,10", 0.0475 * 10},
        {"10,30", 0.0475 * (std::sqrt(104.0) + 10)},
    };
    for (const auto& c : cases) {
        MakeRoad(c.range);
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // range details
        uiQueueAnswer(IDOK);  // the report's destinations
        roadAreaVolKerbQuantities();
        // The listing has three decimals, so half a unit of the last one is allowed: 0.959 listed
        // against 0.959407 worked.
        EXPECT_NEAR(Listed("Concrete (m3)"), c.concrete, 5e-4) << c.range;
        EXPECT_EQ(dbfRoadGetBusyFlag(), 0) << c.range;
        EXPECT_NE(areaVolumeObject(), nullptr) << c.range;
    }
}

TEST_F(AreaVolumeWords, ACancelledRangeListsNothingAndFreesTheRoad) {
    MakeRoad("0,20");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    roadAreaVolKerbQuantities();
    EXPECT_TRUE(std::isnan(Listed("Concrete (m3)")));
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(AreaVolumeWords, WithoutTerrainTheWordDoesNothing) {
    // This answer is for a question that taking the terrain away may raise. The clear after it
    // drops both answer and record, so the check below sees only what the word itself asks.
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    roadAreaVolKerbQuantities();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(areaVolumeObject(), nullptr);
}

// Another function taking the road releases the engine; a section edited
// by hand is offered for saving first and stored on Yes.
TEST_F(AreaVolumeWords, TheEngineGoesWhenAnotherFunctionTakesTheRoadAndOffersItsEditedSection) {
    MakeRoad("0,20");
    uiQueueAnswer(IDCANCEL);
    roadAreaVolKerbQuantities();
    CAreaVolume* engine = areaVolumeObject();
    ASSERT_NE(engine, nullptr);
    // The road was built on layer 2, so an edited section found on layer 3 afterwards can only
    // come from this save.
    roadModules().areaVol.batterLayer = 3;
    ASSERT_EQ(dbfRoadOpen(), 1);
    // The edit is made straight in the engine. The old points are dropped because adding would
    // keep them, and the chainage names the station the section will be stored at.
    engine->batterSection.count = 0;
    engine->batterSection.chainage = 10;
    ASSERT_EQ(dbfAddOffsetElevation(-2, 50, 0, 0, &engine->batterSection), 1);
    ASSERT_EQ(dbfAddOffsetElevation(4, 51, 0, 0, &engine->batterSection), 1);
    layerCutArea(engine->layerRecord) = 12.5f;
    areaVolEngine().sectionChanged = 1;
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_TRUE(dbfKillCurrentClass());
    EXPECT_EQ(areaVolumeObject(), nullptr);
    bool asked = false;
    for (const ModalRecord& r : uiModalRecords())
        asked |= r.caption == "Data Changed" && r.text == "Save changes to section";
    EXPECT_TRUE(asked);
    ASSERT_EQ(dbfRoadOpen(), 1);
    double at = 10;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    XSECTION stored{};
    stored.capacity = kSectionCapacity;
    ASSERT_EQ(dbfGrabSect(10, 3, &stored), 1);
    ASSERT_EQ(stored.count, 2);
    EXPECT_DOUBLE_EQ(stored.points[1].elevation, 51);
    LAYBASE layer{};
    ASSERT_EQ(dbfGrabLayer(10, 3, &layer), 1);
    EXPECT_FLOAT_EQ(layerCutArea(layer), 12.5f);
    dbfRoadClose();
}

// Two ponds under a water level of 75, worked by hand: the ground falls
// through 75 at -15 and rises back at -5.8333, falls at -3.75 and rises at 9.
TEST_F(AreaVolumeWords, TheDamFindsEachPondThenTheWholeDamKeepingTheDryGroundBetween) {
    areaVolumeObject() = new CAreaVolume();
    CAreaVolume& engine = *areaVolumeObject();
    roadModules().areaVol.waterLevel = 75;
    const auto sectionOf = [](std::initializer_list<std::pair<double, double>> points) {
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        for (const auto& [offset, level] : points)
            dbfAddOffsetElevation(offset, level, 0, 0, section.get());
        return section;
    };
    using Points = std::vector<std::pair<double, double>>;
    const auto pointsOf = [](const XSECTION& s) {
        Points out;
        for (int i = 0; i < s.count; ++i)
            out.emplace_back(s.points[i].offset, s.points[i].elevation);
        return out;
    };
    // The ground climbs 6 m over the 5 m from -10 to -5, so rising from level 70 to 75 takes 5 * 5
    // / 6 = 4.1667 m.
    const double rise = -10 + 5.0 * 5 / 6;
    const struct {
        std::unique_ptr<XSECTION> ground;
        // Result 1 hands over one pond: its two edges 1 mm under the water and a point midway at
        // the water level, such as 2.625 between -3.75 and 9. Result 0 ends the search with the
        // whole dam, its edges at 75 and the dry point at -5 kept between the ponds, or with an
        // empty section when there was no pond.
        std::vector<std::pair<int, Points>> calls;  // result, water section
    } cases[] = {
        {sectionOf({{-20, 80}, {-10, 70}, {-5, 76}, {0, 72}, {8, 74}, {15, 81}}),
         {{1, {{-15, 74.999}, {(-15 + rise) / 2, 75}, {rise, 74.999}}},
          {1, {{-3.75, 74.999}, {2.625, 75}, {9, 74.999}}},
          {0, {{-15, 75}, {rise, 75}, {-5, 76}, {-3.75, 75}, {9, 75}}}}},
        // All above the water: no pond, no dam.
        {sectionOf({{-10, 76}, {0, 75.5}, {12, 80}}), {{0, {}}}},
    };
    for (const auto& c : cases) {
        // Repeated calls on one ground carry on from this state in the engine, so it is set back
        // for each new ground. The left and right limits begin at opposite extremes, so no earlier
        // pond counts.
        areaVolEngine().pondIndex = 0;
        areaVolEngine().pondLeft = 2147483647;
        areaVolEngine().pondRight = -2147483647;
        // The leftover point has to disappear: the second ground expects an empty result, so the
        // section must be emptied even when no pond is found.
        auto water = sectionOf({{0, 1}});
        for (std::size_t call = 0; call < c.calls.size(); ++call) {
            const auto& [result, expected] = c.calls[call];
            EXPECT_EQ(engine.NextDamPond(c.ground.get(), water.get()), result) << call;
            const Points got = pointsOf(*water);
            ASSERT_EQ(got.size(), expected.size()) << call;
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_NEAR(got[i].first, expected[i].first, 1e-9) << call << " point " << i;
                EXPECT_NEAR(got[i].second, expected[i].second, 1e-9) << call << " point " << i;
            }
        }
    }
}

// How a run's close reads its sections: only a run whose last section was
// stored counts as done, and only that one marks the template step done.
TEST_F(AreaVolumeWords, ARunIsDoneOnlyWhenItsLastSectionWasStored) {
    const char* edgeLevels =
        "No Edge Level data found\n\nPlease run [Alignment] [Edge Levels] [Generate Levels]\nBefore Applying the template.";
    const struct {
        const char* name;
        // In order: a section was stored, the last one failed, no template was named. In these
        // cases the second alone decides done, so a range without sections counts as done, while a
        // good section followed by a failure does not.
        AreaRunTally tally;
        int state;
        int done;
        // A message comes only when nothing was stored and the last section failed. The state then
        // picks the wording, unless a missing template name takes its place.
        const char* message;  // "" none
    } cases[] = {
        {"all stored", {true, false, false}, kSectionTemplate, 1, ""},
        {"no section in range", {false, false, false}, kSectionTemplate, 1, ""},
        {"last failed after a good one", {true, true, false}, kSectionBatters, 0, ""},
        {"every one failed, templates", {false, true, false}, kSectionTemplate, 0, edgeLevels},
        {"every one failed, batters", {false, true, false}, kSectionBatters, 0,
         "Not enough data on specified Batter Layer."},
        {"no template named", {false, true, true}, kSectionTemplate, 0,
         "No Templates specified. Select [Tools][Template Paths] to specify a template"},
    };
    for (const auto& c : cases) {
        // The pass without interaction returns the same result but shows no message, marks no step
        // and leaves the road busy.
        for (const int interactive : {0, 1}) {
            // The flags and the busy state are set again for each pass, since a done interactive
            // run changes them: the eighth flag goes from 1 to 0 and the road is freed.
            coreSetJobDefault("Vazuv", "AutoList", "1,1,1,1,1,1,1,1");
            dbfRoadSetBusyFlag(1);
            uiClearAnswers();
            uiQueueAnswer(IDOK);
            EXPECT_EQ(roadAreaVolRunDone(c.tally, c.state, interactive), c.done) << c.name;
            std::string shown;
            for (const ModalRecord& r : uiModalRecords())
                if (r.kind == "MessageBox")
                    shown = r.text;
            char flags[64] = "";
            coreGetJobDefault("Vazuv", "AutoList", "", flags, sizeof flags);
            const bool marked = coreGetFieldInt(flags, 1, 8, ',') == 0;
            EXPECT_EQ(shown, interactive ? c.message : "") << c.name << " " << interactive;
            EXPECT_EQ(marked, interactive && c.done) << c.name << " " << interactive;
            EXPECT_EQ(dbfRoadGetBusyFlag(), interactive && c.done ? 0 : 1) << c.name << " " << interactive;
        }
    }
    coreDeleteJobItem("Vazuv", "AutoList");
}

TEST_F(AreaVolumeWords, ARunWithoutDialogBuildsTheWorkingLayerAndRefusesOneThatIsNoLayer) {
    const struct {
        // The Apply key is tried first. Absent or 0, it gives way to the other key, and with both
        // absent the layer is 2, so 0 and 6 give 6. A negative value does not give way: -3 with 4
        // is refused.
        const char* apply;  // nullptr: key absent
        const char* work;
        short layer;
        bool refused;
    } cases[] = {
        {nullptr, nullptr, 2, false},  {nullptr, "5", 5, false}, {"7", "5", 7, false},
        {"0", "6", 6, false},          {nullptr, "0", 0, true},  {"0", "0", 0, true},
        {nullptr, "200", 0, true},     {"-3", "4", 0, true},
    };
    for (const auto& c : cases) {
        coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
        coreDeleteJobItem("Vazuv", "WorkSurf");
        if (c.apply != nullptr)
            coreSetJobDefault("Vazuv", "ApplyWorkSurf", c.apply);
        if (c.work != nullptr)
            coreSetJobDefault("Vazuv", "WorkSurf", c.work);
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_EQ(roadAreaVolRunBatterLayer(), c.layer) << (c.apply ? c.apply : "-") << "/" << (c.work ? c.work : "-");
        bool told = false;
        for (const ModalRecord& r : uiModalRecords())
            told |= r.kind == "MessageBox" && r.text.find("is not a road layer") != std::string::npos;
        EXPECT_EQ(told, c.refused) << (c.apply ? c.apply : "-") << "/" << (c.work ? c.work : "-");
    }
    coreDeleteJobItem("Vazuv", "ApplyWorkSurf");
    coreDeleteJobItem("Vazuv", "WorkSurf");
}
