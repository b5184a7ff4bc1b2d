// The engine's range run without dialog on a road on disk: every section
// state against a hand calculation and GEOS, how the run closes, a stopped
// run, the comma-separated file, and the apply-template step around it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "cad/window/cad_window.h"
#include "escape_at_report_line.h"
#include "platform/ui/win_app.h"
#include "range_run_fixture.h"
#include "roads/road_earthworks.h"
#include "section_areas_geos_reference.h"

namespace {

// Hand-worked set batters (1 in 2 fill, 1 in 1.5 cut) of the formation at
// 100.5 from -5 to 5. Flat at 100: toes at -6 and 6. Rising 1 in 5: the
// formation meets the ground at 2.5, the left toe is the ground point
// (-10, 98), the right cut bank reaches (255/42, 100 + 51/42). The ditch
// adds its triangle of 1 m2 under the formation.
struct tRunHand {
    double cutArea, fillArea, cutStrip, fillStrip;
    double leftBank, rightBank;
    int leftKind, rightKind;
};

const double kRunRise = std::sqrt(1.04);  // ground length per metre across the slope

const tRunHand kRunFlatHand = {0, 5.5, 0, 12, std::hypot(1, 0.5), std::hypot(1, 0.5), kBankFill, kBankFill};
const tRunHand kRunSlopeHand = {1.25 * 30 / 42,     9.375, 150.0 / 42 * kRunRise, 12.5 * kRunRise, std::hypot(5, 2.5),
                                std::hypot(45, 30) / 42, kBankFill, kBankCut};
const tRunHand kRunDitchHand = {0, 6.5, 0, 10 + 2 * std::sqrt(2.0), std::hypot(1, 0.5), std::hypot(1, 0.5),
                                kBankFill, kBankFill};

const tRunHand& RunHandAt(double chainage) {
    if (chainage == 20 || chainage == 30)
        return kRunSlopeHand;
    return chainage == 40 ? kRunDitchHand : kRunFlatHand;
}

// A float field of the record against a double.
void ExpectStored(float stored, double want, const char* what, double chainage) {
    EXPECT_NEAR(stored, want, 2e-6 * (1 + std::fabs(want))) << what << " at " << chainage;
}

}  // namespace

class RangeRun : public tRangeRunTest {
public:
    // Runs the mode over the design file's range; RunRange's result.
    int Run(int mode) {
        uiClearAnswers();
        CAreaVolume& engine = Engine(mode);
        return engine.RunRange(0);
    }
    // The last section's results against GEOS on the sections the run
    // worked it on, as the engine holds them (the file keeps single
    // precision).
    void ExpectGeosOfLast() {
        const CAreaVolume& engine = *areaVolumeObject();
        ASSERT_GE(engine.batterSection.count, 2);
        tSectionAreasGeos geos;
        const SectionAreas want = geos.Measure(engine.baseSection, engine.batterSection);
        const SectionResult& r = areaVolEngine().result;
        EXPECT_NEAR(r.cutArea, want.cutArea, 1e-9);
        EXPECT_NEAR(r.fillArea, want.fillArea, 1e-9);
        EXPECT_NEAR(r.cutStrip, want.cutStrip, 1e-9);
        EXPECT_NEAR(r.fillStrip, want.fillStrip, 1e-9);
    }
};

