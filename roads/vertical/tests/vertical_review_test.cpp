// The review listings of the vertical curves beside the same listings worked
// out by tests/vertical_listing_reference.py from the design file on disk:
// parabolas (one unsymmetrical) and circles, single and dual roads, the
// chainages printed through the road's chainage equations and the values
// failing the criteria marked.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/site_display.h"
#include "database/roadwindow/road_event.h"
#include "escape_at_report_line.h"
#include "roads/road_vertical.h"
#include "script_output.h"
#include "shell/module_values.h"
#include "vertical/vertical_hook.h"
#include "vertical_fixture.h"

namespace {

// Four VPIs with an equation past 400 (read 12.5 m less): a crest from
// +7 % (steeper than 6) to -2 % whose K of 26.667 is below 30, then a sag
// of 50 m (below 60) from -2 % to +3 %, unsymmetrical, 20 m before its VPI.
const char* const kParabolicRoad =
    "[DesignCriteria]\nVertCurveCircular=0\n[LongShort]\n400,100000,12.5\n"
    "[LeftVertAlignment]\n100.000,50.000,0.000\n300.000,64.000,240.000\n520.000,59.600,-50.4\n"
    "800.000,68.000,0.000\n";

// Circles on both carriageways, chainages up to 250 read 30 m more.
const char* const kCircularDualRoad =
    "[DesignCriteria]\nVertCurveCircular=1\n[LongShort]\n0,250,-30\n"
    "[LeftVertAlignment]\n0,100,0\n150,104.5,2000\n320,100.25,3000\n500,104.75,0\n"
    "[RightVertAlignment]\n0,99,0\n200,93,1500\n500,102,0\n";

struct ReviewCriteriaValues {
    int on;
    int maxGrade;
    int crestK;
    int sagK;
    int minLength;
};

// Blank lines inside the text are kept as empty strings, since the listings are compared line for
// line. A newline at the very end adds no extra entry, and empty text gives an empty vector.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

// Compares two independent workings of one design: Listed runs the review in the library and
// returns the report's lines, Reference runs the script on the design file. Both use m_criteria,
// so a test sets the criteria first, then lists, then asks for the reference while that design is
// still the one on disk.
class VerticalReviewTest : public VerticalTest {
protected:
    // The criteria live in the module's global values, so they are put back to their defaults
    // before the next test can see them.
    void TearDown() override {
        roadModules().vertical = VerticalValues{};
        VerticalTest::TearDown();
    }
    // The criteria the listings mark against (put again after a made
    // alignment's reset of the module's values).
    void SetCriteria(const ReviewCriteriaValues& c) {
        m_criteria = c;
        VerticalValues& v = roadModules().vertical;
        v.designCriteria = c.on;
        v.maxGrade = c.maxGrade;
        v.minKCrest = c.crestK;
        v.minKSag = c.sagK;
        v.minLength = c.minLength;
    }
    // The listing the reference script makes of the design file on disk.
    std::vector<std::string> Reference(const char* mode) const {
        // The same numbers that SetCriteria gave the library, so a difference in marks comes from
        // the working and not from the limits.
        const ReviewCriteriaValues& c = m_criteria;
        std::ostringstream command;
        command << "/usr/bin/python3 " TV_SOURCE_DIR "/roads/vertical/tests/vertical_listing_reference.py '"
                << RoadFile(1, "des").string() << "' " << mode << ' ' << c.on << ' ' << c.maxGrade << ' '
                << c.crestK << ' ' << c.sagK << ' ' << c.minLength;
        return SplitLines(CommandOutput(command.str()));
    }
    // The review of the alignment on the design file, each side's report
    // start answered.
    std::vector<std::string> Listed(const std::string& design, int mode) {
        // A failed alignment returns a line of text rather than an empty list, because an empty
        // list is a valid result that WithoutVPIsNothingIsListed expects.
        CVerticalAlignment* alignment = Made(design);
        if (alignment == nullptr)
            return {"no alignment"};
        SetCriteria(m_criteria);
        // Cleared after the alignment is made, so the lines returned come from the review alone.
        m_report->Clear();
        uiClearAnswers();
        // One OK for each carriageway of a dual road. A single road needs just the first, and the
        // spare is dropped when the answers are next cleared.
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK);
        alignment->ReviewCurves(mode);
        dbfKillCurrentClass();
        return ReportLines();
    }

