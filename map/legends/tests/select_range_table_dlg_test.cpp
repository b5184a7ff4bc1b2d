// Choosing a saved range table of a theme and loading it: the chooser over
// the theme's table of range tables, through its control table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legend_storage_fixture.h"
#include "map/legends/select_range_table_dlg.h"
#include "platform/ui/controls.h"

namespace {

class SelectRangeTableTest : public LegendStorageTest {
protected:
    // Puts the list and one table file in place before each test, after the base fixture's own
    // set-up has run.
    void SetUp() override {
        LegendStorageTest::SetUp();
        // The names stand neither in file order nor in byte order: a plain byte comparison would
        // give Beta, Zoning, alpha. Only a sort that ignores case gives the alpha, Beta, Zoning
        // expected below.
        PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader +
                                             "Zoning,CLASS,NumericRainbow,Zones\n"
                                             "alpha,CLASS,NumericRainbow,First\n"
                                             "Beta,CLASS,NumericRainbow,Second\n");
        // Of the three listed names only Beta gets a file here, so the loading tests choose Beta.
        // Its single row is expected as Entries[1] of two entries, so the entry at index 0 does
        // not come from a row of this file.
        PutUserText("Beta.csv", kRangeTableHeader + "5,255,Y,0,Y,1,1,167\n");
    }
};

TEST_F(SelectRangeTableTest, ListsTheRangeTablesSortedWithTheFirstSelected) {
    CSelectRangeTableDlg dialog(&m_frame);
    dialog.m_listName = "Roads_AtrTORT";
    ASSERT_TRUE(dialog.Create(&m_frame));
    auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(CSelectRangeTableDlg::kRangeTables));
    // Sized by the row count beforehand, since GetLBText below writes into an existing element for
    // each index.
    std::vector<std::string> listed(static_cast<std::size_t>(combo->GetCount()));
    for (int i = 0; i < combo->GetCount(); ++i)
        combo->GetLBText(i, listed[static_cast<std::size_t>(i)]);
    EXPECT_EQ(listed, (std::vector<std::string>{"alpha", "Beta", "Zoning"}));
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_STREQ(dialog.HelpPage(), "Select_Range_Table_Dialog.htm");
    std::string caption;
    dialog.GetWindowText(caption);
    EXPECT_EQ(caption, "Select Range Table");
    dialog.DestroyWindow();
}

TEST_F(SelectRangeTableTest, AListThatCannotBeOpenedEndsAsCancelled) {
    CSelectRangeTableDlg dialog(&m_frame);
    dialog.m_listName = "Nowhere";
    // OK is queued on purpose: an IDCANCEL from DoModal can then only come from the list failing
    // to open, not from the answer.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_rangeTableName, "");
}

TEST_F(SelectRangeTableTest, TheChosenRangeTableIsLoaded) {
    m_theme->RangeTables = "Roads_AtrTORT";
    // Beta is not the row selected at first (that is alpha), so the names checked below show that
    // the choice was followed and not the default.
    uiQueueAnswer(IDOK, "select 3138 Beta");
    Legend().PreLoadLegend(nullptr);
    EXPECT_EQ(Legend().RangeTableName, "Beta");
    EXPECT_EQ(Legend().RangeDescription, "Second");
    ASSERT_EQ(Legend().Entries.size(), 2u);
    EXPECT_EQ(Legend().Entries[1]->FieldValue, "5");

    // The legend still holds Beta from the first half, and the answer picks another row before
    // cancelling. Had Cancel loaded the selection, the name would now be alpha.
    uiQueueAnswer(IDCANCEL, "select 3138 alpha");
    Legend().PreLoadLegend(nullptr);
    EXPECT_EQ(Legend().RangeTableName, "Beta") << "Cancel loads nothing";
}

// A list ending in a blank line (an editor's) offers no empty name, and
// OK loads the first range table with its names.
TEST_F(SelectRangeTableTest, ABlankLineOffersNoRangeTable) {
    // Replaces the list of SetUp. An empty name would sort before Beta and so be the row selected
    // at first, which the bare OK below would then take.
    PutUserText("Roads_AtrTORT.csv", kRangeTableListHeader + "Beta,CLASS,NumericRainbow,Second\n\n");
    m_theme->RangeTables = "Roads_AtrTORT";
    uiQueueAnswer(IDOK);
    Legend().PreLoadLegend(nullptr);
    EXPECT_EQ(Legend().RangeTableName, "Beta");
    EXPECT_EQ(Legend().RangeDescription, "Second");
    ASSERT_EQ(Legend().Entries.size(), 2u);

    EXPECT_EQ(Legend().LoadLegend(""), 1) << "no blank row taken: the legend's own table loads";
    EXPECT_EQ(Legend().RangeDescription, "Second");
}

TEST_F(SelectRangeTableTest, AThemeWithoutATableOfRangeTablesSaysSo) {
    // The list file of SetUp exists here too, but this test does not set RangeTables as the others
    // do: the message depends on the theme naming a list, not on the file being there.
    Legend().PreLoadLegend(nullptr);
    // Has to be an ASSERT, because the next lines index the first record. Exactly one record also
    // means that no second message followed.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    const ModalRecord& shown = uiModalRecords()[0];
    EXPECT_EQ(shown.kind, "MessageBox");
    EXPECT_EQ(shown.caption, "Table of Range Tables");
    EXPECT_EQ(shown.text, "No range tables have been created/saved yet");
    // The mask leaves just the icon bits of the type, so the check does not depend on which
    // buttons the box has.
    EXPECT_EQ(shown.type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(shown.owner, m_frame.GetSafeHwnd());
}

}  // namespace
