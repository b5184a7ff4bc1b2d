// The heighting commands on points of known height, through their dialogs
// with queued answers: forward heighting worked by hand (the curvature and
// refraction of 1000 m, a two-face pair, one face alone, the rejection
// limit), simultaneous heighting against marks whose readings a script laid
// out, mean heighting weighed by distance, and the height traverse adjusted,
// refused, declined and stopped.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "asked_tool_tip.h"
#include "platform/ui/ui_defs.h"
#include "reference_script.h"
#include "survey/adjustments/forward_height_dlg.h"
#include "survey/adjustments/heighting.h"
#include "survey/adjustments/heighting_dialog_runners.h"
#include "survey/adjustments/mean_height_dlg.h"
#include "survey/adjustments/simul_height_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

// Base of the heighting tests. A command runs its dialogs to the end before it returns, so a test
// queues its answers first, in the order the windows open: print manager, command dialog with the
// script it plays, then the windows opened along the way and the final question. Results are read
// back afterwards from the report lines, the messages and the stored points.
class Heighting : public tSurveyDialogTest {
protected:
    // The output window's print manager, shown as each command starts,
    // answered first.
    static void ToScreen() { uiQueueAnswer(IDOK); }
    // The report's line that starts with prefix (blanks kept); empty when none.
    std::string LineStarting(const std::string& prefix) const {
        // The match is anchored at the line's start and the first match wins, so a test that runs
        // a command several times has to clear the report between runs or it reads an earlier
        // line.
        for (const std::string& line : ReportLines())
            if (line.rfind(prefix, 0) == 0)
                return line;
        return {};
    }
    // The numbers of a listed line, in order; words are passed over.
    static std::vector<double> NumbersOf(const std::string& line) {
        std::vector<double> numbers;
        std::istringstream words(line);
        std::string word;
        // A word counts only if strtod uses all of it: "1000.000" is kept, "K1" and "to" are
        // dropped. An angle printed with blanks, such as 85 10 05, gives three numbers, which is
        // why the tests index listed lines from the end.
        while (words >> word) {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            if (end != word.c_str() && *end == '\0')
                numbers.push_back(value);
        }
        return numbers;
    }
    // The last number of the line starting with prefix.
    double LastNumber(const std::string& prefix) const {
        const std::vector<double> numbers = NumbersOf(LineStarting(prefix));
        // The expectation does not stop the test, so an empty list must not reach back(). The NAN
        // returned instead fails a following EXPECT_NEAR too, because no comparison with it holds.
        EXPECT_FALSE(numbers.empty()) << prefix;
        return numbers.empty() ? NAN : numbers.back();
    }
    double HeightOf(const char* name) const { return StoredPoints()[name].z; }
    int CountLines(const std::string& text) const {
        int n = 0;
        for (const std::string& line : ReportLines())
            n += line == text;
        return n;
    }
};

// ---- forward heighting, worked by hand -------------------------------------

