// The legend list window's rows: made with the project, laid out from the
// theme list, shown and hidden by their check boxes and the map commands.
#include <gtest/gtest.h>

#include "legend_list_fixture.h"
#include "map/ui/legend_list_commands.h"
#include "platform/ui/user_input.h"

namespace {

// Compares exact pixels, control ids and check states of the legend list after a rebuild, a click
// or a map-wide command. Themes come first: the window has no rows until Rebuild(), so the tests
// add themes, rebuild and then read Rows(). From then on the window and each theme's
// Legend->Visible must agree: a click or a map command changes the flag, and the row's samples,
// height and check box follow. The first test also takes the window to its end, where closing the
// database empties the bar and mapLegendWindow() gives null.
TEST_F(LegendListTest, TheProjectShowsTheWindowAsTheBarsGroupUntilItCloses) {
    ASSERT_EQ(m_bar.GetGroupCount(), 1);
    const ShortcutGroup group = m_bar.GetGroup(0);
    EXPECT_EQ(m_bar.GetGroupCaption(group), "MAP Legend");
    EXPECT_EQ(m_bar.GetGroupChild(group), m_list);
    EXPECT_TRUE(m_list->IsWindowVisible());
    EXPECT_EQ(m_list->GetParent(), &m_bar);

    // No themes: only the margins.
    Rebuild();
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(m_list->GetTotalHeight(), 5);
    EXPECT_EQ(m_list->GetTotalWidth(), 5);
    EXPECT_FALSE(m_list->IsVScrollShown());
    EXPECT_FALSE(m_list->IsHScrollShown());

    mapGetDatabase()->Close();
    EXPECT_EQ(m_bar.GetGroupCount(), 0);
    EXPECT_EQ(mapLegendWindow(), nullptr);
}

// A row takes 20 pixels for its button and box, 20 for each sample shown and 20 left empty.
// Parcels with 6 samples is 160 high, from 5 to 165; Wells is hidden, shows no sample and keeps
// 40.
TEST_F(LegendListTest, RowsStandInListOrderWithTheirButtonsAndOneSamplePerEntryShown) {
    Classify(AddTheme("Parcels"), 5);
    AddTheme("Roads", kLineTheme);
    AddTheme("Wells", kPointTheme).Legend->Visible = 0;
    Rebuild();

    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* name;
        int top;
        int bottom;  // of the area, the empty row below it included
        int samples;
        int checked;
    };
    // Parcels: its line, the classification's sample and five classes.
    const Expected expected[] = {{"Parcels", 5, 165, 6, BST_CHECKED},
                                 {"Roads", 165, 225, 1, BST_CHECKED},
                                 {"Wells", 225, 265, 0, BST_UNCHECKED}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        CThemeWidgets& row = *rows[i];
        EXPECT_EQ(row.Theme->Name, expected[i].name);
        EXPECT_EQ(row.Area, CRect(0, expected[i].top, 140, expected[i].bottom));
        EXPECT_EQ(static_cast<int>(row.Rects.size()), expected[i].samples);
        // Each row has a block of 256 control ids, with the box at 100 and the button at 101
        // inside it: the third row's are 612 and 613.
        EXPECT_EQ(m_list->GetDlgItem(256 * i + 100), &row.CheckBox);
        EXPECT_EQ(m_list->GetDlgItem(256 * i + 101), &row.LegendButton);
        EXPECT_EQ(row.CheckBox.GetCheck(), expected[i].checked);
        std::string caption;
        row.CheckBox.GetWindowText(caption);
        EXPECT_EQ(caption, expected[i].name);
        row.LegendButton.GetWindowText(caption);
        EXPECT_EQ(caption, "...");
        EXPECT_EQ(PlaceOf(row.LegendButton), CRect(10, expected[i].top, 30, expected[i].top + 20));
        const CRect box = PlaceOf(row.CheckBox);
        EXPECT_EQ(box.left, 40);
        EXPECT_EQ(box.top, expected[i].top);
        EXPECT_EQ(box.Height(), 20);
        EXPECT_GT(box.Width(), 20);
    }
    // The classification's sample is the wider one, each 2 pixels inside its room.
    const std::vector<CRect>& parcels = rows[0]->Rects;
    // The first sample's room runs from 10 to 60 across and from 25 to 45 down; 2 pixels off each
    // side give this rectangle. The class samples begin 10 further right and step down by 20.
    EXPECT_EQ(parcels[0], CRect(12, 27, 58, 43));
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(parcels[k], CRect(22, 27 + 20 * k, 58, 43 + 20 * k)) << k;
    EXPECT_EQ(rows[1]->Rects[0], CRect(22, 187, 58, 203));
    EXPECT_EQ(m_list->GetTotalHeight(), 160 + 60 + 40 + 5);
    EXPECT_EQ(m_list->GetTotalWidth(), 145);
}

