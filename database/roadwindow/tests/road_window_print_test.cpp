/*
 * Checks the road window's printed output by two routes: the GDI calls logged by a CRecordingDC,
 * and the words and pixels of a PDF written by the print command. Expected positions are worked
 * out here from the view, with the frame's upper-left corner at (350,0), y growing downwards and
 * the printable width setting the scale. On the recorded route StartPrint attaches the printer and
 * EndPrint detaches it before the local DC goes; PrintLine takes its DC directly. On the PDF route
 * the dialog's answer is queued before the button is clicked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "pdf_page.h"
#include "platform/gdi/recording_dc.h"
#include "script_output.h"

namespace {

// The fixture writes this as the Ratio default and the computed expectations multiply by it. The
// literal y values of the mapping test hold for 5 alone: a level 5 m below the top prints at 5 * 5
// * 120 = 3000.
constexpr int kRatio = 5;

// A tick as the printer got it: its label's position and the tick line.
struct PrintedTick {
    std::string label;
    CPoint at;
    CPoint from;
    CPoint to;
};

// Each label's TextOut followed by the MoveTo and LineTo of its tick.
std::vector<PrintedTick> TicksOf(const std::vector<std::string>& calls) {
    static const std::regex text(R"re(TextOut\((-?\d+),(-?\d+),"(.*)"\))re");
    static const std::regex point(R"re((?:MoveTo|LineTo)\((-?\d+),(-?\d+)\))re");
    std::vector<PrintedTick> ticks;
    std::vector<CPoint> ends;
    std::smatch m;
    // Points before the first label belong to the frame and are skipped. After a label the first
    // two points become its tick; a further one changes nothing, and a new label starts the count
    // again.
    for (const std::string& call : calls) {
        if (std::regex_match(call, m, text)) {
            ticks.push_back({m[3], CPoint(std::stoi(m[1]), std::stoi(m[2])), {}, {}});
            ends.clear();
        } else if (!ticks.empty() && std::regex_match(call, m, point)) {
            ends.emplace_back(std::stoi(m[1]), std::stoi(m[2]));
            if (ends.size() == 2) {
                ticks.back().from = ends[0];
                ticks.back().to = ends[1];
            }
        }
    }
    return ticks;
}

// The lines drawn before the first text, as "x1,y1 x2,y2 width w".
std::vector<std::string> FrameOf(const std::vector<std::string>& calls) {
    static const std::regex pen(R"re(SelectPen\(\d+,(\d+),\d+\))re");
    static const std::regex point(R"re((?:MoveTo|LineTo)\((-?\d+),(-?\d+)\))re");
    std::vector<std::string> lines;
    std::string width, from;
    std::smatch m;
    for (const std::string& call : calls) {
        if (call.rfind("TextOut", 0) == 0)
            break;
        // The pen's second number is its width and holds for the lines that follow. LineTo does
        // not move the start on, so a joined line needs a MoveTo of its own to match the expected
        // frame.
        if (std::regex_match(call, m, pen))
            width = m[1];
        else if (std::regex_match(call, m, point) && call[0] == 'M')
            from = m[1].str() + "," + m[2].str();
        else if (std::regex_match(call, m, point))
            lines.push_back(from + " " + m[1].str() + "," + m[2].str() + " width " + width);
    }
    return lines;
}

class RoadWindowPrint : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Vazuv", "Ratio", kRatio); }

    // A window showing exactly rect (no fitting to the client area).
    CRoadWnd* ShowExactly(const _bsRECT& rect) {
        // A failure is passed back as null because gtest's ASSERT macros cannot be used in a
        // function that returns a value; the callers assert on the result.
        CRoadWnd* road = createRoadWnd(0, SW_SHOW);
        if (road == nullptr)
            return nullptr;
        road->InitView(&rect, 0, 1);
        road->WindowScale(rect, 0.0, 0.0);
        return road;
    }
};

TEST_F(RoadWindowPrint, PrinterMappingFillsThePrintableWidthAndExaggeratesLevels) {
    // 4800 units over 40 m: 120 a metre across, 600 a metre of level at ratio 5.
    CRoadWnd* road = ShowExactly({-20.0, 20.0, 10.0, 0.0});
    ASSERT_NE(road, nullptr);
    CRecordingDC printer;
    // Of this rectangle the width counts: 5400 - 600 = 4800. Its left and top of 600 do not show
    // in the results, which start at 350 and 0.
    road->StartPrint(&printer, RECT{600, 600, 5400, 7000});
    struct Case {
        double x, y;
        CPoint expected;
    } cases[] = {
        {-20.0, 10.0, {350, 0}},     // the view's upper-left corner
        {0.0, 5.0, {2750, 3000}},    // lower levels print lower
        {20.0, 0.0, {5150, 6000}},   // lower-right corner
        {-19.99, 10.001, {351, 0}},  // both toward zero: 1.2 and -0.6 units
        {-20.5, 10.5, {290, -300}},  // beyond the corner: left of and above it
    };
    for (const Case& c : cases) {
        const CPoint p = road->UserPrinter(c.x, c.y);
        EXPECT_EQ(p.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.expected.y) << c.x << "," << c.y;
    }
    road->EndPrint();
    EXPECT_EQ(road->Printer(), nullptr);
}

struct TickCase {
    const char* name;
    std::optional<std::string> grids;  // [Vazuv] Grids, none when unset
    // Filled as left, right, bottom, top, where bottom holds the higher level: {-20, 20, 10, 0}
    // shows x from -20 to 20 and levels from 10 down to 0.
    _bsRECT view;
    std::vector<std::string> across;
    // Compared in order: bottom up against the recorded calls, top down against the PDF.
    std::vector<std::string> levels;
};

// count leaves out the end value: Labels(0, 0.5, 20) stops at 9.5. Multiplying by i keeps rounding
// errors from adding up, and %g gives 1 rather than 1.0. A negative step lists downwards.
std::vector<std::string> Labels(double first, double step, int count) {
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
        char label[32];
        std::snprintf(label, sizeof label, "%g", first + i * step);
        labels.push_back(label);
    }
    return labels;
}

// Ticks sit at multiples of the spacing, not at steps from the view's edge: -25 to -5 at spacing
// 10 gives -20 and -10. The left and lower edges can carry a tick, the right and upper ones do
// not, hence -20 but no 20. A missing setting means 10 across and 1 in level, while 0 and -2 give
// 10 across and a single level tick. In the last case the first multiple from -5 up is a negative
// zero, whose label must read 0.
TEST_F(RoadWindowPrint, TicksFollowTheGridSpacingsAndStayInTheFrame) {
    const std::vector<TickCase> cases = {
        {"as the grid dialog saves",
         "10.000,5.000,1",
         {-20, 20, 10, 0},
         {"-20", "-10", "0", "10"},
         {"0", "5"}},
        {"nothing saved", std::nullopt, {-20, 20, 10, 0}, {"-20", "-10", "0", "10"}, Labels(0, 1, 10)},
        {"level spacing below 1", "10,0.5", {-20, 20, 10, 0}, {"-20", "-10", "0", "10"}, Labels(0, 0.5, 20)},
        {"spacings of 0 and below", "0,-2", {-20, 20, 10, 0}, {"-20", "-10", "0", "10"}, {"0"}},
        {"across spacing below 1", "0.25,5", {-1, 1, 10, 0}, Labels(-1, 0.25, 8), {"0", "5"}},
        {"a view at negative x", "10,5", {-25, -5, 10, 0}, {"-20", "-10"}, {"0", "5"}},
        {"first tick at minus zero", "10,5", {-5, 15, -3, -12}, {"0", "10"}, {"-10", "-5"}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Defaults outlive a pass of the loop, so the unset case has to delete what the case
        // before it saved.
        if (c.grids)
            coreSetDefault("Vazuv", "Grids", c.grids->c_str());
        else
            coreDeleteItem("Vazuv", "Grids");
        CRoadWnd* road = ShowExactly(c.view);
        ASSERT_NE(road, nullptr);
        CRecordingDC printer;
        const RECT printable{600, 600, 5400, 7000};
        road->StartPrint(&printer, printable);
        const std::vector<PrintedTick> ticks = TicksOf(printer.GetCalls());
        road->EndPrint();

        // Worked out here from the view: the frame's corner 350 units in.
        const double s = (printable.right - printable.left) / (c.view.right - c.view.left);
        // For levels 10 to 0 at 120 units a metre: (0 - 10) * 5 * 120 * -1 = 6000.
        const int lowerEdge = static_cast<int>(std::trunc((c.view.top - c.view.bottom) * kRatio * s * -1.0));
        const std::string corner = "350," + std::to_string(lowerEdge);
        EXPECT_EQ(FrameOf(printer.GetCalls()),
                  (std::vector<std::string>{"350,0 " + corner + " width 2",
                                            corner + " 5150," + std::to_string(lowerEdge) + " width 2"}));
        std::vector<std::string> levels, across;
        for (const PrintedTick& tick : ticks) {
            const double value = std::stod(tick.label);
            if (tick.to.x != tick.from.x) {  // level ticks run right, into the frame
                levels.push_back(tick.label);
                EXPECT_EQ(tick.at.x, 350) << tick.label;
                EXPECT_EQ(tick.at.y,
                          static_cast<int>(std::trunc((value - c.view.bottom) * kRatio * s * -1.0)));
                EXPECT_EQ(tick.to.x - tick.from.x, 50);
            } else {  // across ticks run up, into the frame
                across.push_back(tick.label);
                EXPECT_EQ(tick.at.x, static_cast<int>(std::trunc((value - c.view.left) * s)) + 350)
                    << tick.label;
                EXPECT_EQ(tick.at.y, lowerEdge) << tick.label;
                EXPECT_EQ(tick.from.y - tick.to.y, 50);
            }
            EXPECT_EQ(tick.from.x, tick.at.x);
            EXPECT_EQ(tick.from.y, tick.at.y);
        }
        EXPECT_EQ(across, c.across);
        EXPECT_EQ(levels, c.levels);
    }
}

// Pen 5 gives its own colour, a negative pen falls back to pen 1, and 261 wraps round to 261 - 256
// = 5.
TEST_F(RoadWindowPrint, PrintedLinesTakeTheCadPensColourAtTheWidthGiven) {
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    const COLORREF pen1 = Cad().gsGetPenColor(1);
    const COLORREF pen5 = Cad().gsGetPenColor(5);
    // With equal colours the fallback and wrap cases would prove nothing.
    ASSERT_NE(pen1, pen5);
    struct Case {
        int pen, width;
        COLORREF colour;
    } cases[] = {{5, 3, pen5}, {-3, 1, pen1}, {256 + 5, 2, pen5}};
    for (const Case& c : cases) {
        CRecordingDC printer;
        // Puts the DC in another drawing mode, then drops that call from the log, so the
        // SetROP2(13) expected below, R2_COPYPEN, has to come from PrintLine.
        printer.SetROP2(R2_NOTXORPEN);
        printer.ClearCalls();
        road->PrintLine(c.pen, c.width, CPoint(10, 20), CPoint(-30, 40), &printer);
        const std::vector<std::string> expected = {
            "SetROP2(13)", "SelectPen(0," + std::to_string(c.width) + "," + std::to_string(c.colour) + ")",
            "MoveTo(10,20)", "LineTo(-30,40)"};
        std::vector<std::string> calls = printer.GetCalls();
        calls.resize(std::min(calls.size(), expected.size()));
        EXPECT_EQ(calls, expected) << "pen " << c.pen;
    }
}

TEST_F(RoadWindowPrint, PrintedTextIsEightPointsWhateverTheSizeGiven) {
    CRoadWnd* road = ShowExactly({0, 40, 10, 0});
    ASSERT_NE(road, nullptr);
    CRecordingDC printer;
    road->StartPrint(&printer, RECT{600, 600, 5400, 7000});
    // GDI takes a negative height as character height: 8 points at 600 dots an inch would be -67.
    // 400 is normal weight, and the angle is in tenths of a degree: the 90.7 passed below is cut
    // to 90 whole degrees, 900.
    const std::string font =
        "SelectFont(" + std::to_string(-MulDiv(printer.GetDeviceCaps(LOGPIXELSY), 8, 72)) + ",400,900,)";
    for (double size : {0.5, 30.0}) {
        // Also drops the tick labels drawn by StartPrint, which would otherwise turn up among the
        // texts.
        printer.ClearCalls();
        road->PrintText("Ch 120\nKm 2", CPoint(70, 80), size, 0.0, 90.7, 5, 8);
        const std::vector<std::string>& calls = printer.GetCalls();
        EXPECT_NE(std::find(calls.begin(), calls.end(), font), calls.end()) << size;
        EXPECT_NE(std::find(calls.begin(), calls.end(),
                            "SetTextColor(" + std::to_string(Cad().gsGetPenColor(5)) + ")"),
                  calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetBkMode(1)"), calls.end());
        EXPECT_NE(std::find(calls.begin(), calls.end(), "SetTextAlign(26)"), calls.end());  // baseline right
        std::vector<std::string> texts;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(texts),
                     [](const std::string& call) { return call.rfind("TextOut", 0) == 0; });
        EXPECT_EQ(texts, std::vector<std::string>{"TextOut(70,80,\"Ch 120\nKm 2\")"});  // in one piece
    }
    road->EndPrint();
    // Not printing: nothing to print on.
    road->PrintText("lost", CPoint(0, 0), 3.0, 0.0, 0.0, 1, 1);
}

// Printer units (600 an inch) as millimetres on the page.
double Millimetres(double units) {
    return units * 25.4 / 600.0;
}

TEST_F(RoadWindowPrint, ACancelledPrintDialogPrintsNothing) {
    CRoadWnd* road = ShowExactly({-20, 20, 10, 0});
    ASSERT_NE(road, nullptr);
    const std::filesystem::path pdf = m_folder / "road.pdf";
    // A file name is queued along with the cancel, so a missing file shows that the cancel was
    // obeyed, not that a name was lacking.
    uiQueueAnswer(IDCANCEL, pdf.string());
    road->PrintButtonClick();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(road->Printer(), nullptr);
}

TEST_F(RoadWindowPrint, PrintJobWritesTheFramedViewOnOnePageOfThePdfChosen) {
    const std::vector<TickCase> cases = {
        {"spacing 10 across", "10.000,5.000,1", {-20, 20, 10, 0}, {"-20", "-10", "0", "10"}, {"5", "0"}},
        {"levels half a metre apart",
         "10,0.5",
         {-20, 20, 4, 0},
         {"-20", "-10", "0", "10"},
         Labels(3.5, -0.5, 8)},
        {"a view at negative x", "10,1", {-25, -5, 2, 0}, {"-20", "-10"}, {"1", "0"}},
    };
    int job = 0;
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        coreSetDefault("Vazuv", "Grids", c.grids->c_str());
        CRoadWnd* road = ShowExactly(c.view);
        ASSERT_NE(road, nullptr);
        const std::filesystem::path pdf = m_folder / ("road" + std::to_string(++job) + ".pdf");
        uiQueueAnswer(IDOK, pdf.string());
        road->PrintButtonClick();
        EXPECT_EQ(road->Printer(), nullptr);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
        EXPECT_TRUE(std::regex_search(info, std::regex("Title: +Bedding Classes\\n"))) << info;
        EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\\n"))) << info;

        // The page's own size gives the printable width: an inch in from each side.
        const tPdfPageSize page = PdfPageSize(pdf.string());
        // PDF sizes are in points, 72 an inch: a page 612 points wide is 5100 units, and 600 off
        // each side leaves 3900, or 97.5 a metre over 40 m.
        const double width = std::round(page.width / 72.0 * 600.0) - 1200.0;
        const double s = width / (c.view.right - c.view.left);
        const double lower = (c.view.bottom - c.view.top) * kRatio * s;
        std::vector<std::string> across, levels;
        std::vector<tPdfWord> words = PdfWords(pdf.string());
        std::sort(words.begin(), words.end(),
                  [](const tPdfWord& a, const tPdfWord& b) { return a.xMin < b.xMin; });
        for (const tPdfWord& word : words) {
            // stod throws on a word that does not start with a number, so stray text on the page
            // fails the test.
            const double value = std::stod(word.text);
            // The label of level 0 belongs to the same edge, but it is upright with its baseline
            // there, so its top lies a text height above and it takes the other branch.
            if (std::fabs(word.yMin - Millimetres(lower)) < 0.5) {
                // An across label, turned to read upwards, starts at its tick on the lower edge.
                const double x = Millimetres(350 + (value - c.view.left) * s);
                EXPECT_LT(word.xMin, x) << word.text;
                EXPECT_GT(word.xMax, x) << word.text;
                across.push_back(word.text);
            } else {
                // A level label, upright, ends at its tick on the left edge, its baseline at the tick.
                const double y = Millimetres((c.view.bottom - value) * kRatio * s);
                EXPECT_NEAR(word.xMax, Millimetres(350), 0.3) << word.text;
                EXPECT_LT(word.yMin, y) << word.text;
                EXPECT_GT(word.yMax, y) << word.text;
                levels.push_back(word.text);
            }
        }
        EXPECT_EQ(across, c.across);
        // Top down.
        std::sort(levels.begin(), levels.end(),
                  [](const std::string& a, const std::string& b) { return std::stod(a) > std::stod(b); });
        EXPECT_EQ(levels, c.levels);

        // The two axis lines, and nothing beside them inside the frame.
        const int dpi = 100;
        const tGreyPage picture = Rasterise(pdf.string(), dpi);
        ASSERT_GT(picture.width, 0);
        const auto pixel = [&](double units) { return static_cast<int>(std::lround(units / 600.0 * dpi)); };
        for (double along : {0.1, 0.5, 0.9}) {
            EXPECT_TRUE(picture.DarkNear(pixel(350), pixel(lower * along))) << along;
            EXPECT_TRUE(picture.DarkNear(pixel(350 + width * along), pixel(lower))) << along;
            EXPECT_FALSE(picture.DarkNear(pixel(350 + width * along), pixel(lower * 0.3))) << along;
        }
    }
}

// What the hook of the printing tests drew with, and saw.
struct tPrintHookSeen {
    std::vector<int> keys;
    bool printerHeld = false;
};
// Global because the hook is a plain function with no argument for the test's own data; the test
// clears it before installing the hook.
tPrintHookSeen g_seen;

// Draws a grade line, an arc and a text for the print command.
void DrawForThePrinter(EVENT* event) {
    CRoadWnd* road = dbfRoadWnd();
    if (event->kind != kRoadKey || road == nullptr)
        return;
    g_seen.keys.push_back(event->key);
    g_seen.printerHeld = road->Printer() != nullptr;
    road->PlotLine(5, 1, -10.0, 8.0, 10.0, 2.0, PS_SOLID);
    road->PlotArc(5, 1, 0.0, 5.0, 4.0, 5.0, -4.0, 5.0, PS_SOLID);
    road->PlotText("CL 120.5", 12.0, 6.0, 1.0, 0.0, 0.0, 5, 1);
}

TEST_F(RoadWindowPrint, WhatTheHookDrawsForThePrintCommandLandsOnThePage) {
    CRoadWnd* road = ShowExactly({-20, 20, 10, 0});
    ASSERT_NE(road, nullptr);
    g_seen = {};
    road->SetHookFunc(DrawForThePrinter);
    const std::filesystem::path pdf = m_folder / "road.pdf";
    uiQueueAnswer(IDOK, pdf.string());
    road->PrintButtonClick();
    // Taken out before the test ends, so that later events of the window do not reach it.
    road->SetHookFunc(nullptr);
    EXPECT_EQ(g_seen.keys, std::vector<int>{6});
    EXPECT_TRUE(g_seen.printerHeld);
    EXPECT_EQ(road->Printer(), nullptr);

    const tPdfPageSize page = PdfPageSize(pdf.string());
    const double s = (std::round(page.width / 72.0 * 600.0) - 1200.0) / 40.0;
    // The world point's place on the page, in printer units, worked out here.
    const auto across = [&](double x) { return 350.0 + (x + 20.0) * s; };
    const auto down = [&](double y) { return (10.0 - y) * kRatio * s; };
    bool text = false;
    // The text is split at its space, so CL is the word that starts at the plotted point.
    for (const tPdfWord& word : PdfWords(pdf.string()))
        if (word.text == "CL") {
            text = true;
            EXPECT_NEAR(word.xMin, Millimetres(across(12.0)), 0.5);
            EXPECT_LT(word.yMin, Millimetres(down(6.0)));  // on its baseline
            EXPECT_GT(word.yMax, Millimetres(down(6.0)));
        }
    EXPECT_TRUE(text);

    const int dpi = 100;
    const tGreyPage picture = Rasterise(pdf.string(), dpi);
    ASSERT_GT(picture.width, 0);
    const auto dark = [&](double x, double y) {
        return picture.DarkNear(static_cast<int>(std::lround(across(x) / 600.0 * dpi)),
                                static_cast<int>(std::lround(down(y) / 600.0 * dpi)));
    };
    // The line falls 6 m over 20 m, 0.3 a metre: 8 - 0.3 * 5 = 6.5 at x = -5, and 8 - 0.3 * 17.5 =
    // 2.75 at x = 7.5.
    EXPECT_TRUE(dark(-5.0, 6.5));  // along the grade line
    EXPECT_TRUE(dark(7.5, 2.75));
    EXPECT_FALSE(dark(-5.0, 8.5));  // beside it
    // The arc's half through its top or bottom, not both.
    EXPECT_NE(dark(0.0, 5.8), dark(0.0, 4.2));
}

}  // namespace
