// The report window's lines at the edges of their store: lines as long as a
// block of text or longer, odd letters, the smallest and strange maximums,
// and what the file and the clipboard get after the oldest lines have left.

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "output/output_wnd.h"
#include "output_fixture.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/paint_dc.h"

namespace {

using ReportLinesWindow = OutputTest;

std::vector<std::string> HeldOf(const COutputWnd& wnd) {
    std::vector<std::string> held;
    for (int i = 0; i < wnd.GetLineCount(); ++i)
        held.push_back(wnd.GetLine(i));
    return held;
}

// Lines that sit on the edges of a 64 KB block, and letters a block must
// keep as they are.
std::vector<std::string> EdgeLines() {
    std::vector<std::string> lines;
    for (const std::size_t length : {std::size_t{65535}, std::size_t{65536}, std::size_t{65537}, std::size_t{0},
                                     std::size_t{200000}, std::size_t{1}, std::size_t{65534}}) {
        std::string line(length, 'w');
        if (length > 0) {
            line.front() = '<';
            line.back() = '>';
        }
        lines.push_back(line);
    }
    lines.push_back("tab\there\t");
    lines.push_back("\xc3\xa9l\xc3\xa9vation \xe2\x80\x94 23\xc2\xb0");
    lines.push_back("");
    lines.push_back("\r carriage");
    return lines;
}

// What the window holds after each line, by the rule that a window holding
// more than its maximum lets its oldest line go; the newest always stays.
std::deque<std::string> ModelAdd(std::deque<std::string> held, const std::string& line, int maxLines) {
    while (static_cast<long long>(held.size()) > std::max(maxLines, 0))
        held.pop_front();
    held.push_back(line);
    return held;
}

TEST_F(ReportLinesWindow, LinesOnTheEdgesOfABlockReachScreenAndFileWhole) {
    const std::string list = Path("edges.txt");
    coreSetDefaultInt("Output", "File", 1);
    coreSetDefault("Output", "FilePath", list.c_str());
    coreSetDefaultInt("Output", "MaxLines", 5);
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    ASSERT_TRUE(wnd.IsFileOpen());
    std::string written;
    std::deque<std::string> model;
    for (int round = 0; round < 3; ++round)
        for (const std::string& line : EdgeLines()) {
            wnd.Add(line.c_str());
            written += line + "\n";
            model = ModelAdd(model, line, 5);
            ASSERT_EQ(HeldOf(wnd), std::vector<std::string>(model.begin(), model.end())) << round;
        }
    wnd.Clear();  // closes the file
    EXPECT_EQ(Read(list), written);
}

// The maximum as a user may leave it in the settings: none, one, less than
// none, or more than a report could reach.
TEST_F(ReportLinesWindow, EveryMaximumKeepsTheNewestLinesInOrder) {
    for (const int maxLines : {0, 1, 2, -1, -1000, INT_MAX}) {
        coreSetDefaultInt("Output", "MaxLines", maxLines);
        COutputWnd& wnd = MakeWindow();
        std::deque<std::string> model;
        for (int i = 0; i < 3000; ++i) {
            const std::string line = "line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 300), '-');
            wnd.Add(line.c_str());
            model = ModelAdd(model, line, maxLines);
        }
        ASSERT_EQ(wnd.GetLineCount(), static_cast<int>(model.size())) << maxLines;
        EXPECT_EQ(HeldOf(wnd), std::vector<std::string>(model.begin(), model.end())) << maxLines;
        EXPECT_EQ(wnd.GetLine(-1), "");
        EXPECT_EQ(wnd.GetLine(wnd.GetLineCount()), "");
    }
}

// Long after the first lines have left (their blocks freed and the index
// moved on), a row copied is the line that row shows.
TEST_F(ReportLinesWindow, ARowCopiedAfterManyLinesLeftIsTheLineItShows) {
    coreSetDefaultInt("Output", "MaxLines", 40);
    COutputWnd& wnd = MakeWindow();
    for (int i = 0; i < 60000; ++i)
        wnd.Add(("row " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 200), '.')).c_str());
    PeekAndPump();
    CClientDC dc(&wnd);
    CFont font;
    font.CreatePointFont(120, "Courier New");
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int h = tm.tmHeight + tm.tmExternalLeading;
    RECT client;
    wnd.GetClientRect(&client);
    const int perWindow = (client.bottom - client.top) / h;
    ASSERT_GT(perWindow, 2);
    const int lastRow = perWindow - 1;
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    // The bottom row from its first column to the column past its end.
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, lastRow * h + 1));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(600, lastRow * h + 1));
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(600, lastRow * h + 1));
    std::string copied;
    OpenClipboard(nullptr);
    GetClipboardData(CF_TEXT, copied);
    CloseClipboard();
    const std::string newest = "row 59999" + std::string(59999 % 200, '.');
    ASSERT_EQ(wnd.GetLine(wnd.GetLineCount() - 1), newest);
    EXPECT_EQ(copied.substr(0, 9), "row 59999");
    EXPECT_EQ(newest.substr(0, copied.size() - 1) + "\n", copied);
}

}  // namespace