TEST_F(Heighting, ForwardHeightingTakesEachProcessedTarget) {
    // B lies 1000 m from A, C and D 500 m (3-4-5 triangles). The targets are stored at height 0,
    // 100 below A, yet the expected differences are nowhere near -100: they come from the readings
    // and not from the stored heights.
    AddPoint("A", 0, 0, 100);
    AddPoint("B", 1000, 0, 0);
    AddPoint("C", 300, 400, 0);
    AddPoint("D", -400, -300, 0);
    // Angles are typed as degrees, a point, then two digits each of minutes and seconds: 84.3015
    // is 84°30'15" and the limit 0.0030 is 30". A right reading of 0 means that face was not
    // observed.
    const struct {
        const char* target;
        const char* instrument;
        const char* targetHeight;
        const char* limit;
        const char* left;
        const char* right;
        double difference;  // NAN: rejected
    } cases[] = {
        // 1000 m level: only the curvature and refraction, 6.8289e-8 × 1000².
        {"B", "1.5", "1.5", "0.0030", "90", "270", 0.068},
        // 500 m at exactly 5° (85° and 275°): 500 tan 5° = 43.744, - 0.5, + 0.017.
        {"C", "1.5", "2.0", "0.0030", "85", "275", 43.261},
        // One face: 90° - 84°30'15" = 5°29'45": 500 tan = 48.108, + 0.017.
        {"D", "0", "0", "0", "84.3015", "0", 48.125},
        // One face on face right, booked alone on face left: 275° is 5° up.
        {"C", "1.5", "2.0", "0", "275", "0", 43.261},
        // 85° + 275°01' closes a minute over the turn: beyond 30".
        {"C", "0", "0", "0.0030", "85", "275.0100", NAN},
        // The limit 0 refuses every pair of two faces.
        {"C", "0", "0", "0", "85", "275", NAN},
    };
    for (const auto& c : cases) {
        // C is the target of four cases. Without clearing, the two rejected ones would find the
        // line listed by an accepted one and the check for an empty line would fail.
        m_report.Clear();
        uiClearAnswers();
        ToScreen();
        // Pressing 1 processes the values typed and leaves the dialog open; the IDCANCEL queued
        // with the script is what closes it afterwards.
        uiQueueAnswer(IDCANCEL, std::string("type 1159 A; type 1004 ") + c.target + "; type 1160 " +
                                    c.instrument + "; type 1161 " + c.targetHeight + "; type 1162 " +
                                    c.limit + "; type 1163 " + c.left + "; type 1164 " + c.right +
                                    "; press 1");
        // An accepted case shows no message and leaves this answer unused, so the queue is emptied
        // at the top of the loop before the next case fills it.
        uiQueueAnswer(IDOK);  // a rejection's message
        surveyHeightingForward();
        const std::string line = LineStarting(std::string("  ") + c.target + " ");
        // NAN equals nothing, itself included, so the rejected cases are told by isnan. They end
        // here, having no listed line to take a number from.
        if (std::isnan(c.difference)) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"Rejection limit exceeded"}) << c.right;
            EXPECT_EQ(line, "") << c.right;
            continue;
        }
        EXPECT_TRUE(Messages().empty()) << c.target;
        EXPECT_EQ(LineStarting("  Verticals from "), "  Verticals from A");
        ASSERT_FALSE(line.empty()) << c.target;
        EXPECT_NEAR(NumbersOf(line).back(), c.difference, 0.0005) << line;
    }
}

// Three targets go through one opening of the dialog. The second keeps base A and must not repeat
// its heading; the third changes the base to C and gets a new one. The pair 85°10'05" and
// 274°49'57" sums to 360°00'02", within the 30" limit.
TEST_F(Heighting, ForwardHeadsEachBaseOnceAndListsTheReadings) {
    AddPoint("A", 0, 0, 100);
    AddPoint("B", 1000, 0, 0);
    AddPoint("C", 300, 400, 0);
    ToScreen();
    uiQueueAnswer(
        IDCANCEL,
        "type 1159 A; type 1004 B; type 1162 0.0030; type 1163 85.1005; type 1164 274.4957; press 1; "
        "type 1004 C; press 1; type 1159 C; type 1004 B; press 1");
    surveyHeightingForward();
    EXPECT_EQ(CountLines("  Verticals from A"), 1);
    // B is listed twice, from A and then from C. The search below returns the first, which is why
    // 1000 m is expected and not the 806 m from C.
    EXPECT_EQ(CountLines("  Verticals from C"), 1);
    const std::string b = LineStarting("  B ");
    // The readings as booked, the separator a blank by default.
    EXPECT_NE(b.find(" 85 10 05  274 49 57"), std::string::npos) << b;
    // The line ends with distance, two heights, curvature and height difference, so the distance
    // is fifth from the end however many words the angles before it take.
    EXPECT_NEAR(NumbersOf(b)[NumbersOf(b).size() - 5], 1000.0, 1e-9) << b;
}

