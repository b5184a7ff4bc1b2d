// The traverse reduction on books made from a traverse worked by hand from
// known coordinates (tests/data/traverse_reference.py): the observations
// computed from the coordinates with a known angular error in one forward
// reading and a known distance error in one leg, then reduced here and by the
// script, each way, in the three modes, closed and circular.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <functional>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "field_book_fixture.h"
#include "reference_script.h"
#include "survey/adjustments/traverse_adjust.h"
#include "survey/adjustments/traverse_listing.h"
#include "survey/adjustments/traverse_reduce.h"
#include "survey/entry/survey_settings_books.h"

namespace {

// What the script worked out for one book.
struct HandWorked {
    // Book rows in file order. They contain no spaces, because each is read as a single word.
    std::vector<std::string> rows;
    // z stays 0 for the entries of stations; their heights come on lines of their own, into
    // heights.
    struct Point {
        double y = 0, x = 0, z = 0;
    };
    std::map<std::string, Point> known;
    // Signed, unlike the listing, which shows the angular misclosure without its sign.
    double angularSeconds = 0;
    double prelimDy = 0, prelimDx = 0;
    double finalDy = 0, finalDx = 0;
    std::map<std::string, Point> stations;
    std::map<std::string, double> heights;
};

// The arguments choose the book and the way it is worked, so one call gives both the rows to load
// and the figures to expect from them. Calls with different arguments can be mixed: the tests take
// the true stations from an error-free flat book to judge another one.
HandWorked WorkByHand(const std::string& args) {
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/traverse_reference.py " + args;
    HandWorked worked;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string kind, name;
        line >> kind;
        if (kind == "row") {
            std::string row;
            line >> row;
            worked.rows.push_back(row);
        } else if (kind == "point") {
            HandWorked::Point p;
            line >> name >> p.y >> p.x >> p.z;
            worked.known[name] = p;
        } else if (kind == "angular") {
            line >> worked.angularSeconds;
        } else if (kind == "prelim") {
            line >> worked.prelimDy >> worked.prelimDx;
        } else if (kind == "final") {
            line >> worked.finalDy >> worked.finalDx;
        } else if (kind == "station") {
            HandWorked::Point p;
            line >> name >> p.y >> p.x;
            worked.stations[name] = p;
        } else if (kind == "height") {
            line >> name;
            line >> worked.heights[name];
        }
    });
    return worked;
}

