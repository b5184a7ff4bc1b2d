// A first vertical alignment and superelevation taken from the ground
// sections of a road on disk: the VPIs fitted and written into the design
// file (read back as the vertical alignment reads them), the edge sections
// stored and the rates read back as the edge control reads them, and the
// geometry checked against CGAL.

#include <gtest/gtest.h>

#include <CGAL/Simple_cartesian.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/ui_list.h"
#include "database/points/database_utilities.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"
#include "edges/edge_design_rows.h"
#include "hor_alignment_fixture.h"
#include "horizontal/road_elements.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_vertical.h"
#include "script_output.h"
#include "vertical/terrain_fit.h"
#include "vertical/vertical_rows.h"

namespace {

using TfGroundLevel = std::function<double(double chainage, double offset)>;
using TfKernel = CGAL::Simple_cartesian<double>;

// The ground is read from layer 3 and the lifted edge sections go to layer 7, so a test can run an
// extraction twice and still read the same ground. Design levels sit apart from both, in layer
// 128.
constexpr short kFitGroundLayer = 3;
constexpr short kFitStoreLayer = 7;

// The static helpers open the road and close it again themselves, so a test calls them while the
// road is closed and opens it on its own only around direct database or walk calls. Helpers that
// use ASSERT macros have to return void, because those macros return without a value; Section,
// which returns points, uses EXPECT instead.
class TerrainFitTest : public HorAlignmentTest {
protected:
    void SetUp() override {
        HorAlignmentTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetDefault("Report", "Warn", "0");
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        // The design file starts without any alignment or superelevation rows, so rows found later
        // come from the code under test, and a refused call can be checked by their absence.
        WriteDesign(1, "[Global]\nVersion=6\n");
    }
    void TearDown() override {
        // The road API was given a raw pointer to the report window, which m_report owns. It gets
        // a null one here, before the reset below destroys the window.
        initRoadAPI(m_frame.get(), m_cad.get(), nullptr);
        coreSetDefault("Report", "Warn", nullptr);
        HorAlignmentTest::TearDown();
        m_report.reset();
    }

    // Ground sections of the layer at the chainages, points every 2 m from
    // -20 to 20 at the levels given.
    static void StoreGround(const std::vector<double>& chainages, const TfGroundLevel& ground) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        for (const double chainage : chainages) {
            CHGBASE record{};
            // The chainage is entered first and its section stored under it afterwards. Chainages
            // need not come in ascending order: the superelevation test adds 55 after 100 and
            // still expects its row between 50 and 60.
            ASSERT_NE(dbfInsertChainage(chainage, &record), 0u);
            auto section = std::make_unique<XSECTION>();
            section->capacity = kSectionCapacity;
            section->count = 0;
            section->chainage = chainage;
            // This gives 21 points. Offsets such as -3 or -1 fall between two of them, so their
            // levels are interpolated; the grounds used here are straight on either side of the
            // centre line, which keeps the interpolated levels equal to the formula's.
            for (int offset = -20; offset <= 20; offset += 2)
                ASSERT_EQ(dbfAddOffsetElevation(offset, ground(chainage, offset), 0, 0, section.get()), 1);
            ASSERT_TRUE(dbfStoreSect(chainage, kFitGroundLayer, section.get()));
        }
        dbfRoadClose();
    }
    // A ground section at the chainage of the points given, none for an empty one.
    static void StoreGroundPoints(double chainage, const std::vector<std::pair<double, double>>& points) {
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        CHGBASE record{};
        ASSERT_NE(dbfInsertChainage(chainage, &record), 0u);
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        section->chainage = chainage;
        for (const auto& [offset, level] : points)
            ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, section.get()), 1);
        ASSERT_TRUE(dbfStoreSect(chainage, kFitGroundLayer, section.get()));
        dbfRoadClose();
    }
    // Layer 128 at the chainage: (offset, level) points.
    static void StoreDesignLevels(double chainage, const std::vector<std::pair<double, double>>& points) {
        // Unlike the ground helpers this one does not insert the chainage, so the ground has to be
        // stored there first.
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        section->chainage = chainage;
        for (const auto& [offset, level] : points)
            ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, section.get()), 1);
        ASSERT_TRUE(dbfStoreSect(chainage, 128, section.get()));
        dbfRoadClose();
    }
    // Multiplying by the index keeps rounding errors from adding up, and the slack of 1e-9 keeps
    // the last chainage in when the product lands just above it. Every(10, 100) gives the 11
    // chainages 0, 10 up to 100. The step must be positive, or the loop would not end.
    static std::vector<double> Every(double step, double last) {
        std::vector<double> chainages;
        for (int i = 0; i * step <= last + 1e-9; ++i)
            chainages.push_back(i * step);
        return chainages;
    }
    // The section's VPIs as the vertical alignment reads them.
    static std::vector<VerticalRow> VPIs(const char* section) {
        // A row that fails to parse is reported and still added, so the number of VPIs stays that
        // of the rows in the file.
        std::vector<VerticalRow> rows;
        for (const std::string& text : SectionRows(dbfGetDesFile(), section)) {
            VerticalRow row;
            EXPECT_TRUE(verticalParseRow(text.c_str(), row)) << text;
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Report() const { return tReportWindowLines(*m_report); }
    // Records pile up over the calls of a test, so a test that expects an exact list calls
    // uiClearAnswers before the call it checks.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                texts.push_back(r.text);
        return texts;
    }
    // The points of the section stored at exactly this chainage in the layer, or an empty list
    // when there is no such chainage or nothing is stored in the layer.
    static std::vector<SECTMEM> Section(double chainage, short layer) {
        std::vector<SECTMEM> points;
        EXPECT_TRUE(dbfRoadOpen());
        auto section = std::make_unique<XSECTION>();
        section->capacity = kSectionCapacity;
        section->count = 0;
        // dbfFindChainage takes its argument by reference and can move it to another chainage.
        // Comparing the copy with the chainage asked for stops a neighbour's section from being
        // taken for this one.
        double found = chainage;
        if (dbfFindChainage(found, 1) != 0 && found == chainage &&
            dbfGrabSect(chainage, layer, section.get()))
            points.assign(section->points, section->points + section->count);
        dbfRoadClose();
        return points;
    }

    std::unique_ptr<COutputWnd> m_report;
};