// Set batters on each kind of ground: the record holds the state, the
// areas, strips and base layer as worked by hand, each bank's slope in its
// side's cut or fill field; the listing and the comma-separated file hold
// the same figures, one block and one line a section.
TEST_F(RangeRun, SetBattersStoresTheHandWorkedRecordsListedAndWrittenAlike) {
    MakeRoad("0,40");
    const std::string csv = (m_jobs / "areas.lst").string();
    CAreaVolume& engine = Engine(kAreaVolSetBatters);
    roadModules().areaVol.spreadsheet = 1;
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the report's destinations
    uiQueueAnswer(IDOK, csv);
    ASSERT_EQ(engine.RunRange(0), 1);
    roadModules().areaVol.spreadsheet = 0;
    EXPECT_EQ(areaVolEngine().runDone, 1);
    ExpectGeosOfLast();

    std::ifstream in(csv);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "Chainage,LCutBnkLen,LFilBnkLen,CutArea,Fillarea,RCutBnkLen,RFilBnkLen,CutStripLen,FilStripLen");
    std::vector<std::vector<double>> rows;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            row.push_back(std::stod(field));
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), std::size(kRunRoad));
    EXPECT_EQ(ListedChainages(), (std::vector<double>{0, 10, 20, 30, 40}));

    const std::vector<std::string> lines = ReportLines();
    std::vector<std::string> areaLines;
    for (const std::string& l : lines)
        if (l.rfind("  Prick Offsets", 0) == 0)
            areaLines.push_back(l);
    ASSERT_EQ(areaLines.size(), std::size(kRunRoad));

    for (std::size_t k = 0; k < std::size(kRunRoad); ++k) {
        const double c = kRunRoad[k].chainage;
        const tRunHand& h = RunHandAt(c);
        LAYBASE record = Record(c);
        EXPECT_EQ(layerState(record), kSectionBatters) << c;
        EXPECT_EQ(layerAreaBase(record), 1) << c;
        ExpectStored(layerCutArea(record), h.cutArea, "cut area", c);
        ExpectStored(layerFillArea(record), h.fillArea, "fill area", c);
        ExpectStored(layerCutStrip(record), h.cutStrip, "cut strip", c);
        ExpectStored(layerFillStrip(record), h.fillStrip, "fill strip", c);
        // Left fill 1 in 2; right 1 in 2 in fill, 1 in 1.5 in cut.
        ExpectStored(layerBatterSlope(record, 1), 2, "left fill slope", c);
        ExpectStored(layerBatterSlope(record, h.rightKind == kBankCut ? 2 : 3), h.rightKind == kBankCut ? 1.5 : 2,
                     "right slope", c);

        // The file's line: the bank lengths in their sides' columns.
        const std::vector<double>& row = rows[k];
        ASSERT_EQ(row.size(), 9u) << c;
        EXPECT_NEAR(row[0], c, 5e-4);
        EXPECT_NEAR(row[1], h.leftKind == kBankCut ? h.leftBank : 0, 5e-4) << c;
        EXPECT_NEAR(row[2], h.leftKind == kBankCut ? 0 : h.leftBank, 5e-4) << c;
        EXPECT_NEAR(row[3], layerCutArea(record), 5e-4) << c;
        EXPECT_NEAR(row[4], layerFillArea(record), 5e-4) << c;
        EXPECT_NEAR(row[5], h.rightKind == kBankCut ? h.rightBank : 0, 5e-4) << c;
        EXPECT_NEAR(row[6], h.rightKind == kBankCut ? 0 : h.rightBank, 5e-4) << c;
        EXPECT_NEAR(row[7], layerCutStrip(record), 5e-4) << c;
        EXPECT_NEAR(row[8], layerFillStrip(record), 5e-4) << c;

        char listed[120];
        std::snprintf(listed, sizeof listed, "%9.3lf %9.3lf", static_cast<double>(layerCutArea(record)),
                      static_cast<double>(layerFillArea(record)));
        EXPECT_NE(areaLines[k].find(listed), std::string::npos) << areaLines[k];
    }
}

