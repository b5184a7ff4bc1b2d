// The volume run over a small road on disk whose batter layer holds stored
// areas: the dialog's step scripted as a user would answer it, over the
// settings the test stores; listings, ordinates and totals against hand
// figures, the file read back field by field, the ranges continued, and the
// runs that end early.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "cad/window/cad_window.h"
#include "core/atomic_file.h"
#include "core/csv_records.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "earthworks/volume_listing.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_earthworks.h"
#include "runners/earthworks_runners.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "batter_areas_fixture.h"
#include "escape_at_report_line.h"
#include "section_areas_geos_reference.h"
#include "vazuv_fixture.h"

namespace {

struct VrStation {
    double chainage;
    float cut, fill, cutStrip, fillStrip;
    int skew = 0;
    int base = 1;
    // As a template run leaves them: the areas are not worked out again.
    int state = kSectionTemplate;
    int templateIndex = 1;
};

// What the user does in one showing of the volume dialog.
struct VrTurn {
    int result = IDOK;
    int finish = 0;        // "Results to Output"
    double startVolume = 0;  // first showing only
    int spreadsheet = 0;     // first showing only
    double factor = -1;      // a new factor when not negative
    int baseChanged = 0;     // the base layer changed in it
};

// Each batter section's banks: the slope lengths of its first and last
// segments, sqrt(20) and sqrt(10). On the ground beside it the left one is
// fill from its toe and the right one cut down to its end: the slope
// finishing of each section.
const double kVrBank = std::sqrt(20.0) + std::sqrt(10.0);
const double kVrFillSlope = std::sqrt(20.0);
const double kVrCutSlope = std::sqrt(10.0);

// The batter sections a road is made with.
enum class VrBatter { kFinished, kNoShoulder, kOnePoint };

std::string VrInterval(double vc, int tc, int cp, double fc, double vf, int tf, double ff, double cut, double fill) {
    char line[160];
    std::snprintf(line, sizeof line, "      %8.1lf%4d%4d%7.1lf%8.1lf%4d%7.1lf  %9.1lf%9.1lf", vc, tc, cp, fc, vf, tf,
                  ff, cut, fill);
    return line;
}

std::string VrFigure(const char* format, double value) {
    char line[160];
    std::snprintf(line, sizeof line, format, value);
    return line;
}

class VolumeRunTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        // The report's destinations are not asked each time it is set up.
        coreSetDefault("Report", "Warn", "0");
        coreSetJobDefaultInt("Global", "RoadId", 1);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        uiClearAnswers();
    }
    void TearDown() override {
        m_engine.reset();
        if (dbfRoadIsOpen())
            dbfRoadClose();
        uiClearAnswers();
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        VazuvTest::TearDown();
        m_report.reset();
    }
    // The stations' chainages, batter sections (layer 2, unless bankless)
    // and batter records with their areas, the volume settings stored as the
    // dialog would store them.
    void MakeRoad(const std::vector<VrStation>& stations, const char* range, const char* amounts,
                  VrBatter batter = VrBatter::kFinished) {
        WriteDesign(1, std::string("[Vazuv]\nRange=") + range + "\n");
        coreSetJobDefault("Vazuv", "Volume", amounts);
        coreSetJobDefaultInt("Vazuv", "VolBaseSurf", 1);
        coreSetJobDefaultInt("Vazuv", "VolWorkSurf", 2);
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& s : stations) {
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(s.chainage, 1000 + s.chainage, 2000, s.skew));
            auto section = tEmptySection(s.chainage);
            const double points[][3] = {{-10, 98, 0}, {-6, 100, -100}, {0, 100.2, 0}, {6, 100, 100}, {9, 101, 0}};
            for (const auto& p : points) {
                const int code = batter == VrBatter::kNoShoulder ? 0 : static_cast<int>(p[2]);
                ASSERT_EQ(dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(code), section.get()), 1);
            }
            if (batter == VrBatter::kOnePoint)
                section->count = 1;
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, section.get()), 1);
            section->count = 0;
            for (const auto& p : {std::pair{-20.0, 98.0}, {-10.0, 98.0}, {0.0, 99.0}, {9.0, 101.0}, {18.0, 103.0}})
                ASSERT_EQ(dbfAddOffsetElevation(p.first, p.second, 0, 0, section.get()), 1);
            ASSERT_EQ(dbfStoreSect(s.chainage, 1, section.get()), 1);
            ASSERT_NO_FATAL_FAILURE(tStoreBatterAreas(
                s.chainage, {s.cut, s.fill, s.cutStrip, s.fillStrip, s.base, s.state}, s.templateIndex));
        }
        dbfRoadClose();
        m_engine = std::make_unique<CAreaVolume>();
    }
    void FreshRoad() {
        m_engine.reset();
        if (dbfRoadIsOpen())
            dbfRoadClose();
        for (const char* extension : {"sec", "rbk", "sbk"})
            std::filesystem::remove(RoadFile(1, extension));
    }
    // The run with the dialog's showings as the turns say; the runner loads
    // the settings as it does for the dialog.
    void Run(int mode, const std::vector<VrTurn>& turns) {
        InitVolumeGlobals();
        roadModules().volume.mode = mode;
        std::size_t shown = 0;
        m_engine->RunVolumes([&](int* baseChanged) {
            // The dialog itself is cancelled: the turn sets what it would take.
            uiQueueAnswer(IDCANCEL);
            DisplayAVVolumeDetailsDlg(baseChanged);
            if (shown == 0) {
                for (const ModalAnswer& answer : m_file)
                    uiQueueAnswer(answer.result, answer.text);
                m_file.clear();
            }
            if (shown >= turns.size())
                return 0;
            const VrTurn& t = turns[shown];
            *baseChanged = t.baseChanged;
            VolumeValues& v = roadModules().volume;
            if (shown == 0) {
                v.startVolume = t.startVolume;
                v.spreadsheet = t.spreadsheet;
            }
            if (t.factor >= 0)
                v.bulking = t.factor;
            v.finish = t.finish;
            ++shown;
            return t.result == IDOK ? 1 : 0;
        });
        m_shown = shown;
    }
    std::vector<std::string> Lines() const {
        return tReportWindowLines(*m_report);
    }
    std::string Text() const {
        std::string text;
        for (const auto& l : Lines())
            text += l + "\n";
        return text;
    }
    // Whether the lines stand in the report in this order, each whole.
    ::testing::AssertionResult InOrder(const std::vector<std::string>& wanted) const {
        const auto lines = Lines();
        std::size_t at = 0;
        for (const std::string& w : wanted) {
            while (at < lines.size() && lines[at] != w)
                ++at;
            if (at == lines.size())
                return ::testing::AssertionFailure() << "missing [" << w << "] in\n" << Text();
            ++at;
        }
        return ::testing::AssertionSuccess();
    }
    bool Shows(const std::string& part) const { return Text().find(part) != std::string::npos; }

    std::unique_ptr<COutputWnd> m_report;
    std::unique_ptr<CAreaVolume> m_engine;
    std::size_t m_shown = 0;
    // The file chooser's answers, which follow the first dialog: the path,
    // then any question it asks.
    std::vector<ModalAnswer> m_file;
};

