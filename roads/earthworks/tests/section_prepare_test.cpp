// A section of a road on disk readied for its run's work and its batter
// layer record written after it: flat ground, a constant crossfall and a
// ditch under one formation, against a hand-worked answer and GEOS.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "templates/template_files.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "section_areas_geos_reference.h"
#include "shell/module_values.h"
#include "template_sections_fixture.h"
#include "vazuv_fixture.h"

namespace {

// A formation 10 wide at 100, its shoulders coded.
const std::vector<tSectionPoint> kPrepFormation = {{-5, 100, -100}, {0, 100, 0}, {5, 100, 100}};

struct PrepStation {
    double chainage;
    std::vector<tSectionPoint> ground;
    std::vector<tSectionPoint> design;
};

std::unique_ptr<XSECTION> PrepSection(const std::vector<tSectionPoint>& points, double chainage) {
    auto s = tEmptySection(chainage);
    for (const tSectionPoint& p : points)
        dbfAddOffsetElevation(p.offset, p.level, 0, static_cast<char>(p.code), s.get());
    return s;
}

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
        AreaVolValues& v = roadModules().areaVol;
        v = AreaVolValues{};
        v.baseLayer = 1;
        v.batterLayer = 2;
    }
    void TearDown() override {
        m_engine.reset();
        if (dbfRoadIsOpen())
            dbfRoadClose();
        roadModules().areaVol = AreaVolValues{};
        uiClearAnswers();
        VazuvTest::TearDown();
    }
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
    CAreaVolume& Engine(int mode) {
        if (!m_engine)
            m_engine = std::make_unique<CAreaVolume>();
        areaVolEngine().mode = mode;
        m_engine->batterRecord.leftBatter = m_engine->batterRecord.rightBatter = 1;
        m_engine->batterRecord.removeExtensions = 1;
        return *m_engine;
    }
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
            e.baseBackup = e.baseSection;
            PNT_2D_record ends{};
            good = roadCalcPricks(&e.batterRecord, e.templates, &e.baseSection, &e.batterSection, ends);
            if (good) {
                e.CalcBanks();
                good = e.CalcAreas(&e.baseSection, &e.batterSection);
            }
            e.baseSection = e.baseBackup;
            dbfStoreSect(chainage, 2, &e.batterSection);
        }
        e.StoreLayerRecord(good);
        return good;
    }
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
    const double rightCutToe = 5 / 0.85;  // 100 + (x - 5) / 1.5 = 100 + 0.1 x
    const struct {
        PrepStation station;
        double leftPrick[2], rightPrick[2];
        float leftSlope, rightSlope;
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
            ASSERT_EQ(stored.size(), 5u);
            // Kept in single precision on disk.
            EXPECT_NEAR(stored.front().offset, c.leftPrick[0], 1e-5);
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note ? c.note : "silent");
        Engine(c.mode);
        roadModules().areaVol.waterLevel = 110;
        ASSERT_EQ(dbfRoadOpen(), 1);
        LAYBASE rec = StoredRecord(c.chainage);
        layerState(rec) = static_cast<std::int16_t>(c.storedState);
        layerBattersComputed(rec) = static_cast<std::int16_t>(c.computed);
        layerCutArea(rec) = 5;
        layerFillStrip(rec) = 6;
        layerBatterSlope(rec, 2) = 3;
        ASSERT_EQ(dbfStoreLayer(c.chainage, 2, &rec), 1);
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
        rec = StoredRecord(c.chainage);
        EXPECT_EQ(layerBattersComputed(rec), 0);
        EXPECT_EQ(layerCutArea(rec), 0);
        EXPECT_EQ(layerFillStrip(rec), 0);
        EXPECT_EQ(layerBatterSlope(rec, 2), 3);  // slopes stay
        EXPECT_EQ(layerAreaBase(rec), 1);
        EXPECT_EQ(layerState(rec), areaVolEngine().state);
    }
    // Cancel on a note stops the run.
    Engine(kAreaVolSetBatters);
    areaVolEngine().escape = 0;
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Prepare(10), 0);
    EXPECT_EQ(areaVolEngine().escape, 1);
}

