// Legends painted into the legend list window's rows through a recording
// device context: the legend's name on the title row, per drawn entry its
// fill, hatch, frame, zigzag or symbol and its label, and the pixels the
// hatches leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "legend_draw_fixture.h"
#include "map/legends/theme_widgets.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/wnd.h"
#include "recorded_calls.h"

namespace {

// Paints a legend into row rectangles made up by the test and checks both the recorded device
// calls and the resulting pixels. Paint lays out the rows, notes the font and background mode,
// clears the recorder and draws, so the helpers that search the calls see the latest painting
// only. Row 0 takes the title and the classes follow one per row; a legend without classification
// puts its sample in row 0 instead. Text goes one pixel below a row's top, and labels start 5 to
// the right of the row.
class LegendListDraw : public ::testing::Test {
public:
    // Paints the legend into rows laid out from y = 5 down, 15 pixels apart, 31 wide.
    void Paint(CTheme& theme, int rows) {
        m_widgets.Rects.clear();
        for (int i = 0; i < rows; ++i)
            m_widgets.Rects.emplace_back(10, 5 + 15 * i, 41, 17 + 15 * i);
        m_widgets.Theme = &theme;
        // Font and mode are noted before drawing, so that a test can check they were put back.
        m_before = m_dc.GetCurrentFont();
        m_mode = m_dc.GetBkMode();
        m_dc.ClearCalls();
        theme.Legend->DrawLegendinThemeList(&m_dc, &m_widgets);
    }
    std::vector<std::string> Calls(const std::string& prefix) const { return RecordedCalls(m_dc, prefix); }
    // The background mode set last before a call.
    std::string ModeBefore(const std::string& call) const {
        const std::vector<std::string>& all = m_dc.GetCalls();
        std::string mode;
        for (const std::string& c : all) {
            if (c == call)
                return mode;
            if (c.rfind("SetBkMode(", 0) == 0)
                mode = c;
        }
        return "not called";
    }
    // The colours inside a row's rectangle, its one-pixel frame left out.
    std::set<COLORREF> Inside(int row) const {
        const CRect& r = m_widgets.Rects[static_cast<std::size_t>(row)];
        std::set<COLORREF> colours;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x)
                colours.insert(m_dc.GetPixel(x, y));
        return colours;
    }
    static std::string Text(int x, int y, const std::string& text) {
        return "TextOut(" + std::to_string(x) + "," + std::to_string(y) + ",\"" + text + "\")";
    }
    // Right and bottom are written as they stand in the rectangle, one past the last pixel
    // painted. The colour is the plain decimal COLORREF.
    static std::string Fill(const CRect& r, COLORREF colour) {
        return "FillRect(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
               std::to_string(r.right) + "," + std::to_string(r.bottom) + "," + std::to_string(colour) + ")";
    }

    CRecordingDC m_dc{200, 120};
    CThemeWidgets m_widgets;
    CFont* m_before = nullptr;
    int m_mode = 0;
};

constexpr COLORREF kWhite = RGB(255, 255, 255);
// This differs from white and from the pens and brushes Classify gives, so a pixel's colour tells
// what painted it.
constexpr COLORREF kHatch = RGB(0, 128, 0);

// The three classes cover fill alone, hatch over fill and hatch alone. With the title they need
// four rows.
TEST_F(LegendListDraw, AClassifiedRegionLegendFillsHatchesAndFramesEachClassBesideItsLabel) {
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    Classify(theme, "Zoning", "NumericRainbow", {{"0.5", "low"}, {"12", "mid"}, {"40", "high"}});
    CLegend& legend = *theme.Legend;
    for (int i = 1; i <= 3; ++i) {
        legend.Entries[static_cast<std::size_t>(i)]->HatchColor = static_cast<int>(kHatch);
        // The first class stays without a hatch although it has a hatch colour, so the colour
        // alone must not bring one.
        legend.Entries[static_cast<std::size_t>(i)]->HatchScreenOn = i > 1;
    }
    legend.Entries[3]->BrushFillOn = 0;  // the hatch alone
    Paint(theme, 4);

    EXPECT_EQ(Calls("TextOut"), (std::vector<std::string>{Text(10, 6, "Zoning"), Text(46, 21, "0.5"),
                                                          Text(46, 36, "12"), Text(46, 51, "40")}));
    const std::vector<CRect>& rows = m_widgets.Rects;
    // Each box: its fill, then a frame of four sides in the pen colour.
    const std::vector<std::string> fills = Calls("FillRect");
    // Five calls per class, one for the box and four for the sides, so class n starts at index 5 *
    // (n - 1). Fill and hatch together are still one call, recorded with the hatch colour.
    ASSERT_EQ(fills.size(), 15u);
    EXPECT_EQ(fills[0], Fill(rows[1], RGB(200, 1, 100)));
    EXPECT_EQ(fills[1], Fill(CRect(10, 20, 41, 21), RGB(1, 2, 3)));
    EXPECT_EQ(fills[5], Fill(rows[2], kHatch));
    EXPECT_EQ(fills[10], Fill(rows[3], kHatch));
    // The last side is the right one: one pixel wide at x = 40 and a pixel short at both ends,
    // where the top and bottom sides already are.
    EXPECT_EQ(fills[14], Fill(CRect(40, 51, 41, 61), RGB(3, 6, 9)));
    // A hatch over the fill is opaque, the hatch alone transparent, and
    // the labels keep the mode they had.
    EXPECT_EQ(ModeBefore(Fill(rows[2], kHatch)), "SetBkMode(2)");
    EXPECT_EQ(ModeBefore(Fill(rows[3], kHatch)), "SetBkMode(1)");
    EXPECT_EQ(m_dc.GetBkMode(), m_mode);
    EXPECT_EQ(Inside(1), (std::set<COLORREF>{RGB(200, 1, 100)}));
    // In opaque mode the gaps of the hatch take the brush colour; in transparent mode, as in the
    // row below, they keep the white that was there.
    EXPECT_EQ(Inside(2), (std::set<COLORREF>{RGB(200, 2, 100), kHatch}));
    EXPECT_EQ(Inside(3), (std::set<COLORREF>{kWhite, kHatch}));
    EXPECT_EQ(m_dc.GetPixel(10, 55), RGB(3, 6, 9));  // the frame
    // Texts in the window's colours on its menu colour; the font given back.
    EXPECT_EQ(m_dc.GetTextColor(), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(m_dc.GetBkColor(), GetSysColor(COLOR_MENU));
    EXPECT_EQ(m_dc.GetCurrentFont(), m_before);
    const std::vector<std::string> fonts = Calls("SelectFont");
    ASSERT_FALSE(fonts.empty());
    // The list's own font is selected before anything is written.
    EXPECT_NE(fonts[0].find("MS Sans Serif"), std::string::npos);
}

// Unlike in the drawing, the theme's name is not written here. The second row stays empty although
// it is laid out, as the five fills belong to a single box.
TEST_F(LegendListDraw, WithoutClassificationOnlyTheDefaultSampleIsPaintedInTheTitleRow) {
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    Classify(theme, "Zoning", "NumericRainbow", {{"1", "one"}});
    theme.Legend->AttributeActive = 0;
    CLegendSettings& look = *theme.Legend->GetDefaultColour();
    look.FieldValue = "all";
    Paint(theme, 2);
    EXPECT_EQ(Calls("TextOut"), (std::vector<std::string>{Text(46, 6, "all")}));
    const std::vector<std::string> fills = Calls("FillRect");
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0], Fill(m_widgets.Rects[0], look.BrushColor));
}