// A test loads a book with Book, runs Reduce and then reads two results: the points stored and the
// listing, through the small text searches below. Tests that expect other questions than Reduce
// does queue their answers themselves.
class TraverseReduceTest : public FieldBookTest {
protected:
    void SetUp() override {
        FieldBookTest::SetUp();
        NorthEast(false);
        dbfSetSurfaceStatus(1, 3, 0);
    }
    // "Destination Surface", the reduction's first question, answered.
    static void SurfaceAnswer(int result = IDOK, const std::string& steps = {}) {
        uiQueueAnswer(result, steps);
    }
    // A new world for each case of a table but the first, which has the test's own.
    void Fresh() {
        if (m_used) {
            // gtest calls this pair once around the whole test; calling it here between cases
            // clears the points the case before has stored.
            TearDown();
            SetUp();
        }
        m_used = true;
    }
    // The known points stored and the book loaded from its rows.
    void Book(const HandWorked& worked, const std::vector<std::string>& extraRows = {}) {
        for (const auto& [name, p] : worked.known)
            AddPoint(name.c_str(), p.y, p.x, p.z);
        std::string text;
        for (const std::string& row : worked.rows) {
            text += row + "\n";
            // Extra rows go in directly below the sight to R1 from the first set-up: A has been
            // written and P1 has not. On a circular book, A's second occupation comes after P1 and
            // gets none.
            if (row.rfind("%,R1", 0) == 0 && text.find("{,A") != std::string::npos && text.find("{,P1") == std::string::npos)
                for (const std::string& extra : extraRows)
                    text += extra + "\n";
        }
        Load(WriteBook("traverse.trv", text));
        ASSERT_TRUE(surveyTraverseBook().Loaded());
        // Last, so the answers for the run have to be queued after Book.
        uiClearAnswers();
    }
    // The reduction run to its end with the angular adjustment asked for or not.
    void Reduce(const std::string& mode, bool angularAdjustment) {
        // Leaves in the report just the lines of this run, which the search helpers below count
        // on.
        m_report.Clear();
        SurfaceAnswer();
        // The full reduction has one dialog more, between the surface and the orientation
        // question. Queued out of this place, every later answer would go to the wrong question.
        if (mode == "full")
            uiQueueAnswer(IDOK, "type 1179 1500; type 1274 0.02");
        uiQueueAnswer(IDNO);   // "Manual input of outside orientation"
        uiQueueAnswer(IDOK);   // the print manager of the output window
        uiQueueAnswer(angularAdjustment ? IDYES : IDNO);
        uiQueueAnswer(IDYES);  // "Proceed with final adjustment"
        if (mode == "flat")
            surveyReduceFlatTraverse();
        else if (mode == "slope")
            surveyReduceSlopeTraverse();
        else
            surveyReduceFullTraverse();
        // The exact list of message boxes, so any further one, such as a warning about missing
        // data, fails the tests that come through here. The surface dialog and the print manager
        // are not message boxes and don't appear.
        EXPECT_EQ(Messages(), (std::vector<std::string>{"Manual input of outside orientation",
                                                        "Do angular adjustment (Only if no outside orientation)",
                                                        "Proceed with final adjustment"}));
    }
    // The last reduction's listing.
    std::vector<std::string> Listing() const { return ReportLines(); }
    // Its first line starting with the text.
    std::string Line(const std::string& start) const {
        // rfind from position 0 tests just the start of the line. An empty string means that no
        // line was found.
        for (const std::string& line : Listing())
            if (line.rfind(start, 0) == 0)
                return line;
        return {};
    }
    // The line after the first one starting with the text.
    std::string LineAfter(const std::string& start) const {
        const std::vector<std::string> lines = Listing();
        // Stops one line early, as the last line has none after it. Written as i + 1 < size, it
        // also holds for an empty listing, where size - 1 would wrap round.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return lines[i + 1];
        return {};
    }
    bool Listed(const std::string& text) const {
        for (const std::string& line : Listing())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The seconds of a listed "ddd mm ss" angle after the text.
    double ListedSeconds(const std::string& start) const {
        // Gives NAN if the line or one of its three numbers is missing; EXPECT_NEAR then fails,
        // where a 0 could pass for a perfect closure.
        std::string line = Line(start);
        if (line.empty())
            return NAN;
        line = line.substr(start.size());
        const char separator = traverseBookSettings().dmsSeparator;
        // The separator is a setting. Turned into spaces, "0-00-20" reads as three numbers
        // whatever character is in use; text after the seconds is ignored.
        for (char& c : line)
            if (c == separator)
                c = ' ';
        int d = 0, m = 0, s = 0;
        if (std::sscanf(line.c_str(), "%d %d %d", &d, &m, &s) != 3)
            return NAN;
        // 1 02 03 gives 3600 + 120 + 3 = 3723.
        return d * 3600.0 + m * 60.0 + s;
    }
    // The two misclosures of a coordinate line, y first (not north-east).
    static void Misclosures(const std::string& line, double& dy, double& dx) {
        // Both start as NAN, so a line that was not found fails the comparison instead of reading
        // as zero.
        dy = dx = NAN;
        const std::size_t first = line.find('=');
        // Without a first "=", first + 1 wraps round to 0 and this search is harmless; the check
        // below returns on either one missing. atof stops at the text after each number.
        const std::size_t second = line.find('=', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return;
        dy = std::atof(line.c_str() + first + 1);
        dx = std::atof(line.c_str() + second + 1);
    }

private:
    bool m_used = false;
};

// The words of args are the mode, the angular error in seconds, the distance error, then closed or
// circular, the code of the outside sight, and options. The test reads the mode and "adjust" out
// of the same text it hands to the script, so both sides work the same case.
struct ReductionCase {
    // The script's arguments; "adjust" asks for the angular adjustment.
    const char* args;
    // The misclosures the errors put in, when the book's closing gives them
    // back undisturbed; NAN when only the hand-worked reduction says.
    double injectedSeconds;
    // A length, so positive even where the error put in is negative: -0.04 is expected back as
    // 0.04.
    double injectedLinear;
};

TEST_F(TraverseReduceTest, EachModeGivesBackTheMisclosuresAndTheHandWorkedStations) {
    const ReductionCase cases[] = {
        {"flat 20 0 closed o adjust", 20, NAN},
        {"flat 0 0.05 closed o", 0, 0.05},
        {"slope -5 0.05 closed o adjust", 5, NAN},
        {"slope 0 -0.04 closed o", 0, 0.04},
        {"full 0 0.05 closed o", 0, 0.05},
        {"full 12 0.03 closed o adjust", 12, NAN},
        {"full 0 0.05 circular %", NAN, 0.05},
        {"slope 7 0.02 circular % adjust", NAN, NAN},
        {"flat 0 0.03 closed %", NAN, 0.03},
        // Running south-west and west, and across north, right and left turns.
        {"flat 20 0.05 closed o turn=180 adjust", 20, NAN},
        {"full -8 0 closed o turn=300 adjust", 8, NAN},
        {"slope 0 0.04 closed % turn=300", NAN, 0.04},
        {"full 9 0.03 circular % turn=210 adjust", NAN, NAN},
        {"slope 0 0.02 closed o turn=270 noforward", NAN, NAN},
    };
    for (const ReductionCase& c : cases) {
        SCOPED_TRACE(c.args);
        Fresh();
        const HandWorked worked = WorkByHand(c.args);
        ASSERT_FALSE(worked.rows.empty());
        Book(worked);
        const std::string mode = std::string(c.args).substr(0, std::string(c.args).find(' '));
        // The script and the reduction have to agree on this, or the stations compared below would
        // come from two different adjustments.
        Reduce(mode, std::string(c.args).find("adjust") != std::string::npos);

        const double seconds = ListedSeconds("  Preliminary Misclosures are       Angular ");
        // The listing has whole seconds without a sign. One second of tolerance allows for the two
        // sides rounding a half differently.
        EXPECT_NEAR(seconds, std::round(std::fabs(worked.angularSeconds)), 1.0);
        if (!std::isnan(c.injectedSeconds)) {
            EXPECT_NEAR(seconds, c.injectedSeconds, 1.0);
        }
        double dy = 0, dx = 0;
        Misclosures(LineAfter("  Preliminary Misclosures are"), dy, dx);
        // Three decimals are listed, so a printed value can differ from the script's by one unit
        // in the last place, 0.001, when the two round apart.
        EXPECT_NEAR(dy, worked.prelimDy, 0.0011);
        EXPECT_NEAR(dx, worked.prelimDx, 0.0011);
        if (!std::isnan(c.injectedLinear)) {
            // An error in one leg's length shifts everything after it along that leg by the same
            // amount. The closing misclosure then has that length whatever the leg's direction,
            // which is why the hypotenuse is compared and not the components.
            EXPECT_NEAR(std::hypot(dy, dx), c.injectedLinear, 0.001);
        }
        Misclosures(Line("  Final coordinate misclosures are"), dy, dx);
        EXPECT_NEAR(dy, worked.finalDy, 0.0011);
        EXPECT_NEAR(dx, worked.finalDx, 0.0011);

        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        for (const auto& [name, p] : worked.stations) {
            SCOPED_TRACE(name);
            ASSERT_EQ(stored.count(name), 1u);
            EXPECT_NEAR(stored.at(name).y, p.y, 0.001);
            EXPECT_NEAR(stored.at(name).x, p.x, 0.001);
        }
        // The closing station is never stored: the known point stays as it was.
        const auto closing = worked.known.count("B") ? worked.known.at("B") : worked.known.at("A");
        // A closed book ends at B; a circular one has no B and ends where it began, at A.
        const SURVCOORD& stayed = stored.at(worked.known.count("B") ? "B" : "A");
        EXPECT_DOUBLE_EQ(stayed.y, closing.y);
        EXPECT_DOUBLE_EQ(stayed.x, closing.x);
    }
}

// One closed and one circular book, the second in full mode. The listing must show the carried
// heights, their mean and the final adjustment, and the stored z must match the script's.
TEST_F(TraverseReduceTest, HeightsAreCarriedAndAdjustedAsWorkedFromTheKnownPoints) {
    for (const char* args : {"slope -5 0.05 closed o adjust", "full 0 0.05 circular %"}) {
        SCOPED_TRACE(args);
        Fresh();
        const HandWorked worked = WorkByHand(args);
        Book(worked);
        Reduce(args[0] == 's' ? "slope" : "full", true);
        EXPECT_TRUE(Listed("  Height Traverse Adjustment"));
        EXPECT_TRUE(Listed("Mean :- "));
        EXPECT_TRUE(Listed("  Final Vertical Adjustments"));
        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        for (const auto& [name, z] : worked.heights) {
            SCOPED_TRACE(name);
            EXPECT_NEAR(stored.at(name).z, z, 0.001);
        }
    }
}

TEST_F(TraverseReduceTest, MinusFiveSecondsListsUnsignedAndTurnsTheStationsTheOtherWay) {
    // Index 0 holds the stations of the +5 book, index 1 those of the -5 book. They are copied out
    // before the next Fresh removes them.
    std::map<std::string, SURVCOORD> turned[2];
    std::map<std::string, HandWorked::Point> unturned;
    for (int k = 0; k < 2; ++k) {
        Fresh();
        const HandWorked worked = WorkByHand(k == 0 ? "flat 5 0 closed o adjust" : "flat -5 0 closed o adjust");
        Book(worked);
        Reduce("flat", true);
        const char separator = traverseBookSettings().dmsSeparator;
        char expected[32];
        // Both passes expect the same text, 0 degrees, 0 minutes and 5 seconds with no minus.
        std::snprintf(expected, sizeof expected, "Angular %3d%c%02d%c%02d", 0, separator, 0, separator, 5);
        EXPECT_TRUE(Listed(expected)) << k;
        turned[k] = StoredPoints();
        unturned = WorkByHand("flat 0 0 closed o").stations;
    }
    // Each station moved off its true place by the adjustment, one way for +5, the other for -5.
    for (const auto& [name, truth] : unturned) {
        SCOPED_TRACE(name);
        const double plusY = turned[0].at(name).y - truth.y, plusX = turned[0].at(name).x - truth.x;
        const double minusY = turned[1].at(name).y - truth.y, minusX = turned[1].at(name).x - truth.x;
        // The dot product of the two offsets from the true place. It is negative when they point
        // in opposite ways: (2, 1) and (-2, -1) give -5. A station that did not move gives 0 and
        // fails, so this also shows that the adjustment was applied.
        EXPECT_LT(plusY * minusY + plusX * minusX, 0.0);
    }
}

TEST_F(TraverseReduceTest, ALegWithoutForwardObservationIsSolvedAsATriangleAndReducedOnce) {
    // Turned by 60 degrees, the two readings at the set-up lie either side of its zero.
    const std::pair<const char*, const char*> cases[] = {{"slope", ""}, {"full", ""}, {"flat", " turn=60"},
                                                         {"full", " turn=60"}};
    for (const auto& [mode, turn] : cases) {
        SCOPED_TRACE(std::string(mode) + turn);
        Fresh();
        // Neither book has an error in it, and both describe the same coordinates. The flat one
        // with each forward sight present gives the true stations for the others, in whatever mode
        // they are booked.
        const HandWorked worked = WorkByHand(std::string(mode) + " 0 0 closed o noforward" + turn);
        const HandWorked truth = WorkByHand(std::string("flat 0 0 closed o") + turn);
        Book(worked);
        Reduce(mode, false);
        // The listing must say that the leg was derived; otherwise correct stations alone would
        // not show which way was taken.
        EXPECT_TRUE(Listed("  No setup - Indirect data derived"));
        // Reduced twice, the slope leg would fall short by centimetres.
        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        for (const auto& [name, p] : truth.stations) {
            SCOPED_TRACE(name);
            EXPECT_NEAR(stored.at(name).y, p.y, 0.001);
            EXPECT_NEAR(stored.at(name).x, p.x, 0.001);
        }
    }
}

TEST_F(TraverseReduceTest, AForwardSightWithoutDistanceTakesTheBackSightsOnce) {
    // The book holds no errors, so the stations must come out at their true places to a
    // millimetre. A back distance left unreduced, or reduced a second time, would move them.
    const HandWorked worked = WorkByHand("full 0 0 closed o backdistance");
    const HandWorked truth = WorkByHand("flat 0 0 closed o");
    Book(worked);
    Reduce("full", false);
    const std::map<std::string, SURVCOORD> stored = StoredPoints();
    for (const auto& [name, p] : truth.stations) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(stored.at(name).y, p.y, 0.001);
        EXPECT_NEAR(stored.at(name).x, p.x, 0.001);
    }
}

TEST_F(TraverseReduceTest, AnExactClosureListsNoDivision) {
    Book(WorkByHand("flat 0 0 closed o"));
    Reduce("flat", false);
    const std::string line = Line("  Proportional  ");
    // With no misclosure there is nothing to divide by, so the word takes the place of the ratio.
    // The text is 21 characters long: 2 + 12 + 2 + 5.
    EXPECT_EQ(line.substr(0, 21), "  Proportional  exact");
    // The heading's underline, and the result block's three characters shorter.
    const std::vector<std::string> lines = Listing();
    std::vector<std::size_t> underlines;
    // The heading is listed twice, and the lengths are collected in that order. The heading itself
    // has 24 characters, two of them leading spaces, so its underline is two spaces and 22 signs.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "  Traverse  from  A to B")
            underlines.push_back(lines[i + 1].size());
    EXPECT_EQ(underlines, (std::vector<std::size_t>{24, 21}));
    EXPECT_EQ(LineAfter("  Traverse  from  A to B"), "  " + std::string(22, '='));
}

TEST_F(TraverseReduceTest, AClosingPointTypedInWhenAskedForIsWhereTheTraverseCloses) {
    HandWorked worked = WorkByHand("flat 0 0 closed o");
    const HandWorked::Point b = worked.known.at("B");
    // B is taken out before Book stores the known points, so the reduction doesn't find it and has
    // to ask. Its coordinates were copied above for the answer.
    worked.known.erase("B");
    Book(worked);
    char typed[96];
    // Typed to three decimals, so up to half a millimetre is lost; the limits of 0.001 below leave
    // room for it.
    std::snprintf(typed, sizeof typed, "type 9018 %.3f; type 9020 %.3f; type 9022 %.3f", b.y, b.x, b.z);
    SurfaceAnswer();
    uiQueueAnswer(IDOK, typed);  // "Enter Coordinate" for B
    // The same four answers as in Reduce with no angular adjustment. Reduce can't be used, because
    // the coordinate dialog comes between the surface and these questions.
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDYES);
    surveyReduceFlatTraverse();
    double dy = 0, dx = 0;
    Misclosures(Line("  Final coordinate misclosures are"), dy, dx);
    EXPECT_NEAR(dy, 0, 0.001);
    EXPECT_NEAR(dx, 0, 0.001);
    const std::map<std::string, SURVCOORD> stored = StoredPoints();
    for (const auto& [name, p] : worked.stations) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(stored.at(name).y, p.y, 0.001);
        EXPECT_NEAR(stored.at(name).x, p.x, 0.001);
    }
}