namespace {

// A template of that name and nothing else, written where the index finds it.
std::string PrepTemplateFile(const std::filesystem::path& folder, const std::string& name) {
    TEMPLATE tpl{};
    tpl.type = kTemplateSingle;
    tpl.leftPaveNumber = -1;
    tpl.rightPaveNumber = -1;
    const std::string path = (folder / (name + ".tem")).string();
    EXPECT_EQ(roadWriteTemplateFile(path.c_str(), tpl), 1);
    return path;
}

}  // namespace

// The main template by the record's index, the further ones from the row in
// force at the chainage; a slot whose name stays keeps its loaded template,
// one whose name changes loads afresh, one emptied lets its template go.
TEST_F(SectionPrepareTest, TemplatesFollowTheRowInForceAndLoadOnlyWhenTheirNameChanges) {
    std::string index = "[TemplateIndex]\n";
    int number = 1;
    for (const char* name : {"Main", "Drain", "Verge"})
        index += std::to_string(number++) + "," + PrepTemplateFile(m_folder, name) + "," + name + "\n";
    index += "4," + (m_folder / "Gone.tem").string() + ",Gone\n";
    WriteDesign(1, index + "[SuperElevation_Template]\n0,Main,Drain,,,,,,,,\n20,Main,Drain,Verge\n40,Main\n");
    std::vector<PrepStation> road;
    for (const double c : {10.0, 20.0, 30.0, 40.0, 50.0})
        road.push_back({c, PrepGroundLine(PrepFlat), kPrepFormation});
    MakeRoad(road);
    ASSERT_EQ(dbfRoadOpen(), 1);
    for (const double c : {10.0, 20.0, 30.0, 40.0, 50.0}) {
        LAYBASE rec = StoredRecord(c);
        layerTemplateIndex(rec) = c == 50 ? 4 : 1;
        ASSERT_EQ(dbfStoreLayer(c, 2, &rec), 1);
    }
    CAreaVolume& engine = Engine(kAreaVolApplyTemplate);
    const struct {
        double chainage;
        std::vector<std::string> names;  // the cache after the section
        bool mainKept, drainKept;
    } cases[] = {
        {10, {"Main", "Drain"}, false, false},
        {20, {"Main", "Drain", "Verge"}, true, true},  // an inner row's own chainage takes it
        {30, {"Main", "Drain", "Verge"}, true, true},
        {40, {"Main"}, true, false},  // at the last row: no further templates
    };
    const TEMPLATE* previous[kTemplateListSize] = {};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chainage);
        ASSERT_EQ(Prepare(c.chainage), 1);
        EXPECT_EQ(engine.batterRecord.applyTemplate, 1);
        for (int slot = 0; slot < kTemplateListSize; ++slot) {
            const bool named = slot < static_cast<int>(c.names.size());
            EXPECT_EQ(areaVolEngine().templateNames[slot], named ? c.names[slot] : "") << slot;
            EXPECT_EQ(engine.templates[slot] != nullptr, named) << slot;
        }
        if (c.mainKept) {
            EXPECT_EQ(engine.templates[0], previous[0]);
        }
        if (c.drainKept) {
            EXPECT_EQ(engine.templates[1], previous[1]);
        }
        std::copy(std::begin(engine.templates), std::end(engine.templates), previous);
    }
    EXPECT_TRUE(Notes().empty());

    // A run's start empties the names: the rows are read again.
    WriteDesign(1, index + "[SuperElevation_Template]\n0,Main,Verge\n100,Main\n");
    areaVolEngine().templateNames = {};
    ASSERT_EQ(Prepare(10), 1);
    EXPECT_EQ(areaVolEngine().templateNames[1], "Verge");
    EXPECT_EQ(engine.templates[2], nullptr);

    // A template that cannot be loaded stops the section and leaves its slot
    // empty, so the next section tries again.
    uiClearAnswers();
    EXPECT_EQ(Prepare(50), 0);
    EXPECT_EQ(Notes(), std::vector<std::string>{"Error loading template Gone"});
    EXPECT_EQ(engine.templates[0], nullptr);
    EXPECT_EQ(areaVolEngine().templateNames[0], "");
}