// The listing's cases, each a road of two or three sections and the lines
// its listing must hold, in order, worked out by hand.
TEST_F(VolumeRunTest, TheListingsCasesGiveTheirHandWorkedLines) {
    const std::string bank20 = VrFigure("     %9.2lf m2    of banks giving :-", 20 * kVrBank);
    const struct {
        const char* name;
        std::vector<VrStation> road;
        const char* amounts;  // topsoil, factor
        int mode;
        double startVolume;
        VrBatter batter;
        std::vector<std::string> lines;
        std::vector<std::string> absent;
    } cases[] = {
        // Vc 20, Tc 40: the 20 of topsoil beyond the cut is fill, with Vf 20
        // and Tf 8: Ff 48; the total cut 20 + 20 + 8.
        {"topsoil beyond the cut",
         {{0, 1, 0, 10, 0}, {20, 1, 2, 10, 4}},
         "0.2,100",
         kAreaVolCumulative,
         0,
         VrBatter::kFinished,
         {"  0.000    ", VrInterval(20, 40, 0, 0, 20, 8, 48, 0, 48), "  20.000   ", "",
          "  The unadjusted volumes are :-", "         48.00 cu.m. Total cut.", "         48.00 cu.m. Total fill.",
          "", "  Volumes adjusted for 100.00% compaction and 0.20m topsoil stripping :-",
          "          0.00 cu.m. Cut available for fill", "         48.00 cu.m. of fill shortfall and:-",
          "         48.00 cu.m. of topsoil to be stripped", bank20,
          VrFigure("     %9.2lf m     of topsoil cover", 48 / (20 * kVrBank)),
          VrFigure("     %9.2lf m2    of Fill slope Finishing (COLTO)", 20 * kVrFillSlope),
          VrFigure("     %9.2lf m2    of Cut slope Finishing (COLTO)", 20 * kVrCutSlope)},
         {"Slope Finishing can only"}},
        // 140 of cut less 40 of topsoil: 100, of which 90 per cent is left.
        {"compaction 90",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,90",
         kAreaVolMassHaul,
         0,
         VrBatter::kFinished,
         {"  Compaction (%)     :-   90.00       Stripped depth (m) :-    0.40", VrInterval(140, 40, 10, 90, 0, 0, 0, 90, 0),
          "        140.00 cu.m. Total cut.", "         90.00 cu.m. Cut available for fill",
          "         90.00 cu.m. of excess cut and:-", "         40.00 cu.m. of topsoil to be stripped"},
         {"Starting"}},
        {"compaction 100",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,100",
         kAreaVolMassHaul,
         0,
         VrBatter::kFinished,
         {VrInterval(140, 40, 0, 100, 0, 0, 0, 100, 0), "        100.00 cu.m. Cut available for fill"},
         {}},
        // The mass haul starts at the cut of 250: -250 - 90 is 340 of cut.
        {"a cut to start from",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,90",
         kAreaVolMassHaul,
         -250,
         VrBatter::kFinished,
         {"  Starting CUT (Cu.m.) :-  250.00", "", "  Compaction (%)     :-   90.00       Stripped depth (m) :-    0.40",
          VrInterval(140, 40, 10, 90, 0, 0, 0, 340, 0), "         90.00 cu.m. Cut available for fill"},
         {"Starting FILL"}},
        // 250 of fill less the 90 of cut: 160 of fill.
        {"a fill to start from",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,90",
         kAreaVolMassHaul,
         250,
         VrBatter::kFinished,
         {"  Starting FILL (Cu.m.):-  250.00", VrInterval(140, 40, 10, 90, 0, 0, 0, 0, 160)},
         {"Starting CUT"}},
        // Nothing from 0 to 20; from 20 on from zero areas: 30 x 2 / 2 of
        // cut and 30 x 6 / 2 of fill; the bank and slopes of 0 carried over
        // 20 to 50.
        {"a section without areas",
         {{0, 4, 2, 0, 0}, {20, 0, 0, 0, 0}, {50, 2, 6, 0, 0}},
         "0,100",
         kAreaVolCumulative,
         0,
         VrBatter::kFinished,
         {"  0.000    ", "", "     20.000 ....... no data available", VrInterval(30, 0, 0, 30, 90, 0, 90, 30, 90),
          "  50.000   ", "         30.00 cu.m. Total cut.", "         90.00 cu.m. Total fill.",
          "         60.00 cu.m. of fill shortfall and:-",
          VrFigure("     %9.2lf m2    of banks giving :-", 30 * kVrBank),
          VrFigure("     %9.2lf m2    of Fill slope Finishing (COLTO)", 30 * kVrFillSlope),
          VrFigure("     %9.2lf m2    of Cut slope Finishing (COLTO)", 30 * kVrCutSlope)},
         {"  20.000   "}},
        // A batter section of one point has no banks, and no shoulder.
        {"no banks",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,90",
         kAreaVolMassHaul,
         0,
         VrBatter::kOnePoint,
         {VrInterval(140, 40, 10, 90, 0, 0, 0, 90, 0), "         40.00 cu.m. of topsoil to be stripped",
          "     Slope Finishing can only be calculated on the Finished road layer."},
         {"of banks giving", "of topsoil cover"}},
        {"no shoulder point",
         {{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}},
         "0.4,90",
         kAreaVolMassHaul,
         0,
         VrBatter::kNoShoulder,
         {"         40.00 cu.m. of topsoil to be stripped", bank20,
          "     Slope Finishing can only be calculated on the Finished road layer."},
         {"slope Finishing (COLTO)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRoad();
        m_report->Clear();
        MakeRoad(c.road, "0,100", c.amounts, c.batter);
        VrTurn first;
        first.startVolume = c.startVolume;
        VrTurn results;
        results.finish = 1;
        Run(c.mode, {first, results});
        EXPECT_EQ(m_shown, 2u);
        EXPECT_TRUE(Shows("  Earthworks Volumes\n  ==================\n\n  Base layer :- ")) << Text();
        EXPECT_TRUE(InOrder(c.lines));
        for (const std::string& a : c.absent)
            EXPECT_FALSE(Shows(a)) << a << "\n" << Text();
    }
}

// Continued from 20 with a factor of 50: 20 listed again with an interval of
// nothing, then 20 to 50 at the new factor; the file read back by fields.
TEST_F(VolumeRunTest, AContinuedListingRepeatsItsLastSectionAndTheFileHoldsEveryLine) {
    const std::vector<VrStation> road = {{0, 2, 0, 0, 0}, {20, 4, 0, 0, 0}, {50, 6, 0, 0, 0}};
    const struct {
        const char* name;
        int mode;
        const char* range;
        double startVolume;
        std::vector<VrTurn> later;  // after the first showing
        std::vector<std::string> lines;
        std::vector<std::vector<std::string>> file;
    } cases[] = {
        {"cumulative, continued",
         kAreaVolCumulative,
         "0,20",
         0,
         {VrTurn{IDOK, 0, 0, 0, 50}, VrTurn{IDOK, 1}},
         {"  0.000    ", VrInterval(60, 0, 0, 60, 0, 0, 0, 60, 0), "  20.000   ", "",
          "  Compaction (%)     :-   50.00       Stripped depth (m) :-    0.00", "",
          VrInterval(0, 0, 0, 0, 0, 0, 0, 60, 0), "  20.000   ", VrInterval(150, 0, 75, 75, 0, 0, 0, 135, 0),
          "  50.000   ", "", "  The unadjusted volumes are :-", "        210.00 cu.m. Total cut.",
          "  Volumes adjusted for 50.00% compaction and 0.00m topsoil stripping :-",
          "        135.00 cu.m. Cut available for fill", "        135.00 cu.m. of excess cut and:-"},
         {{"Chainage", "CutVol", "CutTopSoil", "CutBulk", "AdjustCut", "FilVol", "FilTopSoil", "AdjustFil", "AccumCut",
           "AccumFil"},
          {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
          {"20", "60", "0", "0", "60", "0", "0", "0", "60", "0"},
          {"20", "0", "0", "0", "0", "0", "0", "0", "60", "0"},
          {"50", "150", "0", "75", "75", "0", "0", "0", "135", "0"}}},
        // From a fill of 40: 40 - 60 is 20 of cut, then 170.
        {"mass haul",
         kAreaVolMassHaul,
         "0,100",
         40,
         {VrTurn{IDOK, 1}},
         {"  Starting FILL (Cu.m.):-   40.00", VrInterval(60, 0, 0, 60, 0, 0, 0, 20, 0),
          VrInterval(150, 0, 0, 150, 0, 0, 0, 170, 0), "        210.00 cu.m. Cut available for fill"},
         {{"0", "-40", "0", "0"}, {"20", "20", "60", "0"}, {"50", "170", "150", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRoad();
        m_report->Clear();
        MakeRoad(road, c.range, "0,100");
        const std::string path = (m_jobs / ("volumes" + std::to_string(c.mode) + ".lst")).string();
        uiClearAnswers();
        m_file = {ModalAnswer{IDOK, path}};
        std::vector<VrTurn> turns = {VrTurn{IDOK, 0, c.startVolume, 1}};
        turns.insert(turns.end(), c.later.begin(), c.later.end());
        Run(c.mode, turns);
        EXPECT_EQ(m_shown, turns.size());
        EXPECT_TRUE(InOrder(c.lines));

        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        CsvRecordReader reader(f);
        std::vector<std::string> fields;
        std::size_t row = 0;
        for (; reader.Next(fields); ++row) {
            ASSERT_LT(row, c.file.size()) << fields.front();
            const auto& wanted = c.file[row];
            ASSERT_EQ(fields.size(), wanted.size()) << "row " << row;
            for (std::size_t k = 0; k < fields.size(); ++k) {
                if (std::isalpha(static_cast<unsigned char>(wanted[k][0])))
                    EXPECT_EQ(fields[k], wanted[k]);
                else
                    EXPECT_NEAR(std::stod(fields[k]), std::stod(wanted[k]), 5e-4) << "row " << row << " field " << k;
            }
        }
        EXPECT_FALSE(reader.Failed());
        std::fclose(f);
        EXPECT_EQ(row, c.file.size());
    }
}

// Where the run stops, and what is left written: nothing before the first
// section, no totals unless "Results to Output" ends the dialog.
TEST_F(VolumeRunTest, TheRunEndsAsTheDialogAndTheFileChooserAnswer) {
    const std::vector<VrStation> road = {{0, 2, 0, 0, 0}, {20, 4, 0, 0, 0}, {50, 6, 0, 0, 0}};
    // No file can be made there, whoever runs the test.
    const std::string refused = "/proc/volumes.lst";
    const std::string path = (m_jobs / "ends.lst").string();
    const VrTurn ok, cancel{IDCANCEL}, results{IDOK, 1}, withFile{IDOK, 0, 0, 1};
    const struct {
        const char* name;
        std::vector<VrTurn> turns;
        const char* file;  // the chooser's answer; null: not asked
        bool diskFull;
        std::size_t shown;
        bool listed, totals;
        const char* message;
    } cases[] = {
        {"dialog cancelled", {cancel}, nullptr, false, 1, false, false, nullptr},
        {"file chooser cancelled", {withFile}, "", false, 1, false, false, nullptr},
        {"file not made", {withFile}, "refused", false, 1, false, false, "Unable to create the listing file "},
        {"file not written", {withFile, results}, "path", true, 2, true, true, "Unable to write the listing file "},
        {"continuation cancelled", {ok, cancel}, nullptr, false, 2, true, false, nullptr},
        {"results to output", {ok, results}, nullptr, false, 2, true, true, nullptr},
        {"continued, then results", {ok, ok, results}, nullptr, false, 3, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRoad();
        m_report->Clear();
        MakeRoad(road, "0,20", "0,100");
        uiClearAnswers();
        if (c.file != nullptr) {
            if (*c.file == '\0')
                m_file = {ModalAnswer{IDCANCEL, ""}};
            else
                m_file = {ModalAnswer{IDOK, std::string(c.file) == "refused" ? refused : path}};
        }
        if (c.diskFull)
            SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
        Run(kAreaVolCumulative, c.turns);
        SetAtomicFileFault(nullptr);
        if (c.diskFull) {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        EXPECT_EQ(m_shown, c.shown);
        EXPECT_EQ(Shows("  Earthworks Volumes"), c.listed) << Text();
        EXPECT_EQ(Shows("The unadjusted volumes"), c.totals) << Text();
        if (!c.listed) {
            EXPECT_EQ(m_report->GetLineCount(), 0) << Text();
        }
        std::string messages;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                messages += r.text;
        if (c.message != nullptr) {
            EXPECT_EQ(messages.rfind(c.message, 0), 0u) << messages;
        } else {
            EXPECT_EQ(messages, "");
        }
        EXPECT_EQ(roadState().prompt, "");
    }
}

// Skew sections are warned of at either end of the run; a batter record
// worked against another base ends the run without totals and without the
// dialog shown again.
TEST_F(VolumeRunTest, SkewSectionsAndAChangingBaseSurfaceAreToldThroughTheRun) {
    const struct {
        const char* name;
        std::vector<VrStation> road;
        std::vector<std::string> messages;
        std::size_t shown;
        bool totals;
        const char* last;  // the last section listed
    } cases[] = {
        {"skew first, base changing",
         {{0, 2, 0, 0, 0, 9}, {20, 4, 0, 0, 0}, {35, 4, 0, 0, 0, 0, 3}, {50, 6, 0, 0, 0}},
         {"The First chainage is skewed and will not be included in volume calculations",
          "Base surface is not constant"},
         1,
         false,
         "  20.000   "},
        {"skew last",
         {{0, 2, 0, 0, 0}, {20, 4, 0, 0, 0}, {50, 6, 0, 0, 0, -4}},
         {"The Last chainage is skewed. The calculated volume for the last section might therefore be incorrect"},
         2,
         true,
         "  50.000   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRoad();
        m_report->Clear();
        MakeRoad(c.road, "0,100", "0,100");
        uiClearAnswers();
        Run(kAreaVolMassHaul, {VrTurn{}, VrTurn{IDOK, 1}});
        std::vector<std::string> messages;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                messages.push_back(r.text);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(m_shown, c.shown);
        EXPECT_EQ(Shows("The unadjusted volumes"), c.totals) << Text();
        EXPECT_TRUE(InOrder({c.last}));
        EXPECT_FALSE(Shows("  0.000    ") && c.road.front().skew != 0) << Text();
    }
}

// Escape after the second section: the run ends there without totals and
// without the dialog again; the file holds what was listed.
TEST_F(VolumeRunTest, EscapeEndsTheRunWithWhatWasListedInTheFile) {
    MakeRoad({{0, 2, 0, 0, 0}, {20, 4, 0, 0, 0}, {50, 6, 0, 0, 0}, {60, 6, 0, 0, 0}}, "0,100", "0,100");
    const std::string path = (m_jobs / "escaped.lst").string();
    tEscapeAtReportLine key;
    key.cad = m_cad.get();
    key.report = m_report.get();
    // The heading's twelve lines, the first section's, then the second's two.
    key.pressAt = 15;
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(tEscapeAtReportLine::kPoll);
    uiClearAnswers();
    m_file = {ModalAnswer{IDOK, path}};
    {
        tFakeTickSource clock(1);
        Run(kAreaVolCumulative, {VrTurn{IDOK, 0, 0, 1}, VrTurn{IDOK, 1}});
    }
    key.DestroyWindow();
    m_cad->SetAbortFlag(false);
    EXPECT_EQ(m_shown, 1u);
    EXPECT_TRUE(InOrder({"  0.000    ", VrInterval(60, 0, 0, 60, 0, 0, 0, 60, 0), "  20.000   "}));
    EXPECT_FALSE(Shows("  50.000")) << Text();
    EXPECT_FALSE(Shows("The unadjusted volumes")) << Text();
    EXPECT_EQ(roadModules().volume.escape, 1);
    EXPECT_EQ(Contents(path), std::string(kVolumeCsvHeader) +
                                  "\n0.000,0,0,0,0,0,0,0,0,0\n"
                                  "20.000,60.000,0.000,0.000,60.000,0.000,0.000,0.000,60.000,0.000\n");
}

TEST_F(VolumeRunTest, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    MakeRoad({{0, 2, 0, 0, 0}, {20, 4, 0, 0, 0}}, "0,100", "0,100");
    const std::filesystem::path existing = m_jobs / "VOLUMES.lst";
    std::ofstream(existing) << "old\n";
    uiClearAnswers();
    m_file = {ModalAnswer{IDOK, (m_jobs / "volumes.lst").string()}, ModalAnswer{IDYES, ""}};
    Run(kAreaVolCumulative, {VrTurn{IDOK, 0, 0, 1}, VrTurn{IDOK, 1}});
    EXPECT_EQ(Contents(existing), std::string(kVolumeCsvHeader) +
                                      "\n0.000,0,0,0,0,0,0,0,0,0\n"
                                      "20.000,60.000,0.000,0.000,60.000,0.000,0.000,0.000,60.000,0.000\n");
    EXPECT_EQ(EntriesSpelled(m_jobs, "volumes.lst"), 0) << "a second file beside the one replaced";
}

// Records whose state and template let their areas be worked out again get
// them afresh before the listing, which then lists the new areas (GEOS's
// for the sections on disk); the others are listed as they stand.
TEST_F(VolumeRunTest, AreasAreWorkedOutAgainFirstWhereTheRecordsAllowIt) {
    const struct {
        int state, templateIndex, baseChanged;
        bool again;
    } cases[] = {
        {kSectionAreas, 0, 0, true}, {kSectionNever, 0, 0, true},  {kSectionBatters, 0, 0, false},
        {kSectionAreas, 4, 0, false}, {kSectionBatters, 3, 1, true}, {kSectionDump, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.templateIndex << " " << c.baseChanged);
        FreshRoad();
        m_report->Clear();
        // Stale areas: 5 of cut and 1 of fill at each.
        std::vector<VrStation> road = {{0, 5, 1, 0, 0}, {20, 5, 1, 0, 0}};
        for (VrStation& s : road) {
            s.state = c.state;
            s.templateIndex = c.templateIndex;
        }
        MakeRoad(road, "0,20", "0,100");
        areaVolEngine().mode = kAreaVolSetBatters;
        areaVolEngine().state = kSectionBatters;
        uiClearAnswers();
        VrTurn first;
        first.baseChanged = c.baseChanged;
        Run(kAreaVolCumulative, {first, VrTurn{IDOK, 1}});
        EXPECT_EQ(areaVolEngine().mode, kAreaVolSetBatters);
        EXPECT_EQ(areaVolEngine().state, kSectionBatters);
        EXPECT_EQ(roadModules().areaVol.range.start, 20);
        EXPECT_EQ(Shows("  Area Calculation"), c.again) << Text();

        double cut = 5, fill = 1;
        ASSERT_EQ(dbfRoadOpen(), 1);
        if (c.again) {
            auto batter = std::make_unique<XSECTION>();
            auto ground = std::make_unique<XSECTION>();
            batter->capacity = ground->capacity = kSectionCapacity;
            ASSERT_EQ(dbfGrabSect(20, 2, batter.get()), 1);
            ASSERT_EQ(dbfGrabSect(20, 1, ground.get()), 1);
            tSectionAreasGeos geos;
            geos.Areas(*ground, *batter, cut, fill);
            LAYBASE layer{};
            ASSERT_EQ(dbfGrabLayer(20, 2, &layer), 1);
            EXPECT_EQ(layerState(layer), kSectionAreas);
            EXPECT_NEAR(layerCutArea(layer), cut, 1e-5);
            EXPECT_NEAR(layerFillArea(layer), fill, 1e-5);
        }
        // One interval of 20 over two equal sections.
        EXPECT_TRUE(InOrder({"  0.000    ", VrInterval(20 * cut, 0, 0, 20 * cut, 20 * fill, 0, 20 * fill, 20 * cut, 20 * fill),
                             "  20.000   ", "  The unadjusted volumes are :-"}));
    }
}

// The words as the menu runs them: the volume state reset, the mode set, the
// dialog shown (its start volume typed, then "Results to Output"), the road
// closed after; Cancel at the first showing lists nothing.
TEST_F(VolumeRunTest, TheVolumeWordsRunTheListingThroughTheDialog) {
    MakeRoad({{0, 7, 0, 5, 0}, {20, 7, 0, 5, 0}}, "0,20", "0.4,90");
    m_engine.reset();
    dbfTerrainInit(1);
    ASSERT_TRUE(dbfTerrainIsOpen());
    const struct {
        void (*word)();
        int mode;
        bool accepted;
        const char* wanted;
    } cases[] = {
        {&roadAreaVolMassHaulVolume, kAreaVolMassHaul, true, "  Starting CUT (Cu.m.) :-   30.00"},
        {&roadAreaVolCumulativeVolume, kAreaVolCumulative, true, "Cumulative"},
        {&roadAreaVolMassHaulVolume, kAreaVolMassHaul, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.accepted);
        m_report->Clear();
        roadModules().volume.startVolume = 99;
        roadModules().volume.escape = 1;
        uiClearAnswers();
        if (c.accepted) {
            uiQueueAnswer(IDOK, "type 1025 -30");
            uiQueueAnswer(IDOK, "press 1029");
        } else {
            uiQueueAnswer(IDCANCEL);
        }
        c.word();
        EXPECT_EQ(roadModules().volume.mode, c.mode);
        // The road's work files closed: no chainage is found.
        double at = 0;
        EXPECT_EQ(dbfFindChainage(at, 1), 0u);
        if (c.accepted) {
            EXPECT_TRUE(Shows(c.wanted)) << Text();
            EXPECT_TRUE(InOrder({"  0.000    ", "  20.000   ", "         90.00 cu.m. Cut available for fill"}));
        } else {
            EXPECT_EQ(m_report->GetLineCount(), 0) << Text();
        }
    }
    dbfKillCurrentClass();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
}

}  // namespace