TEST_F(TraverseReduceTest, ABookWithoutTwoSetupsIsRefusedBeforeAnythingIsListed) {
    // One book without a set-up and one with a single set-up.
    for (const char* text : {"u,P1,10,190,100,0,0,0\n", "{,A,0,0,0,0,0,1.5\nu,P1,10,190,100,0,0,0\n"}) {
        SCOPED_TRACE(text);
        Fresh();
        Load(WriteBook("short.trv", text));
        uiClearAnswers();
        m_report.Clear();
        // The surface is asked for before the set-ups are looked at, so even a refused book needs
        // this answer.
        SurfaceAnswer();
        surveyReduceFlatTraverse();
        ASSERT_EQ(Messages().size(), 1u);
        // The wording is checked for the book with no set-up; for the other, just that one message
        // came.
        if (text[0] == 'u') {
            EXPECT_EQ(Messages()[0], "No set-up in fieldbook");
        }
        EXPECT_TRUE(Listing().empty());
        EXPECT_TRUE(StoredPoints().empty());
    }
}

TEST_F(TraverseReduceTest, MoreThanFortyOrientationsUseTheFirstFortyAndSaySo) {
    const HandWorked worked = WorkByHand("flat 0 0 closed o");
    std::string r1;
    for (const std::string& row : worked.rows)
        if (row.rfind("%,R1", 0) == 0)
            r1 = row;
    // With R1's own row that makes 41 sights at A, one over the limit. As copies they agree with
    // each other, so the stations must not change when the last one is left out.
    Book(worked, std::vector<std::string>(40, r1));
    Reduce("flat", false);
    EXPECT_TRUE(Listed("Only the first 40 orientations used at A, 1 more left out"));
    const std::map<std::string, SURVCOORD> stored = StoredPoints();
    for (const auto& [name, p] : worked.stations)
        EXPECT_NEAR(stored.at(name).y, p.y, 0.001) << name;
}

}  // namespace