// The further template of each slot in force at a chainage, and a damaged
// row passed over and told once however often the rows are read.
TEST_F(SectionPrepareTest, ChainageTemplateNamesByTheRowBeforeTheFirstBeyond) {
    WriteDesign(1,
                "[SuperElevation_Template]\n"
                "10,M,A1,A2\n"
                "x20,M,Bad\n"
                "30,M,B1,,B3,A name longer than twenty\n"
                "50,M\n");
    MakeRoad({{0, PrepGroundLine(PrepFlat), kPrepFormation}});
    CAreaVolume& engine = Engine(kAreaVolApplyTemplate);
    const struct {
        double chainage;
        int slot;
        const char* name;
    } cases[] = {
        {5, 1, ""},       // before the first row
        {10, 1, "A1"},    // on the first row
        {10, 2, "A2"},
        {10, 3, ""},      // missing field
        {25, 1, "A1"},    // the damaged row is no row
        {30, 1, "B1"},
        {30, 2, ""},      // empty field
        {30, 3, "B3"},
        {30, 4, "A name longer than t"},
        {49.999, 3, "B3"},
        {50, 1, ""},      // at the last row
        {70, 1, ""},      // beyond it
        {30, 0, ""},      // slot 0 is the section's own
        {30, 10, ""},
    };
    uiClearAnswers();
    for (const auto& c : cases)
        EXPECT_EQ(engine.GetChainageTemplateName(c.chainage, c.slot), c.name) << c.chainage << " " << c.slot;
    int told = 0;
    for (const ModalRecord& r : uiModalRecords())
        told += r.text.find("Row 2 of [SuperElevation_Template] cannot be read") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1);
}

// A dam run needs no batter section: the first pond under the water level
// becomes the section worked, its edges a millimetre under the level.
TEST_F(SectionPrepareTest, ADamSectionStartsOnItsFirstPond) {
    MakeRoad({{0, {{-40, 105}, {-20, 95}, {-10, 105}, {0, 95}, {20, 105}}, {}}});
    CAreaVolume& engine = Engine(kAreaVolDamArea);
    roadModules().areaVol.waterLevel = 100;
    areaVolEngine().pondIndex = 3;
    ASSERT_EQ(Prepare(0), 1);
    EXPECT_EQ(areaVolEngine().state, kSectionDam);
    const std::vector<tSectionPoint> water = tplPointsOf(engine.batterSection);
    ASSERT_EQ(water.size(), 3u);
    EXPECT_NEAR(water[0].offset, -30, 1e-9);
    EXPECT_NEAR(water[0].level, 99.999, 1e-9);
    EXPECT_NEAR(water[1].offset, -22.5, 1e-9);
    EXPECT_NEAR(water[1].level, 100, 1e-9);
    EXPECT_NEAR(water[2].offset, -15, 1e-9);
    EXPECT_EQ(areaVolEngine().pondLeft, -30);
    EXPECT_EQ(areaVolEngine().pondRight, -15);
    // The next pond follows from where the first ended.
    XSECTION next{};
    next.capacity = kSectionCapacity;
    EXPECT_EQ(engine.NextDamPond(&engine.baseSection, &next), 1);
    EXPECT_NEAR(next.points[0].offset, -5, 1e-9);
}