TEST_F(Heighting, ForwardSaysWhichPointIsMissing) {
    AddPoint("A", 0, 0, 100);
    ToScreen();
    // At the second press the target is still NOPE, but only the base is reported: the base is
    // looked up first and a failure there ends the attempt.
    uiQueueAnswer(IDCANCEL,
                  "type 1159 A; type 1004 NOPE; type 1162 0.0030; press 1; type 1159 GONE; press 1");
    // A missing point uses two answers, one for the point dialog that offers to supply it and one
    // for the message after that dialog is cancelled.
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for NOPE
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);  // and for GONE
    uiQueueAnswer(IDOK);
    surveyHeightingForward();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Target point not found", "Base point not found"}));
    // Base A exists at the first press and still no heading is listed, so the heading waits until
    // the target is found as well.
    EXPECT_EQ(LineStarting("  Verticals"), "");
}

// ---- simultaneous heighting, against marks laid out by a script ------------

std::map<std::string, std::vector<std::string>> ReciprocalReference() {
    // Each line the script prints is a key followed by its values. They are kept as text so that
    // readings can be typed into the dialog exactly as printed, and turned into numbers only for
    // comparison.
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/heighting_reference.py";
    std::map<std::string, std::vector<std::string>> values;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string key, word;
        line >> key;
        while (line >> word)
            values[key].push_back(word);
    });
    return values;
}

TEST_F(Heighting, SimultaneousAgreesWithTheMarksObserved) {
    auto ref = ReciprocalReference();
    // If the script yields nothing, the test stops here, before the coordinates are indexed.
    ASSERT_EQ(ref["A"].size(), 3u);
    ASSERT_EQ(ref["B"].size(), 3u);
    auto number = [&](const char* key, int i = 0) { return std::atof(ref[key][i].c_str()); };
    AddPoint("A", number("A", 0), number("A", 1), number("A", 2));
    AddPoint("B", number("B", 0), number("B", 1), number("B", 2));
    const double truth = number("B", 2) - number("A", 2);
    ToScreen();
    // Both stations' readings go in at one press: 1226 and 1227 take the first station's two
    // faces, 1229 and 1230 the second's. The limit 0.0005 is 5".
    uiQueueAnswer(IDCANCEL, "type 1159 A; type 1004 B; type 1228 " + ref["IH1"][0] + "; type 1231 " +
                                ref["IH2"][0] + "; type 1162 0.0005; type 1221 " + ref["slope"][0] +
                                "; type 1226 " + ref["left1"][0] + "; type 1227 " + ref["right1"][0] +
                                "; type 1229 " + ref["left2"][0] + "; type 1230 " + ref["right2"][0] +
                                "; press 1");
    surveyHeightingSimultaneous();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(LineStarting("  Verticals between "), "  Verticals between A and B");
    const std::vector<double> forward = NumbersOf(LineStarting("  A "));
    const std::vector<double> back = NumbersOf(LineStarting("  B "));
    // The sizes are unsigned, so size() - 5 on a shorter line would wrap round to a huge index.
    ASSERT_GE(forward.size(), 5u);
    ASSERT_GE(back.size(), 5u);
    // Distance, the two instrument heights (each end's own first), curvature.
    EXPECT_NEAR(forward[forward.size() - 5], number("distance"), 0.0005);
    EXPECT_NEAR(forward[forward.size() - 4], number("IH1"), 1e-9);
    EXPECT_NEAR(back[back.size() - 4], number("IH2"), 1e-9);
    EXPECT_NEAR(forward[forward.size() - 2], number("curvature"), 0.0005);
    // The results are checked twice: here against the script's own reduction, to half a
    // millimetre, and below against the true height difference, where the rounding of the readings
    // calls for a wider tolerance.
    EXPECT_NEAR(forward.back(), number("forward"), 0.0005);
    EXPECT_NEAR(back.back(), number("back"), 0.0005);
    const double reciprocal = LastNumber("         Simultaneous Reciprocal");
    EXPECT_NEAR(reciprocal, number("reciprocal"), 0.0005);
    // The readings are whole seconds: 0.5" over 250 m is 0.6 mm.
    EXPECT_NEAR(forward.back(), truth, 0.0012);
    // The back height runs from B to A and so has the opposite sign; the reciprocal value keeps
    // the direction A to B.
    EXPECT_NEAR(back.back(), -truth, 0.0012);
    EXPECT_NEAR(reciprocal, truth, 0.0012);
    EXPECT_NEAR(NumbersOf(LineStarting("         Simultaneous Reciprocal")).front(), number("slope"), 1e-9);
}