namespace {

// The book's rows as fields, edited by set-up and observed name.
struct BookRows {
    // Lets a test break one row of a good book: split the rows, edit them by name, then join them
    // with Lines and load the result. A row is found by set-up, code and target, so an edit
    // doesn't depend on row numbers.
    std::vector<std::vector<std::string>> rows;
    explicit BookRows(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::vector<std::string> fields;
            std::stringstream in(line);
            for (std::string field; std::getline(in, field, ',');)
                fields.push_back(field);
            rows.push_back(fields);
        }
    }
    // The index of the row of that code and name below the set-up (-1: the set-up row itself).
    std::size_t At(const std::string& setup, const std::string& code, const std::string& name) const {
        // True while the rows belong to the wanted set-up. The set-up's own row counts as well:
        // code "{" with the set-up's name finds it. When several rows fit, the first is taken.
        bool in = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i][0] == "{")
                in = rows[i][1] == setup;
            if (in && rows[i][0] == code && rows[i][1] == name)
                return i;
        }
        // The function must return a value, so the failure is recorded without stopping, and the
        // edit goes on with row 0.
        ADD_FAILURE() << setup << " " << code << " " << name;
        return 0;
    }
    void Remove(const std::string& setup, const std::string& code, const std::string& name) {
        // Erasing moves the later rows up, so indexes are looked up anew for each edit and never
        // kept.
        rows.erase(rows.begin() + static_cast<long>(At(setup, code, name)));
    }
    void Set(const std::string& setup, const std::string& code, const std::string& name, int field,
             const std::string& value) {
        rows[At(setup, code, name)][static_cast<std::size_t>(field)] = value;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& fields : rows) {
            std::string line;
            // The comma goes before each field but the first, told by the line still being empty.
            // This works because the first field, the code, is never empty.
            for (const std::string& f : fields)
                line += (line.empty() ? "" : ",") + f;
            lines.push_back(line);
        }
        return lines;
    }
};