// The batter record's slopes and limits by the mode: the settings (limits
// from the shoulders made distances from the centre line, none kept none, a
// slope of 0 made a millionth), the record's own, or the stored section's
// outer slopes; a run that strips computed ends strips them first.
TEST_F(SectionPrepareTest, BatterSlopesAndLimitsByTheMode) {
    // Computed ends on a formation from -5 to 5.
    const std::vector<tSectionPoint> battered = {
        {-9, 98}, {-5, 100, -100}, {0, 100}, {5, 100, 100}, {8, 101}};
    MakeRoad({{0, PrepGroundLine(PrepFlat), battered}});
    struct Eight {
        double lc, lcl, lf, lfl, rc, rcl, rf, rfl;
    };
    const struct {
        const char* what;
        int mode;
        int fromCentreLine;
        int points;  // of the batter section after the preparation
        Eight want;
    } cases[] = {
        {"from the centre line", kAreaVolSetBatters, 1, 3, {1.5, 3, 1e-6, 0, 1.5, 4, 2, 0}},
        {"from the shoulders", kAreaVolSetBatters, 0, 3, {1.5, 8, 1e-6, 0, 1.5, 9, 2, 0}},
        {"the record's", kAreaVolUseIndex, 1, 3, {4, 11, 5, 12, 6, 13, 1e-6, 14}},
        {"the section's, stripped", kAreaVolRecalculate, 1, 3, {2, 0, 2, 0, 3, 0, 3, 0}},
        {"the section's as stored", kAreaVolRecalculateAreas, 1, 5, {2, 0, 2, 0, 3, 0, 3, 0}},
    };
    Engine(kAreaVolNone);  // made first: it starts the settings afresh
    AreaVolValues& v = roadModules().areaVol;
    v.slopes = {1.5, 0, 1.5, 2};
    v.minimumLengths = {3, 0, 4, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        v.fromCentreLine = c.fromCentreLine;
        CAreaVolume& engine = Engine(c.mode);
        ASSERT_EQ(dbfRoadOpen(), 1);
        ASSERT_EQ(dbfStoreSect(0, 2, PrepSection(battered, 0).get()), 1);
        LAYBASE rec = StoredRecord(0);
        layerState(rec) = kSectionBatters;
        layerBattersComputed(rec) = 1;
        const float stored[8] = {4, 5, 6, 0, 11, 12, 13, 14};
        for (int i = 0; i < 4; ++i) {
            layerBatterSlope(rec, i) = stored[i];
            layerBatterMinimum(rec, i) = stored[4 + i];
        }
        ASSERT_EQ(dbfStoreLayer(0, 2, &rec), 1);
        ASSERT_EQ(Prepare(0), 1);
        EXPECT_EQ(engine.batterSection.count, c.points);
        const XAREA& a = engine.batterRecord;
        EXPECT_EQ(a.applyTemplate, 0);
        const double got[8] = {a.leftCutSlope,  a.leftCutLimit,  a.leftFillSlope,  a.leftFillLimit,
                               a.rightCutSlope, a.rightCutLimit, a.rightFillSlope, a.rightFillLimit};
        const double* want = &c.want.lc;
        for (int i = 0; i < 8; ++i)
            EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
    }
}