// Every state of a section on the same road, each after set batters where
// it works on what they stored.
TEST_F(RangeRun, EveryStateStoresWhatItWorked) {
    const double W = 99.5;
    struct Case {
        const char* name;
        std::vector<int> before;  // modes run first
        int mode;
        std::function<void(RangeRun&)> check;
    };
    const auto expectAsSetBatters = [](int state) {
        return [state](RangeRun&) {
            for (const tRunStation& s : kRunRoad) {
                const tRunHand& h = RunHandAt(s.chainage);
                LAYBASE record = Record(s.chainage);
                EXPECT_EQ(layerState(record), state) << s.chainage;
                ExpectStored(layerCutArea(record), h.cutArea, "cut area", s.chainage);
                ExpectStored(layerFillArea(record), h.fillArea, "fill area", s.chainage);
                ExpectStored(layerFillStrip(record), h.fillStrip, "fill strip", s.chainage);
            }
        };
    };
    const Case cases[] = {
        {"recalculate areas, twice", {kAreaVolSetBatters, kAreaVolRecalculateAreas}, kAreaVolRecalculateAreas,
         expectAsSetBatters(kSectionAreas)},
        {"recalculate takes the stored batters' slopes", {kAreaVolSetBatters}, kAreaVolRecalculate,
         expectAsSetBatters(kSectionBatters)},
        {"dump area: against the chord of the toes, stored in the base layer", {kAreaVolSetBatters},
         kAreaVolDumpArea,
         [](RangeRun& t) {
             // The ditch lies under the chord: only the formation's fill.
             LAYBASE record = Record(40);
             EXPECT_EQ(layerState(record), kSectionDump);
             ExpectStored(layerFillArea(record), 5.5, "fill area", 40);
             ExpectStored(layerFillStrip(record), 12, "fill strip", 40);
             const tRunPoints chord = PointsOf(*Stored(40, 1));
             ASSERT_EQ(chord.size(), 3u);
             EXPECT_EQ(chord[0].offset, -6);
             EXPECT_EQ(chord[1].offset, 0);
             EXPECT_EQ(chord[1].level, 100);
             EXPECT_EQ(chord[2].offset, 6);
             t.ExpectGeosOfLast();
         }},
        {"dam area: the ditch's pond only", {kAreaVolSetBatters}, kAreaVolDamArea,
         [W](RangeRun&) {
             for (const double c : {0.0, 10.0, 20.0, 30.0}) {
                 EXPECT_EQ(tRunField(Record(c), layerFillArea), 0) << c;
                 EXPECT_EQ(tRunField(Record(c), layerCutArea), 0) << c;
             }
             // The dam's surface from the pond's left edge to its right one.
             const tRunPoints dam = PointsOf(*Stored(40, 2));
             ASSERT_EQ(dam.size(), 2u);
             EXPECT_NEAR(dam[0].offset, -0.5, 1e-12);
             EXPECT_NEAR(dam[1].offset, 0.5, 1e-12);
             EXPECT_DOUBLE_EQ(dam[0].level, W);
             // Its area is the pond's, under the water's millimetre-low edges.
             auto ground = Section(kRunDitch, 40);
             auto water = Section({{-0.5, W - 0.001}, {0, W}, {0.5, W - 0.001}}, 40);
             tSectionAreasGeos geos;
             const SectionAreas pond = geos.Measure(*ground, *water);
             EXPECT_NEAR(areaVolEngine().result.fillArea, pond.fillArea, 1e-9);
             EXPECT_NEAR(pond.fillArea, 0.25, 1e-3);
             ExpectStored(tRunField(Record(40), layerFillArea), pond.fillArea, "fill area", 40);
             EXPECT_EQ(areaVolEngine().result.leftBankLength, 0);
             EXPECT_EQ(areaVolEngine().result.rightBankSlope, 0);
         }},
        {"connect extremities: both sections stored", {}, kAreaVolConnectExtremities,
         [](RangeRun& t) {
             // Joined 0.0005 inside the ground's ends at -30 and 30.
             const double run = 29.9995 - 5;
             LAYBASE record = Record(0);
             EXPECT_EQ(layerState(record), kSectionConnect);
             ExpectStored(layerFillArea(record), run * 0.5 + 10 * 0.5, "fill area", 0);
             const tRunPoints batter = PointsOf(*Stored(0, 2));
             ASSERT_EQ(batter.size(), 5u);
             EXPECT_NEAR(batter[0].offset, -29.9995, 1e-5);
             EXPECT_NEAR(batter[4].offset, 29.9995, 1e-5);
             EXPECT_EQ(PointsOf(*Stored(40, 1)).size(), kRunDitch.size());
             t.ExpectGeosOfLast();
         }},
        {"apply template: the template's batters", {}, kAreaVolApplyTemplate,
         [](RangeRun& t) {
             for (const tRunStation& s : kRunRoad) {
                 LAYBASE record = Record(s.chainage);
                 EXPECT_EQ(layerState(record), kSectionTemplate) << s.chainage;
                 EXPECT_EQ(layerTemplateIndex(record), 1) << s.chainage;
                 // The template's batters are those set batters give.
                 const tRunHand& h = RunHandAt(s.chainage);
                 ExpectStored(layerCutArea(record), h.cutArea, "cut area", s.chainage);
                 ExpectStored(layerFillArea(record), h.fillArea, "fill area", s.chainage);
                 ExpectStored(layerCutStrip(record), h.cutStrip, "cut strip", s.chainage);
                 ExpectStored(layerFillStrip(record), h.fillStrip, "fill strip", s.chainage);
             }
             t.ExpectGeosOfLast();
         }},
        {"automatic optimisation balances each section", {}, kAreaVolAutoOptimise,
         [](RangeRun& t) {
             for (const tRunStation& s : kRunRoad) {
                 LAYBASE record = Record(s.chainage);
                 const double cut = layerCutArea(record), fill = layerFillArea(record);
                 EXPECT_LE(std::fabs(cut - fill), (cut + fill) / 100 + 1e-6) << s.chainage;
             }
             // The slope's section moved down into cut and fill alike.
             EXPECT_GT(tRunField(Record(20), layerCutArea), 1);
             t.ExpectGeosOfLast();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        MakeRoad("0,40");
        Engine(c.mode);  // made first: making it resets the settings
        roadModules().areaVol.waterLevel = W;
        roadModules().areaVol.optimiseBatters = 1;
        roadModules().areaVol.areaTolerance = 1;
        for (const int mode : c.before)
            ASSERT_EQ(Run(mode), 1);
        m_report->Clear();
        ASSERT_EQ(Run(c.mode), 1);
        c.check(*this);
        dbfRoadClose();
    }
}

// Connecting the extremities where the ground falls short of the formation:
// the ground takes the formation's ends 0.0005 inside them, and both
// sections are stored.
TEST_F(RangeRun, ConnectingExtremitiesStoresTheJoinedGroundToo) {
    MakeRoad("10,10");
    dbfRoadInit(1, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    ASSERT_EQ(dbfStoreSect(10, 1, Section({{-3, 100}, {3, 100}}, 10).get()), 1);
    dbfRoadClose();
    ASSERT_EQ(Run(kAreaVolConnectExtremities), 1);
    const tRunPoints ground = PointsOf(*Stored(10, 1));
    ASSERT_EQ(ground.size(), 4u);
    EXPECT_NEAR(ground[0].offset, -4.9995, 1e-5);
    EXPECT_NEAR(ground[3].offset, 4.9995, 1e-5);
    EXPECT_EQ(PointsOf(*Stored(10, 2)).size(), kRunFormation.size());
    EXPECT_EQ(tRunField(Record(10), layerState), kSectionConnect);
    // By hand (the design reaches 0.0005 past the joined ground, where GEOS's
    // clip to the design's span would count a sliver down to its datum): 6 m
    // at 0.5 deep and two wedges 1.9995 m wide; the strip along the ground
    // with the step out to the design's ends.
    const SectionResult& r = areaVolEngine().result;
    EXPECT_NEAR(r.fillArea, 3 + 1.9995 * 0.5, 1e-9);
    EXPECT_NEAR(r.fillStrip, 6 + 2 * (std::hypot(1.9995, 0.5) + 0.0005), 1e-9);
    EXPECT_EQ(r.cutArea, 0);
}

// Across a chainage equation the footprint's intervals are as long as the
// equated chainages say, as the volumes' are.
TEST_F(RangeRun, FootprintIntervalsOverAChainageEquationTakeTheirEquatedLengths) {
    // Past 10 the chainages run 5 long: 20 lies 15 along the road.
    MakeRoad("0,40", nullptr, "[LongShort]\n10,1000,-5\n");
    ASSERT_EQ(Run(kAreaVolSetBatters), 1);
    m_report->Clear();
    ASSERT_EQ(Run(kAreaVolFootprint), 1);
    // Intervals of 10, 5, 10 and 10 over cut plan widths 0, 0, 150/42,
    // 150/42, 0 and fill 12, 12, 12.5, 12.5, 12.
    const double cut = 150.0 / 42;
    const double cutPlan = 5 * cut / 2 + 10 * cut + 10 * cut / 2;
    const double fillPlan = 10 * 12 + 5 * 12.25 + 10 * 12.5 + 10 * 12.25;
    double listedCut = NAN, listedFill = NAN;
    for (const std::string& l : ReportLines()) {
        if (l.rfind("   Total Footprint Area in Cut  - Plan Area : ", 0) == 0)
            listedCut = std::stod(l.substr(46));
        if (l.rfind("   Total Footprint Area in Fill - Plan Area : ", 0) == 0)
            listedFill = std::stod(l.substr(46));
    }
    EXPECT_NEAR(listedCut, cutPlan, 5e-4);
    EXPECT_NEAR(listedFill, fillPlan, 5e-4);
    // The sections are listed by the road's chainages.
    const std::vector<std::string> lines = ReportLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     20.0"), lines.end());
}

// The footprint lists each section's plan and slope areas and the totals,
// and leaves the records as set batters stored them.
TEST_F(RangeRun, FootprintListsPlanAndSlopeAreasAndKeepsTheRecords) {
    MakeRoad("0,40");
    ASSERT_EQ(Run(kAreaVolSetBatters), 1);
    const auto before = PointsOf(*Stored(20, 2));
    m_report->Clear();
    ASSERT_EQ(Run(kAreaVolFootprint), 1);
    // Cut plan widths 0, 0, 150/42, 150/42, 0; fill 12, 12, 12.5, 12.5, 12.
    const double cutPlan = 10 * 150.0 / 42 * 2;
    const double fillPlan = 10 * (12 + 12.25 + 12.5 + 12.25);
    const double ditch = 10 + 2 * std::sqrt(2.0);
    const double fillSlope = 10 * (12 + (12 + 12.5 * kRunRise) / 2 + 12.5 * kRunRise + (12.5 * kRunRise + ditch) / 2);
    const std::vector<std::string> lines = ReportLines();
    const auto valueOf = [&lines](const std::string& head) -> double {
        for (const std::string& l : lines)
            if (l.rfind(head, 0) == 0)
                return std::stod(l.substr(head.size()));
        return NAN;
    };
    EXPECT_NEAR(valueOf("   Total Footprint Area in Cut  - Plan Area : "), cutPlan, 5e-4);
    EXPECT_NEAR(valueOf("   Total Footprint Area in Fill - Plan Area : "), fillPlan, 5e-4);
    std::vector<double> slopes;
    for (const std::string& l : lines)
        if (l.rfind("                                - Slope Area: ", 0) == 0)
            slopes.push_back(std::stod(l.substr(46)));
    ASSERT_EQ(slopes.size(), 2u);
    EXPECT_NEAR(slopes[0], cutPlan * kRunRise, 5e-4);
    EXPECT_NEAR(slopes[1], fillSlope, 5e-4);
    EXPECT_TRUE(ListedChainages().empty());
    for (const tRunStation& s : kRunRoad) {
        LAYBASE record = Record(s.chainage);
        EXPECT_EQ(layerState(record), kSectionBatters) << s.chainage;
        ExpectStored(layerFillArea(record), RunHandAt(s.chainage).fillArea, "fill area", s.chainage);
    }
    const auto after = PointsOf(*Stored(20, 2));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].offset, before[i].offset);
}

// Escape once section 30's block is listed: it and those before it are
// stored and listed, nothing after it.
TEST_F(RangeRun, EscapeAfterASectionKeepsItStoredAndStopsBeforeTheNext) {
    MakeRoad("0,40");
    uiClearAnswers();
    CAreaVolume& engine = Engine(kAreaVolSetBatters);
    tEscapeAtReportLine key;
    key.cad = m_cad.get();
    key.report = m_report.get();
    // The heading's six lines, then three blocks of eleven.
    key.pressAt = m_report->GetLineCount() + 6 + 3 * 11;
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(tEscapeAtReportLine::kPoll);
    {
        // Every poll lets the waiting message run.
        tFakeTickSource clock(1000);
        ASSERT_EQ(engine.RunRange(0), 1);
    }
    key.DestroyWindow();
    m_cad->SetAbortFlag(false);
    EXPECT_EQ(ListedChainages(), (std::vector<double>{0, 10, 20}));
    for (const tRunStation& s : kRunRoad) {
        const bool reached = s.chainage <= 20;
        LAYBASE record = Record(s.chainage);
        EXPECT_EQ(layerState(record), reached ? kSectionBatters : kSectionNever) << s.chainage;
        EXPECT_EQ(PointsOf(*Stored(s.chainage, 2)).size(), reached ? 5u : 3u) << s.chainage;
    }
    EXPECT_EQ(areaVolEngine().runDone, 1);
}

// A comma-separated file cancelled, or one that cannot be made, runs
// nothing: 0, no section touched, and the template step neither marked nor
// its skew sections rebuilt.
TEST_F(RangeRun, ACancelledOrRefusedFileRunsNothing) {
    // A folder where no file can be made.
    const std::string refused = "/proc/areas.lst";
    const struct {
        const char* name;
        int answer;
        std::string path;
    } cases[] = {{"cancelled", IDCANCEL, ""}, {"not made", IDOK, refused}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dbfKillCurrentClass();
        MakeRoad("0,40");
        CAreaVolume& engine = Engine(kAreaVolSetBatters);
        roadModules().areaVol.spreadsheet = 1;
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the report's destinations
        uiQueueAnswer(c.answer, c.path);
        uiQueueAnswer(IDOK);
        EXPECT_EQ(engine.RunRange(0), 0);
        bool told = false;
        for (const ModalRecord& r : uiModalRecords())
            told |= r.kind == "MessageBox" && r.text.rfind("Unable to open " + c.path, 0) == 0;
        EXPECT_EQ(told, !c.path.empty());
        roadModules().areaVol.spreadsheet = 0;
        EXPECT_EQ(areaVolEngine().runDone, 0);
        EXPECT_TRUE(ListedChainages().empty());
        for (const tRunStation& s : kRunRoad)
            EXPECT_EQ(tRunField(Record(s.chainage), layerState), kSectionNever) << s.chainage;
        dbfRoadClose();
    }
}

TEST_F(RangeRun, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    MakeRoad("0,40");
    const std::filesystem::path existing = m_jobs / "Areas.LST";
    std::ofstream(existing) << "old\n";
    CAreaVolume& engine = Engine(kAreaVolSetBatters);
    roadModules().areaVol.spreadsheet = 1;
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the report's destinations
    uiQueueAnswer(IDOK, (m_jobs / "areas.lst").string());
    uiQueueAnswer(IDYES);  // "areas.lst already exists."
    ASSERT_EQ(engine.RunRange(0), 1);
    roadModules().areaVol.spreadsheet = 0;
    std::ifstream in(existing);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 1 + std::size(kRunRoad));
    EXPECT_EQ(lines[0],
              "Chainage,LCutBnkLen,LFilBnkLen,CutArea,Fillarea,RCutBnkLen,RFilBnkLen,CutStripLen,FilStripLen");
    EXPECT_EQ(EntriesSpelled(m_jobs, "areas.lst"), 0) << "a second file beside the one replaced";
}

