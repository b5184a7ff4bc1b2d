#include "output/output_wnd.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "output/list_files.h"
#include "output/output_app.h"
#include "output_fixture.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/paint_dc.h"

namespace {

using OutputWnd = OutputTest;

// Window messages (the report window's timers) let through for a while.
void PumpFor(std::chrono::milliseconds span) {
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
using Strings = std::vector<std::string>;

TEST_F(OutputWnd, AddCutsTextAtLineBreaks) {
    const struct {
        const char* text;
        Strings lines;
    } cases[] = {
        {"one line", {"one line"}},
        {"first\nsecond", {"first", "second"}},
        {"ends in a break\n", {"ends in a break", ""}},
        {"", {""}},
        {"a\n\nb", {"a", "", "b"}},
    };
    COutputWnd& wnd = MakeWindow();
    for (const auto& c : cases) {
        wnd.Clear();
        wnd.Add(c.text);
        EXPECT_EQ(Lines(wnd), c.lines) << c.text;
    }
    wnd.NewLine();
    EXPECT_EQ(wnd.GetLine(wnd.GetLineCount() - 1), "");
}

TEST_F(OutputWnd, ScreenKeepsTheMaximumPlusOneNewestLines) {
    coreSetDefaultInt("Output", "MaxLines", 3);
    COutputWnd& wnd = MakeWindow();
    for (const char* line : {"1", "2", "3", "4", "5"})
        wnd.Add(line);
    EXPECT_EQ(Lines(wnd), (Strings{"2", "3", "4", "5"}));
    wnd.Add("6");
    EXPECT_EQ(Lines(wnd), (Strings{"3", "4", "5", "6"}));
}

TEST_F(OutputWnd, SettingsAreReadPerWindowSection) {
    coreSetDefaultInt("Sewer Output", "Screen", 0);
    coreSetDefaultInt("Output", "Screen", 1);
    COutputWnd sewer("Sewer Output", 1);
    sewer.Add("not listed");
    EXPECT_EQ(sewer.GetLineCount(), 0);
    COutputWnd& wnd = MakeWindow();
    wnd.Add("listed");
    EXPECT_EQ(wnd.GetLineCount(), 1);
}

TEST_F(OutputWnd, QuietSetupWithWarnOffShowsNothingAndKeepsTheFileOpen) {
    const std::string list = Path("list.txt");
    coreSetDefaultInt("Output", "Warn", 0);
    coreSetDefaultInt("Output", "File", 1);
    coreSetDefault("Output", "FilePath", list.c_str());
    COutputWnd& wnd = MakeWindow("Output", 3);
    // A non-quiet Setup opens the file; the overwrite question is answered Yes.
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDYES);
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    ASSERT_TRUE(wnd.IsFileOpen());
    wnd.Add("before");
    const std::size_t interactions = uiModalRecords().size();
    EXPECT_EQ(wnd.Setup(TRUE), 1);
    EXPECT_EQ(uiModalRecords().size(), interactions);
    EXPECT_TRUE(wnd.IsFileOpen());
    wnd.Add("after");
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Read(list), "before\nafter\n");
    EXPECT_EQ(bar.shown, (std::vector<WPARAM>{3, 3}));
}

// A burst of lines reaches a shown window's list file a screen's picture at
// a time, its tail at the timer once the report stops; a window never shown
// passes each line on at once.
TEST_F(OutputWnd, TheListFileTakesABurstWithinAPicturesInterval) {
    const std::string list = Path("burst.txt");
    COutputWnd& wnd = MakeListFileWindow(list);
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    std::string expected;
    for (int i = 0; i < 20000; ++i) {
        wnd.Add(std::to_string(i).c_str());
        expected += std::to_string(i) + "\n";
    }
    EXPECT_LT(Read(list).size(), expected.size()) << "the tail waits for the timer";
    EXPECT_EQ(expected.compare(0, Read(list).size(), Read(list)), 0);
    PumpFor(std::chrono::milliseconds(200));
    EXPECT_EQ(Read(list), expected);

    // What waits goes on at once when the program ends without a window
    // closed.
    wnd.Add("next");
    wnd.Add("last");
    expected += "next\nlast\n";
    ASSERT_LT(Read(list).size(), expected.size());
    outputFlushListFiles();
    EXPECT_EQ(Read(list), expected);

    const std::string alone = Path("alone.txt");
    coreSetDefault("Lone Output", "File", "1");
    coreSetDefault("Lone Output", "FilePath", alone.c_str());
    COutputWnd unshown("Lone Output", 4);
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(unshown.Setup(FALSE), 1);
    unshown.Add("first");
    unshown.Add("second");
    EXPECT_EQ(Read(alone), "first\nsecond\n");
}

// A window destroyed while lines wait for its timer takes the timer along;
// made again, its next burst still reaches the file when the report stops.
TEST_F(OutputWnd, AWindowMadeAgainPassesItsListFileOnAtItsTimer) {
    const std::string list = Path("again.txt");
    COutputWnd& wnd = MakeListFileWindow(list);
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    std::string expected;
    const auto burst = [&](const std::string& label) {
        for (int i = 0; i < 5000; ++i) {
            wnd.Add((label + std::to_string(i)).c_str());
            expected += label + std::to_string(i) + "\n";
        }
    };
    burst("a");
    ASSERT_LT(Read(list).size(), expected.size()) << "the tail waits for the timer";
    wnd.DestroyWindow();
    ASSERT_TRUE(wnd.Create(nullptr, "Output", WS_CHILD | WS_VISIBLE, RECT{0, 0, 600, 300}, &bar, 100));
    PumpFor(std::chrono::milliseconds(100));
    burst("b");
    PumpFor(std::chrono::milliseconds(200));
    const std::string written = Read(list);
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
}

