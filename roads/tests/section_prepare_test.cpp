// A section of a road on disk readied for its run's work and its batter
// layer record written after it: flat ground, a constant crossfall and a
// ditch under one formation, against a hand-worked answer and GEOS.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/template_files.h"
#include "platform/ui/modal_answers.h"
#include "section_areas_geos_reference.h"
#include "shell/module_values.h"
#include "template_sections_fixture.h"
#include "vazuv_fixture.h"

namespace {

// A formation 10 wide at 100, its shoulders coded.
const std::vector<tSectionPoint> kPrepFormation = {{-5, 100, -100}, {0, 100, 0}, {5, 100, 100}};

// Ground is stored as layer 1 and design as layer 2. An empty list means that layer is not stored
// at the chainage, which is how the failure cases get a missing base or batter section.
struct PrepStation {
    double chainage;
    std::vector<tSectionPoint> ground;
    std::vector<tSectionPoint> design;
};

// The capacity is set before any point is added, and the count starts at zero. The code is
// narrowed to a char, so codes must stay within -128 to 127; the shoulder codes -100 and 100 fit.
std::unique_ptr<XSECTION> PrepSection(const std::vector<tSectionPoint>& points, double chainage) {
    auto s = std::make_unique<XSECTION>();
    s->capacity = kSectionCapacity;
    s->count = 0;
    s->chainage = chainage;
    for (const tSectionPoint& p : points)
        dbfAddOffsetElevation(p.offset, p.level, 0, static_cast<char>(p.code), s.get());
    return s;
}

// Samples the level function at -40, -20, 0, 20 and 40. Steps of 20 are exact in a double, so the
// last point at 40 is included. PrepCrossfall gives 96, 98, 100, 102 and 104.
std::vector<tSectionPoint> PrepGroundLine(double (*level)(double)) {
    std::vector<tSectionPoint> points;
    for (double o = -40; o <= 40; o += 20)
        points.push_back({o, level(o)});
    return points;
}

double PrepFlat(double) {
    return 99;
}
double PrepCrossfall(double o) {
    return 100 + 0.1 * o;
}

// Flat at 100 with a ditch 2 deep and 4 wide under the centre line.
const std::vector<tSectionPoint> kPrepDitch = {{-40, 100}, {-2, 100}, {0, 98}, {2, 100}, {40, 100}};

}  // namespace

class SectionPrepareTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        uiClearAnswers();
        // The values are reset whole before the two layers are set, so nothing from an earlier
        // test, such as a water level, carries over. The layer numbers match those MakeRoad stores
        // to.
        AreaVolValues& v = roadModules().areaVol;
        v = AreaVolValues{};
        v.baseLayer = 1;
        v.batterLayer = 2;
    }
    // The engine goes first, then the road is closed if a test left it open, and only then does
    // the base fixture take down what lies beneath them.
    void TearDown() override {
        m_engine.reset();
        if (dbfRoadIsOpen())
            dbfRoadClose();
        roadModules().areaVol = AreaVolValues{};
        uiClearAnswers();
        VazuvTest::TearDown();
    }
    // Writes all stations to the road file and closes it, so what follows works from stored data.
    // The ASSERT macros return from the function they stand in, so this one has to return void.
    void MakeRoad(const std::vector<PrepStation>& stations) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const PrepStation& s : stations) {
            CHGBASE record{};
            ASSERT_NE(dbfInsertChainage(s.chainage, &record), 0u);
            if (!s.ground.empty()) {
                ASSERT_EQ(dbfStoreSect(s.chainage, 1, PrepSection(s.ground, s.chainage).get()), 1);
            }
            if (!s.design.empty()) {
                ASSERT_EQ(dbfStoreSect(s.chainage, 2, PrepSection(s.design, s.chainage).get()), 1);
            }
        }
        dbfRoadClose();
    }
    // Must be called before Prepare or WorkBatters, which use m_engine without a check. The engine
    // is made once per test and kept, so its sections carry over from case to case, while the mode
    // and the batter flags are set again on each call.
    CAreaVolume& Engine(int mode) {
        if (!m_engine)
            m_engine = std::make_unique<CAreaVolume>();
        areaVolEngine().mode = mode;
        m_engine->batterRecord.leftBatter = m_engine->batterRecord.rightBatter = 1;
        m_engine->batterRecord.removeExtensions = 1;
        return *m_engine;
    }
    // Only the chainage is filled in; the rest of the record is zero. Returns 0 when the section
    // cannot be worked.
    int Prepare(double chainage) {
        CHGBASE record{};
        record.chainage = chainage;
        return m_engine->PrepareSection(&record);
    }
    // One section of a batter run as the range run works it.
    int WorkBatters(double chainage) {
        CAreaVolume& e = *m_engine;
        int good = Prepare(chainage);
        if (good) {
            // The copy is taken after Prepare, once the base section is loaded, because the prick
            // calculation and the steps after it get the base by pointer and may alter it.
            e.baseBackup = e.baseSection;
            PNT_2D_record ends{};
            good = roadCalcPricks(&e.batterRecord, e.templates, &e.baseSection, &e.batterSection, ends);
            if (good) {
                e.CalcBanks();
                good = e.CalcAreas(&e.baseSection, &e.batterSection);
            }
            // The base is put back whether or not the pricks were found, so a caller that measures
            // engine.baseSection afterwards sees the ground as prepared.
            e.baseSection = e.baseBackup;
            dbfStoreSect(chainage, 2, &e.batterSection);
        }
        // Runs on failure too: a result of 0 makes the record drop its areas and its computed
        // flag.
        e.StoreLayerRecord(good);
        return good;
    }
    // The search is given a copy, so the chainage used for the read stays exactly the one asked
    // for.
    static LAYBASE StoredRecord(double chainage, short layer = 2) {
        LAYBASE r{};
        double at = chainage;
        dbfFindChainage(at, 1);
        dbfGrabLayer(chainage, layer, &r);
        return r;
    }
    static std::vector<tSectionPoint> StoredPoints(double chainage, short layer = 2) {
        auto s = PrepSection({}, chainage);
        double at = chainage;
        dbfFindChainage(at, 1);
        dbfGrabSect(chainage, layer, s.get());
        return tplPointsOf(*s);
    }
    // Counts only boxes captioned "Note"; any other dialog shown is left out.
    static std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        for (const ModalRecord& r : uiModalRecords())
            if (r.caption == "Note")
                notes.push_back(r.text);
        return notes;
    }

    std::unique_ptr<CAreaVolume> m_engine;
};