// The listing of a template run as the report window draws it, kept as a
// picture when TV_SCREENSHOT_DIR names a folder.
TEST_F(RangeRun, TheReportWindowShowsTheAreaListing) {
    MakeRoad("0,40");
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, RECT{0, 0, 760, 470}, nullptr, 0));
    ASSERT_TRUE(m_report->Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 740, 440}, &parent, 100));
    parent.ShowWindow(SW_SHOW);
    ASSERT_EQ(Run(kAreaVolApplyTemplate), 1);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    const std::vector<std::string> lines = ReportLines();
    ASSERT_GE(lines.size(), 6u + 5 * 11);
    EXPECT_EQ(lines[0], "  Area Calculation");
    EXPECT_EQ(lines[3], "  Base Layer :- Layer 1");
    EXPECT_EQ(lines[4], "  Batter Layer :- Layer 2");
    EXPECT_EQ(ListedChainages(), (std::vector<double>{0, 10, 20, 30, 40}));
    bool named = false;
    for (const std::string& l : lines)
        named |= l.find("Template(s): Flat") != std::string::npos;
    EXPECT_TRUE(named);
    const std::filesystem::path png = m_folder / "road_area_listing.png";
    ASSERT_TRUE(m_report->SaveAsPng(png.c_str()));
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(folder) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    m_report->DestroyWindow();
    parent.DestroyWindow();
}