// What a good section's record keeps by the mode and state: the bank slopes
// and the limits in force, the stored slopes where the run keeps them, the
// settings' slopes when asked, and an added template with its ends its own.
TEST_F(SectionPrepareTest, AGoodSectionsRecordByTheMode) {
    WriteDesign(1, "[TemplateIndex]\n1," + PrepTemplateFile(m_folder, "Main") + ",Main\n2," +
                       PrepTemplateFile(m_folder, "Drain") + ",Drain\n");
    MakeRoad({{0, PrepGroundLine(PrepFlat), kPrepFormation}});
    struct Stored {
        float slopes[4];
        float minimums[4];
        int templateIndex, computed;
    };
    const struct {
        const char* what;
        int mode, state, storeBatters;
        Stored want;
    } cases[] = {
        {"batters", kAreaVolSetBatters, kSectionBatters, 0, {{1.5f, 1.5f, 3, 3}, {7, 7, 8, 8}, 9, 1}},
        {"batters, settings kept", kAreaVolSetBatters, kSectionBatters, 1, {{1, 2, 1.25f, 2.5f}, {7, 7, 8, 8}, 9, 1}},
        {"template", kAreaVolApplyTemplate, kSectionTemplate, 0, {{1.5f, 1.5f, 3, 3}, {7, 7, 8, 8}, 9, 1}},
        {"areas", kAreaVolRecalculateAreas, kSectionAreas, 0, {{1.5f, 1.5f, 3, 3}, {0, 0, 0, 0}, 9, 1}},
        {"use index", kAreaVolUseIndex, kSectionAreas, 0, {{4, 5, 6, 7}, {11, 12, 13, 14}, 9, 1}},
        {"recalculate", kAreaVolRecalculate, kSectionBatters, 0, {{4, 5, 6, 7}, {11, 12, 13, 14}, 9, 1}},
        {"add template", kAreaVolAddTemplate, kSectionTemplate, 0, {{1.5f, 1.5f, 3, 3}, {7, 7, 8, 8}, 2, 0}},
    };
    Engine(kAreaVolNone);
    AreaVolValues& v = roadModules().areaVol;
    v.slopes = {1, 2, 1.25, 2.5};
    v.templateName = "Drain";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        v.storeBatters = c.storeBatters;
        CAreaVolume& engine = Engine(c.mode);
        ASSERT_EQ(dbfRoadOpen(), 1);
        LAYBASE rec = StoredRecord(0);
        const float stored[8] = {4, 5, 6, 7, 11, 12, 13, 14};
        for (int i = 0; i < 4; ++i) {
            layerBatterSlope(rec, i) = stored[i];
            layerBatterMinimum(rec, i) = stored[4 + i];
        }
        layerTemplateIndex(rec) = 9;
        layerBattersComputed(rec) = 0;
        ASSERT_EQ(dbfStoreLayer(0, 2, &rec), 1);
        engine.chainage = 0;
        areaVolEngine().state = c.state;
        SectionResult& r = areaVolEngine().result;
        r = SectionResult{};
        r.leftBankSlope = 1.5;
        r.rightBankSlope = 3;
        r.cutArea = 1.25;
        r.fillArea = 2.5;
        r.cutStrip = 3.75;
        r.fillStrip = 5;
        engine.batterRecord.leftCutLimit = engine.batterRecord.leftFillLimit = 7;
        engine.batterRecord.rightCutLimit = engine.batterRecord.rightFillLimit = 8;
        ASSERT_EQ(engine.StoreLayerRecord(1), 1);
        rec = StoredRecord(0);
        EXPECT_EQ(layerState(rec), c.state);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(layerBatterSlope(rec, i), c.want.slopes[i]) << i;
            EXPECT_EQ(layerBatterMinimum(rec, i), c.want.minimums[i]) << i;
        }
        EXPECT_EQ(layerTemplateIndex(rec), c.want.templateIndex);
        EXPECT_EQ(layerBattersComputed(rec), c.want.computed);
        EXPECT_EQ(layerCutArea(rec), 1.25f);
        EXPECT_EQ(layerFillArea(rec), 2.5f);
        EXPECT_EQ(layerCutStrip(rec), 3.75f);
        EXPECT_EQ(layerFillStrip(rec), 5.0f);
    }
}

