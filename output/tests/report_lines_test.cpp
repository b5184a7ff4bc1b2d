#include "output/report_lines.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>

#include "output_fixture.h"

namespace {

// The lines held, read back through At.
std::deque<std::string> HeldLines(const tReportLines& lines) {
    std::deque<std::string> held;
    for (int i = 0; i < lines.Count(); ++i)
        held.emplace_back(lines.At(i));
    return held;
}

// Lines of every length from empty to well past a block, added and dropped
// in a random order, read back as a plain queue of strings holds them.
TEST(ReportLines, LinesAddedAndDroppedReadBackAsAQueueOfThemHolds) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> shortLength(0, 120);
    tReportLines lines;
    std::deque<std::string> model;
    for (int step = 0; step < 40000; ++step) {
        const int choice = static_cast<int>(random() % 10);
        if (choice < 3 && !model.empty()) {
            lines.PopFront();
            model.pop_front();
            continue;
        }
        // Now and then a line longer than a block of text.
        const std::size_t length = step % 5000 == 17 ? 150000 : static_cast<std::size_t>(shortLength(random));
        std::string line(length, static_cast<char>('a' + step % 26));
        if (!line.empty())
            line.back() = static_cast<char>('0' + step % 10);
        lines.Push(line);
        model.push_back(line);
    }
    ASSERT_EQ(lines.Count(), static_cast<int>(model.size()));
    EXPECT_EQ(HeldLines(lines), model);
    while (!model.empty()) {
        lines.PopFront();
        model.pop_front();
        if (model.size() % 997 == 0) {
            ASSERT_EQ(HeldLines(lines), model) << model.size();
        }
    }
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.At(0), nullptr);
    lines.PopFront();  // nothing to drop
    lines.Push("after");
    EXPECT_EQ(HeldLines(lines), std::deque<std::string>{"after"});
}

// Reports of many blocks one after another, cleared between, each with a
// long line of a block of its own and some lines dropped from its front:
// each reads back as it was added, nothing of the one before in it.
TEST(ReportLines, AReportAfterAClearReadsBackAsItWasAdded) {
    tReportLines lines;
    for (int report = 0; report < 3; ++report) {
        std::deque<std::string> model;
        for (int i = 0; i < 6000 + 2000 * report; ++i) {
            std::string line = std::to_string(report) + ":" + std::to_string(i) +
                               std::string(static_cast<std::size_t>((i * 7 + report) % 60), 'a' + report);
            if (i == 100 * (report + 1))
                line.append(70000, '#');
            lines.Push(line);
            model.push_back(line);
        }
        for (int i = 0; i < 1500 * report; ++i) {
            lines.PopFront();
            model.pop_front();
        }
        ASSERT_EQ(HeldLines(lines), model) << report;
        lines.Clear();
        EXPECT_EQ(lines.Count(), 0);
    }
}

TEST(ReportLines, IndexesOutsideTheLinesAndNulsAreHandled) {
    tReportLines lines;
    lines.Push(std::string_view("cut\0here", 8));
    lines.Push("");
    lines.Push("last");
    EXPECT_STREQ(lines.At(0), "cut");
    EXPECT_STREQ(lines.At(1), "");
    EXPECT_STREQ(lines.At(2), "last");
    EXPECT_EQ(lines.At(-1), nullptr);
    EXPECT_EQ(lines.At(3), nullptr);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.At(0), nullptr);
}

using ReportWindowLines = OutputTest;

// A long report through a window that keeps 2,500 lines: the newest 2,501
// stay, spread over many blocks of text, each as it was added.
TEST_F(ReportWindowLines, ALongReportKeepsItsNewestLinesWhole) {
    coreSetDefaultInt("Output", "MaxLines", 2500);
    COutputWnd& wnd = MakeWindow();
    const auto lineOf = [](int i) {
        return "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 90), '.');
    };
    for (int i = 0; i < 20000; ++i)
        wnd.Add(lineOf(i).c_str());
    ASSERT_EQ(wnd.GetLineCount(), 2501);
    for (int i = 0; i < 2501; ++i)
        ASSERT_EQ(wnd.GetLine(i), lineOf(20000 - 2501 + i)) << i;
    wnd.Clear();
    EXPECT_EQ(wnd.GetLineCount(), 0);
    wnd.Add("again\nand");
    EXPECT_EQ(wnd.GetLine(0), "again");
    EXPECT_EQ(wnd.GetLine(1), "and");
}

}  // namespace
