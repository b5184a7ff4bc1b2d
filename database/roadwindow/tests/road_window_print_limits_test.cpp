/*
 * Prints the road view with mirrored windows, odd exaggerations, extreme tick spacings and angles,
 * and with hooks that print again or close the window midway. Show opens a window on a chosen
 * rectangle, and the output is then checked in one of two ways. Between StartPrint and EndPrint a
 * recording device context keeps the drawing calls as strings, which regular expressions take
 * apart. The print button instead takes a file name queued beforehand and writes a PDF, whose
 * words are read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "pdf_page.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"

namespace {

// Leaves 4800 units across, which is 120 a metre for the 40 m wide views below.
const RECT kPrintable{600, 600, 5400, 7000};

// The positions and labels of the ticks' texts, in the order printed, and
// whether they were turned (the across ticks' labels read upwards).
struct LabelAt {
    std::string text;
    int x, y;
    bool turned;
};

// Reads the calls in order, because a TextOut doesn't carry its angle: the last SelectFont before
// it decides whether the label is turned.
std::vector<LabelAt> LabelsOf(const std::vector<std::string>& calls) {
    // The greedy group runs to the last quote before the closing bracket, so a quote inside the
    // text doesn't cut it short.
    static const std::regex text(R"re(TextOut\((-?\d+),(-?\d+),"(.*)"\))re");
    static const std::regex font(R"re(SelectFont\(-?\d+,\d+,(-?\d+),.*\))re");
    std::vector<LabelAt> labels;
    bool turned = false;
    std::smatch m;
    for (const std::string& call : calls)
        if (std::regex_match(call, m, font))
            turned = m[1] != "0";
        else if (std::regex_match(call, m, text))
            labels.push_back({m[3], std::stoi(m[1]), std::stoi(m[2]), turned});
    return labels;
}

class RoadPrintLimits : public DatabaseTest {
protected:
    // A window showing exactly rect at the given exaggeration.
    CRoadWnd* Show(const _bsRECT& rect, int ratio) {
        // The exaggeration has to be stored before SetRatio names its key. The 0 given there asks
        // for no legend.
        coreSetDefaultInt("Vazuv", "SecRatio", ratio);
        CRoadWnd* road = createRoadWnd(0, SW_SHOW);
        if (road == nullptr)
            return nullptr;
        road->SetRatio("SecRatio", 0);
        road->InitView(&rect, 0, 1);
        road->WindowScale(rect, 0.0, 0.0);
        return road;
    }
};

TEST_F(RoadPrintLimits, MirroredViewsAndOddRatiosPrintOnThePageAsTheScreenShowsThem) {
    // 4800 units over 40 m: 120 a metre across.
    struct Case {
        // For the first case x is (10 + 20) * 120 = 3600 plus the 350 that every expected x here
        // carries, and y is (10 - 2) * 120 * 5 = 4800. With right to left, x is (20 - 10) * 120 +
        // 350 = 1550. Ratio 0 counts as 1, giving y 960, and -5 as 5.
        const char* name;
        _bsRECT view;
        int ratio;
        CPoint expected;  // of the world point (10, 2)
    } cases[] = {
        {"higher level third", {-20, 20, 10, 0}, 5, {3950, 4800}},
        {"higher level fourth", {-20, 20, 0, 10}, 5, {3950, 1200}},
        {"right to left", {20, -20, 10, 0}, 5, {1550, 4800}},
        {"ratio 0 as on the screen", {-20, 20, 10, 0}, 0, {3950, 960}},
        {"ratio below 0 as on the screen", {-20, 20, 10, 0}, -5, {3950, 4800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRoadWnd* road = Show(c.view, c.ratio);
        ASSERT_NE(road, nullptr);
        CRecordingDC printer;
        road->StartPrint(&printer, kPrintable);
        // The point is converted while the print is under way, before EndPrint gives up the
        // printer.
        const CPoint p = road->UserPrinter(10.0, 2.0);
        road->EndPrint();
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

// Printer units (600 an inch) as millimetres on the page.
double PrinterMillimetres(double units) {
    return units * 25.4 / 600.0;
}

TEST_F(RoadPrintLimits, MirroredViewsPrintTheirLabelsOnThePage) {
    // An across tick every 10 m and a level tick every 5 m. No tick is expected at 20 across or at
    // level 10.
    coreSetDefault("Vazuv", "Grids", "10,5");
    struct Case {
        const char* name;
        _bsRECT view;
        std::vector<std::string> words;
    } cases[] = {
        // Only the across ticks: levels run the other way.
        {"higher level fourth", {-20, 20, 0, 10}, {"-20", "-10", "0", "10"}},
        // Only the level ticks, the lower one lower.
        {"right to left", {20, -20, 10, 0}, {"0", "5"}},
    };
    // Numbers the files, so a PDF left by the case before can't pass for this one's.
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRoadWnd* road = Show(c.view, 1);
        ASSERT_NE(road, nullptr);
        const std::filesystem::path pdf = m_folder / ("mirrored" + std::to_string(++job) + ".pdf");
        uiQueueAnswer(IDOK, pdf.string());
        road->PrintButtonClick();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const tPdfPageSize page = PdfPageSize(pdf.string());
        // Printer units per metre: the page width from points to units, less 600 at each side,
        // over 40 m. A page 612 points wide would give (5100 - 1200) / 40 = 97.5.
        const double s = (std::round(page.width / 72.0 * 600.0) - 1200.0) / 40.0;
        std::vector<std::string> words;
        for (const tPdfWord& word : PdfWords(pdf.string())) {
            words.push_back(word.text);
            // The label's baseline at its tick: its level 10 m from the frame's
            // top for the across ticks, 10 m less its level for the level ticks.
            const double level = c.view.left < c.view.right ? 10.0 : 10.0 - std::stod(word.text);
            // The baseline has to lie inside the word's box, so a label printed at the wrong
            // height or off the page fails.
            EXPECT_LT(word.yMin, PrinterMillimetres(level * s)) << word.text;
            EXPECT_GT(word.yMax, PrinterMillimetres(level * s)) << word.text;
        }
        // Sorted by value, so the order of words in the PDF doesn't matter; sorted as text, "-10"
        // would come before "-20".
        std::sort(words.begin(), words.end(),
                  [](const std::string& a, const std::string& b) { return std::stod(a) < std::stod(b); });
        EXPECT_EQ(words, c.words);
    }
}

TEST_F(RoadPrintLimits, TicksFinerThanAPrinterUnitStepByAWholeMultipleOfTheirSpacing) {
    // Stepping by the bare spacing would not do here. In the second case one printer unit covers
    // about 208333 m, some 200 million ticks of 0.001. In the third, adding 1e-10 to -1e300 leaves
    // the double unchanged, so such a loop would never advance.
    struct Case {
        const char* name;
        const char* grids;
        _bsRECT view;
    } cases[] = {
        {"spacings at the ends of the doubles", "1e308,1e-308", {-20, 20, 10, 0}},
        {"a view far wider than the page", "0.001,0.001", {-5e8, 5e8, 2e6, -1e6}},
        {"far left of zero", "1e-10,1e-10", {-1e300, 1e300, 1e299, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetDefault("Vazuv", "Grids", c.grids);
        CRoadWnd* road = Show(c.view, 5);
        ASSERT_NE(road, nullptr);
        CRecordingDC printer;
        road->StartPrint(&printer, kPrintable);
        const std::vector<LabelAt> labels = LabelsOf(printer.GetCalls());
        road->EndPrint();
        ASSERT_FALSE(labels.empty());
        // Level ticks upwards along the left edge, across ticks rightwards:
        // in order, and no more of either than printer units.
        std::vector<LabelAt> levels, across;
        for (const LabelAt& label : labels)
            (label.turned ? across : levels).push_back(label);
        EXPECT_FALSE(levels.empty());
        EXPECT_FALSE(across.empty());
        // Printer y grows downwards, so labels going up the page must not increase in y.
        for (std::size_t i = 1; i < levels.size(); ++i)
            EXPECT_LE(levels[i].y, levels[i - 1].y) << levels[i].text;
        for (std::size_t i = 1; i < across.size(); ++i)
            EXPECT_GE(across[i].x, across[i - 1].x) << across[i].text;
        // The checks above don't stop the test, so this also keeps front and back off an empty
        // list.
        if (levels.size() > 1) {
            // One tick per unit at most, both ends counted: labels from y 900 up to y 100 allow
            // 801.
            EXPECT_LE(levels.size(), static_cast<std::size_t>(levels.front().y - levels.back().y + 1));
        }
        if (across.size() > 1) {
            EXPECT_LE(across.size(), static_cast<std::size_t>(across.back().x - across.front().x + 1));
        }
    }
}

TEST_F(RoadPrintLimits, AFarTickIsLabelledWithAllItsDigits) {
    // The number has 71 digits and a sign, far more than a label usually needs, and must come out
    // whole.
    coreSetDefault("Vazuv", "Grids", "1e70,5");
    CRoadWnd* road = Show({-1e70, 1e70, 10, 0}, 5);
    ASSERT_NE(road, nullptr);
    CRecordingDC printer;
    road->StartPrint(&printer, kPrintable);
    std::vector<std::string> across;
    for (const LabelAt& label : LabelsOf(printer.GetCalls()))
        if (label.turned)
            across.push_back(label.text);
    road->EndPrint();
    // As python3's "%.0f" % -1e70 reads.
    EXPECT_EQ(across, (std::vector<std::string>{
                          "-10000000000000000725314363815292351261583744096465219555182101554790400", "0"}));
}

TEST_F(RoadPrintLimits, APrintedTextTurnedManyTimesRoundKeepsItsDirection) {
    CRoadWnd* road = Show({0, 40, 10, 0}, 5);
    ASSERT_NE(road, nullptr);
    CRecordingDC printer;
    road->StartPrint(&printer, kPrintable);
    const auto turn = [&](double angle) {
        // Forgets the fonts chosen by StartPrint and by earlier turns, since the first SelectFont
        // found is taken as the answer.
        printer.ClearCalls();
        road->PrintText("Ch 120", CPoint(70, 80), 3.0, 0.0, angle, 5, 8);
        static const std::regex font(R"re(SelectFont\(-?\d+,\d+,(-?\d+),.*\))re");
        std::smatch m;
        for (const std::string& call : printer.GetCalls())
            if (std::regex_match(call, m, font))
                return std::stoi(m[1]);
        // No font was selected; none of the expected angles is -1.
        return -1;
    };
    // The font's angle is in tenths of a degree, made from whole degrees: 90.7 gives 900. Full
    // turns drop out, so a million of them plus 90 also gives 900, while -270 keeps its sign.
    EXPECT_EQ(turn(90.7), 900);
    EXPECT_EQ(turn(360.0 * 1e6 + 90), 900);
    EXPECT_EQ(turn(-270), -2700);
    EXPECT_EQ(turn(1e300), 0);
    road->EndPrint();
}

// Starts a second print job from inside the first, then draws for the first.
void PrintAgainThenDraw(EVENT* event) {
    CRoadWnd* road = dbfRoadWnd();
    // The hook receives other events too; only the print command may start the nested print.
    if (event->kind != kRoadKey || road == nullptr)
        return;
    // The inner click has to return without calling the hook again, or the two would call each
    // other without end. The text after it must still reach the first job's printer.
    road->PrintButtonClick();
    road->PlotText("CL", 0.0, 5.0, 1.0, 0.0, 0.0, 5, 1);
}

TEST_F(RoadPrintLimits, APrintStartedWhileOneIsUnderWayLeavesTheFirstItsPrinter) {
    CRoadWnd* road = Show({-20, 20, 10, 0}, 5);
    ASSERT_NE(road, nullptr);
    road->SetHookFunc(PrintAgainThenDraw);
    const std::filesystem::path first = m_folder / "first.pdf";
    const std::filesystem::path second = m_folder / "second.pdf";
    uiQueueAnswer(IDOK, first.string());
    // Gives a second job a name to write to, so its file is missing only because the job was
    // refused. The unused answer is cleared afterwards, or a later dialog would take it.
    uiQueueAnswer(IDOK, second.string());
    road->PrintButtonClick();
    road->SetHookFunc(nullptr);
    uiClearAnswers();
    EXPECT_EQ(road->Printer(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    bool drawn = false;
    for (const tPdfWord& word : PdfWords(first.string()))
        drawn = drawn || word.text == "CL";
    EXPECT_TRUE(drawn);

    // The library's own printing is not ended by the print button either.
    CRecordingDC own;
    // Here the printing is started by a library call with the caller's own device context, and the
    // button must leave that context in place.
    dbfRoadStartPrinting(&own, kPrintable);
    uiQueueAnswer(IDOK, second.string());
    road->PrintButtonClick();
    uiClearAnswers();
    EXPECT_EQ(road->Printer(), &own);
    EXPECT_FALSE(std::filesystem::exists(second));
    // Printing must stop before "own" goes out of scope, as the window holds a pointer to it.
    dbfRoadStopPrinting();
}

// Closes the road window on the print command, after drawing for it.
void DrawThenClose(EVENT* event) {
    CRoadWnd* road = dbfRoadWnd();
    if (event->kind != kRoadKey || road == nullptr)
        return;
    // Drawing comes first: once the window is closed, road may no longer be used.
    road->PlotText("CL", 0.0, 5.0, 1.0, 0.0, 0.0, 5, 1);
    dbfCloseRoadWindow();
}

TEST_F(RoadPrintLimits, AHookThatClosesTheWindowOnThePrintCommandStillGetsItsPage) {
    CRoadWnd* road = Show({-20, 20, 10, 0}, 5);
    ASSERT_NE(road, nullptr);
    road->SetHookFunc(DrawThenClose);
    const std::filesystem::path pdf = m_folder / "road.pdf";
    uiQueueAnswer(IDOK, pdf.string());
    // The window closes inside this call, so the checks ask dbfRoadWnd, and road is not touched
    // again even to remove the hook. The print still has to finish its page and write the file.
    road->PrintButtonClick();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    bool drawn = false;
    for (const tPdfWord& word : PdfWords(pdf.string()))
        drawn = drawn || word.text == "CL";
    EXPECT_TRUE(drawn);
}

}  // namespace