// Counted from 0 with the code as field 0. The distance is in a sight's row, as the 100 in
// "u,P1,10,190,100"; the height is the instrument's, in the set-up's row.
constexpr int kDistanceField = 4, kHeightField = 7;

TEST_F(TraverseReduceTest, ALegThatCannotBeSolvedSaysWhyAndStops) {
    struct Case {
        const char* args;
        std::function<void(BookRows&)> edit;
        const char* message;
    };
    // Each edit takes away one thing a leg needs. With a forward sight missing, the leg needs a
    // sight back from the next set-up, its distance and an orientation there; the last three cases
    // remove these in turn.
    const Case cases[] = {
        {"flat 0 0 closed o", [](BookRows& b) { b.Remove("A", "%", "R1"); }, "No orientation possible at A"},
        {"flat 0 0 closed o",
         [](BookRows& b) {
             // The leg can take its distance from either end, so the back sight from P1 has to go
             // too; with one of them left, the reduction would carry on.
             b.Set("A", "u", "P1", kDistanceField, "0");
             b.Remove("P1", "u", "A");
         },
         "No suitable distance for A to P1"},
        {"slope 0 0 closed o noforward", [](BookRows& b) { b.Remove("P2", "u", "P1"); },
         "No Forward at P1 and no Back at P2"},
        {"slope 0 0 closed o noforward", [](BookRows& b) { b.Set("P2", "u", "P1", kDistanceField, "0"); },
         "No Forward at P1 and no distance Back at P2"},
        {"slope 0 0 closed o noforward", [](BookRows& b) { b.Remove("P2", "%", "R1"); },
         "No Forward at P1 and no Orientation at P2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Fresh();
        HandWorked worked = WorkByHand(c.args);
        BookRows rows(worked.rows);
        c.edit(rows);
        worked.rows = rows.Lines();
        Book(worked);
        SurfaceAnswer();
        uiQueueAnswer(IDNO);  // "Manual input of outside orientation"
        uiQueueAnswer(IDOK);  // the print manager
        // All the cases run in slope mode, even those on flat books: each ends at the faulty leg,
        // before a reduced distance could be compared.
        surveyReduceSlopeTraverse();
        const std::vector<std::string> messages = Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), c.message);
        EXPECT_FALSE(Listed("Misclosures"));
        // Nothing stored: only the known points are in the database.
        EXPECT_EQ(StoredPoints().size(), worked.known.size());
    }
}

