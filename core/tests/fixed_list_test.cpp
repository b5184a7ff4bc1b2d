#include "core/fixed_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/property_sheet.h"
#include "platform/ui/window_font.h"

namespace {

constexpr int kList = 2001;

const DlgTemplate kPage{
    0,
    "Columns",
    {{kList, DlgKind::ListBox, "", nullptr, 7, 7, 200, 80, LBS_OWNERDRAWFIXED}},
};

// The list's owner two levels up: a sheet holding the page the list is on.
class ColumnsSheet : public CPropertySheet, public tFixedListOwner {
public:
    ColumnsSheet() : CPropertySheet("Columns") { AddPage(&m_page); }
    std::string FixedListText(int item) override {
        return text.empty() ? "line " + std::to_string(item) : text;
    }
    bool AddColumnBoundary(int position) override {
        if (std::find(m_boundaries.begin(), m_boundaries.end(), position) != m_boundaries.end())
            return false;
        m_boundaries.push_back(position);
        return true;
    }
    bool RemoveColumnBoundary(int position) override {
        const auto found = std::find(m_boundaries.begin(), m_boundaries.end(), position);
        if (found == m_boundaries.end())
            return false;
        m_boundaries.erase(found);
        return true;
    }
    const std::vector<int>& ColumnBoundaries() const override { return m_boundaries; }
    CPropertyPage& Page() { return m_page; }
    std::string text;

private:
    CPropertyPage m_page{kPage};
    std::vector<int> m_boundaries;
};

}  // namespace

TEST(FixedList, ClicksMarkAndClearColumnBoundaries) {
    ColumnsSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CFixedList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &sheet.Page()));
    const int width = list.GetCharWidth();
    ASSERT_GT(width, 0);
    EXPECT_EQ(list.PositionAt(width * 3), 3);
    EXPECT_EQ(list.PositionAt(width * 3 - width / 2), 3);  // half a character rounds to the next
    // Left of the first character's middle is position 0, which is never a boundary.
    list.OnLButtonDown(0, CPoint(width / 2 - 1, 5));
    EXPECT_TRUE(sheet.ColumnBoundaries().empty());
    list.OnLButtonDown(0, CPoint(width * 5, 5));
    list.OnLButtonDown(0, CPoint(width * 9, 5));
    EXPECT_EQ(sheet.ColumnBoundaries(), (std::vector<int>{5, 9}));
    list.OnRButtonDown(0, CPoint(width * 5, 5));
    EXPECT_EQ(sheet.ColumnBoundaries(), (std::vector<int>{9}));
    sheet.DestroyWindow();
}

// The rightmost column of dark pixels in the picture, -1 for none.
int RightmostInk(const CRecordingDC& dc, int width, int height) {
    for (int x = width - 1; x >= 0; --x)
        for (int y = 0; y < height; ++y)
            if (GetRValue(dc.GetPixel(x, y)) < 128)
                return x;
    return -1;
}

// The columns of dark pixels between from and to (exclusive) in the picture.
std::vector<int> InkColumns(const CRecordingDC& dc, int from, int to, int height) {
    std::vector<int> columns;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < height; ++y)
            if (GetRValue(dc.GetPixel(x, y)) < 128) {
                columns.push_back(x);
                break;
            }
    return columns;
}

// The list's first line drawn into a picture of its entry's size.
void DrawFirstLine(CFixedList& list, CRecordingDC& drawn, int width) {
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_LISTBOX;
    item.itemID = 0;
    item.hDC = drawn.GetSafeHdc();
    item.rcItem = RECT{0, 0, width, 20};
    list.DrawItem(&item);
}

TEST(FixedList, LinesAreMeasuredAndDrawnInTheListsOwnFont) {
    ColumnsSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CFixedList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &sheet.Page()));
    CFont courier;
    courier.CreatePointFont(100, "Courier New");
    SetWindowFont(&list, courier.Description());
    // Measured independently, in a context of that font.
    CRecordingDC measure(200, 40);
    measure.SelectObject(&courier);
    const int expected = measure.GetTextExtent("A").cx;
    ASSERT_GT(expected, 0);
    EXPECT_EQ(list.GetCharWidth(), expected);

    // Every character as wide as "A": ten narrow letters reach ten widths.
    sheet.text = "iiiiiiiiii";
    CRecordingDC drawn(400, 20);
    DrawFirstLine(list, drawn, 400);
    const int ink = RightmostInk(drawn, 400, 20);
    EXPECT_GT(ink, 9 * expected);
    EXPECT_LT(ink, 10 * expected + 2);
    sheet.DestroyWindow();
}

// A break b is drawn between characters b and b + 1, and a click there sets
// it: so character k of a line must lie in the k-th cell of the character
// width, however far along the line, whatever the font's own advance.
TEST(FixedList, EachCharacterLiesInItsOwnCellAlongTheWholeLine) {
    ColumnsSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CFixedList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &sheet.Page()));
    CFont courier;
    courier.CreatePointFont(100, "Courier New");
    SetWindowFont(&list, courier.Description());
    const int width = list.GetCharWidth();
    // Characters 50 and 200 marked, blanks between; the first character
    // ("\u00fc") written in two bytes, which count two columns.
    sheet.text = "\xC3\xBC" + std::string(47, ' ') + "X" + std::string(149, ' ') + "X";
    const int pixels = 201 * width;
    CRecordingDC drawn(pixels, 20);
    DrawFirstLine(list, drawn, pixels);
    for (const int character : {50, 200}) {
        SCOPED_TRACE(character);
        // Nothing else is drawn around the character: its ink, all of it, lies in its cell.
        const std::vector<int> ink = InkColumns(drawn, (character - 3) * width, (character + 2) * width, 20);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), (character - 1) * width);
        EXPECT_LT(ink.back(), character * width);
    }
    // Drawn once, in its first byte's cell.
    EXPECT_FALSE(InkColumns(drawn, 0, width, 20).empty());
    EXPECT_TRUE(InkColumns(drawn, width + 1, 2 * width, 20).empty());
    sheet.DestroyWindow();
}

// A line of a file may run to megabytes: its entry draws no more of it than it shows.
TEST(FixedList, AVeryLongLineIsDrawnAsFarAsItsEntryReaches) {
    ColumnsSheet sheet;
    ASSERT_TRUE(sheet.Create());
    CFixedList list;
    ASSERT_TRUE(list.SubclassDlgItem(kList, &sheet.Page()));
    const int width = list.GetCharWidth();
    sheet.text = std::string(1000000, 'A');
    CRecordingDC drawn(50 * width, 20);
    DrawFirstLine(list, drawn, 50 * width);
    const auto& calls = drawn.GetCalls();
    const auto texts = std::count_if(calls.begin(), calls.end(),
                                     [](const std::string& call) { return call.rfind("TextOut", 0) == 0; });
    EXPECT_GE(texts, 50);
    EXPECT_LE(texts, 51);
    sheet.DestroyWindow();
}
