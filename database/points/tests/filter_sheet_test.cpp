#include "database/points/filter_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "database_fixture.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSummary = 0;

std::string ProjectKey(const char* key) {
    char value[256] = "";
    coreGetJobDefault("Terrain", key, "", value, sizeof value);
    return value;
}

std::string TextOf(const CWnd& page, int id) {
    std::string text;
    page.GetDlgItemText(id, text);
    return text;
}

class FilterSheet : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        dbfForgetSurfaceNames();  // names read by earlier tests
        for (unsigned short s = 1; s <= kHighestSurface; ++s) {
            dbfSetSurfaceStatus(s, 0x03, 0);
        }
    }
    // Two fences: a closed square and a line of two nodes.
    void WriteFences() {
        coreSetJobDefault("Fence Names", "Item1", "Pond");
        coreSetJobDefault("Fence Names", "Item2", "Track");
        const char* square[] = {"100,100", "100,110", "110,110", "110,100", "100,100"};
        for (int i = 0; i < 5; ++i) {
            coreSetJobDefault("Pond", ("Node" + std::to_string(i + 1)).c_str(), square[i]);
        }
        coreSetJobDefault("Track", "Node1", "100,100");
        coreSetJobDefault("Track", "Node2", "105,105");
    }
    NAMEFILT Filter() {
        NAMEFILT filter{};
        dbfResetFilter(filter);
        return filter;
    }
};

TEST_F(FilterSheet, OkSavesTheEditedFilterToTheProject) {
    coreSetJobDefault("Terrain", "NameFilt", "P*,--,--,--,--,NONE,--,--,--,--,8192");
    coreSetJobDefault("Terrain", "AddFilt", "0,0.000,0.000,0,0,");
    uiQueueAnswer(IDOK,
                  "select 12320 Names; type 9002 K#; type 9006 P9*; "
                  "select 12320 Heights; check 9107; type 9099 12; type 9100 10; press 1");
    NAMEFILT filter{};
    ASSERT_EQ(dbfFilterDetails(&filter, 0, nullptr), 1);

    EXPECT_STREQ(filter.include[0], "P*");
    EXPECT_STREQ(filter.include[1], "K#");
    EXPECT_STREQ(filter.exclude[0], "P9*");
    EXPECT_EQ(filter.heightMode, 4);
    EXPECT_DOUBLE_EQ(filter.low, 10.0) << "Between 12 and 10 keeps the smaller as the low height";
    EXPECT_DOUBLE_EQ(filter.high, 12.0);
    EXPECT_EQ(ProjectKey("NameFilt"), "P*,K#,--,--,--,P9*,--,--,--,--,8192");
    EXPECT_EQ(ProjectKey("AddFilt"), "4,10.000,12.000,0,0,");
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Filter");
}

TEST_F(FilterSheet, CancelKeepsTheProjectFilterAndHandsBackTheLoadedOne) {
    coreSetJobDefault("Terrain", "NameFilt", "P*,--,--,--,--,NONE,--,--,--,--,8192");
    coreSetJobDefault("Terrain", "AddFilt", "1,5.000,0.000,0,0,");
    uiQueueAnswer(IDCANCEL, "select 12320 Names; type 9001 Q*");
    NAMEFILT filter{};
    EXPECT_EQ(dbfFilterDetails(&filter, 4, nullptr), 0);
    EXPECT_STREQ(filter.include[0], "P*");
    EXPECT_EQ(filter.heightMode, 0) << "the heights were reset as asked";
    EXPECT_EQ(ProjectKey("NameFilt"), "P*,--,--,--,--,NONE,--,--,--,--,8192");
    EXPECT_EQ(ProjectKey("AddFilt"), "1,5.000,0.000,0,0,");
}

TEST_F(FilterSheet, APartThatWasResetIsNotOffered) {
    uiQueueAnswer(IDOK, "select 12320 Heights; press 1");
    NAMEFILT filter{};
    EXPECT_EQ(dbfFilterDetails(&filter, 4 | 8, nullptr), 1);
    // The heights page is not there to be chosen: the sheet ends on the summary.
    const NAMEFILT neutral = Filter();
    EXPECT_EQ(filter.heightMode, neutral.heightMode);

    NAMEFILT copy = Filter();
    CFilterSheet sheet("Filter", ~(4u | 8u) & 0xF, &copy, &Frame());
    EXPECT_EQ(sheet.GetPageCount(), 3);
}