TEST_F(TraverseReduceTest, WithoutInstrumentHeightsOrVerticalAnglesNoHeightsAreCarried) {
    struct Case {
        std::function<void(BookRows&)> edit;
        const char* info;  // the information box, or none
    };
    const Case cases[] = {
        {[](BookRows& b) {
             // An instrument height of 0 at every set-up reads as heights not being wanted, so the
             // reduction passes over them without a message. The second case has the heights but
             // lacks angles, and that is reported.
             for (const char* s : {"A", "P1", "P2", "P3", "B"})
                 b.Set(s, "{", s, kHeightField, "0");
         },
         nullptr},
        {[](BookRows& b) {
             // Leg 2 level both ways: no vertical angle on it.
             for (auto [at, to] : {std::pair{"P1", "P2"}, std::pair{"P2", "P1"}}) {
                 // Fields 5 and 6 are the vertical readings on the two faces; 90 and 270 are both
                 // level. Both ends are changed, so neither sight can supply the leg's height
                 // difference.
                 b.Set(at, "u", to, 5, "90");
                 b.Set(at, "u", to, 6, "270");
             }
         },
         "Insufficient data for vertical traverse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info ? c.info : "no instrument heights");
        Fresh();
        HandWorked worked = WorkByHand("flat 0 0 closed o");
        BookRows rows(worked.rows);
        c.edit(rows);
        worked.rows = rows.Lines();
        Book(worked);
        // P1 already stored, with its own height and surface.
        AddPoint("P1", 1, 2, 99.5, 3);
        SurfaceAnswer();
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDOK);
        // The box comes up between the print manager and the angular question. Queued for the
        // first case too, its answer would be taken by the question after it.
        if (c.info)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDNO);
        uiQueueAnswer(IDYES);
        surveyReduceFlatTraverse();
        const std::vector<std::string> messages = Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "Insufficient data for vertical traverse"),
                  c.info ? 1 : 0);
        EXPECT_FALSE(Listed("Height Traverse Adjustment"));
        EXPECT_FALSE(Listed("Final Vertical Adjustments"));
        const std::map<std::string, SURVCOORD> stored = StoredPoints();
        EXPECT_NEAR(stored.at("P1").y, worked.stations.at("P1").y, 0.001);
        // Without carried heights, a point stored before gets the new y and x but keeps its z. P2,
        // which is new, is stored with 0.
        EXPECT_DOUBLE_EQ(stored.at("P1").z, 99.5);
        EXPECT_EQ(stored.at("P1").surface & 0xff, 3);
        EXPECT_DOUBLE_EQ(stored.at("P2").z, 0.0);
    }
}

