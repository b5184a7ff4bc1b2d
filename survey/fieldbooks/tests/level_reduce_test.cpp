// The rise-and-fall reduction on level books worked by hand: the textbook
// arithmetic check (the backsights less the foresights, the rises less the
// falls and the last reduced level less the first all agree), the
// misclosure spread over the change points, a loop closed on its start and
// re-adjusted onto a bend point, and the error trace of a loop.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "level_book_fixture.h"
#include "survey/entry/survey_settings_books.h"
#include "survey/fieldbooks/level_reduce.h"

namespace {

// A textbook line from BM1 to BM2: ΣBS 5.550, ΣFS 4.600, rises 3.000, falls
// 2.050, the reduced levels 100.000 to 100.950. The "C" row is a constant.
constexpr const char* kOpenLine =
    "c,1.500,0,0,BM1\n"
    "i,0,2.100,0,P1\n"
    "C,5.000,,,\n"
    "c,2.300,0,0.850,TP1\n"
    "i,0,1.200,0,P2\n"
    "c,1.750,0,2.650,TP2\n"
    "c,0,0,1.100,BM2\n";

// A loop out from A through T1 to T2 and back through T1: as levelled
// -0.012, so a misclosure of 0.012 over four change points.
constexpr const char* kLoop =
    "c,1.000,0,0,A\n"
    "c,1.200,0,0.800,T1\n"
    "c,0.900,0,1.500,T2\n"
    "c,1.100,0,0.600,T1\n"
    "c,0,0,1.312,A\n";

// One line of the reduction's table, its columns read back.
struct ReducedLine {
    double backsight = 0, intermediate = 0, foresight = 0, rise = 0, fall = 0;
    std::string adjustment, elevation, point;
};

double Column(const std::string& line, std::size_t from, std::size_t width) {
    return line.size() > from ? std::atof(line.substr(from, width).c_str()) : 0.0;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class LevelReduceTest : public LevelBookTest {
protected:
    void Book(const char* text, const std::map<std::string, double>& known) {
        for (const auto& [name, height] : known)
            AddPoint(name.c_str(), 0, 0, height);
        LoadLevel(WriteBook("level.dat", text));
        ASSERT_TRUE(surveyLevelBook().Loaded());
        uiClearAnswers();
        m_report.Clear();
    }
    // The table of the reduction, "  %9s  %9s  %9s  %7s  %7s  %7.*lf  %9.*lf  %-s".
    std::vector<ReducedLine> Reduced() const {
        std::vector<std::string> block = ReportBlock("  Level Reduction", 3);
        std::vector<ReducedLine> lines;
        for (std::size_t i = 6; i < block.size(); ++i) {
            const std::string& l = block[i];
            ReducedLine r;
            r.backsight = Column(l, 2, 9);
            r.intermediate = Column(l, 13, 9);
            r.foresight = Column(l, 24, 9);
            r.rise = Column(l, 35, 7);
            r.fall = Column(l, 44, 7);
            r.adjustment = Trim(l.substr(53, 7));
            r.elevation = Trim(l.substr(62, 9));
            r.point = l.size() > 73 ? l.substr(73) : "";
            lines.push_back(r);
        }
        return lines;
    }
    void Fresh() {
        if (m_used) {
            TearDown();
            SetUp();
        }
        m_used = true;
    }
    bool m_used = false;
};

struct ReduceCase {
    const char* what;
    const char* book;
    const char* precLevel;
    std::map<std::string, double> known;
    std::vector<std::string> misclosure;  // the listed values, in order
    // Each reading's point, cumulative adjustment and adjusted level.
    std::vector<std::vector<std::string>> reduced;
};

TEST_F(LevelReduceTest, RiseAndFallChecksAndSpreadsTheMisclosure) {
    const std::vector<ReduceCase> cases{
        {"open line, 0.012 over three change points",
         kOpenLine,
         "0",
         {{"BM1", 100.0}, {"BM2", 100.962}},
         {"100.000", "100.962", "-0.962", "0.950", "0.012", "3"},
         {{"BM1", "0.000", "100.000"},
          {"P1", "0.000", "99.400"},
          {"TP1", "0.004", "100.654"},
          {"P2", "0.004", "101.754"},
          {"TP2", "0.008", "100.308"},
          {"BM2", "0.012", "100.962"}}},
        {"four decimals, 0.0125 over three",
         kOpenLine,
         "1",
         {{"BM1", 100.0}, {"BM2", 100.9625}},
         {"100.0000", "100.9625", "-0.9625", "0.9500", "0.0125", "3"},
         {{"BM1", "0.0000", "100.0000"},
          {"P1", "0.0000", "99.4000"},
          {"TP1", "0.0042", "100.6542"},
          {"P2", "0.0042", "101.7542"},
          {"TP2", "0.0083", "100.3083"},
          {"BM2", "0.0125", "100.9625"}}},
        {"from 100 to 101, levelled 0.990 over two",
         "c,1.500,0,0,A\nc,1.500,0,1.000,TP\nc,0,0,1.010,B\n",
         "0",
         {{"A", 100.0}, {"B", 101.0}},
         {"100.000", "101.000", "-1.000", "0.990", "0.010", "2"},
         {{"A", "0.000", "100.000"}, {"TP", "0.005", "100.505"}, {"B", "0.010", "101.000"}}},
        {"a loop closing on its start",
         kLoop,
         "0",
         {{"A", 100.0}},
         {"100.000", "100.000", "0.000", "-0.012", "0.012", "4"},
         {{"A", "0.000", "100.000"},
          {"T1", "0.003", "100.203"},
          {"T2", "0.006", "99.906"},
          {"T1", "0.009", "100.209"},
          {"A", "0.012", "100.000"}}},
    };
    for (const ReduceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        coreSetDefault("Terrain", "PrecLevel", c.precLevel);
        Book(c.book, c.known);
        const bool loop = std::string(c.what).find("loop") != std::string::npos;
        uiQueueAnswer(IDOK);   // the print manager
        uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
        uiQueueAnswer(IDNO);   // "Write levels to points in survey file"
        if (loop)
            uiQueueAnswer(IDNO);  // "RE-ADJUST onto loop turning point"
        surveyReduceLevel();
        std::vector<std::string> questions;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                questions.push_back(record.caption);
        EXPECT_EQ(questions, loop ? (std::vector<std::string>{"Adjust", "Levels", "Readjust"})
                                  : (std::vector<std::string>{"Adjust", "Levels"}));

        const std::vector<std::string> block = ReportBlock("  Field Book Misclosures", 2);
        ASSERT_EQ(block.size(), 9u);
        std::vector<std::string> listed;
        for (std::size_t i = 3; i < 9; ++i)
            listed.push_back(Trim(block[i].substr(block[i].find_last_of(' '))));
        EXPECT_EQ(listed, c.misclosure);

        const std::vector<ReducedLine> lines = Reduced();
        ASSERT_EQ(lines.size(), c.reduced.size());
        double backsights = 0, foresights = 0, rises = 0, falls = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ((std::vector<std::string>{lines[i].point, lines[i].adjustment, lines[i].elevation}),
                      c.reduced[i])
                << i;
            backsights += lines[i].backsight;
            foresights += lines[i].foresight;
            rises += lines[i].rise;
            falls += lines[i].fall;
        }
        // The arithmetic check, on the levels before adjustment.
        const auto reducedLevel = [&](std::size_t i) {
            return std::atof(lines[i].elevation.c_str()) - std::atof(lines[i].adjustment.c_str());
        };
        const double levelled = reducedLevel(lines.size() - 1) - reducedLevel(0);
        // The last change point's backsight is not listed: the sum of the
        // listed backsights is the book's.
        EXPECT_NEAR(backsights - foresights, rises - falls, 1e-9);
        EXPECT_NEAR(rises - falls, levelled, 1e-6);
        EXPECT_NEAR(backsights - foresights, std::atof(c.misclosure[3].c_str()), 1e-9);
    }
}

TEST_F(LevelReduceTest, AdjustedLevelsAreWrittenToThePointsThatExist) {
    Book(kOpenLine, {{"BM1", 100.0}, {"BM2", 100.962}, {"TP1", 0.0}, {"P2", 7.0}});
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
    uiQueueAnswer(IDYES);  // "Write levels to points in survey file"
    surveyReduceLevel();
    auto points = StoredPoints();
    EXPECT_NEAR(points["TP1"].z, 100.654, 1e-9);
    EXPECT_NEAR(points["P2"].z, 101.754, 1e-9);
    EXPECT_NEAR(points["BM2"].z, 100.962, 1e-9);
    // Points not in the database are not made.
    EXPECT_EQ(points.count("P1"), 0u);
    EXPECT_EQ(points.count("TP2"), 0u);
}

// A line that closes low, with intermediate sights on several set-ups,
// reduced by height of collimation here: every level written is that one
// plus the closing error spread in equal steps over the change points, the
// intermediate sights taking the step of the change point before them.
TEST_F(LevelReduceTest, ALineClosingLowAgreesWithTheHeightOfCollimation) {
    struct Reading {
        char code;
        const char* name;
        double backsight, intermediate, foresight;
    };
    const std::vector<Reading> line{
        {'c', "BM1", 1.234, 0, 0},     {'i', "A1", 0, 2.345, 0},      {'i', "A2", 0, 0.987, 0},
        {'c', "TP1", 0.456, 0, 1.876}, {'i', "A3", 0, 3.012, 0},      {'c', "TP2", 2.789, 0, 0.321},
        {'c', "TP3", 1.111, 0, 2.222}, {'i', "A4", 0, 1.5, 0},        {'c', "BM2", 0, 0, 0.654},
    };
    const double start = 100.0, close = 100.5;
    std::string book;
    std::map<std::string, double> known{{"BM1", start}, {"BM2", close}};
    for (const Reading& r : line) {
        char text[120];
        std::snprintf(text, sizeof text, "%c,%.3lf,%.3lf,%.3lf,%s\n", r.code, r.backsight, r.intermediate,
                      r.foresight, r.name);
        book += text;
        known.emplace(r.name, 0.0);
    }
    // Height of collimation, unadjusted.
    std::map<std::string, double> levelled;
    double collimation = 0;
    int changePoints = -1;
    for (const Reading& r : line) {
        if (r.code == 'i') {
            levelled[r.name] = collimation - r.intermediate;
            continue;
        }
        const double level = changePoints < 0 ? start : collimation - r.foresight;
        levelled[r.name] = level;
        collimation = level + r.backsight;
        ++changePoints;
    }
    const double misclosure = close - levelled["BM2"];
    ASSERT_LT(misclosure, -0.01);  // the line closes low
    Book(book.c_str(), known);
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
    uiQueueAnswer(IDYES);  // "Write levels to points in survey file"
    surveyReduceLevel();
    auto points = StoredPoints();
    int steps = 0;
    for (std::size_t k = 0; k < line.size(); ++k) {
        const Reading& r = line[k];
        if (r.code == 'c' && k > 0)
            ++steps;
        EXPECT_NEAR(points[r.name].z, levelled[r.name] + misclosure * steps / changePoints, 1e-9) << r.name;
    }
    EXPECT_NEAR(points["BM2"].z, close, 1e-9);
}

// The loop re-adjusted: the bend point proposed is the change point nearest
// the middle row (T2, 99.906); a name no change point has is refused and
// the dialog shown again; the elevation given spreads up to the bend point
// and back down, and the points seen twice are meaned.
TEST_F(LevelReduceTest, ALoopIsReadjustedOntoTheBendPointGiven) {
    struct Case {
        const char* what;
        std::vector<std::string> dialogs;  // the answers' typing, each OK
        std::vector<std::string> loop;
        double t1, t2;
    };
    const std::vector<Case> cases{
        {"the bend point as proposed",
         {""},
         {"     100.000     100.000      0.000    100.000   A",
          "     100.203     100.209     -0.006    100.206   T1",
          "      99.906                            99.906   T2"},
         100.206,
         99.906},
        {"a name refused, then T2 at 99.950",
         {"type 1178 NOPE", "type 1178 T2; type 1179 99.950"},
         {"     100.000     100.000      0.000    100.000   A",
          "     100.225     100.231     -0.006    100.228   T1",
          "      99.950                            99.950   T2"},
         100.228,
         99.950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Book(kLoop, {{"A", 100.0}, {"T1", 0.0}, {"T2", 0.0}});
        uiQueueAnswer(IDOK);   // the print manager
        uiQueueAnswer(IDYES);  // "OK to proceed with adjustment"
        uiQueueAnswer(IDNO);   // "Write levels to points in survey file"
        uiQueueAnswer(IDYES);  // "RE-ADJUST onto loop turning point"
        for (std::size_t i = 0; i < c.dialogs.size(); ++i) {
            uiQueueAnswer(IDOK, c.dialogs[i]);
            if (i + 1 < c.dialogs.size())
                uiQueueAnswer(IDOK);  // "No valid bend point selected"
        }
        uiQueueAnswer(IDYES);  // "Write levels to points in survey file"
        surveyReduceLevel();
        int refused = 0;
        for (const std::string& text : Messages())
            refused += text == "No valid bend point selected" ? 1 : 0;
        EXPECT_EQ(refused, static_cast<int>(c.dialogs.size()) - 1);
        std::vector<std::string> block = ReportBlock("  Loop Adjustment", 2);
        ASSERT_EQ(block.size(), 8u);
        EXPECT_EQ(std::vector<std::string>(block.begin() + 5, block.end()), c.loop);
        auto points = StoredPoints();
        EXPECT_NEAR(points["T1"].z, c.t1, 1e-9);
        EXPECT_NEAR(points["T2"].z, c.t2, 1e-9);
        EXPECT_NEAR(points["A"].z, 100.0, 1e-9);
    }
}

TEST_F(LevelReduceTest, CancellingTheBendPointEndsTheReadjustment) {
    Book(kLoop, {{"A", 100.0}, {"T1", 0.0}});
    uiQueueAnswer(IDOK);      // the print manager
    uiQueueAnswer(IDYES);     // "OK to proceed with adjustment"
    uiQueueAnswer(IDNO);      // "Write levels to points in survey file"
    uiQueueAnswer(IDYES);     // "RE-ADJUST onto loop turning point"
    uiQueueAnswer(IDCANCEL);  // "Bend Point Details"
    surveyReduceLevel();
    EXPECT_TRUE(ReportBlock("  Loop Adjustment", 2).empty());
    EXPECT_EQ(StoredPoints()["T1"].z, 0.0);
}

// No to the adjustment: the loop's forward and return levels before any
// correction, listed only; nothing is written.
TEST_F(LevelReduceTest, TheErrorTraceListsTheLoopUnadjusted) {
    Book(kLoop, {{"A", 100.0}, {"T1", 0.0}});
    uiQueueAnswer(IDOK);   // the print manager
    uiQueueAnswer(IDNO);   // "OK to proceed with adjustment"
    uiQueueAnswer(IDYES);  // "Error trace on loop"
    uiQueueAnswer(IDOK);   // "Bend Point Details", as proposed
    surveyReduceLevel();
    EXPECT_TRUE(ReportBlock("  Level Reduction", 3).empty());
    const std::vector<std::string> block = ReportBlock("  Loop Error Check", 2);
    EXPECT_EQ(
        block,
        (std::vector<std::string>{
            "  Loop Error Check", "  ================", "", "     Fore        Back       Diff     Station",
            "     ====        ====       ====     =======", "     100.000      99.988      0.012   A",
            "     100.200     100.200      0.000   T1", "      99.900                          T2"}));
    EXPECT_EQ(StoredPoints()["T1"].z, 0.0);
}

// The start point not obtained (its look-up cancelled): no misclosure, and
// the adjustment reduces from 0 without correction.
TEST_F(LevelReduceTest, AStartPointNotObtainedReducesFromZero) {
    Book("c,1.000,0,0,NOWHERE\nc,0,0,0.250,B\n", {{"B", 50.0}});
    uiQueueAnswer(IDOK);      // the print manager
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for NOWHERE
    uiQueueAnswer(IDYES);     // "OK to proceed with adjustment"
    uiQueueAnswer(IDNO);      // "Write levels to points in survey file"
    surveyReduceLevel();
    EXPECT_TRUE(ReportBlock("  Field Book Misclosures", 2).empty());
    const std::vector<ReducedLine> lines = Reduced();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].elevation, "0.750");
    EXPECT_EQ(lines[1].adjustment, "0.000");
}