// Roads starts at 65, below the 60 pixels of Parcels. Hidden, it loses its 4 samples and ends at
// 65 + 40 = 105; the second click must bring all four back and leave Parcels visible.
TEST_F(LegendListTest, TheCheckBoxHidesAndShowsItsThemeAndItsSamples) {
    AddTheme("Parcels");
    CTheme& roads = AddTheme("Roads", kLineTheme);
    Classify(roads, 3);
    Rebuild();
    ASSERT_EQ(Rows()[1]->Rects.size(), 4u);

    uiClick(m_list, PlaceOf(Rows()[1]->CheckBox).CenterPoint());
    EXPECT_EQ(roads.Legend->Visible, 0);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_TRUE(Rows()[1]->Rects.empty());
    EXPECT_EQ(Rows()[1]->Area, CRect(0, 65, 140, 105));
    EXPECT_EQ(Rows()[1]->CheckBox.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(m_list->GetTotalHeight(), 60 + 40 + 5);

    uiClick(m_list, PlaceOf(Rows()[1]->CheckBox).CenterPoint());
    EXPECT_EQ(roads.Legend->Visible, 1);
    EXPECT_EQ(Rows()[1]->Rects.size(), 4u);
    EXPECT_EQ(Rows()[0]->Theme->Legend->Visible, 1);
}

TEST_F(LegendListTest, TheMapCommandsHideAndShowEveryTheme) {
    CTheme& parcels = AddTheme("Parcels");
    CTheme& roads = AddTheme("Roads", kLineTheme);
    // Hidden from the start, so that a show command taking effect too early would turn the flag to
    // 1 and fail the two checks before Rebuild().
    roads.Legend->Visible = 0;
    // The project's database open, but not as the map project: nothing.
    mapShowAllThemes();
    EXPECT_EQ(m_list->GetRows(), nullptr);
    EXPECT_EQ(roads.Legend->Visible, 0);

    // As the map project, no rows yet: nothing to show.
    mapState().projectOpen = 1;
    mapShowAllThemes();
    EXPECT_EQ(m_list->GetRows(), nullptr);
    EXPECT_EQ(roads.Legend->Visible, 0);

    Rebuild();
    mapShowAllThemes();
    EXPECT_EQ(parcels.Legend->Visible, 1);
    EXPECT_EQ(roads.Legend->Visible, 1);
    EXPECT_EQ(Rows()[1]->CheckBox.GetCheck(), BST_CHECKED);
    EXPECT_EQ(Rows()[1]->Rects.size(), 1u);

    mapHideAllThemes();
    EXPECT_EQ(parcels.Legend->Visible, 0);
    EXPECT_EQ(roads.Legend->Visible, 0);
    for (CThemeWidgets* row : Rows()) {
        EXPECT_TRUE(row->Rects.empty());
        EXPECT_EQ(row->CheckBox.GetCheck(), BST_UNCHECKED);
    }
    EXPECT_EQ(m_list->GetTotalHeight(), 40 + 40 + 5);
}

// With no rows at all a click command is still reported as handled. With one row, 356 is 256 +
// 100, the box of a second row, and 42 lies below the first row's ids, so both are refused.
TEST_F(LegendListTest, CommandsWithoutRowsAreTakenAndOthersGoOn) {
    EXPECT_EQ(m_list->GetRows(), nullptr);
    EXPECT_TRUE(m_list->OnCommand(MAKELONG(100, BN_CLICKED), 0));
    AddTheme("Parcels");
    Rebuild();
    // A row past the last, and a control of no row.
    EXPECT_FALSE(m_list->OnCommand(MAKELONG(356, BN_CLICKED), 0));
    EXPECT_FALSE(m_list->OnCommand(MAKELONG(42, BN_CLICKED), 0));
    EXPECT_EQ(Rows().size(), 1u);
}

}  // namespace
