#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

// Texts with tabs: each piece starts at the stop the tab reaches, so the
// extent is the last piece's stop plus its own width.
TEST(TabbedTexts, EachPieceStartsAtTheStopItsTabReaches) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    const auto width = [&](const char* piece) { return dc.GetTextExtent(std::string(piece)).cx; };
    ASSERT_LT(width("ab"), 30);
    ASSERT_LT(width("cd"), 30);
    const struct {
        const char* text;
        std::vector<int> stops;
        const char* last;  // the piece after the last tab
        int lastStop;
    } cases[] = {
        {"ab\tcd\tef", {40, 90}, "ef", 90},
        {"\t\tend", {40, 90}, "end", 90},           // empty pieces still take their stops
        {"\xc3\xa9\xc3\xa9\tx", {40, 90}, "x", 40},  // letters of two bytes before the tab
        {"ab\tcd\tef", {30}, "ef", 60},             // one stop repeats
        {"ab\tcd\t", {40, 90}, "", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text(c.text);
        const CSize extent = dc.GetTabbedTextExtent(text, static_cast<int>(c.stops.size()), c.stops.data());
        EXPECT_EQ(extent.cx, c.lastStop + width(c.last));
        EXPECT_EQ(extent.cy, dc.GetTextExtent(std::string("x")).cy);
    }
    // Past the last of several stops, a tab steps one space on.
    const int stops[] = {10, 20};
    const std::string past = "abcdefgh\tx";
    EXPECT_NEAR(dc.GetTabbedTextExtent(past, 2, stops).cx, width("abcdefgh") + width(" ") + width("x"), 1);
}

// Drawn, a tabbed text puts its pieces where its extent says, and says so.
TEST(TabbedTexts, TheDrawnExtentIsTheMeasuredOne) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 200, 30);
    dc.SelectObject(&bitmap);
    RECT all{0, 0, 200, 30};
    dc.FillSolidRect(&all, RGB(255, 255, 255));
    CFont font;
    font.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const int stops[] = {100};
    const std::string text = "i\tW";
    const CSize drawn = dc.TabbedTextOut(5, 5, text, 1, stops, 0);
    EXPECT_EQ(drawn.cx, dc.GetTabbedTextExtent(text, 1, stops).cx);
    // Nothing between the first piece and the stop; the second piece at it.
    int firstInk = -1, lastInkBeforeStop = -1;
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                if (x < 100)
                    lastInkBeforeStop = x;
                else if (firstInk < 0)
                    firstInk = x;
            }
    EXPECT_LT(lastInkBeforeStop, 15);
    EXPECT_NEAR(firstInk, 105, 2);
}

}  // namespace