    // Kept beside the module's own values because making an alignment resets those, and Listed has
    // to set them again.
    ReviewCriteriaValues m_criteria{};
};

TEST_F(VerticalReviewTest, TheFullAndShortListingsOfAParabolicRoadAreTheReferencesWithTheirFailuresMarked) {
    SetCriteria({1, 6, 30, 8, 60});
    const std::vector<std::string> full = Listed(kParabolicRoad, 3);
    // HOG1 by hand: the crest starts at 300 - 120 = 180 and is level after 240 * 7 / 9 = 186.667,
    // at 366.667, short of the equation. SAG2: the unsymmetrical sag starts at 500 and its first
    // part turns from -2 % to +1 % over 20 m, level after 13.333, at 513.333, which is printed
    // 12.5 less as 500.833.
    EXPECT_EQ(full, Reference("full"));
    // The marks the road was made for, and a chainage past the equation.
    for (const char* line :
         {"  Back Grade      7.0000000 [Exceeds criteria] Length In      120.000",
          "  K Value        26.6666667 [Less than CREST criteria]",
          "  VPI2         507.500      59.600             Curve Length    50.000 [Less than criteria]",
          "  HOG1         366.667      62.133", "  SAG2         500.833      59.867"})
        EXPECT_NE(std::find(full.begin(), full.end(), line), full.end()) << line;

    const std::vector<std::string> shortList = Listed(kParabolicRoad, 12);
    EXPECT_EQ(shortList, Reference("abridged"));
    // The short listing puts each curve's front grade on its VPI row, so the first grade stands on
    // the Start row. A passing value has a space where the star would be, which is why two of
    // these lines end in a blank. The sag's K is 50 / 5 = 10, above its limit of 8.
    for (const char* line : {"  Start        100.000      50.000                     7.0000*",
                             "  VPI1         300.000      64.000   240.000  26.667* -2.0000 ",
                             "  VPI2         507.500      59.600    50.000* 10.000   3.0000 "})
        EXPECT_NE(std::find(shortList.begin(), shortList.end(), line), shortList.end()) << line;
}

TEST_F(VerticalReviewTest, ADualRoadOfCirclesListsEachCarriagewayUnderItsHeadingWithRadii) {
    // No grade here is steeper than 4. A circle's K is close to its radius / 100, so the 2000
    // crest (about 20) is below 25 and the 1500 sag (about 15) below 20, while the 3000 sag (about
    // 30) passes.
    SetCriteria({1, 4, 25, 20, 120});
    const std::vector<std::string> full = Listed(kCircularDualRoad, 3);
    EXPECT_EQ(full, Reference("full"));
    // Stops the test here if the listing is too short, since the next check takes an iterator five
    // lines in.
    ASSERT_GE(full.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(full.begin(), full.begin() + 5),
              (std::vector<std::string>{"  Vertical Curve Data", "  ===================", "",
                                        "  L.H.S  Carriageway", "  =================="}));
    EXPECT_NE(std::find(full.begin(), full.end(), "  R.H.S  Carriageway"), full.end());
    // The two arguments may be evaluated in either order. That does no harm here, as the full
    // listing above already left this same road on disk.
    EXPECT_EQ(Listed(kCircularDualRoad, 12), Reference("abridged"));
}