namespace {

// GEOS's crossing of the segment a-b with the ground's line; false when
// they do not meet in one point.
bool PrepGeosCrossing(const XSECTION& ground, const SECTMEM& a, const SECTMEM& b, PNT_2D_record& at) {
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* gs = GEOSCoordSeq_create_r(h, ground.count, 2);
    for (int i = 0; i < ground.count; ++i)
        GEOSCoordSeq_setXY_r(h, gs, i, ground.points[i].offset, ground.points[i].elevation);
    GEOSCoordSequence* ss = GEOSCoordSeq_create_r(h, 2, 2);
    GEOSCoordSeq_setXY_r(h, ss, 0, a.offset, a.elevation);
    GEOSCoordSeq_setXY_r(h, ss, 1, b.offset, b.elevation);
    GEOSGeometry* g = GEOSGeom_createLineString_r(h, gs);
    GEOSGeometry* s = GEOSGeom_createLineString_r(h, ss);
    GEOSGeometry* x = GEOSIntersection_r(h, g, s);
    const bool one = GEOSGeomTypeId_r(h, x) == GEOS_POINT && !GEOSisEmpty_r(h, x);
    if (one) {
        GEOSGeomGetX_r(h, x, &at.x);
        GEOSGeomGetY_r(h, x, &at.y);
    }
    for (GEOSGeometry* geometry : {g, s, x})
        GEOSGeom_destroy_r(h, geometry);
    GEOS_finish_r(h);
    return one;
}

}  // namespace

// Where a line of a section meets the base surface, searched from the base
// point beyond its second point in the direction asked: GEOS's crossing
// when the search reaches it, (0, 0) when it does not or there is none.
TEST_F(SectionPrepareTest, ALineMeetsTheBaseSurfaceWhereGeosFindsIt) {
    const std::vector<tSectionPoint> ground = {{-40, 96}, {-20, 99}, {-6, 98.5}, {0, 98}, {10, 99}, {40, 102}};
    MakeRoad({{0, ground, kPrepFormation}});
    CAreaVolume& engine = Engine(kAreaVolNone);
    ASSERT_EQ(dbfRoadOpen(), 1);
    const XSECTION base = tplSection({{-40, 96}, {-20, 99}, {-6, 98.5}, {0, 98}, {10, 99}, {40, 102}});
    const XSECTION line = tplSection({{-9, 98}, {-5, 100}, {5, 99}, {8, 98}, {9, 97}});
    const struct {
        int i, j, direction;
        bool found;
    } cases[] = {
        {1, 0, -1, true},   // the first segment searched holds it
        {0, 1, -1, true},   // one step back to it
        {0, 1, 1, false},   // searched away from it
        {2, 3, 1, true},
        {3, 4, 1, false},   // the line misses the ground
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.i) + "-" + std::to_string(c.j) + " " + std::to_string(c.direction));
        const PNT_2D_record got = engine.BaseSurfaceCrossing(0, line, c.i, c.j, c.direction);
        PNT_2D_record want{0, 0};
        const bool meets = PrepGeosCrossing(base, line.points[c.i], line.points[c.j], want);
        if (c.found) {
            ASSERT_TRUE(meets);
            EXPECT_NEAR(got.x, want.x, 1e-9);
            EXPECT_NEAR(got.y, want.y, 1e-9);
        } else {
            EXPECT_EQ(got.x, 0);
            EXPECT_EQ(got.y, 0);
        }
    }
    // The base surface is the project's, not the run's base layer.
    coreSetJobDefault("Vazuv", "BaseSurf", "3");
    EXPECT_EQ(engine.BaseSurfaceCrossing(0, line, 1, 0, -1).x, 0);
    coreDeleteJobItem("Vazuv", "BaseSurf");
}