TEST_F(Heighting, SimultaneousOpensStationTwoHalfATurnOn) {
    AddPoint("A", 0, 0, 100);
    AddPoint("B", 100, 0, 100);
    // Station 1 at its defaults 90° and 270°; station 2 left as opened.
    ToScreen();
    // Station 2's fields are not typed, so the line for B shows what the dialog opened with. 270°
    // and 90° close to 360°, so the untouched pair passes the limit.
    uiQueueAnswer(IDCANCEL, "type 1159 A; type 1004 B; type 1162 0.0030; press 1");
    surveyHeightingSimultaneous();
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(LineStarting("  B ").find("270 00 00   90 00 00"), std::string::npos) << LineStarting("  B ");
}

// ---- mean heighting, hand-worked -------------------------------------------

// P, wanted, at 100.000. K1 500 m off at 120.000 measured +20.006 (P 99.994);
// K2 1000 m off at 80.000 measured -20.012 (P 100.012). Weights 2 and 1:
// (2 × 99.994 + 100.012) / 3 = 100.000; equal weights would give 100.003.
class MeanHeighting : public Heighting {
protected:
    // The coordinates give whole distances from P: 500 m to K1 and 1000 m to K2. P starts at
    // height 0, so a stored result of 100 cannot be mistaken for the height it had.
    void SetUp() override {
        Heighting::SetUp();
        AddPoint("P", 0, 0, 0);
        AddPoint("K1", 300, 400, 120);
        AddPoint("K2", -600, 800, 80);
    }
    // Button 1117 adds one observation and keeps the dialog open, with P still typed. A difference
    // is measured from P to the known point, so P is the known height less the difference: 120 -
    // 20.006 = 99.994.
    static std::string Adding() {
        return "type 1159 P; type 1004 K1; type 1072 20.006; press 1117; type 1004 K2; type 1072 -20.012; "
               "press 1117";
    }
};

TEST_F(MeanHeighting, WeighsByTheInverseDistanceAndStoresOnYes) {
    ToScreen();
    uiQueueAnswer(IDOK, Adding());
    uiQueueAnswer(IDYES);
    surveyHeightingMean();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save adjusted elevation"});
    const std::vector<double> k1 = NumbersOf(LineStarting("  K1 "));
    const std::vector<double> k2 = NumbersOf(LineStarting("  K2 "));
    ASSERT_EQ(k1.size(), 5u);
    ASSERT_EQ(k2.size(), 5u);
    // Elev, Ht Diff, Dist, Value, Resid.
    EXPECT_NEAR(k1[2], 500, 1e-9);
    EXPECT_NEAR(k1[3], 99.994, 1e-9);
    // The residual is the final height less the observation's value: 100.000 - 99.994 = 0.006, and
    // for K2 100.000 - 100.012 = -0.012.
    EXPECT_NEAR(k1[4], 0.006, 1e-9);
    EXPECT_NEAR(k2[2], 1000, 1e-9);
    EXPECT_NEAR(k2[4], -0.012, 1e-9);
    EXPECT_NEAR(LastNumber("  Final elevation for P"), 100.000, 1e-9);
    EXPECT_NEAR(HeightOf("P"), 100.000, 1e-9);
    // Storing changes the height and leaves the position alone.
    EXPECT_EQ(StoredPoints()["P"].y, 0);
}