TEST_F(VerticalReviewTest, TheListingsCasesOfTurningPointsMarksAndEnds) {
    struct Case {
        const char* name;
        const char* vpis;
        ReviewCriteriaValues criteria;
        int mode;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // The turning point lies where the grade passes through zero: from -2 % to +3 % over 100 m
    // that is 100 * 2 / 5 = 40 m past the start at 50, so at 90. From +1 % to +3 % the grade never
    // reaches zero and no HOG or SAG row is due. The last two cases pin the limit itself: 8
    // passes, 8.0000001 is marked.
    const std::vector<Case> cases = {
        {"start and end only",
         "0,100,0\n200,104,0\n",
         {1, 6, 30, 8, 60},
         3,
         {"  Start        0.000     100.000", "  End        200.000     104.000"},
         {"  Elements of curve no."}},
        {"-2 to +3 is a sag",
         "0,100,0\n100,98,100\n200,101,0\n",
         {0, 0, 0, 0, 0},
         3,
         {"  SAG1          90.000      98.600"},
         {"  HOG1"}},
        {"+2 to -3 is a crest",
         "0,100,0\n100,102,100\n200,99,0\n",
         {0, 0, 0, 0, 0},
         3,
         {"  HOG1          90.000     101.400"},
         {"  SAG1"}},
        {"+1 to +3 turns nowhere",
         "0,100,0\n100,101,100\n200,104,0\n",
         {0, 0, 0, 0, 0},
         3,
         {"  EVC1         150.000     102.500"},
         {"  SAG1", "  HOG1"}},
        // Every value fails the criteria, which are off.
        {"check off",
         "0,100,0\n100,110,10\n200,100,0\n",
         {0, 1, 1000, 1000, 1000},
         12,
         {"  VPI1         100.000     110.000    10.000   0.500 -10.0000 "},
         {"  Items marked as * fail the design criteria check"}},
        {"a grade a hair over 8",
         "0,100,0\n1000,180.000001,100\n2000,180.000001,0\n",
         {1, 8, 0, 0, 0},
         3,
         {"  Back Grade      8.0000001 [Exceeds criteria] Length In       50.000"},
         {}},
        {"a grade of 8 exactly",
         "0,100,0\n1000,180,100\n2000,180,0\n",
         {1, 8, 0, 0, 0},
         3,
         {"  Back Grade      8.0000000                    Length In       50.000"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCriteria(c.criteria);
        const std::vector<std::string> lines =
            Listed(DesignText() + "[LeftVertAlignment]\n" + c.vpis, c.mode);
        // These must match a whole line, spaces included, while the absent texts below are looked
        // for anywhere within a line, so a row is caught whatever its values.
        for (const std::string& line : c.present)
            EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        for (const std::string& text : c.absent)
            for (const std::string& line : lines)
                EXPECT_EQ(line.find(text), std::string::npos) << line;
        // With the check off no mark of either listing may appear: the full one marks in square
        // brackets, the short one with stars.
        if (!c.criteria.on)
            for (const std::string& line : lines) {
                EXPECT_EQ(line.find('['), std::string::npos) << line;
                EXPECT_EQ(line.find('*'), std::string::npos) << line;
            }
        EXPECT_EQ(lines, Reference(c.mode == 3 ? "full" : "abridged"));
    }
}

// Not even the title is written, whether the alignment has no VPI at all or a single one, which
// makes no grade.
TEST_F(VerticalReviewTest, WithoutVPIsNothingIsListed) {
    SetCriteria({1, 6, 30, 8, 60});
    EXPECT_TRUE(Listed(DesignText() + "[LeftVertAlignment]\n", 3).empty());
    EXPECT_TRUE(Listed(DesignText() + "[LeftVertAlignment]\n50,100,0\n", 12).empty());
}

TEST_F(VerticalReviewTest, UnderElementEntryTheCurvesOfTheElementsAreListed) {
    SetCriteria({1, 6, 30, 8, 60});
    // The VPIs 0,100 / 100,102 (a 100 m curve) / 200,99 as element rows.
    const std::string vpis = DesignText() + "[LeftVertAlignment]\n0,100,0\n100,102,100\n200,99,0\n";
    const std::vector<std::string> byVpis = Listed(vpis, 3);
    // Checked before the elements are listed, because the next design replaces the file that the
    // script reads.
    ASSERT_EQ(byVpis, Reference("full"));
    // Switches to element entry, whose rows give chainage, level and grade at each element's
    // start. The 100 m curve about the VPI at 100 runs from 50 (102 - 50 * 2 % = 101) to 150 (102
    // - 50 * 3 % = 100.5), so both forms describe one road and must list alike.
    coreSetDefault("Vazuv", "Vertical", "1");
    EXPECT_EQ(Listed(DesignText() + "[LeftVertGrades]\n0.000,100.000,2.0000000\n50.000,101.000,2.0000000\n"
                                    "150.000,100.500,-3.0000000\n200.000,99.000,-3.0000000\n",
                     3),
              byVpis);
}

TEST_F(VerticalReviewTest, ACancelledReportListsNothing) {
    SetCriteria({1, 6, 30, 8, 60});
    CVerticalAlignment* alignment = Made(kParabolicRoad);
    ASSERT_NE(alignment, nullptr);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    alignment->ReviewCurves(3);
    EXPECT_TRUE(ReportLines().empty());
    // Cancelling must not leave the wait cursor showing either.
    EXPECT_EQ(cadLibrary().waitCount, 0);
}

TEST_F(VerticalReviewTest, EscapeEndsAListingAtTheNextCurveKeepingWhatWasWritten) {
    SetCriteria({1, 6, 30, 8, 60});
    // Six curves.
    const std::string road = DesignText() +
                             "[LeftVertAlignment]\n0,100,0\n100,102,40\n200,101,50\n300,103,60\n400,100,40\n"
                             "500,102,40\n600,101,40\n700,103,0\n";
    struct Case {
        int mode;
        const char* reference;
        // Escape is pressed once the report holds this many lines; the
        // listing keeps its lines up to the curve where it is next polled.
        int pressAt;
        const char* lastKept;
    };
    // In both listings the twelfth line belongs to curve 1: the rule under its column headings in
    // the full one, the dashes closing it in the short one. Curve 1 is finished and the listing
    // ends within curve 2, after its K of 50 / 3 in the full form and after its end at 200 + 25 =
    // 225 in the short one.
    for (const Case& c : {Case{3, "full", 12, "  K Value        16.6666667"},
                          Case{12, "abridged", 12, "  EVC2         225.000     101.500"}}) {
        SCOPED_TRACE(c.reference);
        CVerticalAlignment* alignment = Made(road);
        ASSERT_NE(alignment, nullptr);
        // Making the alignment reset the module's values, so the criteria are set again as in
        // Listed.
        SetCriteria(m_criteria);
        m_report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        // A fatal failure inside the helper returns from the helper alone; the wrapper makes it
        // end this test too.
        ASSERT_NO_FATAL_FAILURE(
            tRunEscapedAtReportLine(*m_cad, *m_report, c.pressAt, 1, [&] { alignment->ReviewCurves(c.mode); }));
        dbfKillCurrentClass();
        const std::vector<std::string> lines = ReportLines();
        const std::vector<std::string> whole = Reference(c.reference);
        // The text picks out one line: the six curves have K values of 13.333, 16.667, 12, 8,
        // 13.333 and 13.333.
        const auto last = std::find(whole.begin(), whole.end(), c.lastKept);
        ASSERT_NE(last, whole.end());
        std::vector<std::string> expected(whole.begin(), last + 1);
        if (c.mode == 3)
            expected.push_back("");  // the K value's blank line
        // A listing cut short still closes with a blank line.
        expected.push_back("");
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(verticalState().escape, 1);
        // The wait cursor gone with the listing.
        EXPECT_EQ(cadLibrary().waitCount, 0);
    }
}

// Runs the review through its commands, which find the road in the project, instead of calling
// ReviewCurves on an alignment made by the test. The terrain has to be open for that.
class VerticalReviewCommandTest : public VerticalReviewTest {
protected:
    void SetUp() override {
        VerticalReviewTest::SetUp();
        dbfTerrainInit(1);
        ASSERT_TRUE(dbfTerrainIsOpen());
        uiClearAnswers();
    }
    void TearDown() override {
        VerticalReviewTest::TearDown();
        // Queued before the terrain is closed, to answer No should closing ask a question; the
        // clear afterwards drops the answer if it was not used.
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
    }
    // The command run on the stored road, the report's start answered.
    std::vector<std::string> Run(void (*command)()) {
        // One OK is enough because the stored road used with this is single.
        m_report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        command();
        return ReportLines();
    }
};

TEST_F(VerticalReviewCommandTest, TheReviewCommandsAndTheLongSectionsCodesListTheStoredAlignment) {
    // The check on at the project's design speed: what the listing marks
    // against though the alignment made afresh starts without criteria.
    coreSetJobDefault("RoadVDesign", "Design", "1");
    coreSetJobDefault("RoadVDesign", "Speed", "80");
    coreSetJobDefault("Vazuv", "VDesignFile", "<none>");
    coreSetDefault("RoadVDesign", "Speed80", "30,8,60,6,7,8");
    // Assigned directly and not through SetCriteria, so the module's values stay untouched and the
    // command has to fetch the limits itself. The first four numbers stored for speed 80 are the
    // crest K, sag K, length and grade given here in the struct's own order.
    m_criteria = {1, 6, 30, 8, 60};
    WriteDesign(1, kParabolicRoad);
    // Follows the writing of the design, whose [LongShort] section holds the equation that the
    // printed chainages go through.
    dbfLoadChgEquations();
    EXPECT_EQ(Run(roadVerticalReviewAlignment), Reference("full"));
    EXPECT_EQ(verticalState().mode, 3);
    // The command must release the busy flag when it ends, while the alignment it made stays
    // current.
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    ASSERT_NE(verticalState().current, nullptr);
    EXPECT_EQ(Run(roadVerticalAbridgedReview), Reference("abridged"));
    EXPECT_EQ(verticalState().mode, 12);
    EXPECT_FALSE(dbfRoadGetBusyFlag());
    EXPECT_EQ(cadLibrary().waitCount, 0);

    // The long section's menu runs them as codes 7 and 8.
    const std::vector<std::pair<int, const char*>> codes = {{7, "full"}, {8, "abridged"}};
    for (const auto& [code, reference] : codes) {
        SCOPED_TRACE(code);
        m_report->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EVENT event{};
        event.kind = kRoadKey;
        event.key = code;
        VerticalRoadHook(&event);
        EXPECT_EQ(ReportLines(), Reference(reference));
    }
    // Put back so that later tests do not start with these design speed values or with the check
    // on.
    coreSetDefault("RoadVDesign", "Speed80", nullptr);
    coreSetJobDefault("RoadVDesign", "Design", "0");
}

TEST_F(VerticalReviewTest, ASagFailingItsKItsGradeAndItsLengthListsAsWorkedByHand) {
    // -2 % to +3 % over 100 m at 100: K = 100 / 5 = 20 below the sag's 30,
    // the +3 % above 2 (the -2 % not), the length below 120; the low point 40 m into the
    // curve, 99 - 0.8 + 0.05 * 40^2 / 200 = 98.6.
    SetCriteria({1, 2, 10, 30, 120});
    const std::string road = DesignText() + "[LeftVertAlignment]\n0,100,0\n100,98,100\n200,101,0\n";
    // The expected lines are written out here, so an error shared by the library and the reference
    // script would still show. The curve starts at 50 on 98 + 50 * 2 % = 99 and ends at 150 on 98
    // + 50 * 3 % = 99.5.
    EXPECT_EQ(
        Listed(road, 3),
        (std::vector<std::string>{
            "  Vertical Curve Data",
            "  ===================",
            "  Start        0.000     100.000",
            "  Elements of curve no.     1 (Parabola)",
            "  ===========================",
            "",
            "  Back Grade     -2.0000000                    Length In       50.000",
            "  Front Grade     3.0000000 [Exceeds criteria] Length Out      50.000",
            "  K Value        20.0000000 [Less than SAG criteria]",
            "",
            "              Chainage   Elevation",
            "              ========   =========",
            "  VPI1         100.000      98.000             Curve Length   100.000 [Less than criteria]",
            "",
            "  BVC1          50.000      99.000",
            "  SAG1          90.000      98.600",
            "  EVC1         150.000      99.500",
            "",
            "  End        200.000     101.000",
            "",
        }));
    const std::string dashes(59, '-');
    // The same three failures appear as stars. The -2 on the Start row equals the limit in size
    // and stays unmarked. This form has no row for the low point and ends with two blank lines
    // where the full one ends with one.
    EXPECT_EQ(Listed(road, 12), (std::vector<std::string>{
                                    "  Vertical Curve Data",
                                    "  ===================",
                                    "  Items marked as * fail the design criteria check",
                                    "",
                                    "              Chainage   Elevation    VC Len   K Val    Grade",
                                    "              ========   =========    ======   =====    =====",
                                    "  Start          0.000     100.000                    -2.0000 ",
                                    "  " + dashes,
                                    "  BVC1          50.000      99.000",
                                    "  VPI1         100.000      98.000   100.000* 20.000*  3.0000*",
                                    "  EVC1         150.000      99.500",
                                    "  " + dashes,
                                    "  End          200.000     101.000",
                                    "",
                                    "",
                                }));
}