// A long section of two grades meeting at a parabola.
struct TfKnownAlignment {
    // Grades are fractions here, 0.03 for 3 %, while the grade tolerance passed to the fit is in
    // per cent. The VPI is the point where the two grades would meet, so within the curve the
    // ground does not pass through it.
    double vpiChainage, vpiLevel, backGrade, aheadGrade, length;
    // The level at a chainage: on a grade outside the curve, on the parabola inside it. For {520,
    // 112, 0.03, -0.02, 200} the curve runs from 420 to 620, and at 520 the level is 112 - 3 + 3 -
    // 0.05 * 100 * 100 / 400 = 110.75, which is 1.25 below the VPI. With a length of 0 one of the
    // two grade branches is taken at all chainages, so the division by the length is not reached.
    double operator()(double chainage) const {
        const double bvc = vpiChainage - length / 2, evc = vpiChainage + length / 2;
        if (chainage <= bvc)
            return vpiLevel + (chainage - vpiChainage) * backGrade;
        if (chainage >= evc)
            return vpiLevel + (chainage - vpiChainage) * aheadGrade;
        const double x = chainage - bvc;
        return vpiLevel - length / 2 * backGrade + backGrade * x +
               (aheadGrade - backGrade) * x * x / (2 * length);
    }
};

}  // namespace