TEST_F(MeanHeighting, NoKeepsTheHeightAndAMissingStationIsNotListed) {
    ToScreen();
    // K9 is typed while the mean dialog is open, so that dialog's IDOK comes first in the queue
    // and the answers for K9's windows next. The final height stays at 100.000, so the refused
    // observation carries no weight.
    uiQueueAnswer(IDOK, Adding() + "; type 1004 K9; type 1072 1; press 1117");
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for K9
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDNO);
    surveyHeightingMean();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Target point not found", "Save adjusted elevation"}));
    EXPECT_EQ(LineStarting("  K9"), "");
    EXPECT_NEAR(LastNumber("  Final elevation for P"), 100.000, 1e-9);
    EXPECT_EQ(HeightOf("P"), 0);
}

// ---- the height traverse, hand-worked --------------------------------------

// S (50.000) to P1 500 m +2.004, to P2 1000 m -2.497, to E (55.250) 500 m
// +5.753: arrives at 55.260, misclosure -0.010 over 2000 m, corrections
// -0.0025, -0.005, -0.0025: P1 52.0015, P2 49.4995, E 55.250.
class HeightTraverse : public Heighting {
protected:
    // The legs measure 500, 1000 and 500 m. P1 and P2 start at height 0, so a traverse that stores
    // nothing leaves them recognisably untouched.
    void SetUp() override {
        Heighting::SetUp();
        AddPoint("S", 0, 0, 50);
        AddPoint("P1", 300, 400, 0);
        AddPoint("P2", 300, 1400, 0);
        AddPoint("E", 600, 1800, 55.25);
    }
    // S is typed once: each added leg starts where the one before ended. The argument replaces the
    // closing point, so a test can end the traverse on a point that does not exist.
    static std::string Legs(const char* last = "E") {
        return std::string("type 1159 S; type 1004 P1; type 1072 2.004; press 1117; type 1004 P2; ") +
               "type 1072 -2.497; press 1117; type 1004 " + last + "; type 1072 5.753; press 1117";
    }
};

TEST_F(HeightTraverse, SpreadsTheMisclosureByDistanceOnYes) {
    ToScreen();
    uiQueueAnswer(IDOK, Legs());
    uiQueueAnswer(IDYES);
    surveyHeightingTraverse();
    EXPECT_EQ(Messages(), std::vector<std::string>{"OK to add to data base"});
    EXPECT_NEAR(LastNumber("  Misclosure "), -0.010, 1e-9);
    EXPECT_NEAR(LastNumber("  Distance "), 2000, 1e-9);
    // The distance over the misclosure, 2000 / 0.010. Dividing by so small a number magnifies its
    // rounding error, hence the looser tolerance.
    EXPECT_NEAR(LastNumber("  Proportional "), 200000, 1e-3);
    EXPECT_NEAR(HeightOf("P1"), 52.0015, 1e-9);
    EXPECT_NEAR(HeightOf("P2"), 49.4995, 1e-9);
    EXPECT_NEAR(HeightOf("E"), 55.250, 1e-9);
    EXPECT_EQ(HeightOf("S"), 50);
    const std::vector<double> leg = NumbersOf(LineStarting("  P1               to P2 "));
    ASSERT_EQ(leg.size(), 3u) << LineStarting("  P1 ");
    EXPECT_NEAR(leg[0], 1000, 1e-9);
    EXPECT_NEAR(leg[1], -2.497, 1e-9);
    // The leg's share of the misclosure: -0.010 × 1000 / 2000.
    EXPECT_NEAR(leg[2], -0.005, 1e-9);
}