TEST_F(TraverseReduceTest, ManualOrientationAdoptsTheValueEnteredAtASetupWithTwoEntries) {
    // The closing set-up sees its back station and an outside orientation:
    // the dialog opens there; 0.0000 entered swings the closing orientation.
    Book(WorkByHand("flat 0 0 closed %"));
    // Yes to the manual orientation leads to a further dialog, and the last two answers decline
    // both adjustments. The run is judged by its dialogs and its listing, not by stored stations.
    SurfaceAnswer();
    uiQueueAnswer(IDYES);  // "Manual input of outside orientation"
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDOK, "type 1107 0.0000");
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDNO);
    surveyReduceFlatTraverse();
    int dialogs = 0;
    // Dialogs and message boxes are recorded together, so both the kind and the caption are
    // tested. Exactly one means that the other set-ups did not open it.
    for (const ModalRecord& record : uiModalRecords())
        dialogs += record.kind == "Dialog" && record.caption == "Orientation Correction" ? 1 : 0;
    EXPECT_EQ(dialogs, 1);
    const std::string separator(1, traverseBookSettings().dmsSeparator);
    EXPECT_TRUE(Listed("Adopted    0" + separator + "00" + separator + "00"));
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, TheAngularAdjustmentTurnsEachLegByItsShareAndKeepsItsLength) {
    // Four legs zig-zagging east; the misclosure of +20 seconds and -20 seconds.
    const double y[] = {0, 300, 520, 810, 1000}, x[] = {0, 120, -40, 60, 10};
    for (const double e : {20.0, -20.0}) {
        SCOPED_TRACE(e);
        // Six entries for five set-ups, the same extra one at the end as in a table made from a
        // book.
        TraverseStations stations(6);
        for (int k = 0; k < 5; ++k) {
            stations[k].y = y[k];
            stations[k].x = x[k];
        }
        const double radians = e / 3600 * std::numbers::pi / 180;
        surveyTraverseAngularAdjust(stations, 5, radians);
        EXPECT_EQ(stations[0].y, 0.0);
        for (int r = 1; r < 5; ++r) {
            SCOPED_TRACE(r);
            // The legs all run roughly east, far from where atan2 jumps from pi to -pi, so the
            // directions can be subtracted directly.
            const double before = std::atan2(y[r] - y[r - 1], x[r] - x[r - 1]);
            const double after = std::atan2(stations[r].y - stations[r - 1].y, stations[r].x - stations[r - 1].x);
            EXPECT_NEAR(std::hypot(stations[r].y - stations[r - 1].y, stations[r].x - stations[r - 1].x),
                        std::hypot(y[r] - y[r - 1], x[r] - x[r - 1]), 1e-9);
            // Leg r is turned by r quarters of the misclosure, against its sign: for +20 seconds
            // the four legs turn by -5, -10, -15 and -20. The last leg takes the whole of it, as
            // the error has built up by then.
            EXPECT_NEAR(after - before, -r * radians / 4, 1e-12);
        }
    }
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, RowsBelowABlankRowAreLeftOutAndTheListingSaysWhere) {
    const HandWorked worked = WorkByHand("flat 0 0 closed o");
    Book(worked);
    // Sheet rows count from 1, so the row after the last one of the book is their number plus one,
    // and that row is blank.
    const int end = static_cast<int>(worked.rows.size()) + 1;
    // Written into the sheet after loading, as a book saved from these rows would not have the
    // gap. P9 is no known point, so reading on to this row would not go unnoticed.
    Sheet().TextRC(end + 3, 1, "u");
    Sheet().TextRC(end + 3, 2, "P9");
    Reduce("flat", false);
    EXPECT_TRUE(Listed("  The book ends at the blank row " + std::to_string(end) +
                       "; the rows below it were not reduced"));
    EXPECT_NEAR(StoredPoints().at("P2").y, worked.stations.at("P2").y, 0.001);
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, ANorthEastDrawingListsXBeforeYAndItsAxisLetterFirst) {
    // Set before the book is loaded and reduced. The letters and the order of the numbers must
    // change together: the vertical axis letter with x, then the horizontal one with y.
    NorthEast(true);
    const HandWorked worked = WorkByHand("flat 0 0.05 closed o");
    Book(worked);
    Reduce("flat", false);
    const SurveyAxisLetters axis = traverseBookSettings().axis;
    char expected[96];
    // Ends at "Z =", so the comparison below covers the line's beginning and leaves the height
    // misclosure open.
    std::snprintf(expected, sizeof expected, "  Final coordinate misclosures are   %c =%7.3lf  %c =%7.3lf Z =", axis.vertical,
                  worked.finalDx, axis.horizontal, worked.finalDy);
    EXPECT_EQ(Line("  Final coordinate misclosures are").substr(0, std::strlen(expected)), expected);
    const SURVCOORD p1 = StoredPoints().at("P1");
    std::snprintf(expected, sizeof expected, "                Final %-16s %11.3lf %12.3lf", "P1", p1.x, p1.y);
    EXPECT_TRUE(Listed(expected)) << expected;
    // The provisional line too: x first, within the misclosure of the final one.
    double first = 0, second = 0;
    // The scan starts behind "Prov"; %*s steps over the station's name without storing it, which
    // leaves the two numbers.
    ASSERT_EQ(std::sscanf(Line("                       Prov  P1").c_str() + 29, "%*s %lf %lf", &first, &second), 2);
    EXPECT_NEAR(first, p1.x, 0.05);
    EXPECT_NEAR(second, p1.y, 0.05);
}

TEST_F(TraverseReduceTest, AnAngleJustShortOfAFullTurnListsAsZero) {
    const std::string s(1, traverseBookSettings().dmsSeparator);
    // 1e-7 radians are 0.02 seconds. Brought into the circle, the direction is 359 59 59.98, which
    // would round to 360 00 00; it has to be listed as zero.
    EXPECT_EQ(surveyTraverseDirection(-1e-7), "  0" + s + "00" + s + "00");
    EXPECT_EQ(surveyTraverseAngle(2 * std::numbers::pi - 1e-7), "  0" + s + "00" + s + "00");
    // An angle keeps its sign where a direction is brought into the circle. The minus must appear
    // even though the degrees are 0.
    EXPECT_EQ(surveyTraverseAngle(-5.0 / 3600 * std::numbers::pi / 180), " -0" + s + "00" + s + "05");
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, AStationAlreadyStoredTakesTheCarriedHeightAndKeepsItsSurface) {
    const HandWorked worked = WorkByHand("slope -5 0.05 closed o adjust");
    Book(worked);
    // Stored after Book and before the reduction, with a place, a height and a surface that all
    // differ from the expected ones, so each value shows whether it was replaced or kept.
    AddPoint("P2", 7, 8, 99.5, 3);
    Reduce("slope", true);
    const SURVCOORD p2 = StoredPoints().at("P2");
    EXPECT_NEAR(p2.y, worked.stations.at("P2").y, 0.001);
    EXPECT_NEAR(p2.x, worked.stations.at("P2").x, 0.001);
    EXPECT_NEAR(p2.z, worked.heights.at("P2"), 0.001);
    EXPECT_EQ(p2.surface & 0xff, 3);
}

