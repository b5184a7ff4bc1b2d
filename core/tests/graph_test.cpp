// The chart drawn on a recording device context: where its plot, labels and
// lines fall, read back from the calls it made.
#include "core/graph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/recording_dc.h"
#include "platform/ui/dialog.h"

namespace {

// The plot rectangle of a drawing: its outline is the last four LineTo calls.
struct tPlotBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Gives one list of numbers for each call of that name, in drawing order. A Polyline of three
// points comes back as six numbers, x and y alternating.
std::vector<std::vector<int>> GraphCallNumbers(const std::vector<std::string>& calls, const std::string& name) {
    std::vector<std::vector<int>> found;
    for (const std::string& call : calls) {
        // The opening bracket is part of the prefix, so a longer call name that begins the same
        // way is not taken.
        if (call.rfind(name + "(", 0) != 0)
            continue;
        std::vector<int> numbers;
        const char* at = call.c_str() + name.size() + 1;
        char* end = nullptr;
        // strtol leaves end at its starting point when it finds no number, which ends the loop at
        // the closing bracket or at a quoted text.
        for (long v = std::strtol(at, &end, 10); end != at; v = std::strtol(at, &end, 10)) {
            numbers.push_back(static_cast<int>(v));
            at = end;
            // strtol skips blanks itself but stops at a comma, so the separators have to be passed
            // here or the list would end after its first number.
            while (*at == ',' || *at == ' ')
                ++at;
        }
        found.push_back(numbers);
    }
    return found;
}

// Relies on the outline being the last thing drawn with LineTo: any later LineTo call would shift
// which corners are read. Counted from the end, the fourth call reaches the top right corner and
// the second the bottom left, and these two give all four sides.
tPlotBox GraphPlotOf(const std::vector<std::string>& calls) {
    const auto lines = GraphCallNumbers(calls, "LineTo");
    tPlotBox box;
    // Too few lines give a box of zeros, which the ASSERT_GT checks on its sides then report,
    // instead of an index before the start of the list.
    if (lines.size() < 4)
        return box;
    const auto& topRight = lines[lines.size() - 4];
    const auto& bottomLeft = lines[lines.size() - 2];
    return {bottomLeft[0], topRight[1], topRight[0], bottomLeft[1]};
}

// The texts drawn, in order.
std::vector<std::string> GraphTexts(const std::vector<std::string>& calls) {
    std::vector<std::string> texts;
    for (const std::string& call : calls)
        if (call.rfind("TextOut(", 0) == 0) {
            // The text runs from the first quote to the closing quote and bracket. In TextOut(5,
            // 7, "8.0") the quote is at 14 and the length 20, so 20 - 14 - 3 leaves the three
            // characters.
            const std::size_t open = call.find('"');
            texts.push_back(call.substr(open + 1, call.size() - open - 3));
        }
    return texts;
}

// Compares whole texts, so a search for "0" is not satisfied by the label "1200".
bool HasGraphText(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

// The area is 600 by 440 and starts away from the origin, so a drawing that ignored the offset
// would show up in the coordinates.
constexpr RECT kGraphArea{10, 20, 610, 460};

TEST(GraphDraw, WithoutTheFirstListOnlyTheFrameIsDrawn) {
    GRAPH graph;
    graph.Reset();
    // Points go into list 2 alone. With list 1 empty, no axis, label or line is expected.
    graph.AddPoint(2, 1, 1);
    graph.AddPoint(2, 5, 3);
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    EXPECT_TRUE(GraphTexts(dc.GetCalls()).empty());
    EXPECT_TRUE(GraphCallNumbers(dc.GetCalls(), "Polyline").empty());
    ASSERT_EQ(GraphCallNumbers(dc.GetCalls(), "Rectangle").size(), 1u);
    EXPECT_EQ(GraphCallNumbers(dc.GetCalls(), "Rectangle")[0], (std::vector<int>{10, 20, 610, 460}));
}

TEST(GraphDraw, PointsFallOnTheScaledAxesWithTheirLabels) {
    GRAPH graph;
    graph.SetXTitle("Chainage (m)");
    graph.SetYTitle("Speed (km/h)");
    graph.Reset();
    // y up to 3.7: ticks of 0.5 and a span of 4.0; x up to 8: ticks of 1, one decimal.
    graph.AddPoint(1, 0, 0);
    graph.AddPoint(1, 2, 3.7);
    graph.AddPoint(1, 8, 1);
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    const auto texts = GraphTexts(dc.GetCalls());
    for (const char* label : {"0.5", "3.5", "4.0", "1.0", "7.0", "8.0", "Chainage (m)", "Speed (km/h)"})
        EXPECT_TRUE(HasGraphText(texts, label)) << label;
    // The axis has to end at the first tick that covers the largest value, so one tick more on
    // either axis is an error.
    EXPECT_FALSE(HasGraphText(texts, "4.5"));
    EXPECT_FALSE(HasGraphText(texts, "9.0"));

    const tPlotBox plot = GraphPlotOf(dc.GetCalls());
    ASSERT_GT(plot.right, plot.left);
    ASSERT_GT(plot.bottom, plot.top);
    EXPECT_GT(plot.left, kGraphArea.left);
    EXPECT_LT(plot.bottom, kGraphArea.bottom);
    const auto lines = GraphCallNumbers(dc.GetCalls(), "Polyline");
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<int>& p = lines[0];
    ASSERT_EQ(p.size(), 6u);
    // Kept as double so that the fractions below are not cut by integer division.
    const double width = plot.right - plot.left, height = plot.bottom - plot.top;
    EXPECT_EQ(p[0], plot.left);
    EXPECT_EQ(p[1], plot.bottom);
    EXPECT_NEAR(p[2], plot.left + width * 2 / 8, 1.0);
    // Device y grows downwards, so a value is measured up from the bottom edge: 3.7 of a span of
    // 4.0. The tolerance of one pixel covers rounding.
    EXPECT_NEAR(p[3], plot.bottom - height * 3.7 / 4.0, 1.0);
    EXPECT_EQ(p[4], plot.right);
    EXPECT_NEAR(p[5], plot.bottom - height * 1 / 4.0, 1.0);
}

TEST(GraphDraw, AnAxisStartIsTakenDownToAWholeTickAndTheAxisRunsFromIt) {
    GRAPH graph;
    // Set before Reset and still expected to move the axis, so Reset must leave the start alone
    // and empty only the lists.
    graph.m_xStart = 1234;
    graph.Reset();
    graph.AddPoint(1, 1234, 80);
    graph.AddPoint(1, 1500, 60);
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    const auto texts = GraphTexts(dc.GetCalls());
    // A range of 266 has ticks of 50: the axis runs 1200 to 1500.
    for (const char* label : {"1200", "1250", "1500"})
        EXPECT_TRUE(HasGraphText(texts, label)) << label;
    EXPECT_FALSE(HasGraphText(texts, "0"));
    const tPlotBox plot = GraphPlotOf(dc.GetCalls());
    const auto lines = GraphCallNumbers(dc.GetCalls(), "Polyline");
    ASSERT_EQ(lines.size(), 1u);
    // The first point lies 1234 - 1200 = 34 units into an axis of 300. The last one, at 1500,
    // falls on the closing tick and so on the right edge.
    EXPECT_NEAR(lines[0][0], plot.left + (plot.right - plot.left) * 34.0 / 300.0, 1.0);
    EXPECT_EQ(lines[0][2], plot.right);
}

// A profile may run over negative chainages and a minimum speed below 0
// (an allowed reduction above the operating speed): the axes reach them and
// every line stays inside the plot.
TEST(GraphDraw, NegativeValuesStayInsideThePlot) {
    GRAPH graph;
    graph.Reset();
    // A new GRAPH treats x as time, as the tests that leave this flag alone show, so a chart over
    // chainage has to turn it off.
    graph.m_timeAxis = false;
    graph.m_xStart = -500;
    graph.AddPoint(1, -500, 60);
    graph.AddPoint(1, -300, 40);
    graph.AddPoint(1, -100, 55);
    graph.AddPoint(2, -500, -20);
    graph.AddPoint(2, -100, -20);
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    const tPlotBox plot = GraphPlotOf(dc.GetCalls());
    ASSERT_GT(plot.right, plot.left);
    ASSERT_GT(plot.bottom, plot.top);
    const auto lines = GraphCallNumbers(dc.GetCalls(), "Polyline");
    ASSERT_EQ(lines.size(), 2u);
    // The numbers alternate between x and y, hence the step of two in the inner loop and the check
    // that a y still follows.
    for (const std::vector<int>& p : lines)
        for (std::size_t i = 0; i + 1 < p.size(); i += 2) {
            EXPECT_GE(p[i], plot.left);
            EXPECT_LE(p[i], plot.right);
            EXPECT_GE(p[i + 1], plot.top);
            EXPECT_LE(p[i + 1], plot.bottom);
        }
    // The last chainage ends the axis, as the first starts it.
    EXPECT_EQ(lines[0][4], plot.right);
    EXPECT_EQ(lines[0][0], plot.left);
    // From -25 in ticks of 12.5 (a range of 80) up past 60.
    const auto texts = GraphTexts(dc.GetCalls());
    for (const char* label : {"-12.5", "0.0", "62.5", "-500", "-100"})
        EXPECT_TRUE(HasGraphText(texts, label)) << label;
    // The tick at 62.5 already covers the highest value of 60, so the next one, 62.5 + 12.5, must
    // not appear.
    EXPECT_FALSE(HasGraphText(texts, "75.0"));
}

// A time axis shown in hours starts where it is told in the lists' minutes:
// 30 to 60 days are 720 to 1440 hours, on an axis from 700 (the start taken
// down to a tick of 100) to 1500.
TEST(GraphDraw, ATimeAxisStartIsInTheListsUnits) {
    GRAPH graph;
    graph.Reset();
    graph.m_xStart = 43200;
    graph.AddPoint(1, 43200, 1);
    graph.AddPoint(1, 86400, 2);
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    // No title was set here: Draw supplies the one that goes with the unit it chose.
    EXPECT_STREQ(graph.XTitle(), "Time (hour)");
    const tPlotBox plot = GraphPlotOf(dc.GetCalls());
    const auto lines = GraphCallNumbers(dc.GetCalls(), "Polyline");
    ASSERT_EQ(lines.size(), 1u);
    const double width = plot.right - plot.left;
    // In hours the points are 43200 / 60 = 720 and 86400 / 60 = 1440, that is 20 and 740 units
    // into an axis 800 long.
    EXPECT_NEAR(lines[0][0], plot.left + width * 20 / 800, 1.0);
    EXPECT_NEAR(lines[0][2], plot.left + width * 740 / 800, 1.0);
    const auto texts = GraphTexts(dc.GetCalls());
    for (const char* label : {"700", "800", "1500"})
        EXPECT_TRUE(HasGraphText(texts, label)) << label;
}

TEST(GraphDraw, ATimeAxisShowsLongRangesInHoursOrDaysAndOtherwiseAsTheyAre) {
    const struct {
        bool timeAxis;
        // 50000 minutes are about 833 hours, so the axis ends at 900. 600000 minutes are about 417
        // days, so it ends at 450. 40000 minutes stay as they are, and so does any length when the
        // time axis is off.
        double xMax;
        const char* title;
        const char* lastLabel;
    } cases[] = {
        {true, 50000, "Time (hour)", "900"},
        {true, 600000, "Time (day)", "450"},
        {true, 40000, "Minutes", "40000"},
        {false, 600000, "Minutes", "600000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xMax);
        GRAPH graph;
        // Set before Reset, which must keep it: the row with false would otherwise be converted to
        // days.
        graph.m_timeAxis = c.timeAxis;
        graph.SetXTitle("Minutes");
        graph.Reset();
        graph.AddPoint(1, 0, 1);
        graph.AddPoint(1, c.xMax, 2);
        CRecordingDC dc;
        graph.Draw(&dc, kGraphArea);
        const auto texts = GraphTexts(dc.GetCalls());
        EXPECT_TRUE(HasGraphText(texts, c.title));
        EXPECT_TRUE(HasGraphText(texts, c.lastLabel));
        // Draw replaces the caller's title in the graph itself when it converts the unit, so
        // XTitle differs afterwards from what SetXTitle was given.
        EXPECT_STREQ(graph.XTitle(), c.title);
    }
}

TEST(GraphDraw, TheLegendNamesOnlyNamedListsWithPointsAndResetEmptiesTheLists) {
    GRAPH graph;
    graph.ShowLegend(true);
    // The names are given before Reset and must survive it. List 2 gets points but no name, list 4
    // a name but no points.
    graph.SetListName(1, "Speed");
    graph.SetListName(3, "Minimum speed, a name longer than thirty characters");
    graph.SetListName(4, "Unused");
    graph.Reset();
    for (int list : {1, 2, 3}) {
        graph.AddPoint(list, 0, 50 + list);
        graph.AddPoint(list, 300, 70 - list);
    }
    CRecordingDC dc;
    graph.Draw(&dc, kGraphArea);
    const auto texts = GraphTexts(dc.GetCalls());
    EXPECT_TRUE(HasGraphText(texts, "Speed"));
    // The legend cuts a name to its first 30 characters.
    EXPECT_TRUE(HasGraphText(texts, "Minimum speed, a name longer t"));
    EXPECT_FALSE(HasGraphText(texts, "Unused"));
    // List 2 is missing from the legend only: its line is still drawn.
    EXPECT_EQ(GraphCallNumbers(dc.GetCalls(), "Polyline").size(), 3u);

    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR")) {
        // Made only when the environment names a folder. The size leaves a margin around
        // kGraphArea, which ends at 610 by 460.
        CRecordingDC picture(620, 480);
        graph.SetXTitle("Chainage (m)");
        graph.SetYTitle("Speed (km/h)");
        graph.Draw(&picture, kGraphArea);
        EXPECT_TRUE(picture.GetBitmap().SaveAsPng((std::filesystem::path(folder) / "graph_chart.png").c_str()));
    }

    graph.Reset();
    CRecordingDC empty;
    graph.Draw(&empty, kGraphArea);
    // With list 1 empty again even the legend names must be gone, as nothing but the frame is
    // drawn.
    EXPECT_TRUE(GraphTexts(empty.GetCalls()).empty());
}

// Control 200 is the frame that the chart window takes over. It leaves 7 units free on each side:
// 7 + 300 + 7 = 314 and 7 + 180 + 7 = 194.
const DlgTemplate kGraphFrame{
    501,
    "Speed Profile",
    {{200, DlgKind::Static, nullptr, nullptr, 7, 7, 300, 180, SS_BLACKFRAME}},
    314,
    194,
};

// The dialog as it shows with the chart's window on its frame, written as a PNG.
std::uintmax_t DialogPicture(CDialog& dialog, CGraph& graph, const char* name) {
    // Marks the chart for repainting and paints it at once, so the picture shows the points added
    // since the last one.
    graph.Invalidate();
    graph.UpdateWindow();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    // A picture that could not be written counts as size 0.
    if (!dialog.SaveAsPng(file.c_str()))
        return 0;
    // The size has to be read, and the optional copy made, before the temporary file is removed.
    const std::uintmax_t size = std::filesystem::file_size(file);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    return size;
}

TEST(GraphWindow, OnADialogFrameItPaintsItsChartWhenUpdated) {
    CDialog dialog{kGraphFrame};
    ASSERT_TRUE(dialog.Create());
    CGraph graph;
    ASSERT_TRUE(graph.SubclassDlgItem(200, &dialog));
    dialog.ShowWindow(SW_SHOW);
    graph.Reset();
    // The chart without points gives the size that the full chart is compared with.
    const std::uintmax_t frame = DialogPicture(dialog, graph, "graph_window_empty.png");
    graph.SetXTitle("Chainage (m)");
    graph.SetYTitle("Speed (km/h)");
    for (int i = 0; i <= 50; ++i) {
        // The squared sine keeps list 1 between 40 and 90, clear of the level line of list 2 at
        // 35.
        graph.AddPoint(1, i * 10.0, 40 + 50 * std::sin(i / 8.0) * std::sin(i / 8.0));
        graph.AddPoint(2, i * 10.0, 35.0);
    }
    const std::uintmax_t chart = DialogPicture(dialog, graph, "graph_window.png");
    // A first picture that failed would be 0 bytes and let the comparison below pass for the wrong
    // reason.
    ASSERT_GT(frame, 0u);
    // Labels, grid and two lines make a far busier picture than the bare frame.
    EXPECT_GT(chart, frame + 2000);
    // graph is declared after dialog and so destroyed before it. Taking the windows down here does
    // it while both objects still exist.
    dialog.DestroyWindow();
}

}  // namespace