TEST_F(TerrainFitTest, TheGroundsShapesGiveTheirVPIs) {
    // Grades of 2 % and 2.4 % meeting at 500.
    const auto kink = [](double c, double) { return c <= 500 ? 100 + 0.02 * c : 110 + 0.024 * (c - 500); };
    // The curve runs from 800 to 1200 but the sections stop at 1000, in the middle of it. The last
    // VPI is therefore expected on the ground, at about 105, and not at the VPI level of 110 given
    // here.
    const TfKnownAlignment toEnd{1000, 110, 0.04, -0.06, 400};
    const struct {
        const char* name;
        TfGroundLevel ground;
        // In per cent. The kink's grades differ by 0.4, so a tolerance of 1 joins them into one
        // grade and loses the VPI at 500, while a tolerance of 0 keeps it.
        double gradeTolerance;
        std::vector<double> vpiChainages;  // within 10 m
    } cases[] = {
        {"one grade", [](double c, double) { return 100 + 0.015 * c; }, 0.5, {0, 1000}},
        {"grades 0.4 % apart, tolerance 1 %", kink, 1.0, {0, 1000}},
        {"grades 0.4 % apart, tolerance 0", kink, 0.0, {0, 500, 1000}},
        {"a curve to the end", [&](double c, double) { return toEnd(c); }, 0.5, {0, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share their chainages, so each round stores over the ground of the one before.
        // The fit likewise has to replace the rows of the section, or the count checked below
        // would grow.
        StoreGround(Every(10, 1000), c.ground);
        m_report->Clear();
        // The arguments are the ground layer, the offset the levels are read at, the tolerance in
        // metres, the design section to write, the step for rounding curve lengths and the grade
        // tolerance in per cent.
        ASSERT_TRUE(FitVertAlignment(kFitGroundLayer, 0.0, 0.01, "LeftVertAlignment", 5, c.gradeTolerance));
        const std::vector<VerticalRow> vpis = VPIs("LeftVertAlignment");
        ASSERT_EQ(vpis.size(), c.vpiChainages.size());
        for (std::size_t i = 0; i < vpis.size(); ++i) {
            // The level is compared with the ground at the fitted chainage, not at the expected
            // one, so an allowed shift of up to 10 m along a grade does not count as an error in
            // level.
            EXPECT_NEAR(vpis[i].chainage, c.vpiChainages[i], 10.0) << i;
            EXPECT_NEAR(vpis[i].level, c.ground(vpis[i].chainage, 0), 0.3) << i;
        }
        // The value of a VPI row is its curve length. The two ends of the alignment have no curve,
        // and this is checked exactly.
        EXPECT_EQ(vpis.front().value, 0.0);
        EXPECT_EQ(vpis.back().value, 0.0);
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 4u);
        EXPECT_EQ(report[0], "Vertical Alignment Extraction Results");
        EXPECT_EQ(report[1], std::string(46, '-'));
        EXPECT_EQ(report[3], "  No Overlapping curves");
    }
}

TEST_F(TerrainFitTest, AGroundMadeFromAKnownAlignmentFitsBackWithinTheRounding) {
    const TfKnownAlignment known{520, 112, 0.03, -0.02, 200};
    // The crossfall of 0.001 lifts the ground by 0.004 at offset 4. That is more than the 0.001
    // allowed at the ends, so a fit that read the centre line instead would fail.
    StoreGround(Every(10, 1200), [&](double c, double o) { return known(c) + 0.001 * o; });
    ASSERT_TRUE(FitVertAlignment(kFitGroundLayer, 4.0, 0.01, "RightVertAlignment", 10, 0.5));
    const std::vector<VerticalRow> vpis = VPIs("RightVertAlignment");
    ASSERT_EQ(vpis.size(), 3u);
    const double atOffset = 0.004;
    EXPECT_NEAR(vpis[0].chainage, 0, 1e-9);
    EXPECT_NEAR(vpis[0].level, known(0) + atOffset, 1e-3);
    EXPECT_NEAR(vpis[1].chainage, known.vpiChainage, 10.0);
    EXPECT_NEAR(vpis[1].level, known.vpiLevel + atOffset, 0.1);
    EXPECT_NEAR(vpis[1].value, known.length, 10.0);
    // The length must be a whole multiple of the rounding step of 10 passed to the fit, besides
    // being near the known 200.
    EXPECT_EQ(std::fmod(vpis[1].value, 10.0), 0.0);
    EXPECT_NEAR(vpis[2].chainage, 1200, 1e-9);
    EXPECT_NEAR(vpis[2].level, known(1200) + atOffset, 1e-3);
    // The left carriageway's section is left alone.
    EXPECT_TRUE(SectionRows(dbfGetDesFile(), "LeftVertAlignment").empty());
}

TEST_F(TerrainFitTest, ARoadWithoutGroundOrSectionsIsRefusedAndLeftClosed) {
    const struct {
        const char* name;
        bool sections;
        double offset;
        const char* message;
    } cases[] = {
        {"no sections", false, 0, "Could not fit vertical alignment. Horizontal Alignment not co-ordinated."},
        {"offset beyond the ground", true, 25,
         "Could not fit a vertical alignment, no ground cross sections found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case without sections has to come first, as the road keeps the sections stored for
        // the second one. Their ground ends at offset 20, short of the 25 asked for.
        if (c.sections)
            StoreGround(Every(10, 100), [](double ch, double) { return 100 + ch * 0.01; });
        uiClearAnswers();
        EXPECT_FALSE(FitVertAlignment(kFitGroundLayer, c.offset, 0.01, "LeftVertAlignment", 5, 0.5));
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        double chainage = 0;
        // A closed road finds no chainage. In the second case sections are stored, so a result of
        // 0 there shows that the refused fit closed the road behind it.
        EXPECT_EQ(dbfFindChainage(chainage, 1), 0u) << "the road was left open";
        EXPECT_FALSE(roadDesignSectionHasRow(dbfGetDesFile(), "LeftVertAlignment"));
    }
}

TEST_F(TerrainFitTest, ACurveSearchEndsWhereTheGroundTurnsAndTheNextSectionAgrees) {
    // From 100 the ground is one line; at 160 it leaves it, for good or for
    // one section only. Levels the section file holds exactly, so that the
    // line's points are collinear.
    const struct {
        // On the old line the level at 160 would be 104. The bend gives 104.25 there and is off by
        // 0.5 at 170, so the curve ends at 160. The bump gives 104.5 at 160 but is back on the
        // line at 170, so the departure is not confirmed and no end is found.
        const char* name;
        TfGroundLevel ground;
        bool ends;
        double at;
    } cases[] = {
        {"a bend at 160", [](double c, double) { return c <= 150 ? 100 + c / 40 : 103.75 + (c - 150) / 20; },
         true, 160},
        {"a bump at 160 only", [](double c, double) { return 100 + c / 40 + (c == 160 ? 0.5 : 0); }, false,
         0},
        {"a sag from 150",
         [](double c, double) { return 100 + c / 40 + (c > 150 ? (c - 150) * (c - 150) / 400 : 0); }, true,
         160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreGround(Every(10, 300), c.ground);
        ASSERT_TRUE(dbfRoadOpen());
        // The road is opened and set on the starting chainage before the walk is built, and closed
        // after its last use, since the walk reads the sections from the open road.
        double chainage = 100;
        ASSERT_NE(dbfFindChainage(chainage, 0), 0u);
        FitGroundWalk walk(kFitGroundLayer, 0.0, 300);
        FitPoint end;
        // A curve is followed from a point coded 'b' to one coded 'e', and a straight from 'e' to
        // 'b', so the end found by one search is the start of the next.
        EXPECT_EQ(walk.FindCurveEnd({100, c.ground(100, 0), 'b'}, end), c.ends);
        if (c.ends) {
            EXPECT_DOUBLE_EQ(end.chainage, c.at);
            EXPECT_DOUBLE_EQ(end.level, c.ground(c.at, 0));
            EXPECT_EQ(end.code, 'e');
        }
        dbfRoadClose();
    }
}

TEST_F(TerrainFitTest, AStraightEndsWhereTheWholeListFirstStraysByTheTolerance) {
    // Uneven ground: the deviation's farthest point moves about the list.
    const auto ground = [](double c, double) {
        return 100 + 0.013 * c + 0.4 * std::sin(c / 37.0) + 0.25 * std::sin(c / 11.0 + 1.0);
    };
    StoreGround(Every(10, 2000), ground);
    ASSERT_TRUE(dbfRoadOpen());
    // The large tolerances may not be reached before 2000. The slow search below and the walk must
    // then agree that there is no end.
    for (const double tolerance : {0.05, 0.3, 0.9, 2.5}) {
        for (const double from : {0.0, 370.0, 1230.0}) {
            SCOPED_TRACE(testing::Message() << tolerance << " from " << from);
            // Every point of the list measured at each section.
            std::vector<FitPoint> list;
            FitPoint expected{};
            bool ends = false;
            for (double c = from; c <= 2000 && !ends; c += 10) {
                list.push_back({c, dbfInterpSecElevation(c, 0, kFitGroundLayer), ' '});
                if (list.size() < 2)
                    continue;
                // Each added point changes the mean grade and so tilts the line, which can move
                // points already passed out of tolerance or back into it. That is why the whole
                // list is measured again at each section.
                const double g = MeanGrade(list);
                const FitPoint& f = list.front();
                // The line starts at the first point and has the mean grade; its second point is
                // put 100000 m ahead just to fix the direction. The tolerance is reduced by a tiny
                // slack, 1.3e-12 for 0.3, so that a deviation equal to it apart from rounding
                // counts as reached.
                if (MaxLineDeviation(list, f.chainage, f.level, f.chainage + 100000, f.level + 100000 * g) >=
                    tolerance - (tolerance * 1e-12 + 1e-12)) {
                    // The straight ends at the last section before the one that strayed, but on
                    // the mean line and not on the ground. The distance is laid off along the
                    // slope: 100 m at a grade of 0.02 move the chainage by 99.98 and the level by
                    // 1.9996.
                    const double along = list[list.size() - 2].chainage - f.chainage;
                    expected = {f.chainage + along / std::hypot(1.0, g),
                                f.level + along * g / std::hypot(1.0, g), 'b'};
                    ends = true;
                }
            }
            double at = from;
            ASSERT_NE(dbfFindChainage(at, 0), 0u);
            FitGroundWalk walk(kFitGroundLayer, 0.0, 2000);
            // The starting point is passed with a level of 0, while the expected end is worked out
            // from the ground level at the start. The two agree only if the walk takes that level
            // from the ground itself.
            FitPoint end{};
            ASSERT_EQ(walk.FindStraightEnd({from, 0, 'e'}, tolerance, end), ends);
            if (ends) {
                EXPECT_NEAR(end.chainage, expected.chainage, 1e-9);
                EXPECT_NEAR(end.level, expected.level, 1e-9);
                EXPECT_EQ(end.code, 'b');
            }
        }
    }
    dbfRoadClose();
}

// Half a step rounds up: 37.4 / 5 is 7.48 and gives 35, while 37.5 / 5 is 7.5 and gives 40. A
// rounding of 0 leaves the length as it is.
TEST(TerrainFitGeometry, CurveLengthsAreRoundedToTheNearestStep) {
    // Two straights with a gap of the given length between them.
    const struct {
        double gap, rounding, length;
    } cases[] = {{37.4, 5, 35}, {37.5, 5, 40}, {37.4, 0, 37.4}, {12.0, 1, 12}};
    for (const auto& c : cases) {
        // The points come in pairs, a straight from each 'e' to the next 'b'. Two straights give
        // three VPIs: the start, the intersection and the end. The gap between the straights
        // becomes the length of the curve.
        const std::vector<FitPoint> fitted = {
            {0, 100, 'e'}, {100, 102, 'b'}, {100 + c.gap, 102, 'e'}, {300 + c.gap, 100, 'b'}};
        const std::vector<VerticalRow> vpis = BuildFittedVPIs(fitted, c.rounding, 0.5);
        ASSERT_EQ(vpis.size(), 3u) << c.gap;
        EXPECT_NEAR(vpis[1].value, c.length, 1e-9) << c.gap << " by " << c.rounding;
        // Where the grades of 2 % and -1 % meet.
        const double x = (102 + 0.01 * (100 + c.gap) - 100) / 0.03;
        // The VPI lies where the grades meet, not in the middle of the gap. For a gap of 37.4 the
        // meeting point is at 3.374 / 0.03 = 112.467, while the middle of the gap is at 118.7.
        EXPECT_NEAR(vpis[1].chainage, x, 1e-9);
        EXPECT_NEAR(vpis[1].level, 100 + 0.02 * x, 1e-9);
    }
}

TEST(TerrainFitGeometry, OverlappingCurvesAreShortenedOrListed) {
    const struct {
        const char* name;
        std::vector<VerticalRow> vpis;
        double rounding;
        // In the shortened case the VPIs are 150 m apart and the half lengths take 80 + 100 = 180.
        // Lengths of 136 and 164 just touch, since 68 + 82 = 150. With a step of 5 they become 135
        // and 160; rounding down cannot bring back an overlap.
        std::vector<double> lengths;
        // Pairs of row numbers counted from 1, for curves left at full length. In the fourth case
        // 60 m would have to hold half lengths of 160, too little to shorten into. In the last,
        // the curve at 40 reaches back to -10, before the first VPI; this is listed although 40 of
        // its 50 m would fit.
        std::vector<std::pair<int, int>> overlaps;
    } cases[] = {
        {"apart", {{0, 100, 0}, {200, 104, 100}, {400, 101, 100}, {600, 103, 0}}, 5, {0, 100, 100, 0}, {}},
        // 30 m short: both shortened by it in proportion, rounded down.
        {"shortened",
         {{0, 100, 0}, {200, 104, 160}, {350, 101, 200}, {600, 103, 0}},
         5,
         {0, 135, 160, 0},
         {}},
        {"shortened, no rounding",
         {{0, 100, 0}, {200, 104, 160}, {350, 101, 200}, {600, 103, 0}},
         0,
         {0, 136, 164, 0},
         {}},
        {"half or less",
         {{0, 100, 0}, {200, 104, 160}, {260, 101, 160}, {600, 103, 0}},
         5,
         {0, 160, 160, 0},
         {{2, 3}}},
        {"onto an end",
         {{0, 100, 0}, {40, 104, 100}, {400, 101, 100}, {600, 103, 0}},
         5,
         {0, 100, 100, 0},
         {{1, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<VerticalRow> vpis = c.vpis;
        std::vector<std::pair<int, int>> overlaps;
        const std::vector<std::string> rows = FittedVPIRows(vpis, c.rounding, overlaps);
        ASSERT_EQ(rows.size(), c.vpis.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            char expected[96];
            // Chainage and level are expected unchanged, as shortening touches the curve length
            // alone. The case's own rows serve for the comparison because the call works on a
            // copy.
            std::snprintf(expected, sizeof expected, "%.3f,%.3f,%.3f", c.vpis[i].chainage, c.vpis[i].level,
                          c.lengths[i]);
            EXPECT_EQ(rows[i], expected);
        }
        EXPECT_EQ(overlaps, c.overlaps);
    }
}

// The sign is 1 when the centre of the circle lies below the middle point, as on a crest, and -1
// when it lies above, as in a sag. Both the table and the centre found by CGAL check it.
TEST(TerrainFitGeometry, ThreePointsRadiusAndSignAgreeWithCgal) {
    const struct {
        FitPoint a, b, c;
        int sign;
    } cases[] = {
        {{0, 100}, {37, 101.2}, {90, 100.4}, 1},
        {{10, 50}, {23, 49.1}, {71, 50.6}, -1},
        {{-5, 3}, {1, 9}, {40, -2}, 1},
    };
    for (const auto& c : cases) {
        int sign = 0;
        const double radius = RadiusThroughPoints(c.a, c.b, c.c, sign);
        const TfKernel::Point_2 centre = CGAL::circumcenter(TfKernel::Point_2(c.a.chainage, c.a.level),
                                                            TfKernel::Point_2(c.b.chainage, c.b.level),
                                                            TfKernel::Point_2(c.c.chainage, c.c.level));
        // The allowed error is relative, because the radius grows quickly as the three points get
        // flatter.
        EXPECT_NEAR(radius,
                    std::sqrt(CGAL::squared_distance(centre, TfKernel::Point_2(c.a.chainage, c.a.level))),
                    1e-7 * radius);
        EXPECT_EQ(sign, c.sign);
        EXPECT_EQ(sign, centre.y() < c.b.level ? 1 : -1);
    }
    // These points lie on one line of grade 0.1, so there is no circle. The radius is then the
    // fixed value 2147483647 and the sign is not written, so a caller must give it a value
    // beforehand.
    int untouched = 7;
    EXPECT_EQ(RadiusThroughPoints({0, 1}, {10, 2}, {30, 4}, untouched), 2147483647.0);
    EXPECT_EQ(untouched, 7);
}

// MaxLineDeviation has two ways of counting. Without an output point it measures all points
// against the endless line; with one it leaves out those outside the two chainages that define the
// line.
TEST(TerrainFitGeometry, TheLargestDeviationFromALineAgreesWithCgal) {
    const std::vector<FitPoint> points = {{0, 100},    {10, 100.7}, {25, 99.2},
                                          {40, 101.9}, {55, 100.1}, {80, 98.3}};
    const TfKernel::Line_2 line(TfKernel::Point_2(5, 100.2), TfKernel::Point_2(60, 101.3));
    // The range is half open: cgal(1, 5) covers the points at 10, 25, 40 and 55.
    const auto cgal = [&](std::size_t first, std::size_t last) {
        double largest = 0;
        for (std::size_t i = first; i < last; ++i)
            largest = std::max(largest, std::sqrt(CGAL::squared_distance(
                                            line, TfKernel::Point_2(points[i].chainage, points[i].level))));
        return largest;
    };
    EXPECT_NEAR(MaxLineDeviation(points, 5, 100.2, 60, 101.3), cgal(0, points.size()), 1e-9);
    // With the farthest asked for: only those after 5 and up to 60 count.
    FitPoint farthest{};
    // The point at 80 lies about 3.4 below the line and is the largest deviation of the whole
    // list. It is past 60, so here the point at 25 wins, about 1.4 below.
    EXPECT_NEAR(MaxLineDeviation(points, 5, 100.2, 60, 101.3, &farthest), cgal(1, 5), 1e-9);
    EXPECT_EQ(farthest.chainage, 25);
    // A single point has no grade and gives 0 instead of a division by zero.
    EXPECT_EQ(MeanGrade({{0, 1}}), 0.0);
    // The mean is taken over the grades between neighbouring points and is not weighted by their
    // distance: 0.1 over 10 m and -0.1 over 20 m cancel out.
    EXPECT_NEAR(MeanGrade({{0, 1}, {10, 2}, {30, 0}}), (0.1 - 0.1) / 2, 1e-15);
}

// A step of 0 or less gives a row at any chainage. The case 0.3 by 0.1 needs a tolerance in the
// test for whole steps, since that quotient comes out slightly below 3 in floating point.
TEST(TerrainFitGeometry, SuperRowsFallOnWholeSteps) {
    const struct {
        double chainage, step;
        bool row;
    } cases[] = {{40, 20, true},     {50, 20, false}, {-60, 20, true}, {0.3, 0.1, true},
                 {0.35, 0.1, false}, {57, 0, true},   {57, -5, true},  {1234.567, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(SuperRowAtChainage(c.chainage, c.step), c.row) << c.chainage << " by " << c.step;
}

TEST_F(TerrainFitTest, SuperelevationOfATiltedGroundIsStoredAndItsRatesRoundTrip) {
    // The ground falls 4 % to the left and rises 2.5 % to the right; the
    // design lies 1.5 m above it (a dual road at 50: its right side 2 m).
    const auto ground = [](double c, double o) { return 100 + 0.01 * c + (o < 0 ? 0.04 * o : 0.025 * o); };
    // Neither 55 nor 105 is a multiple of 20. With that step 55 gets no row, but 105 does, because
    // it is the last section.
    std::vector<double> chainages = Every(10, 100);
    chainages.push_back(55);
    chainages.push_back(105);
    StoreGround(chainages, ground);
    for (const double c : chainages) {
        if (c == 30)
            continue;  // no design levels
        if (c == 50)
            StoreDesignLevels(c, {{-1, ground(c, -1) + 1.5}, {1, ground(c, 1) + 2.0}});
        else
            StoreDesignLevels(c, {{0, ground(c, 0) + 1.5}});
    }
    const struct {
        // The section at 30 is reported in both runs, although a step of 20 would give it no row
        // anyway: missing design levels are noted for sections between the steps too.
        double step;
        std::vector<double> rows;
    } cases[] = {
        {20, {0, 20, 40, 60, 80, 100, 105}},
        {0, {0, 10, 20, 40, 50, 55, 60, 70, 80, 90, 100, 105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        m_report->Clear();
        // The offsets run left outer, left inner, right inner, right outer, then the left and
        // right reference. The rates are measured between the inner and outer offset of each side.
        ASSERT_TRUE(ExtractSuperFromDTM(kFitGroundLayer, kFitStoreLayer, -10, -3, 3, 10, -1, 1, 0.5, c.step));
        // The rows as the edge control reads them.
        dbfResetDesFile();
        UI_LIST list;
        edgeLoadDesignSections(dbfGetDesFile(), list, EdgeLoadSettings{});
        std::vector<double> read;
        for (UI_ELEMENT* e = list.Get(0); e; e = e->Next()) {
            const auto* point = static_cast<EdgeElement*>(e);
            read.push_back(point->chainage);
            EXPECT_NEAR(point->leftCrossfall, 4.0, 1e-3) << point->chainage;
            EXPECT_NEAR(point->rightCrossfall, 2.5, 1e-3) << point->chainage;
        }
        EXPECT_EQ(read, c.rows);
        EXPECT_EQ(
            Report(),
            (std::vector<std::string>{
                "Sections without one or two design levels, no super elevation extracted:", "  30.000", ""}));
    }
    // Every section with design levels stored, the ground lifted onto them
    // (the section file holds single precision).
    const std::vector<SECTMEM> single = Section(70, kFitStoreLayer);
    ASSERT_EQ(single.size(), 5u);
    // With one design level the section has a single reference point, at the left reference offset
    // of -1, and none at 1. The lift is the design level less the ground under it, 1.5 here, and
    // applies to all points: at -10 the ground of 100.3 is stored as 101.8.
    const double offsets[] = {-10, -3, -1, 3, 10};
    const int codes[] = {-100, -1, 0, 1, 100};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(single[i].offset, offsets[i]);
        EXPECT_NEAR(single[i].elevation, ground(70, offsets[i]) + 1.5, 1e-4);
        EXPECT_EQ(single[i].code, codes[i]);
    }
    // Two design levels make a dual section: both reference offsets are stored, the inner and
    // reference points have codes of their own, and each side is lifted by its own amount. At
    // offset 10 the ground of 100.75 becomes 102.75.
    const std::vector<SECTMEM> dual = Section(50, kFitStoreLayer);
    ASSERT_EQ(dual.size(), 6u);
    const double dualOffsets[] = {-10, -3, -1, 1, 3, 10};
    const int dualCodes[] = {-100, -2, -101, 101, 2, 100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(dual[i].offset, dualOffsets[i]);
        EXPECT_NEAR(dual[i].elevation, ground(50, dualOffsets[i]) + (dualOffsets[i] < 0 ? 1.5 : 2.0), 1e-4);
        EXPECT_EQ(dual[i].code, dualCodes[i]);
    }
    // The chainage exists and has ground, but without design levels there is nothing to lift it
    // to, so no section is stored.
    EXPECT_TRUE(Section(30, kFitStoreLayer).empty());
}

// The rule is left outer < left inner < left reference <= right reference < right inner < right
// outer. The two references may be equal; other equal neighbours are refused.
TEST_F(TerrainFitTest, SuperelevationOffsetsOutOfOrderAreRefused) {
    StoreGround(Every(10, 50), [](double c, double) { return 100 + c * 0.01; });
    StoreDesignLevels(0, {{0, 101}});
    const struct {
        double lo, li, ri, ro, lr, rr;
    } cases[] = {
        {-3, -10, 3, 10, -1, 1},                           // inner outside outer
        {-10, -3, 3, 10, 1, -1},                           // references crossed
        {-10, -3, 3, 3, 0, 0},                             // equal inner and outer
        {-10, -10, 3, 10, 0, 0}, {-10, -3, 3, 10, -3, 0},  // a reference on an inner offset
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        EXPECT_FALSE(
            ExtractSuperFromDTM(kFitGroundLayer, kFitStoreLayer, c.lo, c.li, c.ri, c.ro, c.lr, c.rr, 0, 0));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_NE(Messages()[0].find("The offsets must run left outer, left inner"), std::string::npos);
    }
    // The refused calls must not have written any rows. This has to be checked before the accepted
    // call below, which does write them.
    EXPECT_FALSE(roadDesignSectionHasRow(dbfGetDesFile(), "SuperElevation_Grade"));
    // One reference offset for a single carriageway is no refusal.
    uiClearAnswers();
    // Only the section at 0 has a design level. The sections without one do not make the call fail
    // or raise a message box.
    EXPECT_TRUE(ExtractSuperFromDTM(kFitGroundLayer, kFitStoreLayer, -10, -3, 3, 10, 0, 0, 0, 0));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TerrainFitTest, SectionsWhoseGroundMissesTheOffsetAreFittedAsIfTheyWereNotThere) {
    // Such a section reads a level of 0, which drew the curve out to twice
    // its length, and a last one gave the road's end a level of 0.
    const TfKnownAlignment known{520, 112, 0.03, -0.02, 200};
    std::vector<double> chainages;
    for (const double c : Every(10, 1200))
        if (c != 300 && c != 800)
            chainages.push_back(c);
    StoreGround(chainages, [&](double c, double) { return known(c); });
    ASSERT_TRUE(FitVertAlignment(kFitGroundLayer, 0.0, 0.01, "LeftVertAlignment", 10, 0.5));
    // The rows fitted without the incomplete sections serve as the reference. The second fit has
    // to give the same text, to the last decimal.
    const std::vector<std::string> whole = SectionRows(dbfGetDesFile(), "LeftVertAlignment");
    ASSERT_EQ(whole.size(), 3u);

    StoreGroundPoints(300, {{-20, known(300)}, {-10, known(300)}});  // left of the centre line only
    StoreGroundPoints(800, {});
    // Points from 2 to 8 do not reach the centre line. If this section counted, the road would end
    // at 1210 instead of 1200, and its level of 50 is far enough from the ground to show up in the
    // fit.
    StoreGroundPoints(1210, {{2, 50}, {8, 50}});
    ASSERT_TRUE(FitVertAlignment(kFitGroundLayer, 0.0, 0.01, "LeftVertAlignment", 10, 0.5));
    EXPECT_EQ(SectionRows(dbfGetDesFile(), "LeftVertAlignment"), whole);
}

TEST_F(TerrainFitTest, SuperelevationPassesOverSectionsWhoseGroundMissesTheEdges) {
    // Such a section read levels of 0 at the edges: rates of -1435 % were written.
    const auto ground = [](double c, double o) { return 100 + 0.01 * c - 0.02 * o; };
    std::vector<double> chainages = Every(10, 100);
    StoreGround(chainages, ground);
    // A full section is already stored at 40, 70 and 90, and these calls replace it. At 40 the
    // ground stops at 4 on either side, short of the outer edges at 10.
    StoreGroundPoints(40, {{-4, ground(40, -4)}, {4, ground(40, 4)}});
    StoreGroundPoints(70, {});
    // The design level at 90 lies beyond the ground there.
    StoreGroundPoints(90, {{-10, ground(90, -10)}, {10, ground(90, 10)}});
    // At 90 the ground reaches both edges exactly, but the design level is at offset 12, where
    // there is no ground to compare it with. The lift cannot be found, so the section is passed
    // over as well.
    for (const double c : chainages)
        StoreDesignLevels(c, {{c == 90 ? 12.0 : 0.0, ground(c, 0) + 1.5}});
    ASSERT_TRUE(ExtractSuperFromDTM(kFitGroundLayer, kFitStoreLayer, -10, -3, 3, 10, 0, 0, 0.5, 0));
    const std::vector<std::string> rows = SectionRows(dbfGetDesFile(), "SuperElevation_Grade");
    std::vector<std::string> expected;
    // The rows give the rise going outwards on each side: this ground falls 2 % from left to
    // right, so the left is 2 and the right -2. The edge control's crossfalls in the earlier test
    // instead have the same sign on both sides for a ground rising to the right.
    for (const char* c : {"0", "10", "20", "30", "50", "60", "80", "100"})
        expected.push_back(std::string(c) + ".000,2.000,-2.000,0");
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "Sections whose ground does not reach the edges, no super elevation extracted:",
                            "  40.000", "  70.000", "  90.000", ""}));
    for (const double c : {40.0, 70.0, 90.0})
        EXPECT_TRUE(Section(c, kFitStoreLayer).empty()) << c;
    EXPECT_EQ(Section(50, kFitStoreLayer).size(), 5u);
}

TEST_F(TerrainFitTest, TheFitAgreesWithTheReferenceScriptOnUnevenGrounds) {
    // Crest and sag of different grades and lengths, the VPIs off the
    // sections' metres; a rolling ground; sections unevenly spaced; two
    // curves meeting, which the refinement takes apart or joins.
    const TfKnownAlignment crest{343, 120, 0.04, -0.015, 160};
    // The sag's VPI is put on the crest's outgoing grade, at 120 - 0.015 * 560 = 111.6. The curves
    // end at 423 and begin at 773, so at 623 both formulas give the same level and the switch
    // leaves no step.
    const TfKnownAlignment sag{903, crest(903), -0.015, 0.025, 260};
    const auto twoCurves = [&](double c) { return c < 623 ? crest(c) : sag(c); };
    const TfKnownAlignment steep{300, 110, 0.05, -0.05, 200};
    // The first curve ends at 400 and this one begins there, both at a level of 105, so no
    // straight lies between them.
    const TfKnownAlignment after{450, steep(450), -0.05, 0.03, 100};
    std::vector<double> uneven;
    // The spacing varies from 7 to 17 m in a fixed pattern, starting 0, 11, 26, 34. The test for
    // an empty list comes first because back() must not be called on one.
    for (int i = 0; uneven.empty() || uneven.back() < 1500; ++i)
        uneven.push_back(i == 0 ? 0.0 : uneven.back() + 7 + (i * 37 % 11));
    const struct {
        const char* name;
        std::vector<double> chainages;
        TfGroundLevel ground;
        double tolerance, rounding, gradeTolerance;
    } cases[] = {
        {"crest and sag", Every(10, 1500), [&](double c, double) { return twoCurves(c); }, 0.02, 5, 0.3},
        {"rolling", Every(10, 2000),
         [](double c, double) {
             return 100 + 0.013 * c + 0.4 * std::sin(c / 37.0) + 0.25 * std::sin(c / 11.0 + 1.0);
         },
         0.3, 10, 0.5},
        {"uneven spacing", uneven, [&](double c, double) { return twoCurves(c); }, 0.05, 5, 0.3},
        {"curves meeting", Every(5, 800), [&](double c, double) { return c < 400 ? steep(c) : after(c); },
         0.01, 10, 0.1},
    };
    const std::filesystem::path file = RoadFile(1, "des").parent_path() / "fit_ground.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh road of these sections alone.
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        // Starting from the lowest value, the search moves to the first chainage left, which is
        // deleted, until none is found. Without this the sections of the case before would be
        // fitted together with the new ones, as the cases do not share their chainages.
        for (double at = -2147483647.0; dbfFindChainage(at, 1) != 0 && at != 2147483647.0; at = -2147483647.0)
            ASSERT_NE(dbfDelChainage(at), 0);
        dbfRoadClose();
        StoreGround(c.chainages, c.ground);
        m_report->Clear();
        ASSERT_TRUE(FitVertAlignment(kFitGroundLayer, 2.0, c.tolerance, "LeftVertAlignment", c.rounding,
                                     c.gradeTolerance));
        std::vector<std::string> fitted = SectionRows(dbfGetDesFile(), "LeftVertAlignment");
        // Curves reported as overlapping are turned into the form the script prints and follow the
        // VPI rows, so one comparison covers both.
        for (const std::string& line : Report())
            if (line.rfind("  Curve ", 0) == 0) {
                int a = 0, b = 0;
                ASSERT_EQ(std::sscanf(line.c_str(), "  Curve %d and %d", &a, &b), 2);
                fitted.push_back("overlap " + std::to_string(a) + " " + std::to_string(b));
            }
        // The script reads the ground as the section file holds it.
        {
            ASSERT_TRUE(dbfRoadOpen());
            // The stream lives in this inner block so that it is flushed and closed before the
            // script opens the file.
            std::ofstream out(file);
            char text[96];
            for (const double at : c.chainages) {
                // 17 significant digits bring a double back unchanged, so the script works on the
                // very levels the fit reads.
                std::snprintf(text, sizeof text, "%.17g %.17g\n", at,
                              dbfInterpSecElevation(at, 2.0, kFitGroundLayer));
                out << text;
            }
            dbfRoadClose();
        }
        std::ostringstream command;
        // The offset is not passed on, because the levels in the file were already taken at 2.0.
        command << "/usr/bin/python3 " TV_SOURCE_DIR "/roads/edges/tests/terrain_fit_reference.py '"
                << file.string() << "' " << c.tolerance << ' ' << c.rounding << ' ' << c.gradeTolerance;
        std::vector<std::string> expected;
        std::istringstream lines(CommandOutput(command.str()));
        for (std::string line; std::getline(lines, line);)
            expected.push_back(line);
        // Two ends and at least one curve are expected. The check also gives a plain failure when
        // the script did not run and printed nothing.
        EXPECT_GE(expected.size(), 3u);
        EXPECT_EQ(fitted, expected);
    }
}

TEST(TerrainFitGeometry, ASectionCoversAnOffsetBetweenItsEndsAndGivesItsLevelThere) {
    XSECTION section{};
    section.capacity = kSectionCapacity;
    // The grade changes at the centre: 0.2 per metre on the left and 0.4 on the right, so the
    // level at 2.5 is 11 + 0.4 * 2.5 = 12.
    for (const auto& [offset, level] : {std::pair{-5.0, 10.0}, {0.0, 11.0}, {5.0, 13.0}})
        ASSERT_EQ(dbfAddOffsetElevation(offset, level, 0, 0, &section), 1);
    // An offset beyond an end by a rounding error such as 1e-13 still counts as covered and takes
    // the level of the end point, while a millimetre beyond does not.
    const struct {
        double offset;
        bool covers;
        double level;
    } cases[] = {
        {-5, true, 10},        {-5 - 1e-13, true, 10}, {2.5, true, 12},   {5, true, 13},
        {5 + 1e-13, true, 13}, {-5.001, false, 0},     {5.001, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        ASSERT_EQ(FitSectionCovers(section, c.offset, c.offset), c.covers);
        if (c.covers) {
            EXPECT_NEAR(FitSectionLevel(section, c.offset), c.level, 1e-9);
        }
    }
    // Both offsets given have to lie within the section; one outside is enough to refuse it.
    EXPECT_TRUE(FitSectionCovers(section, -5, 5));
    EXPECT_FALSE(FitSectionCovers(section, -6, 5));
    // A section of one point covers nothing, not even the offset of that point.
    section.count = 1;
    EXPECT_FALSE(FitSectionCovers(section, -5, -5));
}