TEST_F(FilterSheet, AMaskOfNothingShowsTheSummaryAloneWithEveryLineDisabled) {
    NAMEFILT filter = Filter();
    CFilterSheet sheet("Filter", 0, &filter, &Frame());
    ASSERT_TRUE(sheet.Create());
    ASSERT_EQ(sheet.GetPageCount(), 1);
    CPropertyPage* summary = sheet.GetActivePage();
    for (int id : {9109, 9110, 9111, 9112, 9099, 9100, 9101, 9102}) {
        EXPECT_FALSE(summary->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_TRUE(summary->GetDlgItem(9103)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(*summary, 9099), "Disabled because name filtering is inappropriate here");
    EXPECT_EQ(AskedToolTip(*summary, 9102), "Disabled because fence filtering is inappropriate here");
    EXPECT_EQ(AskedToolTip(*summary, 9103), "Reset to the default filter where all points will pass");
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, TheSummaryTellsWhatPassesAndResetMakesAllPass) {
    WriteFences();
    NAMEFILT filter = Filter();
    std::strcpy(filter.include[0], "P*");
    std::strcpy(filter.include[2], "K#");
    std::strcpy(filter.exclude[0], "P9?");
    filter.surface = 5;
    filter.heightMode = 2;
    filter.high = 104.25;
    filter.fenceOn = 1;
    filter.fenceOutside = 1;
    std::strcpy(filter.fenceName, "Pond");
    CFilterSheet sheet("Filter", 0xF, &filter, &Frame());
    ASSERT_TRUE(sheet.Create());
    sheet.MoveWindow(40, 40, 480, 300);
    CPropertyPage* summary = sheet.GetActivePage();
    EXPECT_EQ(TextOf(*summary, 9099), "Pass: P*, K#; Fail: P9?.");
    EXPECT_EQ(TextOf(*summary, 9100), "Pass: Surface 5");
    EXPECT_EQ(TextOf(*summary, 9101), "Heights below 104.250 pass.");
    EXPECT_EQ(TextOf(*summary, 9102), "Positions outside fence 'Pond' pass.");
    EXPECT_EQ(AskedToolTip(*summary, 9099), "Summary of point names that will pass");

    const fs::path file = fs::temp_directory_path() / "point_filter_sheet.png";
    ASSERT_TRUE(sheet.SaveAsPng(file.c_str()));
    EXPECT_GT(fs::file_size(file), 2000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR")) {
        fs::copy_file(file, fs::path(folder) / file.filename(), fs::copy_options::overwrite_existing);
    }
    fs::remove(file);

    summary->SendMessage(WM_COMMAND, MAKELONG(9103, BN_CLICKED), 0);
    EXPECT_EQ(TextOf(*summary, 9099), "Pass: ALL; Fail: NONE.");
    EXPECT_EQ(TextOf(*summary, 9100), "All selected surfaces pass.");
    EXPECT_EQ(TextOf(*summary, 9101), "All heights pass.");
    EXPECT_EQ(TextOf(*summary, 9102), "All positions pass.");
    EXPECT_EQ(sheet.Filter().surface, kAllSurfaces);
    EXPECT_EQ(filter.surface, 5) << "the caller's filter is not the sheet's";
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, AnInvalidSpecificSurfaceKeepsTheSurfacesPageOpen) {
    dbfSetSurfaceStatus(7, 0x02, 0);  // shown, not active
    NAMEFILT filter = Filter();
    filter.surface = 3;
    CFilterSheet sheet("Filter", kFilterSurfacesPage, &filter, &Frame(), 1);
    ASSERT_TRUE(sheet.Create());
    CPropertyPage* page = sheet.GetActivePage();
    auto* surfaces = static_cast<CComboBox*>(page->GetDlgItem(9013));
    EXPECT_EQ(page->GetCheckedRadioButton(9011, 9012), 9011);
    EXPECT_TRUE(surfaces->IsWindowEnabled());
    EXPECT_EQ(surfaces->GetItemData(surfaces->GetCurSel()), 3u);

    surfaces->SetCurSel(surfaces->FindStringExact(-1, "Surface 7"));
    uiQueueAnswer(IDNO);
    EXPECT_FALSE(sheet.SetActivePage(kSummary));
    EXPECT_EQ(sheet.GetActivePage(), page);
    EXPECT_EQ(uiModalRecords().back().text,
              "Surface 7 is not currently active.\nDo you want to activate it ?");

    uiQueueAnswer(IDYES);
    EXPECT_TRUE(sheet.SetActivePage(kSummary));
    EXPECT_EQ(sheet.Filter().surface, 7);

    sheet.SetActivePage(1);
    page->CheckRadioButton(9011, 9012, 9012);
    page->SendMessage(WM_COMMAND, MAKELONG(9012, BN_CLICKED), 0);
    EXPECT_FALSE(surfaces->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(*page, 9013), "");
    EXPECT_TRUE(sheet.SetActivePage(kSummary));
    EXPECT_EQ(sheet.Filter().surface, 7 | kAllSurfaces);
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, HeightsShowTheModesOptionAndStoreWhatItNeeds) {
    const struct {
        const char* script;
        int mode;
        double low, high;
    } cases[] = {
        {"check 9105; type 9097 -2.5", 1, -2.5, 0.0},
        {"check 9106; type 9098 88", 2, 0.0, 88.0},
        {"check 9107; type 9099 12; type 9100 10", 4, 10.0, 12.0},
        {"check 9104; type 9097 7", 0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        uiQueueAnswer(IDOK, std::string("select 12320 Heights; ") + c.script + "; press 1");
        NAMEFILT filter{};
        coreSetJobDefault("Terrain", "AddFilt", "0,0.000,0.000,0,0,");
        ASSERT_EQ(dbfFilterDetails(&filter, 1 | 2 | 8, nullptr), 1) << c.script;
        EXPECT_EQ(filter.heightMode, c.mode) << c.script;
        EXPECT_DOUBLE_EQ(filter.low, c.low) << c.script;
        EXPECT_DOUBLE_EQ(filter.high, c.high) << c.script;
    }

    NAMEFILT filter = Filter();
    filter.heightMode = 1;
    filter.low = -2.0e8;  // beyond what the edits take
    CFilterSheet sheet("Filter", kFilterHeightsPage, &filter, &Frame(), 1);
    ASSERT_TRUE(sheet.Create());
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_EQ(TextOf(*page, 9097), "-9999999.999");
    EXPECT_EQ(page->GetCheckedRadioButton(9104, 9107), 9105);
    EXPECT_TRUE(page->GetDlgItem(9097)->IsWindowEnabled());
    for (int id : {9098, 9099, 9100}) {
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_EQ(AskedToolTip(*page, 9100),
              "Sets an upper and lowerelevation limit to the points that will pass");
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, AProjectWithoutFencesDisablesThePositionPage) {
    NAMEFILT filter = Filter();
    CFilterSheet sheet("Filter", kFilterPositionPage, &filter, &Frame(), 1);
    ASSERT_TRUE(sheet.Create());
    CPropertyPage* page = sheet.GetActivePage();
    for (int id : {9108, 9098, 9095, 9096}) {
        EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(AskedToolTip(*page, id), "Enabled only when project contains defined Fences") << id;
    }
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, TheFenceIsOnOnlyForAFenceOfMoreThanTwoNodes) {
    WriteFences();
    const struct {
        const char* script;
        int on;
        const char* name;
        int outside;
    } cases[] = {
        {"check 9108; select 9098 Pond; check 9096", 1, "Pond", 1},
        {"check 9108; select 9098 Pond; check 9095", 1, "Pond", 0},
        {"check 9108; select 9098 Track", 0, "Track", 0},
        {"check 9108", 0, "", 0},
    };
    for (const auto& c : cases) {
        coreSetJobDefault("Terrain", "AddFilt", "0,0.000,0.000,0,0,");
        uiQueueAnswer(IDOK, std::string("select 12320 Position; ") + c.script + "; press 1");
        NAMEFILT filter{};
        ASSERT_EQ(dbfFilterDetails(&filter, 1 | 2 | 4, nullptr), 1) << c.script;
        EXPECT_EQ(filter.fenceOn, c.on) << c.script;
        EXPECT_STREQ(filter.fenceName, c.name) << c.script;
        EXPECT_EQ(filter.fenceOutside, c.outside) << c.script;
    }

    NAMEFILT filter = Filter();
    filter.fenceOn = 1;
    filter.fenceOutside = 1;
    std::strcpy(filter.fenceName, "Pond");
    CFilterSheet sheet("Filter", kFilterPositionPage, &filter, &Frame(), 1);
    ASSERT_TRUE(sheet.Create());
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_TRUE(page->IsDlgButtonChecked(9108));
    EXPECT_TRUE(page->IsDlgButtonChecked(9096));
    EXPECT_EQ(TextOf(*page, 9098), "Pond");
    EXPECT_EQ(AskedToolTip(*page, 9098), "Fence area to which to restrict the filtering");
    sheet.DestroyWindow();
}

TEST_F(FilterSheet, F1OpensThePagesPartOfTheFiltersHelpPage) {
    const fs::path pages = m_program / "Tevan6" / "Database" / "Dialogs";
    fs::create_directories(pages);
    std::ofstream(pages / "Point_Filter_Dialog.htm") << "<html></html>";
    NAMEFILT filter = Filter();
    CFilterSheet sheet("Filter", 0xF, &filter, &Frame(), 3);
    ASSERT_TRUE(sheet.Create());
    uiClearAnswers();
    sheet.GetActivePage()->SendMessage(WM_HELP);
    sheet.SendMessage(WM_HELP);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Database/Dialogs/Point_Filter_Dialog.htm#Heights");
    EXPECT_EQ(uiModalRecords()[1].text, "Database/Dialogs/Point_Filter_Dialog.htm");

    fs::remove(pages / "Point_Filter_Dialog.htm");
    sheet.GetActivePage()->SendMessage(WM_HELP);
    EXPECT_EQ(uiModalRecords().back().text.rfind(
                  "Unable to open help file " + (m_program / "Tevan6.chm").string() + "\n", 0),
              0u);
    sheet.DestroyWindow();
}

}  // namespace