TEST(SectionLevelAtOffset, InsideTheSectionOrWithinATenthOfAMillimetreOfItsEnd) {
    const XSECTION one = tplSection({{2, 50}});
    const XSECTION line = tplSection({{-4, 10}, {0, 12}, {6, 9}});
    const struct {
        const XSECTION* section;
        double offset, level;
    } cases[] = {
        {&one, 2, 50},        {&one, 2.001, 0},       {&line, -4, 10},       {&line, -2, 11},
        {&line, 3, 10.5},     {&line, 6, 9},          {&line, 6.00009, 9},   {&line, 6.0002, 0},
        {&line, -4.00009, 0}, {&line, 100, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(CAreaVolume::ElevationAtOffset(c.offset, *c.section), c.level, 1e-12) << c.offset;
    EXPECT_EQ(CAreaVolume::ElevationAtOffset(0, tplSection({})), 0);
}

// The listing's block and the comma-separated line of a section worked on
// a road on disk agree with its stored record; a template run names its
// templates after the slopes.
TEST_F(SectionPrepareTest, ListingAndCsvLineAgreeWithTheStoredRecord) {
    MakeRoad({{10, PrepGroundLine(PrepCrossfall), kPrepFormation}});
    coreSetDefault("Report", "MaxLines", "100000");
    COutputWnd report("Report", 0);
    initRoadAPI(m_frame.get(), m_cad.get(), &report);
    report.Setup(1);
    CAreaVolume& engine = Engine(kAreaVolSetBatters);
    ASSERT_EQ(WorkBatters(10), 1);
    engine.ListSection();
    std::FILE* csv = std::tmpfile();
    ASSERT_NE(csv, nullptr);
    engine.WriteCsvHeader(csv);
    engine.WriteSectionCsv(csv);
    std::rewind(csv);
    char text[2][400] = {};
    ASSERT_NE(std::fgets(text[0], sizeof text[0], csv), nullptr);
    ASSERT_NE(std::fgets(text[1], sizeof text[1], csv), nullptr);
    std::fclose(csv);
    EXPECT_EQ(std::string(text[0]),
              "Chainage,LCutBnkLen,LFilBnkLen,CutArea,Fillarea,RCutBnkLen,RFilBnkLen,CutStripLen,FilStripLen\n");
    double f[9] = {};
    ASSERT_EQ(std::sscanf(text[1], "%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5],
                          &f[6], &f[7], &f[8]),
              9);
    LAYBASE rec = StoredRecord(10);
    const std::vector<tSectionPoint> stored = StoredPoints(10);
    EXPECT_EQ(f[0], 10);
    // Fill on the left, cut on the right: each bank in its own column.
    EXPECT_EQ(f[1], 0);
    EXPECT_NEAR(f[2], std::hypot(stored[1].offset - stored[0].offset, stored[1].level - stored[0].level), 5e-4);
    EXPECT_NEAR(f[3], layerCutArea(rec), 5e-4);
    EXPECT_NEAR(f[4], layerFillArea(rec), 5e-4);
    EXPECT_NEAR(f[5], std::hypot(stored[4].offset - stored[3].offset, stored[4].level - stored[3].level), 5e-4);
    EXPECT_EQ(f[6], 0);
    EXPECT_NEAR(f[7], layerCutStrip(rec), 5e-4);
    EXPECT_NEAR(f[8], layerFillStrip(rec), 5e-4);

    std::vector<std::string> lines;
    for (int i = 0; i < report.GetLineCount(); ++i)
        lines.push_back(report.GetLine(i));
    ASSERT_GE(lines.size(), 11u);
    const std::vector<std::string> block(lines.end() - 11, lines.end());
    EXPECT_EQ(block[0], "  SECTION  10.000");
    char areas[120];
    std::snprintf(areas, sizeof areas, "  Prick Offsets   %9.3lf %9.3lf      Areas     %9.3lf %9.3lf",
                  stored[0].offset, stored[4].offset, layerCutArea(rec), layerFillArea(rec));
    EXPECT_EQ(block[4], areas);
    EXPECT_EQ(block[7], "  Bank Slopes [1:]  Fil   2.0   Cut   1.5");

    // A template run names the section's templates up to the first empty slot.
    areaVolEngine().state = kSectionTemplate;
    areaVolEngine().templateNames = {"Main", "Drain", "", "Verge"};
    engine.ListSection();
    EXPECT_EQ(std::string(report.GetLine(report.GetLineCount() - 4)),
              "  Bank Slopes [1:]  Fil   2.0   Cut   1.5    Template(s): Main,Drain");
    initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
}
