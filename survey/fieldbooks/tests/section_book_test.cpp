// The tacheometric section book: its names, the file written back and a
// failed write, the close asking once, its listing; and the level and
// offset reduction of a hand-worked book to a sections file read back:
// stadia and slope sights, side shots either side, a station reached only
// through an outer one, a section of 201 points refused and one whose
// centre-line point is not given skipped, their neighbours written.

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "field_book_fixture.h"
#include "survey/fieldbooks/section_book.h"
#include "survey/fieldbooks/section_reduce.h"
#include "survey/fieldbooks/section_row.h"

namespace {

class SectionBookTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveySectionBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    void LoadSections(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyLoadSection();
    }
    CSpreadFrame& Book() { return *surveySectionBook().Window(); }
};

int FailSectionSync(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

TEST(SectionNames, SplitIntoCodeAndCommentAndStation) {
    const struct {
        const char* name;
        const char* code;
        const char* comment;
        int station;
    } cases[] = {
        {"L1/comment", "L1", "comment", 2},
        {"L1", "L1", "L1", 2},
        {"CL", "CL", "CL", 1},
        {"R5/edge/far", "R5", "edge/far", 11},
        {"L5", "L5", "L5", 6},
        {"R1X", "R1X", " ", 7},  // only the first two characters count
        {"LA", "LA", " ", 0},    // a side shot
        {"L", "L", " ", 0},
        {"1L", "1L", "1L", 0},  // within the run of codes, yet no station
        {"R/kerb", "R", "kerb", 0},
        {"", "", " ", 0},
    };
    for (const auto& c : cases) {
        std::string code, comment;
        surveySectionSplitName(c.name, code, comment);
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(comment, c.comment) << c.name;
        EXPECT_EQ(surveySectionStationIndex(code), c.station) << c.name;
    }
}

constexpr const char* kSectionSmallBook =
    "#,,0.0000,1250.400,0.000\n"
    "{,CL,0.0000,0.000,1.500\n"
    "t,R1/kerb,80.0000,20.000,2.000\n"
    "e,L1,90.0000,10.000,1.500\n";

TEST_F(SectionBookTest, StadiaAndSlopeSightsAreMeasuredFromTheSetUp) {
    LoadSections(WriteBook("small.dat", kSectionSmallBook));
    double dh = 0, s = 0;
    // A stadia sight at zenith 80°: 20 cos² 10°.
    surveySectionMeasure(dh, s, 3, 2);
    EXPECT_NEAR(s, 19.397, 0.0005);
    EXPECT_NEAR(s, 20 * std::pow(std::cos(10 * std::numbers::pi / 180), 2), 1e-9);
    // Level over 10 m with equal heights: only the curvature and refraction.
    surveySectionMeasure(dh, s, 4, 2);
    EXPECT_NEAR(s, 10.0, 1e-9);
    EXPECT_NEAR(dh, 6.828885400313972e-6, 1e-12);
}

TEST_F(SectionBookTest, LoadedAndSavedGivesBackItsFileAndAFailedWriteKeepsIt) {
    LoadSections(WriteBook("round.dat", kSectionSmallBook));
    ASSERT_TRUE(surveySectionBook().Loaded());
    EXPECT_EQ(Book().MaxCol(), 5);
    Book().Modified(1);
    uiClearAnswers();
    surveySaveSection();
    EXPECT_EQ(ReadBook("round.dat"), kSectionSmallBook);
    EXPECT_EQ(Book().Modified(), 0);

    Book().TextRC(3, 2, "R2");
    uiClearAnswers();
    SetAtomicFileFault(FailSectionSync);
    surveySaveSection();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(ReadBook("round.dat"), kSectionSmallBook);
    EXPECT_EQ(Book().Modified(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error saving spreadsheet data"});

    // Closing asks once, though the window calls its hook twice; Yes saves.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    Book().SendMessage(WM_CLOSE);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Data has been modified!\nSave"});
    EXPECT_EQ(surveySectionBook().Window(), nullptr);
    EXPECT_NE(ReadBook("round.dat").find("t,R2,80.0000,20.000,2.000\n"), std::string::npos);
}

TEST_F(SectionBookTest, ABookNotEndingInDatIsSavedUnderANameAsked) {
    LoadSections(WriteBook("field.txt", kSectionSmallBook));
    uiClearAnswers();
    uiQueueAnswer(IDOK, BookPath("asked.dat"));
    surveySaveSection();
    EXPECT_EQ(ReadBook("asked.dat"), kSectionSmallBook);
}

TEST_F(SectionBookTest, TheListingShowsChainagesSetUpsAndSights) {
    LoadSections(WriteBook("list.dat", kSectionSmallBook));
    uiClearAnswers();
    uiQueueAnswer(IDOK);  // the print manager
    surveyListSection();
    const std::vector<std::string> expected = {
        "  Cross Section Field Book Listing",
        "  ================================",
        "",
        "  Chainage :    1250.400",
        "  ----------------------",
        "",
        "  Reductions from : CL                HI  1.500",
        "",
        "  t R1    80 00 00      20.000    2.000  kerb",
        "  e L1    90 00 00      10.000    1.500  L1",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}

// ---- the reduction ---------------------------------------------------------

// Chainage 1250.4 on the centre-line point 1250 at 100.000:
//   from CL (HI 1.500): R1 by stadia at zenith 80° over 20.000, target 2.000:
//     s = 20 cos² 10° = 19.397, dh = 19.397 tan 10° + 1.5 - 2.0 = 2.920: R1 at
//     +19.397, 102.920; a side shot R at zenith 95° over a slope 5.000: s = 5
//     cos 5° = 4.981, dh = 4.981 tan(-5°) = -0.436: +4.981, 99.564; L2 level over
//     20.000: -20.000, 100.000 (c = 0.00003).
//   from L2 (HI 1.400): L1 level over 10.000, nearer the centre line than L2
//     and observed from nowhere else: -10.000, 100.000; a side shot L at zenith
//     100° over 6.000: s = 5.909, dh = -1.042: -25.909, 98.958.
// Chainage 1260 on 1260: 200 side shots and CL, 201 points: refused.
// Chainage 1270: no point 1270, its look-up cancelled: skipped.
// Chainage 1280 on 1280 at 102.000, no set-up of its own: CL alone.
std::string ReducedBook() {
    std::string book =
        "#,,0.0000,1250.400,0.000\n"
        "{,CL/centre,0.0000,0.000,1.500\n"
        "t,R1/kerb,80.0000,20.000,2.000\n"
        "e,R,95.0000,5.000,1.500\n"
        "e,L2,90.0000,20.000,1.500\n"
        "{,L2/bank,0.0000,0.000,1.400\n"
        "e,L1,90.0000,10.000,1.400\n"
        "e,L/toe,100.0000,6.000,1.400\n"
        "#,,0.0000,1260.000,0.000\n"
        "{,CL,0.0000,0.000,1.500\n";
    for (int i = 1; i <= 200; ++i)
        book += "e,R,90.0000," + std::to_string(i) + ".000,1.500\n";
    book +=
        "#,,0.0000,1270.000,0.000\n"
        "e,R,90.0000,3.000,1.500\n"
        "#,,0.0000,1280.000,0.000\n";
    return book;
}

TEST_F(SectionBookTest, ReducesEachChainageToABlockOfTheSectionsFile) {
    AddPoint("1250", 0, 0, 100);
    AddPoint("1260", 0, 20, 101);
    AddPoint("1280", 0, 40, 102);
    LoadSections(WriteBook("sections.dat", ReducedBook()));
    uiClearAnswers();
    uiQueueAnswer(IDOK);                           // the print manager
    uiQueueAnswer(IDOK, BookPath("reduced.DAT"));  // the sections file
    uiQueueAnswer(IDOK);                           // 1260 refused
    uiQueueAnswer(IDCANCEL);                       // the point 1270 asked for
    uiQueueAnswer(IDOK);                           // 1270 skipped
    surveyReduceSection();
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{
                  "The section at chainage 1260.000 has 201 points, more than 200: it is not written",
                  "No centre line point 1270: the section at chainage 1270.000 is skipped"}));
    EXPECT_EQ(ReadBook("reduced.DAT"),
              "Chainage,1250.400,Pts,6\n"
              "4.981,99.564\n"
              "-25.909,98.958\n"
              "0.000,100.000\n"
              "-10.000,100.000\n"
              "-20.000,100.000\n"
              "19.397,102.920\n"
              " \n"
              "Chainage,1280.000,Pts,1\n"
              "0.000,102.000\n"
              " \n");
    const std::vector<std::string> lines = ReportLines();
    auto listed = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(listed("  Reductions From : bank"));
    EXPECT_TRUE(listed("  Elevation 100.000  H.I. 1.400"));
    EXPECT_TRUE(listed("  1     R1   20.000    2.000   80 00 00    19.397  102.920   kerb"));
    EXPECT_TRUE(listed("  5     L     6.000    1.400  100 00 00   -25.909   98.958   toe"));
}

TEST_F(SectionBookTest, RepeatedSightsOfOnePairAreMeaned) {
    AddPoint("10", 0, 0, 50);
    LoadSections(WriteBook("twice.dat",
                           "#,,0.0000,10.000,0.000\n"
                           "{,CL,0.0000,0.000,1.500\n"
                           "e,R1,90.0000,10.000,1.400\n"
                           "e,R1,90.0000,10.000,1.600\n"
                           "e,R1,90.0000,12.000,1.200\n"));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, BookPath("meaned.DAT"));
    surveyReduceSection();
    // Meaned pairwise in order: heights +0.100 and -0.100 to 0, then with
    // +0.300 to 0.150; offsets 10 and 10 to 10, then with 12 to 11.
    EXPECT_EQ(ReadBook("meaned.DAT"), "Chainage,10.000,Pts,2\n0.000,50.000\n11.000,50.150\n \n");
}

TEST_F(SectionBookTest, AFailedWriteKeepsTheSectionsFileAsItWasAndSaysSo) {
    AddPoint("10", 0, 0, 50);
    LoadSections(WriteBook("book.dat", "#,,0.0000,10.000,0.000\n"));
    const std::string sections = WriteBook("old.DAT", "Chainage,5.000,Pts,0\n \n");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, sections);
    uiQueueAnswer(IDYES);  // to replace it
    uiQueueAnswer(IDOK);
    SetAtomicFileFault(FailSectionSync);
    surveyReduceSection();
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"old.DAT already exists.\nDo you want to replace it?",
                                                    "Error writing to file " + sections}));
    EXPECT_EQ(ReadBook("old.DAT"), "Chainage,5.000,Pts,0\n \n");
}