// A declined traverse has already listed its misclosure when the question comes; a missing closing
// point ends the command before that, without a message. Neither lists the adjustment.
TEST_F(HeightTraverse, NoOrAMissingLastPointStoresNothing) {
    const struct {
        const char* why;
        const char* last;
        std::vector<int> answers;
        std::vector<std::string> messages;
        bool misclosure;
    } cases[] = {
        {"declined", "E", {IDNO}, {"OK to add to data base"}, true},
        {"last point missing", "E9", {IDCANCEL}, {}, false},
    };
    for (const auto& c : cases) {
        m_report.Clear();
        uiClearAnswers();
        ToScreen();
        uiQueueAnswer(IDOK, Legs(c.last));
        for (int answer : c.answers)
            uiQueueAnswer(answer);
        surveyHeightingTraverse();
        EXPECT_EQ(Messages(), c.messages) << c.why;
        EXPECT_EQ(!LineStarting("  Misclosure ").empty(), c.misclosure) << c.why;
        EXPECT_EQ(LineStarting("  Height Traverse Adjustment"), "") << c.why;
        // These two heights show that nothing was stored: E would read 55.25 after an adjustment
        // as well.
        EXPECT_EQ(HeightOf("P1"), 0) << c.why;
        EXPECT_EQ(HeightOf("P2"), 0) << c.why;
        EXPECT_EQ(HeightOf("E"), 55.25) << c.why;
    }
}

TEST_F(HeightTraverse, NoLengthIsRefusedByName) {
    // Both points share S's position, so the total distance is 0 and there is nothing to divide
    // the misclosure by. The misclosure itself, 51 - (50 + 0.4 + 0.5) = 0.1, is still listed
    // before the refusal.
    AddPoint("Q1", 0, 0, 0);
    AddPoint("Q2", 0, 0, 51);
    ToScreen();
    uiQueueAnswer(IDOK,
                  "type 1159 S; type 1004 Q1; type 1072 0.4; press 1117; type 1004 Q2; type 1072 0.5; "
                  "press 1117");
    uiQueueAnswer(IDOK);
    surveyHeightingTraverse();
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "The height traverse from S to Q2 has no length: it cannot be adjusted"});
    EXPECT_NEAR(LastNumber("  Misclosure "), 0.1, 1e-9);
    EXPECT_EQ(HeightOf("Q1"), 0);
    EXPECT_EQ(HeightOf("Q2"), 51);
}

// ---- the dialogs' help and the one-face tip --------------------------------

TEST_F(Heighting, F1OpensEachDialogsOwnPage) {
    // The mean dialog's runner works on these two, which the lambda captures by reference; they
    // must outlive the loop that calls it.
    std::array<MeanHeightObservation, kHeightingMostObservations> observations{};
    MeanHeightInput input;
    const struct {
        const char* page;
        int field;
        std::function<int()> run;
    } cases[] = {
        {"Forward_Heighting_Dialog.htm", CForwardHeightDlg::kBase,
         [] { return surveyForwardHeightDialog({}); }},
        {"Simultaneous_Heighting_Dialog.htm", CSimulHeightDlg::kSlope,
         [] { return surveySimulHeightDialog({}); }},
        {"Mean_Heighting_Dialog.htm", CMeanHeightDlg::kKnown,
         [&] { return surveyMeanHeightDialog(observations, input); }},
    };
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    for (const auto& c : cases) {
        std::ofstream(pages / c.page) << "<html></html>";
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL, "key " + std::to_string(c.field) + " F1");
        EXPECT_EQ(c.run(), 0) << c.page;
        // Two windows are recorded per case and the help page is the first of them. The count is
        // asserted so that the index below is valid.
        ASSERT_EQ(uiModalRecords().size(), 2u) << c.page;
        EXPECT_EQ(uiModalRecords()[0].text, std::string("Survey/Dialogs/") + c.page);
    }
}

TEST_F(Heighting, TheFaceLeftTipSaysWhereOneFaceIsBooked) {
    // Created modeless, the dialog needs no queued answer, but it has to be destroyed by hand
    // before the object goes out of scope.
    CForwardHeightDlg dialog(&Frame(), {});
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(AskedToolTip(dialog, CForwardHeightDlg::kCircleLeft),
              "Vertical angle on the CL. Book a single reading here with CR 0");
    dialog.DestroyWindow();
}

}  // namespace
