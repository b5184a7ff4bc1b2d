// The "Size/Width Ramp" page: the legend's ends shown as the page is shown,
// "Generate size ramp" only for the thematic table, spreading the sizes typed
// over its classes, classifying the objects again and going back to the
// legend page; the sizes kept by the range table saved.

#include <gtest/gtest.h>

#include <string>

#include "display_page_fixture.h"
#include "map/ui/size_width_ramp_page.h"

namespace {

using RampPage = CSizeWidthRampPage;

class SizeWidthRampPageTest : public DisplayPageTest {
protected:
    void SetUp() override {
        DisplayPageTest::SetUp();
        OpenParcels();
        // Classes from GG_ID 1, 2 and 3.
        for (const char* bound : {"1", "2", "3"}) {
            Legend().CreateColour(0, 0, 0.5);
            Legend().Entries.back()->FieldValue = bound;
        }
    }
    void ShowPage(bool thematic) {
        Show(m_page);
        m_sheet->legendPage->field = "GG_ID";
        m_sheet->legendPage->thematic = thematic;
        // The legend page's table type as the ramp page is shown.
        ASSERT_TRUE(Sheet().SetActivePage(0));
        ASSERT_TRUE(Sheet().SetActivePage(1));
    }
    bool GenerateEnabled() { return m_page.GetDlgItem(RampPage::kGenerate)->IsWindowEnabled() != FALSE; }
    void Type(int id, const char* text) {
        m_page.GetDlgItem(id)->SetWindowText("");
        TypeInto(m_page, id, text);
    }
    void Generate() {
        m_page.SendMessage(WM_COMMAND, MAKELONG(RampPage::kGenerate, BN_CLICKED),
                           reinterpret_cast<LPARAM>(m_page.GetDlgItem(RampPage::kGenerate)->m_hWnd));
    }

    RampPage m_page;
};

TEST_F(SizeWidthRampPageTest, ShowsTheLegendsEndsAndOffersGenerateForTheThematicTableOnly) {
    Legend().SizeRampStart = 4;
    Legend().SizeRampEnd = 12.5;
    ShowPage(true);
    EXPECT_EQ(ItemText(m_page, RampPage::kStart), "4.000");
    EXPECT_EQ(ItemText(m_page, RampPage::kEnd), "12.500");
    EXPECT_TRUE(GenerateEnabled());
    // A pie or bar chart on the legend page: greyed as the page is shown again.
    m_sheet->legendPage->thematic = false;
    ASSERT_TRUE(Sheet().SetActivePage(0));
    ASSERT_TRUE(Sheet().SetActivePage(1));
    EXPECT_FALSE(GenerateEnabled());
    EXPECT_EQ(m_page.GetDefID(), MAKELONG(RampPage::kGenerate, DC_HASDEFID));
}

TEST_F(SizeWidthRampPageTest, GenerateSpreadsTheTypedSizesClassifiesAndShowsTheLegendPage) {
    ShowPage(true);
    Type(RampPage::kStart, "2.5");
    Type(RampPage::kEnd, "17.5");
    Generate();
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
    const float sizes[] = {2.5f, 10, 17.5f};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(Legend().Entries[static_cast<std::size_t>(i)]->Width_Size, sizes[i - 1]) << i;
        EXPECT_EQ(Legend().ObjectEntries[i].Index, i) << i;
    }
    // The page keeps nothing of its own in the legend.
    EXPECT_EQ(Legend().SizeRampStart, CPointTheme("x", "c", "a").Legend->SizeRampStart);

    // Saved, the range table holds the sizes.
    Legend().RangeTableName = "ParcelSizes";
    Legend().RangeDescription = "Parcel sizes";
    Legend().FieldName = "GG_ID";
    Legend().LegendType = "NumericRainbow";
    Legend().AttributeActive = 1;
    ASSERT_EQ(Legend().SaveLegend(nullptr), 1) << ::testing::PrintToString(MessagesShown());
    CPointTheme again("Parcels", "Parcels_Crd", "Parcels_Atr");
    again.KeyName = "GG_ID";
    again.RangeTables = m_theme->RangeTables;
    ASSERT_EQ(again.Legend->LoadLegend("ParcelSizes"), 1);
    ASSERT_EQ(again.Legend->Entries.size(), 4u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(again.Legend->Entries[static_cast<std::size_t>(i)]->Width_Size, sizes[i - 1]) << i;
}

TEST_F(SizeWidthRampPageTest, AnEndOutOfRangeIsTakenAsTheNearestLimitWithAMessage) {
    ShowPage(true);
    uiClearAnswers();
    Type(RampPage::kStart, "-3");
    Type(RampPage::kEnd, "1500");
    Generate();
    EXPECT_EQ(MessagesShown().size(), 2u);
    EXPECT_FLOAT_EQ(Legend().Entries[1]->Width_Size, 0);
    EXPECT_FLOAT_EQ(Legend().Entries[3]->Width_Size, 1000);
}

}  // namespace
