// The "CAD Layer" page: the default entry's layer shown, blanks joined as
// they are typed, at most 32 characters, an empty or longer name refused as
// the page is left, and the name kept by the theme view file.

#include <gtest/gtest.h>

#include <string>

#include "display_page_fixture.h"
#include "map/project/theme_view_file.h"
#include "map/ui/legend_layer_page.h"

namespace {

using LayerPage = CLegendLayerPage;

class LegendLayerPageTest : public DisplayPageTest {
protected:
    void SetUp() override {
        DisplayPageTest::SetUp();
        OpenParcels();
    }
    CEdit& Edit() { return *static_cast<CEdit*>(m_page.GetDlgItem(LayerPage::kLayer)); }
    std::string& Layer() { return Legend().GetDefaultColour()->CadLayer; }

    LayerPage m_page;
};

TEST_F(LegendLayerPageTest, ShowsTheDefaultEntrysLayerAndJoinsTypedBlanks) {
    Layer() = "PLOT_LEGEND";
    Show(m_page);
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), "PLOT_LEGEND");
    Edit().SetWindowText("");
    TypeInto(m_page, LayerPage::kLayer, "Main Vazuv");
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), "Main_Vazuv");
    // A blank typed inside the name: joined where it stands, typing goes on after it.
    Edit().SetSel(4, 4);
    uiTypeText(&Edit(), " x");
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), "Main_x_Vazuv");
    // Set by the program too, every blank.
    Edit().SetWindowText(" a  b ");
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), "_a__b_");
}

TEST_F(LegendLayerPageTest, LeavingThePageGivesTheLegendTheNameTheViewFileKeeps) {
    Show(m_page);
    Edit().SetWindowText("");
    TypeInto(m_page, LayerPage::kLayer, "Site plan");
    ASSERT_TRUE(Sheet().SetActivePage(0));
    EXPECT_EQ(Layer(), "Site_plan");
    EXPECT_TRUE(MessagesShown().empty());

    CPointTheme again("Parcels", "Parcels_Crd", "Parcels_Atr");
    mapApplyThemeView(again, mapThemeViewRow(*m_theme));
    EXPECT_EQ(again.Legend->GetDefaultColour()->CadLayer, "Site_plan");
}

TEST_F(LegendLayerPageTest, TheEditTakesAtMost32CharactersAndAnEmptyNameKeepsThePage) {
    Layer() = "0";
    Show(m_page);
    EXPECT_EQ(Edit().GetLimitText(), 32u);
    Edit().SetWindowText("");
    const std::string forty(40, 'L');
    TypeInto(m_page, LayerPage::kLayer, forty.c_str());
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), std::string(32, 'L'));

    // Nor does the program's text hold more.
    Edit().SetWindowText(std::string(33, 'A').c_str());
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), std::string(32, 'A'));

    uiClearAnswers();
    Edit().SetWindowText("");
    EXPECT_FALSE(Sheet().SetActivePage(0));
    EXPECT_EQ(Sheet().GetActiveIndex(), 1);
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{"You must enter a layer name"});
    EXPECT_EQ(Layer(), "0");
    // 32 characters go.
    uiClearAnswers();
    Edit().SetWindowText(std::string(32, 'B').c_str());
    EXPECT_TRUE(Sheet().SetActivePage(0));
    EXPECT_EQ(Layer(), std::string(32, 'B'));
    EXPECT_TRUE(MessagesShown().empty());
}

// The layer a long theme name gives its legend ("Theme_" and the name) is
// longer than the edit holds: refused as the page is left, not cut unseen.
TEST_F(LegendLayerPageTest, ALongerLayerOfTheLegendIsRefusedAsThePageIsLeftNotCut) {
    const std::string longer = "Theme_Parcels_of_the_northern_district";
    Layer() = longer;
    Show(m_page);
    EXPECT_EQ(ItemText(m_page, LayerPage::kLayer), longer.substr(0, 32));
    uiClearAnswers();
    EXPECT_FALSE(Sheet().SetActivePage(0));
    EXPECT_EQ(Sheet().GetActiveIndex(), 1);
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{"A layer name holds no more than 32 characters"});
    EXPECT_EQ(Layer(), longer);
    // Changed by the user, the shorter name goes.
    uiClearAnswers();
    Edit().SetWindowText("Theme_Parcels_north");
    EXPECT_TRUE(Sheet().SetActivePage(0));
    EXPECT_EQ(Layer(), "Theme_Parcels_north");
    EXPECT_TRUE(MessagesShown().empty());
}

}  // namespace