// The classes and rows are there, so only Visible can be what stops the painting.
TEST_F(LegendListDraw, AHiddenLegendPaintsNothing) {
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    Classify(theme, "Class", "NumericRainbow", {{"1", "one"}});
    theme.Legend->Visible = 0;
    Paint(theme, 2);
    EXPECT_TRUE(Calls("TextOut").empty());
    EXPECT_TRUE(Calls("Polyline").empty());
    EXPECT_TRUE(Calls("FillRect").empty());
    EXPECT_EQ(m_dc.GetCurrentFont(), m_before);
}

// The pen width is cut, not rounded: 2.7 gives 2. No box is filled behind the line.
TEST_F(LegendListDraw, ALineSampleIsTheZigzagInAPenOfTheWholeWidth) {
    CLineTheme theme("Roads", "Roads_Crd", "Roads_Atr");
    FixedLook(theme);
    CLegendSettings& look = *theme.Legend->GetDefaultColour();
    look.Width_Size = 2.7f;
    look.FieldValue = "roads";
    Paint(theme, 1);
    // 31 wide from 10: 60 % is 18.6 and 80 % 24.8, cut; mid height (5 + 17) / 2.
    EXPECT_EQ(Calls("Polyline"), (std::vector<std::string>{"Polyline(10 17,28 11,34 17,41 5)"}));
    const std::vector<std::string> pens = Calls("SelectPen");
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens[0], "SelectPen(0,2," + std::to_string(look.PenColor) + ")");
    EXPECT_TRUE(Calls("FillRect").empty());
    EXPECT_EQ(Calls("TextOut"), (std::vector<std::string>{Text(46, 6, "roads")}));
}

// The text type makes the labels the class names instead of the values 5 and 9.
TEST_F(LegendListDraw, APointSampleIsItsSymbolInItsFontAndColour) {
    CPointTheme theme("Wells", "Wells_Crd", "Wells_Atr");
    Classify(theme, "Depth", "NonNumericUnique", {{"5", "shallow"}, {"9", "deep"}});
    GiveSymbols(*theme.Legend);
    Paint(theme, 3);
    EXPECT_EQ(Calls("TextOut"),
              (std::vector<std::string>{Text(10, 6, "Depth"), Text(10, 21, "J"), Text(46, 21, "shallow"),
                                        Text(10, 36, "\xC2\xA4"), Text(46, 36, "deep")}));
    const std::vector<std::string> fonts = Calls("SelectFont");
    ASSERT_GE(fonts.size(), 3u);
    // Index 0 is the list font chosen at the start. The symbol's font comes next and must be
    // replaced before the label, or "shallow" would be written in WingDings.
    EXPECT_NE(fonts[1].find("WingDings"), std::string::npos);
    EXPECT_NE(fonts[2].find("MS Sans Serif"), std::string::npos);  // back for the label
    std::vector<std::string> colours = Calls("SetTextColor");
    EXPECT_NE(std::find(colours.begin(), colours.end(), "SetTextColor(" + std::to_string(RGB(2, 4, 6)) + ")"),
              colours.end());
    EXPECT_TRUE(Calls("FillRect").empty());
}

// Two rows hold the title and one class, so the second class has no rectangle and must be left
// out. With no rows at all not even the title may be painted.
TEST_F(LegendListDraw, ClassesBeyondTheLaidOutRowsWaitForTheirRows) {
    CRegionTheme theme("Parcels", "Parcels_Crd", "Parcels_Atr");
    Classify(theme, "Zoning", "NumericRainbow", {{"1", "one"}, {"2", "two"}});
    Paint(theme, 2);
    EXPECT_EQ(Calls("TextOut"), (std::vector<std::string>{Text(10, 6, "Zoning"), Text(46, 21, "1")}));
    Paint(theme, 0);
    EXPECT_TRUE(Calls("TextOut").empty());
}

}  // namespace