// Set batters (cut 1.5, fill 2) on three grounds. The record keeps state 2,
// the batters computed, each side's bank slope in both its slopes, the areas
// and strips as worked by hand and by GEOS, and the base layer; a second run
// strips the computed ends before it batters again, so the section stays.
TEST_F(SectionPrepareTest, SetBattersStoresTheHandWorkedRecord) {
    // Multiplying out, x - 5 = 0.15 x, so x = 5 / 0.85 = 5.882 and the toe level is 100.588.
    const double rightCutToe = 5 / 0.85;  // 100 + (x - 5) / 1.5 = 100 + 0.1 x
    const struct {
        PrepStation station;
        double leftPrick[2], rightPrick[2];
        float leftSlope, rightSlope;
        // On the crossfall, cut is 1.25 under the formation plus a bank triangle 0.5 high and
        // 0.882 wide, 1.471 in all; fill is 1.25 + 0.3125 = 1.5625. Over the ditch, fill is 5 + 4
        // + 0.5 = 9.5. Strips are measured along the ground, not level across, so each ditch side
        // adds 2.828 rather than 2.
        double cutArea, fillArea, cutStrip, fillStrip;
    } cases[] = {
        // Fill both sides: a trapezoid 10 over 14, 1 high.
        {{0, PrepGroundLine(PrepFlat), kPrepFormation}, {-7, 99}, {7, 99}, 2, 2, 0, 12, 0, 14},
        // Fill left down to the crossfall at -6.25, cut right up to it.
        {{10, PrepGroundLine(PrepCrossfall), kPrepFormation},
         {-6.25, 99.375},
         {rightCutToe, 100 + 0.1 * rightCutToe},
         2,
         1.5f,
         1.25 + (-0.85 / 3 * rightCutToe * rightCutToe + 10.0 / 3 * rightCutToe) - (-0.85 / 3 * 25 + 50.0 / 3),
         0.3125 + 1.25,
         std::hypot(rightCutToe, 0.1 * rightCutToe),
         std::hypot(6.25, 0.625)},
        // The ditch filled, the formation half a metre above the ground.
        {{20, kPrepDitch,
          {{-5, 100.5, -100}, {0, 100.5, 0}, {5, 100.5, 100}}},
         {-6, 100},
         {6, 100},
         2,
         2,
         0,
         0.5 * 10 + 4 + 2 * 0.5 * 1 * 0.5,
         0,
         8 + 2 * std::hypot(2.0, 2.0)}};
    std::vector<PrepStation> road;
    for (const auto& c : cases)
        road.push_back(c.station);
    MakeRoad(road);
    CAreaVolume& engine = Engine(kAreaVolSetBatters);
    // Each run goes through all chainages, so when one comes round again the engine last held
    // another section and the second run has to start from what the file keeps.
    for (int run = 0; run < 2; ++run) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.station.chainage);
            ASSERT_EQ(WorkBatters(c.station.chainage), 1);
            tSectionAreasGeos geos;
            const SectionAreas want = geos.Measure(engine.baseSection, engine.batterSection);
            const SectionResult& r = areaVolEngine().result;
            EXPECT_NEAR(r.cutArea, want.cutArea, 1e-9);
            EXPECT_NEAR(r.fillArea, want.fillArea, 1e-9);
            EXPECT_NEAR(r.cutStrip, want.cutStrip, 1e-9);
            EXPECT_NEAR(r.fillStrip, want.fillStrip, 1e-9);
            EXPECT_NEAR(r.cutArea, c.cutArea, 1e-9);
            EXPECT_NEAR(r.fillArea, c.fillArea, 1e-9);

            const std::vector<tSectionPoint> stored = StoredPoints(c.station.chainage);
            // Three formation points plus a toe at each end. The toes are therefore first and
            // last, and the shoulders sit at 1 and 3.
            ASSERT_EQ(stored.size(), 5u);
            // Kept in single precision on disk.
            EXPECT_NEAR(stored.front().offset, c.leftPrick[0], 1e-5);
            // Floats near 100 are about 7.6e-6 apart, so rounding moves a level by at most 3.8e-6,
            // inside the tolerance.
            EXPECT_NEAR(stored.front().level, c.leftPrick[1], 1e-5);
            EXPECT_NEAR(stored.back().offset, c.rightPrick[0], 1e-5);
            EXPECT_NEAR(stored.back().level, c.rightPrick[1], 1e-5);
            EXPECT_EQ(stored[1].code, -100);
            EXPECT_EQ(stored[3].code, 100);

            LAYBASE rec = StoredRecord(c.station.chainage);
            EXPECT_EQ(layerState(rec), kSectionBatters);
            EXPECT_EQ(layerBattersComputed(rec), 1);
            EXPECT_FLOAT_EQ(layerBatterSlope(rec, 0), c.leftSlope);
            EXPECT_FLOAT_EQ(layerBatterSlope(rec, 1), c.leftSlope);
            EXPECT_FLOAT_EQ(layerBatterSlope(rec, 2), c.rightSlope);
            EXPECT_FLOAT_EQ(layerBatterSlope(rec, 3), c.rightSlope);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(layerBatterMinimum(rec, i), 0) << i;
            EXPECT_FLOAT_EQ(layerCutArea(rec), static_cast<float>(c.cutArea));
            EXPECT_FLOAT_EQ(layerFillArea(rec), static_cast<float>(c.fillArea));
            EXPECT_FLOAT_EQ(layerCutStrip(rec), static_cast<float>(c.cutStrip));
            EXPECT_FLOAT_EQ(layerFillStrip(rec), static_cast<float>(c.fillStrip));
            EXPECT_EQ(layerAreaBase(rec), 1);
            EXPECT_EQ(rec.pointCount, 5);
        }
    }
    EXPECT_TRUE(Notes().empty());
}