TEST_F(TraverseReduceTest, ARefusedPointLookUpEndsTheRunQuietly) {
    struct Case {
        const char* missing;
        bool headingListed;  // refused after the listing began
    };
    // The two ends are looked up before the listing starts. R1 is needed for the orientation at A,
    // by which time the heading is out and two more questions have been answered.
    for (const Case& c : {Case{"A", false}, Case{"B", false}, Case{"R1", true}}) {
        SCOPED_TRACE(c.missing);
        Fresh();
        HandWorked worked = WorkByHand("flat 0 0 closed o");
        worked.known.erase(c.missing);
        Book(worked);
        m_report.Clear();
        SurfaceAnswer();
        if (c.headingListed) {
            uiQueueAnswer(IDNO);  // "Manual input of outside orientation"
            uiQueueAnswer(IDOK);  // the print manager
        }
        uiQueueAnswer(IDCANCEL);  // "Enter Coordinate" for the missing point
        surveyReduceFlatTraverse();
        // Quietly means that no box reports the refusal. The orientation question may have been
        // asked; any other text fails. For A and B the list may be empty.
        for (const std::string& text : Messages())
            EXPECT_EQ(text, "Manual input of outside orientation");
        EXPECT_EQ(Listed("  Traverse  from  A to B"), c.headingListed);
        EXPECT_FALSE(Listed("Misclosures"));
        // Nothing was added: the count is that of the known points without the missing one.
        EXPECT_EQ(StoredPoints().size(), worked.known.size());
    }
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, OutsideOrientationsAtASetupAreWeightedByTheirDistance) {
    const std::string adopted = "                                 Adopted  ";
    HandWorked worked = WorkByHand("flat 0 0 closed o");
    Book(worked);
    Reduce("flat", false);
    // The value with R1 alone. Line gives the first match, which is the orientation at A, the
    // first set-up.
    const double alone = ListedSeconds(adopted);

    // R3 at 200 m seen along R1's reading, but 60 seconds clockwise of it.
    Fresh();
    const HandWorked::Point a = worked.known.at("A"), r1 = worked.known.at("R1");
    // The point is moved and the reading left as it is, so R3 alone would give an orientation 60
    // seconds larger than R1 alone.
    const double toR1 = std::atan2(r1.y - a.y, r1.x - a.x) + 60.0 / 3600 * std::numbers::pi / 180;
    worked.known["R3"] = {a.y + 200 * std::sin(toR1), a.x + 200 * std::cos(toR1), 0};
    std::string r3;
    // The first four characters, "%,R1", are replaced; the readings after them stay those of R1.
    for (const std::string& row : worked.rows)
        if (row.rfind("%,R1", 0) == 0)
            r3 = "%,R3" + row.substr(4);
    Book(worked, {r3});
    Reduce("flat", false);
    const double r1Distance = std::hypot(r1.y - a.y, r1.x - a.x);
    // The mean weighted by distance, with R1 contributing 0 and R3 60 seconds. If R1 were 400 m
    // away, it would be 60 x 200 / 600 = 20 seconds; with equal weights it would be 30 at any
    // distance.
    EXPECT_NEAR(ListedSeconds(adopted) - alone, 60 * 200 / (200 + r1Distance), 1.0);
}

}  // namespace

namespace {

TEST_F(TraverseReduceTest, CancelOnTheDestinationSurfaceEndsTheReductionWithNothingListedOrStored) {
    const HandWorked worked = WorkByHand("flat 0 0 closed o");
    Book(worked);
    m_report.Clear();
    SurfaceAnswer(IDCANCEL);
    surveyReduceFlatTraverse();
    // One record means that no question followed the cancelled dialog.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Destination Surface");
    EXPECT_TRUE(Listing().empty());
    EXPECT_EQ(StoredPoints().size(), worked.known.size());
}

TEST_F(TraverseReduceTest, TheChosenSurfaceGetsTheNewStationsAndBecomesTheProjectsSurface) {
    const HandWorked worked = WorkByHand("flat 0 0 closed o");
    Book(worked);
    // Surface 3 gets the same status as the fixture gives surface 1, so that it can be chosen in
    // the dialog.
    dbfSetSurfaceStatus(3, 3, 0);
    // The surface is picked by its name, taken from the database rather than written out. Reduce
    // queues a plain OK for this dialog, so the answers are queued here one by one.
    SurfaceAnswer(IDOK, "select 1005 " + std::string(dbfSurfaceName(3)));
    uiQueueAnswer(IDNO);   // "Manual input of outside orientation"
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDNO);   // no angular adjustment
    uiQueueAnswer(IDYES);  // "Proceed with final adjustment"
    surveyReduceFlatTraverse();
    const std::map<std::string, SURVCOORD> stored = StoredPoints();
    ASSERT_FALSE(worked.stations.empty());
    for (const auto& [name, p] : worked.stations) {
        SCOPED_TRACE(name);
        ASSERT_EQ(stored.count(name), 1u);
        EXPECT_EQ(stored.at(name).surface & 0xff, 3);
    }
    EXPECT_EQ(stored.at("A").surface & 0xff, 1);  // a known point keeps its own
    // The last argument is the value returned when the setting is absent. It is 1, so reading 3
    // shows that the reduction wrote it.
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 1), 3);
}

}  // namespace
