// The "Database Text" page over a real project in the real CAD window: the
// height, font and marked fields shown as the page opens, changes marking
// the page, values stored as it is left or applied, and the annotation layer
// rebuilt when applied, drawn at once by Apply and left to the sheet's
// closing by OK.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <strings.h>
#include <string>
#include <vector>

#include "display_page_fixture.h"
#include "map/project/theme_view_file.h"
#include "map/ui/font_families.h"
#include "map/ui/legend_text_page.h"
#include "platform/ui/window_pixels.h"

namespace {

using TextPage = CLegendTextPage;

// Counts paints for the hook that CountPaints sets; namespace scope lets the captureless lambda
// reach it.
int s_paints = 0;

class LegendTextPageTest : public DisplayPageTest {
protected:
    void SetUp() override {
        DisplayPageTest::SetUp();
        OpenParcels();
        m_fonts = mapListFontFamilies(nullptr);
        // The tests use the first and last families as two different fonts. With only one
        // installed, choosing the other would be no change.
        ASSERT_GE(m_fonts.size(), 2u);
        Window().gsSetDrawingParms(1, 0, 100000, "A4", 0, 1, 0, 0, 0, 0);
        s_paints = 0;
    }
    void TearDown() override {
        // Done for every test, including those that never called CountPaints.
        Window().MapPaintHook(nullptr);
        DisplayPageTest::TearDown();
    }
    // Marks the fields (attribute columns) in the theme's marked-fields file.
    void Mark(const std::vector<std::uint32_t>& draw) {
        // The marks are cleared in memory once saved, so a page opened afterwards can get them
        // only from the file.
        m_theme->WantedDraw = draw;
        m_theme->SaveSelectedToDisk();
        m_theme->WantedDraw.clear();
    }
    // The controls are looked up at each call, so these helpers work only once the page has been
    // shown.
    CComboBox& Fonts() { return *static_cast<CComboBox*>(m_page.GetDlgItem(TextPage::kFontCombo)); }
    CListBox& Fields() { return *static_cast<CListBox*>(m_page.GetDlgItem(TextPage::kFields)); }
    std::string ShownFont() {
        std::string face;
        // With nothing selected GetCurSel is -1, and the result stays an empty string.
        if (Fonts().GetCurSel() >= 0)
            Fonts().GetLBText(Fonts().GetCurSel(), face);
        return face;
    }
    std::vector<int> SelectedFields() {
        std::vector<int> lines;
        // GetSel gives a positive value for a selected line, 0 for an unselected one and -1 on
        // error, hence the test for more than zero.
        for (int i = 0; i < Fields().GetCount(); ++i)
            if (Fields().GetSel(i) > 0)
                lines.push_back(i);
        return lines;
    }
    // The user's choices, as the controls tell the page of them.
    void ChooseFont(const std::string& face) {
        Fonts().SetCurSel(Fonts().FindStringExact(-1, face.c_str()));
        // Changing the selection from code sends no notification, so it is sent here; otherwise
        // the page would not be marked as changed.
        m_page.SendMessage(WM_COMMAND, MAKELONG(TextPage::kFontCombo, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(Fonts().m_hWnd));
    }
    void SelectFields(const std::vector<int>& lines) {
        // An index of -1 clears every line, so an empty list of lines leaves no field selected.
        // The page is told once, after the whole selection is in place.
        Fields().SetSel(-1, FALSE);
        for (const int line : lines)
            Fields().SetSel(line, TRUE);
        m_page.SendMessage(WM_COMMAND, MAKELONG(TextPage::kFields, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(Fields().m_hWnd));
    }
    // Called after the page is shown, so that the paints of opening it are not counted.
    void CountPaints() {
        Window().MapPaintHook([](_bsRECT*) { ++s_paints; });
    }

    std::vector<FontSaver> m_fonts;
    TextPage m_page;
};

TEST_F(LegendTextPageTest, OpensWithTheHeightTheLegendsFontAndTheMarkedFields) {
    // The face in another case: the last family of that name counts.
    std::string face = m_fonts.back().faceName;
    // The cast to unsigned char matters: tolower is undefined for negative values, which plain
    // char can hold in accented names.
    for (char& c : face)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Legend().TextFontName = face;
    Legend().TextFontSize = 25.5;
    Mark({0, 0, 1, 1});
    Show(m_page);

    EXPECT_EQ(ItemText(m_page, TextPage::kHeight), "25.500");
    // The index is a position in the list of families, not a line of the sorted combo.
    EXPECT_EQ(m_page.GetFontIndex(), mapFontIndex(m_fonts, m_fonts.back().faceName));
    EXPECT_EQ(strcasecmp(ShownFont().c_str(), face.c_str()), 0);
    // Every family, in the combo's sorted order.
    ASSERT_EQ(Fonts().GetCount(), static_cast<int>(m_fonts.size()));
    for (int i = 1; i < Fonts().GetCount(); ++i) {
        std::string before, after;
        Fonts().GetLBText(i - 1, before);
        Fonts().GetLBText(i, after);
        // Equal is allowed, since neighbours may differ only in case.
        EXPECT_LE(strcasecmp(before.c_str(), after.c_str()), 0) << before << " " << after;
    }
    // The fields as users see them, the marked ones selected.
    std::vector<std::string> lines;
    for (int i = 0; i < Fields().GetCount(); ++i) {
        std::string line;
        Fields().GetText(i, line);
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"GG_ID", "PREV_PART", "OWNER", "Zone"}));
    EXPECT_EQ(SelectedFields(), (std::vector<int>{2, 3}));
    // Opening is no change.
    EXPECT_FALSE(m_sheet->ApplyEnabled());
}

TEST_F(LegendTextPageTest, AFontNotInstalledShowsTheCadWindowsDefaultFaceWhenThereIsOne) {
    const std::string installed = m_fonts.front().faceName;
    const struct {
        std::string cadFace;
        std::string shown;
    } cases[] = {{installed, installed}, {"No Such Face", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cadFace);
        // Set before the page opens, as the fallback face is chosen while it opens.
        Window().gsSetTextParameters(25, 1, 0, 0, 1, c.cadFace.c_str(), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        Legend().TextFontName = "Not Installed";
        // A new page and sheet for each case, so that the opening runs again.
        TextPage page;
        PageOnSheet sheet;
        sheet.Show(page, *m_theme);
        // The index stays -1 even when the fallback face is shown: it tells of the legend's own
        // font, not of the combo's choice.
        EXPECT_EQ(page.GetFontIndex(), -1);
        std::string shown;
        auto& fonts = *static_cast<CComboBox*>(page.GetDlgItem(TextPage::kFontCombo));
        if (fonts.GetCurSel() >= 0)
            fonts.GetLBText(fonts.GetCurSel(), shown);
        EXPECT_EQ(shown, c.shown);
        // Left without a choice, the legend keeps its font unless one is shown.
        ASSERT_TRUE(sheet.sheet->SetActivePage(0));
        // Leaving stores the face shown. In the first case the installed face replaces "Not
        // Installed"; in the second the combo is empty and the name stays.
        EXPECT_EQ(Legend().TextFontName, c.shown.empty() ? "Not Installed" : c.shown);
    }
}

TEST_F(LegendTextPageTest, AThemeWithoutItsAttributeTableEndsTheSheetCancelled) {
    CPointTheme lost("Lost", "Lost_Crd", "Lost_Atr");
    TestLegendPage legendPage(lost);
    TextPage page;
    page.SetLegendPage(&legendPage);
    CPropertySheet sheet("Legend for Lost");
    sheet.AddPage(&legendPage);
    sheet.AddPage(&page);
    // Going to the tab brings the text page up, and that is where the missing table is met. The
    // queued answer is IDOK, so an IDCANCEL result must come from the page ending the sheet.
    uiQueueAnswer(IDOK, "select " + std::to_string(AFX_IDC_TAB_CONTROL) + " Database Text");
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

TEST_F(LegendTextPageTest, EachChangeMarksThePageAndLeavingStoresTheValuesAndMarks) {
    Legend().TextFontSize = 10;
    Legend().TextFontName = m_fonts.front().faceName;
    Mark({0, 0, 1, 0});
    Show(m_page);
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"font", [&] { ChooseFont(m_fonts.back().faceName); }},
        {"fields", [&] { SelectFields({0, 3}); }},
        {"height", [&] { TypeInto(m_page, TextPage::kHeight, "7"); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        // Unmarks the page, so each change has to enable Apply by itself and not profit from the
        // one before.
        m_page.SetModified(FALSE);
        ASSERT_FALSE(m_sheet->ApplyEnabled());
        c.change();
        EXPECT_TRUE(m_sheet->ApplyEnabled());
    }
    // Replaces the 7 typed in the loop: what is stored is the text in the control at the moment
    // the page is left.
    m_page.GetDlgItem(TextPage::kHeight)->SetWindowText("12.5");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    EXPECT_EQ(Legend().TextFontName, m_fonts.back().faceName);
    EXPECT_EQ(Legend().TextFontSize, 12.5);
    EXPECT_EQ(m_theme->WantedDraw, (std::vector<std::uint32_t>{1, 0, 0, 1}));
    EXPECT_EQ(m_theme->AnnotationCount, 2);
    // The marks went to the file: read back by another theme of the name.
    CPointTheme again("Parcels", "Parcels_Crd", "Parcels_Atr");
    again.ReadSelectedFromDisk(0, 0);
    // This theme is a new object, so its marks can only have come from the file.
    EXPECT_EQ(again.WantedDraw, (std::vector<std::uint32_t>{1, 0, 0, 1}));
    // The font and height kept by the theme view file.
    mapApplyThemeView(again, mapThemeViewRow(*m_theme));
    EXPECT_EQ(again.Legend->TextFontName, m_fonts.back().faceName);
    EXPECT_EQ(again.Legend->TextFontSize, 12.5);
}

TEST_F(LegendTextPageTest, AHeightOutOfRangeIsTakenAsTheNearestLimitWithAMessage) {
    Show(m_page);
    // Both limits, 0.1 and 10000, are themselves allowed and bring no message. 20000 becomes 10000
    // and 0.05 becomes 0.1, each with a message, and in both cases the page change still goes
    // through.
    const struct {
        const char* typed;
        double taken;
        bool told;
    } cases[] = {{"20000", 10000, true}, {"0.05", 0.1, true}, {"0.1", 0.1, false}, {"10000", 10000, false}};
    for (const auto& c : cases) {
        // Each case must start without the messages of the one before, or the message for 0.05
        // would be taken for one about 0.1.
        uiClearAnswers();
        m_page.GetDlgItem(TextPage::kHeight)->SetWindowText(c.typed);
        ASSERT_TRUE(Sheet().SetActivePage(0)) << c.typed;
        EXPECT_EQ(Legend().TextFontSize, c.taken) << c.typed;
        EXPECT_EQ(!MessagesShown().empty(), c.told) << c.typed;
        // Back to the text page, so that the next height is again stored by leaving it.
        ASSERT_TRUE(Sheet().SetActivePage(1));
    }
}

TEST_F(LegendTextPageTest, ApplyRebuildsTheAnnotationLayerAndDrawsAtOnce) {
    Legend().TextFontName = m_fonts.front().faceName;
    Mark({0, 0, 0, 0});
    Show(m_page);
    CountPaints();
    SelectFields({2});
    Window().gsSetViewDirty(false);
    m_sheet->Press(ID_APPLY_NOW);
    EXPECT_EQ(AnnotationTexts(), (std::vector<std::string>{"owner 1", "owner 2", "owner 3"}));
    EXPECT_EQ(m_theme->AnnotationCount, 1);
    // At least one, since the number of paints for a redraw is not fixed; the checks for no
    // drawing are exact.
    EXPECT_GE(s_paints, 1);
    EXPECT_FALSE(m_sheet->ApplyEnabled());

    // Applied again without a change: nothing rebuilt, nothing drawn.
    s_paints = 0;
    m_sheet->Press(ID_APPLY_NOW);
    EXPECT_EQ(s_paints, 0);

    // No field: the layer goes and does not come back.
    SelectFields({});
    m_sheet->Press(ID_APPLY_NOW);
    EXPECT_EQ(m_theme->AnnotationCount, 0);
    // -1 means that no layer has the name: the layer itself is removed, not just emptied.
    EXPECT_EQ(Window().gsGetLayerIndexFromName("PARCELS_ANN"), -1);
    m_sheet->Press(ID_APPLY_NOW);
    EXPECT_EQ(Window().gsGetLayerIndexFromName("PARCELS_ANN"), -1);
}

TEST_F(LegendTextPageTest, OkRebuildsTheLayerAndLeavesTheDrawingToTheSheetsClosing) {
    Mark({0, 0, 0, 0});
    Show(m_page);
    CountPaints();
    SelectFields({2, 0});
    // Cleared after the page is shown, so only the OK can have set the flag checked below.
    Window().gsSetViewDirty(false);
    m_sheet->Press(IDOK);
    // Field 2 was selected before field 0, yet the GG_ID texts are expected first: the order of
    // choosing does not matter.
    EXPECT_EQ(AnnotationTexts(), (std::vector<std::string>{"1", "2", "3", "owner 1", "owner 2", "owner 3"}));
    EXPECT_TRUE(Window().gsGetViewDirty());
    // Unlike Apply, OK paints nothing itself; it leaves the view marked dirty for whoever closes
    // the sheet.
    EXPECT_EQ(s_paints, 0);
}

TEST_F(LegendTextPageTest, TheSwatchShowsTheTextColourAndAClickOnItChangesIt) {
    Legend().TextFontColor = RGB(200, 30, 40);
    Show(m_page);
    const CRect swatch = m_page.GetSwatch();
    CRect frame;
    m_page.GetDlgItem(TextPage::kColour)->GetWindowRect(&frame);
    // GetWindowRect gives screen coordinates, while the swatch is in the page's client
    // coordinates.
    m_page.ScreenToClient(&frame);
    // The swatch lies 4 pixels inside the frame, but 9 at the top. A frame of (10, 10, 110, 60)
    // gives a swatch of (14, 19, 106, 56).
    EXPECT_EQ(swatch, CRect(frame.left + 4, frame.top + 9, frame.right - 4, frame.bottom - 4));
    // Copies the window anew at each call, so it reads the colour shown at that moment. The DC is
    // declared after the bitmap and so is destroyed before it.
    auto pixel = [&](CPoint at) {
        CBitmap pixels;
        EXPECT_TRUE(uiCopyWindowPixels(m_page, pixels));
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
        return dc.GetPixel(at.x, at.y);
    };
    EXPECT_EQ(pixel(swatch.CenterPoint()), RGB(200, 30, 40));
    // The corner has the same colour as the centre, so the fill reaches the edge with no border
    // inside it.
    EXPECT_EQ(pixel({swatch.left, swatch.top}), RGB(200, 30, 40));

    // The right and bottom edges of a rectangle lie outside it, so the pixel at right - 1, bottom
    // - 1 is the last one that counts, while left - 1 and top - 1 just miss. The only click that
    // changes the colour comes last, so the page is still unmarked for the others.
    const struct {
        CPoint at;
        int answer;
        const char* colour;
        COLORREF after;
        bool modified;
    } clicks[] = {
        {{swatch.left - 1, swatch.top}, IDOK, "#102030", RGB(200, 30, 40), false},
        {{swatch.left, swatch.top - 1}, IDOK, "#102030", RGB(200, 30, 40), false},
        {swatch.CenterPoint(), IDCANCEL, nullptr, RGB(200, 30, 40), false},
        {{swatch.right - 1, swatch.bottom - 1}, IDOK, "#102030", RGB(0x10, 0x20, 0x30), true},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.at.x);
        // A click outside the swatch opens no colour dialog and leaves its answer in the queue.
        // Without clearing, the cancelled case would take that old IDOK and change the colour.
        uiClearAnswers();
        if (c.colour != nullptr)
            uiQueueAnswer(c.answer, c.colour);
        else
            uiQueueAnswer(c.answer);
        uiClick(&m_page, c.at);
        EXPECT_EQ(static_cast<COLORREF>(Legend().TextFontColor), c.after);
        EXPECT_EQ(m_sheet->ApplyEnabled(), c.modified);
    }
    // The swatch on the open page has been repainted in the new colour, without the page being
    // shown again.
    EXPECT_EQ(pixel(swatch.CenterPoint()), RGB(0x10, 0x20, 0x30));
}

}  // namespace