TEST_F(LevelReduceTest, WithoutABookNothingIsReduced) {
    surveyReduceLevel();
    EXPECT_EQ(Messages(), std::vector<std::string>{"No fieldbook loaded"});
}

// An open line whose end point is not obtained is no loop: nothing offers
// to re-adjust it, so no loop adjustment can write its start point's height.
TEST_F(LevelReduceTest, AnOpenLineWithoutItsEndPointIsNoLoop) {
    Book("c,1.000,0,0,A\nc,1.200,0,0.500,T\nc,0,0,0.250,NOWHERE\n", {{"A", 10.0}});
    uiQueueAnswer(IDOK);      // the print manager
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for NOWHERE
    uiQueueAnswer(IDYES);     // "OK to proceed with adjustment"
    uiQueueAnswer(IDNO);      // "Write levels to points in survey file"
    uiQueueAnswer(IDYES);     // "RE-ADJUST onto loop turning point", were it asked
    uiQueueAnswer(IDOK);      // "Bend Point Details", as proposed
    uiQueueAnswer(IDYES);     // "Write levels to points in survey file"
    surveyReduceLevel();
    std::vector<std::string> questions;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            questions.push_back(record.caption);
    EXPECT_EQ(questions, (std::vector<std::string>{"Adjust", "Levels"}));
    EXPECT_TRUE(ReportBlock("  Loop Adjustment", 2).empty());
    EXPECT_EQ(StoredPoints()["A"].z, 10.0);
}

}  // namespace
