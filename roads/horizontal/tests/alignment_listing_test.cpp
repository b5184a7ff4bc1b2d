/*
 * Lists small alignments of known geometry in the report window, and some also in a file, and
 * compares the text with lines worked out beforehand. ListStored covers the plain case: it stores
 * a design, answers No to the spreadsheet question and returns the report's lines. Tests that need
 * a file or an Escape during the listing take those steps themselves. Answers are queued before
 * the listing is called, because it asks its questions while it runs. One test lists a zigzag
 * twice, in full and then cut short by a window that raises the abort flag, and compares the two.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "cad/base/fake_tick_source.h"
#include "chainage_walk_fixture.h"
#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "platform/ui/wnd.h"
#include "shell/module_values.h"

namespace {

// A right-hand simple curve of radius 50 turning 90 degrees from (1000,
// 2000): BC at 50, centre 50 right of it, arc R·π/2.
constexpr const char* kSimpleCurveDesign =
    "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nS,0,0,0,1000,2000,0,0\nP,50,0,0,1000,2100,1,0\n"
    "E,0,0,0,1100,2100,2,0\n";

const std::vector<std::string> kSimpleCurveReport = {
    "  Horizontal Curve Data",
    "  =====================",
    "",
    "  Start        0.000      1000.000      2000.000",
    "",
    "",
    "  Elements of curve No.   1 (P               )          Radius 50.000",
    "  =========================",
    "                                                        In          Out",
    "                                                        ==          ===",
    "  Back straight      0 00 00       Transitions       0.000        0.000",
    "  Front straight    90 00 00       Tangents         50.000       50.000",
    "  Intersect angle   90 00 00       Trans. Shift      0.000        0.000",
    "  Curve direction   RIGHT          Arc length             78.540",
    "",
    "            Chainage          Y             X",
    "            ========     =========     =========",
    "  PI1                     1000.000      2100.000",
    "  CC1                     1050.000      2050.000",
    "",
    "  BC1         50.000      1000.000      2050.000",
    "  EC1        128.540      1050.000      2100.000",
    "",
    "",
    "  End        178.540      1100.000      2100.000",
    "",
};

// The PI row carries the radius and a chainage of zero; the other rows carry a chainage and a
// radius of zero. The curve's centre has no row, though the report lists it.
constexpr const char* kSimpleCurveFileRows =
    "Start,0.000,0.000,1000.000,2000.000\n"
    "BC1,50.000,0.000,1000.000,2050.000\n"
    "PI1,0.000,50.000,1000.000,2100.000\n"
    "EC1,128.540,0.000,1050.000,2100.000\n"
    "End,178.540,0.000,1100.000,2100.000\n";

// A zigzag of count PIs 100 apart, 40 either side of the line, every
// interior PI a curve of radius 30.
std::string ZigzagDesign(int count) {
    // With a count of 40 the points run from (1000, 1960) to (4900, 2040) and give 38 curves. Each
    // leg is about 128 long and each curve's tangent is 30 · 0.8 = 24, so two neighbouring curves
    // take 48 of a leg and do not overlap.
    std::string text = "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n";
    for (int i = 0; i < count; ++i) {
        const char* kind = i == 0 ? "S" : i == count - 1 ? "E" : "P";
        // The start and end points are not curves and so get no radius.
        const int radius = i == 0 || i == count - 1 ? 0 : 30;
        text += std::string(kind) + "," + std::to_string(radius) + ",0,0," + std::to_string(1000 + 100 * i) + "," +
                std::to_string(i % 2 ? 2040 : 1960) + "," + std::to_string(i) + ",0\n";
    }
    return text;
}

// Escape pressed at the first run of the waiting messages that finds the
// report window past its second curve's heading: each run delivers the one
// message waiting, which posts the next.
constexpr UINT kListingKey = WM_USER + 31;
// Both pointers are borrowed and must be set before the first message is posted, since the handler
// uses them unchecked. linesWhenPressed stays at -1 if the second curve's heading is never seen,
// which tells the test that no Escape was given.
class tEscapeAfterSecondCurve : public CWnd {
public:
    CCadWindow* cad = nullptr;
    COutputWnd* report = nullptr;
    int linesWhenPressed = -1;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kListingKey)
            return CWnd::WindowProc(message, wParam, lParam);
        for (int i = 0; i < report->GetLineCount(); ++i)
            if (report->GetLine(i).rfind("  Elements of curve No.   2 ", 0) == 0) {
                // The line count is taken before the flag is raised, so it marks how far the
                // listing had come when Escape arrived. Returning without posting again ends the
                // chain of messages.
                linesWhenPressed = report->GetLineCount();
                cad->SetAbortFlag(true);
                return 0;
            }
        PostMessage(kListingKey);
        return 0;
    }
};

bool ListingHasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    // Searching backwards from position 0 can match only at the start of a line, so text further
    // along does not count.
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0)
            return true;
    return false;
}

}  // namespace

class AlignmentListingTest : public ChainageWalkTest {
protected:
    void TearDown() override {
        // Done here rather than in the one test that sets a colon, so that the separator does not
        // depend on how that test ends.
        coreSetDefault("Terrain", "DMSSeparator", nullptr);
        ChainageWalkTest::TearDown();
    }
    // The stored alignment listed, the axis letters Y and X, the
    // spreadsheet output question answered No.
    std::vector<std::string> ListStored(const std::string& design) {
        // A design that cannot be stored yields an empty list, which fails the caller's comparison
        // instead of dereferencing null.
        CHorAlignment* alignment = StoredAlignment(design);
        if (!alignment)
            return {};
        roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
        uiQueueAnswer(IDNO);
        alignment->ListAlignment();
        return ReportLines();
    }
    static void Hemisphere(int northern) {
        // The job default is written first, so that the constants are set up with the new value in
        // place.
        coreSetJobDefaultInt("Global", "Hemisphere", northern);
        projInitGlobalConstants();
    }
};

TEST_F(AlignmentListingTest, ASimpleCurveListsItsElementsAndKeyPointsWithoutTransitionLines) {
    EXPECT_EQ(ListStored(kSimpleCurveDesign), kSimpleCurveReport);
    EXPECT_EQ(roadWalkSettings().spreadsheetOutput, 0);
    // The question says what each answer does.
    ASSERT_FALSE(uiModalRecords().empty());
    // The spreadsheet question is the first modal shown, so its text is in the front record.
    const std::string question = uiModalRecords().front().text;
    EXPECT_EQ(question.rfind("Spreadsheet output\n", 0), 0u) << question;
    EXPECT_NE(question.find("Yes: "), std::string::npos) << question;
    EXPECT_NE(question.find("No: "), std::string::npos) << question;
}

TEST_F(AlignmentListingTest, TheFileHoldsTheKeyPointsUnderTheHeadingOfTheHemisphere) {
    // Only the heading's coordinate names change places between the two cases; the same rows are
    // expected under both.
    const struct {
        int northern;
        const char* heading;
    } cases[] = {{0, "Name,Chainage,Radius,Y-Coord,X-Coord\n"}, {1, "Name,Chainage,Radius,X-Coord,Y-Coord\n"}};
    for (const auto& c : cases) {
        Hemisphere(c.northern);
        CHorAlignment* alignment = StoredAlignment(kSimpleCurveDesign);
        ASSERT_NE(alignment, nullptr);
        roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
        // Each case writes to a file name of its own, curve0.lst and curve1.lst, so the second
        // does not meet the first one's file and the question about replacing it.
        const std::filesystem::path file = m_jobs / ("curve" + std::to_string(c.northern) + ".lst");
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, file.string());
        alignment->ListAlignment();
        EXPECT_EQ(roadWalkSettings().spreadsheetOutput, 1);
        EXPECT_EQ(Contents(file), std::string(c.heading) + kSimpleCurveFileRows) << c.northern;
        EXPECT_EQ(ReportLines(), kSimpleCurveReport);
        // Emptied so that the second case's report is compared on its own, not after the first
        // one's lines.
        m_report->Clear();
    }
    Hemisphere(0);
}

TEST_F(AlignmentListingTest, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    Hemisphere(0);
    CHorAlignment* alignment = StoredAlignment(kSimpleCurveDesign);
    ASSERT_NE(alignment, nullptr);
    roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
    const std::filesystem::path existing = m_jobs / "Curve.LST";
    std::ofstream(existing) << "old\n";
    // The three answers are taken in the order queued: Yes to the spreadsheet output, the path in
    // lower case, then Yes to replacing the file.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, (m_jobs / "curve.lst").string());
    uiQueueAnswer(IDYES);  // "curve.lst already exists."
    alignment->ListAlignment();
    // Reading through the old spelling shows that the existing file was rewritten; the next check
    // shows that no entry was made under the spelling typed.
    EXPECT_EQ(Contents(existing), std::string("Name,Chainage,Radius,Y-Coord,X-Coord\n") + kSimpleCurveFileRows);
    EXPECT_EQ(EntriesSpelled(m_jobs, "curve.lst"), 0) << "a second file beside the one replaced";
}

TEST_F(AlignmentListingTest, ACancelledFileChoiceListsNothing) {
    CHorAlignment* alignment = StoredAlignment(kSimpleCurveDesign);
    ASSERT_NE(alignment, nullptr);
    // The spreadsheet output is accepted and only the file choice cancelled, yet the report must
    // stay empty as well.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);
    alignment->ListAlignment();
    EXPECT_TRUE(ReportLines().empty());
}

// With no PI between the ends there are no curve sections, only the bearing of the one straight.
// From (0, 0) to (100, 100) that is 45° over 141.421, so a start chainage of 20 gives 161.421 at
// the end.
TEST_F(AlignmentListingTest, TwoPointsListStartDirectionAndEnd) {
    coreSetDefault("Terrain", "DMSSeparator", ":");
    const std::vector<std::string> expected = {
        "  Horizontal Curve Data",
        "  =====================",
        "",
        "  Start       20.000         0.000         0.000",
        "",
        "  Direction     45:00:00",
        "",
        "  End        161.421       100.000       100.000",
        "",
    };
    EXPECT_EQ(ListStored("[HorizontalAlignment]\nS,20,0,0,0,0,0,0\nE,0,0,0,100,100,1,0\n"), expected);
}

// The back straight a hair west of north (359°59'59.6"), a left-hand curve
// of radius 100 with only an exit transition of 40 turning to 315°,
// numbered from 10.
TEST_F(AlignmentListingTest, AnExitTransitionOnALeftCurveFromIndexTenListsItsETCAndTheCarriedBearing) {
    // This is 0.4 seconds of arc in radians, about 0.00000194. Over 200 it moves the PI by
    // 0.000388, which still survives the six decimals std::to_string writes. Rounded to whole
    // seconds the back bearing must carry through minutes and degrees to 360 00 00, not stop at
    // 359 59 60.
    const double hair = 0.4 / 3600.0 * std::numbers::pi / 180.0;
    const double piY = -200.0 * std::tan(hair);
    const std::string design = "[Vazuv]\nHorStartIndex=10\n[HorizontalAlignment]\nS,0,0,0,0,0,0,0\nP,100,0,40," +
                               std::to_string(piY) + ",200,1,0\nE,0,0,0," + std::to_string(piY - 200) + ",400,2,0\n";
    const std::vector<std::string> lines = ListStored(design);
    ASSERT_FALSE(lines.empty());
    // The start point takes index 10, so the first PI is number 11 in the heading and in the key
    // point names.
    EXPECT_TRUE(ListingHasLineStarting(lines, "  Elements of curve No.  11 (P "));
    EXPECT_TRUE(ListingHasLineStarting(lines, "  Back straight    360 00 00       Transitions       0.000       40.000"));
    EXPECT_TRUE(ListingHasLineStarting(lines, "  Front straight   315 00 00"));
    EXPECT_TRUE(ListingHasLineStarting(lines, "  Intersect angle   45 00 00"));
    for (const char* key : {"  PI11 ", "  CC11 ", "  BC11 ", "  EC11 ", "  ETC11 "})
        EXPECT_TRUE(ListingHasLineStarting(lines, key)) << key;
    // The entry transition is zero, so no BTC line may appear, while ETC11 must.
    EXPECT_FALSE(ListingHasLineStarting(lines, "  BTC"));
    // The arc turns what the exit transition does not: Δ − L/2R.
    const double delta = std::numbers::pi / 4 - hair;
    // L/2R is 40/200 = 0.2 radians, which at radius 100 takes 20 off the arc. That leaves 78.540 -
    // 20 = 58.540.
    const double arc = 100.0 * delta - 20.0;
    char direction[128];
    std::snprintf(direction, sizeof direction, "  Curve direction   %-6s         Arc length        %11.3lf", "LEFT", arc);
    EXPECT_TRUE(ListingHasLineStarting(lines, direction)) << direction;
}

TEST_F(AlignmentListingTest, ACurveOfNoDirectionIsListedAsLeft) {
    CHorAlignment* alignment = StoredAlignment(kSimpleCurveDesign);
    ASSERT_NE(alignment, nullptr);
    ASSERT_EQ(alignment->Compute(0), 3);
    // The turn is zeroed after Compute has filled the rows, and the single curve is then listed
    // directly, so the row is read as changed here.
    alignment->Rows()[1].turn = 0;
    alignment->ListCurveElements(1);
    EXPECT_TRUE(ListingHasLineStarting(ReportLines(), "  Curve direction   LEFT "));
}

TEST_F(AlignmentListingTest, EscapeAfterTheHeadingEndsTheListingBeforeTheBearings) {
    CHorAlignment* alignment = StoredAlignment(kSimpleCurveDesign);
    ASSERT_NE(alignment, nullptr);
    roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
    // The flag is already up when the listing starts, yet the title, the start point and the first
    // curve's heading are still expected.
    m_cad->SetAbortFlag(true);
    uiQueueAnswer(IDNO);
    alignment->ListAlignment();
    const std::vector<std::string> expected(kSimpleCurveReport.begin(), kSimpleCurveReport.begin() + 10);
    std::vector<std::string> lines = ReportLines();
    // The one line beyond the ten is the empty line that closes an interrupted listing.
    ASSERT_EQ(lines.size(), expected.size() + 1);
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(horState().escape, 1);
}

TEST_F(AlignmentListingTest, EscapePressedWhileCurvesAreListedEndsTheListingThere) {
    CHorAlignment* alignment = StoredAlignment(ZigzagDesign(40));
    ASSERT_NE(alignment, nullptr);
    roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
    uiQueueAnswer(IDNO);
    alignment->ListAlignment();
    // The full listing is kept as the reference for the interrupted one, and the report is emptied
    // so that the second run starts from its first line.
    const std::vector<std::string> whole = ReportLines();
    ASSERT_TRUE(ListingHasLineStarting(whole, "  Elements of curve No.  38 "));
    ASSERT_TRUE(ListingHasLineStarting(whole, "  End "));
    m_report->Clear();

    tEscapeAfterSecondCurve key;
    key.cad = m_cad.get();
    key.report = m_report.get();
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    // Starts the chain: the handler posts the next message each time until it finds the second
    // curve.
    key.PostMessage(kListingKey);
    {
        // A millisecond a reading, so that the listing's polls run the
        // waiting messages every few of them.
        tFakeTickSource clock(1);
        // The fake clock lives only in this block, so its readings drive the second listing and
        // nothing after it.
        uiQueueAnswer(IDNO);
        alignment->ListAlignment();
    }
    key.DestroyWindow();
    // Lowered again so that the Escape does not carry over into later work on this window.
    m_cad->SetAbortFlag(false);

    ASSERT_GT(key.linesWhenPressed, 0) << "no messages ran while curves were listed";
    EXPECT_EQ(horState().escape, 1);
    std::vector<std::string> lines = ReportLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "");
    // The closing empty line belongs to the interruption and has no counterpart in the full
    // listing, so it goes before the comparison.
    lines.pop_back();
    // What was listed stands as the whole listing has it, and ends within
    // the curve listed when Escape came.
    ASSERT_LT(lines.size(), whole.size());
    // The size check just above keeps this from reading past the end of the full listing.
    EXPECT_TRUE(std::equal(lines.begin(), lines.end(), whole.begin()));
    EXPECT_GE(static_cast<int>(lines.size()), key.linesWhenPressed);
    // Forty lines is the room allowed for finishing the curve in hand. If Escape came at 30 lines,
    // the listing must end with 30 to 69.
    EXPECT_LT(lines.size(), static_cast<std::size_t>(key.linesWhenPressed) + 40);
    EXPECT_FALSE(ListingHasLineStarting(lines, "  Elements of curve No.  38 "));
    EXPECT_FALSE(ListingHasLineStarting(lines, "  End "));
}

TEST_F(AlignmentListingTest, AStraightCurveStraightElementListDescribesTwoElements) {
    // Left-hand arc of radius 50 from (0, 100) to (-50, 150).
    CHorAlignment* alignment = ElementSheetOn(
        "[HorizontalElements]\ns,0,0,0,0,0,0\nc,100,-50,0,100,0,1\ns,178.540,0,-50,150,0,0\n");
    ASSERT_NE(alignment, nullptr);
    roadModules().horizontal.axes = AxisLetters{'Y', 'X'};
    // Three rows give two sections, because each element ends where the next row starts and the
    // last row only closes the curve. The quarter circle is 50·π/2 = 78.540 long, from 100 to
    // 178.540. The sheet's radius of -50 marks the left-hand turn and is printed as LEFT with a
    // radius of 50.
    alignment->ListElements();
    const std::vector<std::string> expected = {
        "  Horizontal  Element  Details",
        "  ============================",
        "",
        "  Straight",
        "  ========",
        "  Start  Chg = 0.000           Y =         0.000    X =         0.000",
        "  End    Chg = 100.000         Y =         0.000    X =       100.000",
        "  Length     = 100.000",
        "",
        "  Circular Curve :  LEFT",
        "  ======================",
        "  Start  Chg = 100.000         Y =         0.000    X =       100.000",
        "  End    Chg = 178.540         Y =       -50.000    X =       150.000",
        "  Radius     = 50.000          Arc Length = 78.540",
        "",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}