// What stops a preparation, and what a failed section's record keeps: the
// state, no areas, the batters no longer computed.
TEST_F(SectionPrepareTest, FailuresAreToldAndClearTheRecord) {
    // Two points are one short of a batter surface. With the computed flag set and batters to be
    // set, the same two points give a different note.
    const std::vector<tSectionPoint> two = {{-5, 100}, {5, 100}};
    MakeRoad({{0, PrepGroundLine(PrepFlat), two},
              {10, {}, kPrepFormation},
              {20, PrepGroundLine(PrepFlat), {}},
              {30, {}, {}},
              {40, {{-40, 120}, {40, 120}}, {}}});
    const struct {
        int mode;
        double chainage;
        int storedState;  // put in the record first
        int computed;
        const char* note;  // nullptr: no message
    } cases[] = {
        {kAreaVolRecalculate, 0, 0, 0, "Three points required on batter surface"},
        {kAreaVolRecalculateAreas, 0, 0, 0, "Three points required on batter surface"},
        {kAreaVolSetBatters, 0, 0, 1, "Not enough points in section"},
        {kAreaVolApplyTemplate, 0, 0, 0, "No template specified"},
        {kAreaVolUseIndex, 0, 0, 0, "Indicator specifies no action"},
        {kAreaVolSetBatters, 10, 0, 0, "There is no data for the base layer"},
        {kAreaVolSetBatters, 20, 0, 0, nullptr},  // no batter section: silent
        {kAreaVolDamArea, 30, 0, 0, "There is no section data recorded"},
        // Dry ground under the water level: no water surface.
        {kAreaVolDamArea, 40, 0, 0, "There is no data for the calculation layer"},
    };
    // The ground at chainage 40 is level at 120, so water at 110 lies 10 below it and covers
    // nothing.
    roadModules().areaVol.waterLevel = 110;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note ? c.note : "silent");
        Engine(c.mode);
        // MakeRoad left the road closed, and the record is read and changed here before Prepare
        // runs.
        ASSERT_EQ(dbfRoadOpen(), 1);
        LAYBASE rec = StoredRecord(c.chainage);
        layerState(rec) = static_cast<std::int16_t>(c.storedState);
        layerBattersComputed(rec) = static_cast<std::int16_t>(c.computed);
        // Values other than zero, so that the zeros found later show clearing and the 3 shows a
        // slope left alone.
        layerCutArea(rec) = 5;
        layerFillStrip(rec) = 6;
        layerBatterSlope(rec, 2) = 3;
        ASSERT_EQ(dbfStoreLayer(c.chainage, 2, &rec), 1);
        // Drops the boxes of the case before, so that the notes counted below belong to this one.
        uiClearAnswers();
        EXPECT_EQ(Prepare(c.chainage), 0);
        const std::vector<std::string> notes = Notes();
        if (c.note == nullptr) {
            EXPECT_TRUE(notes.empty());
        } else {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0], c.note);
            EXPECT_EQ(uiModalRecords().back().type, static_cast<UINT>(MB_OKCANCEL | MB_ICONINFORMATION));
        }
        ASSERT_EQ(m_engine->StoreLayerRecord(0), 1);
        // Read again from the file, since rec still holds the values put in above.
        rec = StoredRecord(c.chainage);
        EXPECT_EQ(layerBattersComputed(rec), 0);
        EXPECT_EQ(layerCutArea(rec), 0);
        EXPECT_EQ(layerFillStrip(rec), 0);
        EXPECT_EQ(layerBatterSlope(rec, 2), 3);  // slopes stay
        EXPECT_EQ(layerAreaBase(rec), 1);
        // Compared with the engine's own state, not a constant, because the cases run in different
        // modes.
        EXPECT_EQ(layerState(rec), areaVolEngine().state);
    }
    // Cancel on a note stops the run.
    Engine(kAreaVolSetBatters);
    areaVolEngine().escape = 0;
    // Queued before the call, because the box takes its answer while Prepare is running. Chainage
    // 10 has no ground, so a note is certain to come.
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prepare(10), 0);
    EXPECT_EQ(areaVolEngine().escape, 1);
}