// R3 is set up on but tied to no known station: the survey is said
// incomplete there and its side shot, placed from a height of nothing, is
// kept out of the section.
TEST_F(SectionBookTest, ASetUpOfNoHeightIsSaidAndItsSideShotsKeptOut) {
    AddPoint("20", 0, 0, 60);
    LoadSections(WriteBook("untied.dat",
                           "#,,0.0000,20.000,0.000\n"
                           "{,CL,0.0000,0.000,1.500\n"
                           "e,R/step,90.0000,4.000,1.500\n"
                           "{,R3,0.0000,0.000,1.500\n"
                           "e,R/far,90.0000,3.000,0.500\n"));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, BookPath("untied-sections.DAT"));
    uiQueueAnswer(IDOK);
    surveyReduceSection();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your survey is incomplete"});
    EXPECT_EQ(ReadBook("untied-sections.DAT"), "Chainage,20.000,Pts,2\n4.000,60.000\n0.000,60.000\n \n");
}

// A section laid out with known offsets and levels on both sides, observed
// outward and inward, on both faces, with stadia and slope sights, one
// station reached only through an outer one and side shots either side:
// every station and shot comes back on its place.
TEST_F(SectionBookTest, ASectionLaidOutOnBothSidesComesBackOnItsOffsetsAndLevels) {
    struct Station {
        const char* code;
        double offset, elevation;
    };
    const std::vector<Station> stations{{"CL", 0.0, 100.0},    {"L1", -8.0, 101.2},  {"L2", -17.5, 99.35},
                                        {"L3", -30.0, 102.8},  {"R1", 6.5, 98.7},    {"R2", 15.0, 97.1},
                                        {"R3", 24.25, 99.9},   {"R", 19.75, 96.45},  {"L", -36.4, 101.95}};
    const auto at = [&](const std::string& code) {
        for (const Station& s : stations)
            if (code == s.code)
                return s;
        return Station{};
    };
    constexpr double pi = std::numbers::pi;
    std::string book = "#,,0.0000,505.000,0.000\n";
    std::string from;
    double instrument = 0;
    const auto setUp = [&](const char* code, double height) {
        from = code;
        instrument = height;
        char line[80];
        std::snprintf(line, sizeof line, "{,%s,0.0000,0.000,%.3lf\n", code, height);
        book += line;
    };
    // The zenith (to the second, packed D.MMSS) and the distance booked for
    // a sight from the set-up to a point, the staff held at the given height.
    const auto sight = [&](char kind, const char* code, double staff, bool faceRight) {
        const Station a = at(from), b = at(code);
        const double s = std::fabs(b.offset - a.offset);
        const double rise = b.elevation - a.elevation - instrument + staff - 6.828885400313972e-8 * s * s;
        const double elevation = std::atan(rise / s);
        const double zenith = (faceRight ? 1.5 * pi + elevation : pi / 2 - elevation) * 180 / pi;
        const long seconds = std::lround(zenith * 3600);
        const double packed = seconds / 3600 + (seconds / 60 % 60) / 100.0 + (seconds % 60) / 10000.0;
        const double distance = kind == 'e' ? s / std::cos(elevation) : s / std::pow(std::cos(elevation), 2);
        char line[120];
        std::snprintf(line, sizeof line, "%c,%s,%.4lf,%.3lf,%.3lf\n", kind, code, packed, distance, staff);
        book += line;
    };
    setUp("CL", 1.52);
    sight('t', "L1", 1.65, false);
    sight('e', "R1", 2.10, true);
    sight('e', "L3", 1.30, false);  // straight past L1 and L2
    setUp("L3", 1.61);
    sight('t', "L2", 0.95, true);  // inward: L2 only through L3
    sight('e', "L", 1.40, false);
    setUp("R2", 1.55);
    sight('e', "R1", 1.45, false);  // inward, onto the known R1
    sight('t', "R3", 2.40, true);
    sight('e', "R", 1.20, true);
    AddPoint("505", 0, 0, 100.0);
    LoadSections(WriteBook("laid_out.dat", book));
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, BookPath("laid_out_sections.DAT"));
    surveyReduceSection();
    EXPECT_TRUE(Messages().empty()) << book;

    std::istringstream file(ReadBook("laid_out_sections.DAT"));
    std::string line;
    std::getline(file, line);
    EXPECT_EQ(line, "Chainage,505.000,Pts,9");
    // Side shots in book order, then the stations by index.
    for (const char* code : {"L", "R", "CL", "L1", "L2", "L3", "R1", "R2", "R3"}) {
        ASSERT_TRUE(std::getline(file, line)) << code;
        double offset = 0, elevation = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf", &offset, &elevation), 2) << code << ": " << line;
        // Packed zeniths hold the second: 0.1 mm at these distances, the
        // booked distances the millimetre.
        EXPECT_NEAR(offset, at(code).offset, 2e-3) << code;
        EXPECT_NEAR(elevation, at(code).elevation, 2e-3) << code;
    }
}

}  // namespace
