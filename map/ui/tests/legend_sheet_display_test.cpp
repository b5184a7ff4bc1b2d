// The display pages in a theme's real legend sheet: run as the legend list
// window runs it, each page's change reaching the theme and its legend; and
// the size ramp page following the legend page's table type.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_page_fixture.h"
#include "map/ui/legend_page.h"
#include "map/ui/legend_sheet.h"
#include "map/ui/size_width_ramp_page.h"

namespace {

// Counts calls of the window's paint hook. It sits at namespace scope because the hook lambda
// captures nothing and can only reach static storage.
int s_sheetPaints = 0;

class LegendSheetDisplayTest : public DisplayPageTest {
protected:
    void SetUp() override {
        DisplayPageTest::SetUp();
        OpenParcels();
        Window().gsSetDrawingParms(1, 0, 100000, "A4", 0, 1, 0, 0, 0, 0);
        // Zeroed before the hook goes in, so one test's paints never count in the next.
        s_sheetPaints = 0;
        Window().MapPaintHook([](_bsRECT*) { ++s_sheetPaints; });
    }
    void TearDown() override {
        // The hook goes first, so paints during the rest of the teardown are not counted.
        Window().MapPaintHook(nullptr);
        DisplayPageTest::TearDown();
    }
};

TEST_F(LegendSheetDisplayTest, TheSheetsDisplayPagesReachTheThemeAndItsLegend) {
    const std::string tabs = "select " + std::to_string(AFX_IDC_TAB_CONTROL) + " ";
    // Queued before the sheet runs, because the checks come only after it has closed. Apply is
    // pressed while the text page is up; the zoom limits and the layer name are typed later and
    // reach the legend without a second Apply.
    uiQueueAnswer(IDOK, tabs + "Database Text; check 3108 OWNER; press " + std::to_string(ID_APPLY_NOW) + "; " +
                            tabs + "Zoom Limits; type 3112 500; type 3113 2.5; " + tabs +
                            "CAD Layer; type 3137 Main Vazuv");
    mapRunLegendSheet(*m_theme, nullptr);
    // AnnotationCount counts marked fields, not texts: one field over three parcels gives 1 here
    // and three texts below.
    EXPECT_EQ(m_theme->AnnotationCount, 1);
    EXPECT_EQ(AnnotationTexts(), (std::vector<std::string>{"owner 1", "owner 2", "owner 3"}));
    EXPECT_GE(s_sheetPaints, 1);
    EXPECT_EQ(Legend().UpperZoomLimit, 500);
    EXPECT_EQ(Legend().LowerZoomLimit, 2.5);
    // The space typed in the layer name is stored as an underscore.
    EXPECT_EQ(Legend().GetDefaultColour()->CadLayer, "Main_Vazuv");
    EXPECT_TRUE(MessagesShown().empty()) << ::testing::PrintToString(MessagesShown());
}

TEST_F(LegendSheetDisplayTest, GenerateSizeRampIsOfferedForTheThematicTableOnly) {
    // The pages are declared before the sheet, so they are destroyed after it and it never holds
    // pages that are gone.
    CLegendPage legendPage;
    CSizeWidthRampPage rampPage;
    legendPage.SetTheme(m_theme.get());
    rampPage.SetLegendPage(&legendPage);
    CLegendSheet sheet("Legend for Parcels");
    sheet.AddPage(&legendPage);
    sheet.AddPage(&rampPage);
    // Created without a modal loop, so the test itself can go on driving the controls.
    ASSERT_TRUE(sheet.CDialog::Create());
    sheet.ShowWindow(SW_SHOW);
    auto* types = static_cast<CComboBox*>(legendPage.GetDlgItem(CLegendPage::kTableType));
    // Thematic comes last on the same sheet, so the button has to turn from disabled to enabled as
    // the type changes.
    const struct {
        const char* type;
        bool offered;
    } cases[] = {{"Pie Chart", false}, {"Bar Chart", false}, {"Thematic", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(sheet.SetActivePage(0));
        types->SetCurSel(types->FindStringExact(-1, c.type));
        // SetCurSel sends no CBN_SELCHANGE, so the page would not learn of the new type without
        // this message. The control's id goes in the low word and the code in the high word.
        legendPage.SendMessage(WM_COMMAND, MAKELONG(CLegendPage::kTableType, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(types->m_hWnd));
        ASSERT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(rampPage.GetDlgItem(CSizeWidthRampPage::kGenerate)->IsWindowEnabled() != FALSE, c.offered);
    }
    sheet.DestroyWindow();
}

TEST_F(LegendSheetDisplayTest, AnEmptyLayerNameKeepsTheSheetOpenOnOkAndTheMarksGoneTakeTheTextsAway) {
    // One flag for each attribute column; the third is OWNER. The texts must exist before the
    // sheet runs, or their absence at the end would prove nothing.
    m_theme->WantedDraw = {0, 0, 1, 0};
    m_theme->SaveSelectedToDisk();
    m_theme->ReadSelectedFromDisk(0, 1);
    ASSERT_EQ(AnnotationTexts(), (std::vector<std::string>{"owner 1", "owner 2", "owner 3"}));
    // Cleared so that the flag found set at the end comes from the sheet's run.
    Window().gsSetViewDirty(false);
    const std::string tabs = "select " + std::to_string(AFX_IDC_TAB_CONTROL) + " ";
    // The first "type 3137" has no text and empties the field, so the pressed OK is refused. The
    // script then types Roads, and the answer's own IDOK closes the sheet.
    uiQueueAnswer(IDOK, tabs + "Database Text; uncheck 3108 OWNER; " + tabs + "CAD Layer; type 3137 ; press " +
                            std::to_string(IDOK) + "; type 3137 Roads");
    uiQueueAnswer(IDOK);  // the refusal's message
    mapRunLegendSheet(*m_theme, nullptr);
    EXPECT_EQ(MessagesShown(), std::vector<std::string>{"You must enter a layer name"});
    EXPECT_EQ(Legend().GetDefaultColour()->CadLayer, "Roads");
    EXPECT_EQ(m_theme->AnnotationCount, 0);
    EXPECT_EQ(m_theme->WantedDraw, (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(Window().gsGetLayerIndexFromName("PARCELS_ANN"), -1);
    EXPECT_TRUE(Window().gsGetViewDirty());
}

// Sizes from 1 to 2.5 over three classes of GG_ID (1, 2, 3): 1, 1.75 taken
// to one decimal away from zero, and 2.5.
TEST_F(LegendSheetDisplayTest, GenerateRampsTheSizesOverTheLegendPagesClassesAndShowsThatPage) {
    CLegendPage legendPage;
    CSizeWidthRampPage rampPage;
    legendPage.SetTheme(m_theme.get());
    rampPage.SetLegendPage(&legendPage);
    CLegendSheet sheet("Legend for Parcels");
    sheet.AddPage(&legendPage);
    sheet.AddPage(&rampPage);
    ASSERT_TRUE(sheet.CDialog::Create());
    sheet.ShowWindow(SW_SHOW);
    // Tells a page of a control's change as the control itself would, so the page's own handler
    // runs.
    auto notify = [](CWnd& page, int id, UINT code) {
        page.SendMessage(WM_COMMAND, MAKELONG(id, code), reinterpret_cast<LPARAM>(page.GetDlgItem(id)->m_hWnd));
    };
    auto* types = static_cast<CComboBox*>(legendPage.GetDlgItem(CLegendPage::kTableType));
    types->SetCurSel(types->FindStringExact(-1, "Thematic"));
    notify(legendPage, CLegendPage::kTableType, CBN_SELCHANGE);
    auto* fields = static_cast<CComboBox*>(legendPage.GetDlgItem(CLegendPage::kField));
    // FindStringExact gives -1 for a missing name, and SetCurSel(-1) would just clear the choice,
    // so the field is checked first.
    ASSERT_GE(fields->FindStringExact(-1, "GG_ID"), 0);
    fields->SetCurSel(fields->FindStringExact(-1, "GG_ID"));
    notify(legendPage, CLegendPage::kField, CBN_SELCHANGE);
    legendPage.GetDlgItem(CLegendPage::kIntervals)->SetWindowText("3");
    uiQueueAnswer(IDCANCEL);  // no name asked for the new classes
    notify(legendPage, CLegendPage::kCreate, BN_CLICKED);
    // Three classes make four entries: entry 0 comes before them, which is why the loop over the
    // sizes starts at 1.
    ASSERT_EQ(Legend().Entries.size(), 4u) << ::testing::PrintToString(MessagesShown());
    ASSERT_TRUE(sheet.SetActivePage(1));
    rampPage.GetDlgItem(CSizeWidthRampPage::kStart)->SetWindowText("1");
    rampPage.GetDlgItem(CSizeWidthRampPage::kEnd)->SetWindowText("2.5");
    notify(rampPage, CSizeWidthRampPage::kGenerate, BN_CLICKED);
    // Nothing here goes back to page 0 by hand; Generate does it.
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    std::vector<float> sizes;
    for (std::size_t i = 1; i < Legend().Entries.size(); ++i)
        sizes.push_back(Legend().Entries[i]->Width_Size);
    // The step is (2.5 - 1) / 2 = 0.75, so the middle size is 1.75 before rounding. The floats are
    // compared exactly.
    EXPECT_EQ(sizes, (std::vector<float>{1, 1.8f, 2.5f}));
    // With one GG_ID value to each class, the object's id and its class index are the same number.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(Legend().ObjectEntries[id].Index, id) << id;
    sheet.DestroyWindow();
}

}  // namespace