TEST_F(OutputWnd, FileThatCannotBeOpenedSwitchesTheFileOff) {
    coreSetDefaultInt("Output", "File", 1);
    coreSetDefault("Output", "FilePath", Path("no/such/folder/list.txt").c_str());
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "");
    uiQueueAnswer(IDOK);  // Core's "Error opening" message
    EXPECT_EQ(wnd.Setup(FALSE), 1);
    EXPECT_FALSE(wnd.IsFileOpen());
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Error opening :- " + Path("no/such/folder/list.txt"));
    // The next Setup shows file output off.
    uiQueueAnswer(IDOK, "");
    wnd.Setup(FALSE);
    EXPECT_EQ(coreGetDefaultInt("Output", "File", -1), 0);
}

TEST_F(OutputWnd, ClearEmptiesTheListAndClosesTheFile) {
    coreSetDefaultInt("Output", "File", 1);
    coreSetDefaultInt("Output", "Append", 1);
    coreSetDefault("Output", "FilePath", Path("list.txt").c_str());
    COutputWnd& wnd = MakeWindow();
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(wnd.Setup(FALSE), 1);
    wnd.Add("kept");
    wnd.Clear();
    EXPECT_EQ(wnd.GetLineCount(), 0);
    EXPECT_FALSE(wnd.IsFileOpen());
    wnd.Add("screen only");
    EXPECT_EQ(Read(Path("list.txt")), "kept\n");
}

// Drags from one point to another with the left button, then copies with the right.
std::string DragAndCopy(COutputWnd& wnd, CPoint from, CPoint to) {
    OpenClipboard(nullptr);
    EmptyClipboard();
    SetClipboardData(CF_TEXT, "");
    CloseClipboard();
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    wnd.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    wnd.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    std::string copied;
    OpenClipboard(nullptr);
    GetClipboardData(CF_TEXT, copied);
    CloseClipboard();
    return copied;
}

TEST_F(OutputWnd, SelectionCopiesTheSameTextDraggedEitherWay) {
    COutputWnd& wnd = MakeWindow();
    wnd.Add("alpha line\nbravo line\ncharlie line");
    CClientDC dc(&wnd);
    CFont font;
    font.CreatePointFont(120, "Courier New");
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    const int w = tm.tmAveCharWidth;
    const int h = tm.tmHeight + tm.tmExternalLeading;
    // Row 0 column 3 to row 2 column 7.
    const CPoint start(3 * w + 1, 0 * h + 1);
    const CPoint end(7 * w + 1, 2 * h + 1);
    const std::string down = DragAndCopy(wnd, start, end);
    EXPECT_EQ(down, "pha line\nbravo line\ncharlie\n");
    EXPECT_EQ(DragAndCopy(wnd, end, start), down);
    // Past the stored lines nothing is copied.
    EXPECT_EQ(DragAndCopy(wnd, start, CPoint(1, 10 * h)), "");
}

TEST_F(OutputWnd, MarginGuideStaysPutWhenScrolledSideways) {
    coreSetDefaultInt("Output", "RMargin", 20);
    COutputWnd& wnd = MakeWindow();
    wnd.Add(std::string(120, 'x').c_str());
    wnd.Invalidate();
    PeekAndPump();
    auto guideColumn = [&] {
        CClientDC dc(&wnd);
        RECT client;
        wnd.GetClientRect(&client);
        // Below the text the only grey pixel of a row is the guide.
        const int y = client.bottom - 5;
        for (int x = 0; x < client.right; ++x) {
            if (dc.GetPixel(x, y) == RGB(128, 128, 128))
                return x;
        }
        return -1;
    };
    const int before = guideColumn();
    ASSERT_GT(before, 0);
    wnd.SendMessage(WM_HSCROLL, SB_PAGERIGHT, 0);
    PeekAndPump();
    EXPECT_EQ(guideColumn(), before);
    wnd.SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
    PeekAndPump();
    EXPECT_EQ(guideColumn(), before);
}

// The window's rows as they are on the screen, a pixel a character wide.
std::vector<COLORREF> ShownRows(COutputWnd& wnd) {
    CClientDC dc(&wnd);
    RECT client;
    wnd.GetClientRect(&client);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; y += 3)
        for (int x = 0; x < client.right; x += 2)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

// A burst of lines faster than the window is shown: once the report stops,
// the window shows its last lines as a whole repaint would.
TEST_F(OutputWnd, TheLastLinesOfABurstAreShownWhenTheReportStops) {
    COutputWnd& wnd = MakeWindow();
    for (int burst = 0; burst < 3; ++burst) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        for (int i = 0; i < 300; ++i)
            wnd.Add(("burst " + std::to_string(burst) + " line " + std::to_string(i)).c_str());
        for (int wait = 0; wait < 40; ++wait) {
            PeekAndPump();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const std::vector<COLORREF> shown = ShownRows(wnd);
        wnd.Invalidate();
        PeekAndPump();
        EXPECT_EQ(shown, ShownRows(wnd)) << burst;
    }
}

TEST_F(OutputWnd, VersionComesFromTheLibrary) {
    EXPECT_EQ(outputGetAppVersion(), "6.5.0.0");
}

}  // namespace
