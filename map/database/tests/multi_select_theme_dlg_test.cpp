// Choosing several themes at once: the project's themes by the kind of
// their attribute tables, the chosen ones in list order, and each chosen
// theme's tables fetched afterwards.

#include <gtest/gtest.h>

#include "map/database/multi_select_theme_dlg.h"
#include "map_theme_stand_ins.h"
#include "platform/ui/controls.h"

namespace {

// The inherited project adds the themes in the order Wells, Roads, Zones, Lost, and the results
// expected below rest on that order. The scripts name a theme by its text in control 3031.
class MultiSelectTheme : public StandInThemesTest {
protected:
    // The chooser run with the script and answer; its result.
    INT_PTR Run(CMultiSelectThemeDlg& dialog, int answer, const std::string& script) {
        // Queued first, because DoModal returns only once the dialog has ended: the script acts on
        // the open dialog, then the answer closes it.
        uiQueueAnswer(answer, script);
        return dialog.DoModal();
    }
};

TEST_F(MultiSelectTheme, ListsTheThemesWhoseAttributeTablesAreOfTheKindsAsked) {
    struct Case {
        int tables;
        std::vector<std::string> listed;
    };
    // The kinds are bits that add up. Wells_Atr and Roads_Atr are tables and answer to 1, the view
    // Zones_Atr answers to 2, and nothing in this project answers to 4. So 1 | 2 | 4 lists three
    // themes and drops Lost, whose Gone_Atr has no kind at all, while 0 means no filter and keeps
    // Lost.
    const Case cases[] = {
        {0, {"Wells", "Roads", "Zones", "Lost"}},  // hidden ones too
        {1, {"Wells", "Roads"}},
        {2, {"Zones"}},
        {1 | 2 | 4, {"Wells", "Roads", "Zones"}},  // a table the database does not list is left out
    };
    for (const Case& c : cases) {
        CMultiSelectThemeDlg dialog(&m_frame);
        dialog.SetTableKinds(c.tables);
        dialog.SetCaption("Themes to remove");
        // Created without DoModal, so that the filled list box can be read while the dialog stands
        // and no answer is needed.
        ASSERT_TRUE(dialog.Create(&m_frame));
        auto* box = static_cast<CListBox*>(dialog.GetDlgItem(CMultiSelectThemeDlg::kThemes));
        std::vector<std::string> names(static_cast<std::size_t>(box->GetCount()));
        for (int i = 0; i < box->GetCount(); ++i)
            box->GetText(i, names[static_cast<std::size_t>(i)]);
        EXPECT_EQ(names, c.listed) << c.tables;
        std::string caption;
        dialog.GetWindowText(caption);
        EXPECT_EQ(caption, "Themes to remove");
        dialog.DestroyWindow();
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(MultiSelectTheme, NoThemeOfTheKindsIsReportedAndEndsAsCancelled) {
    CMultiSelectThemeDlg dialog(&m_frame);
    // Kind 4 matches none of the four themes. The dialog ends by itself with IDCANCEL, so a caller
    // that only tests for IDOK needs no extra check for an empty list.
    dialog.SetTableKinds(4);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"No themes to select"});
    EXPECT_EQ(dialog.GetNumSelected(), 0);
}

TEST_F(MultiSelectTheme, TheChosenThemesComeInListOrderWithTheirTables) {
    CMultiSelectThemeDlg dialog(&m_frame);
    // Checked in the order Lost, Zones, Wells, with Zones taken back: the result follows the list,
    // not the clicks, and leaves out Zones.
    ASSERT_EQ(Run(dialog, IDOK, "check 3031 Lost; check 3031 Zones; check 3031 Wells; uncheck 3031 Zones"),
              IDOK);
    EXPECT_EQ(dialog.Chosen(), (std::vector<std::string>{"Wells", "Lost"}));
    EXPECT_EQ(dialog.GetNumSelected(), 2);

    // The marker text shows whether a call wrote to its outputs: a valid index replaces all three,
    // an index out of range must leave them alone.
    std::string name = "kept", attributes = "kept", coordinates = "kept";
    ASSERT_EQ(dialog.GetSelectedTheme(0, name, attributes, coordinates), 1);
    EXPECT_EQ(name, "Wells");
    EXPECT_EQ(attributes, "Wells_Atr");
    EXPECT_EQ(coordinates, "Wells_Crd");
    ASSERT_EQ(dialog.GetSelectedTheme(1, name, attributes, coordinates), 1);
    EXPECT_EQ(name, "Lost");
    EXPECT_EQ(attributes, "Gone_Atr");
    EXPECT_EQ(coordinates, "Gone_Crd");
    for (const int index : {2, -1, 7}) {
        name = attributes = coordinates = "kept";
        EXPECT_EQ(dialog.GetSelectedTheme(index, name, attributes, coordinates), 0) << index;
        EXPECT_EQ(name + attributes + coordinates, "keptkeptkept") << index;
    }
}

TEST_F(MultiSelectTheme, AChosenThemeNoLongerLoadedIsNotHandedBack) {
    CMultiSelectThemeDlg dialog(&m_frame);
    ASSERT_EQ(Run(dialog, IDOK, "check 3031 Roads; check 3031 Zones"), IDOK);
    // Renamed since (the database's removal would rebuild the legend window,
    // which the stand-ins are not themes for).
    const_cast<ThemeStandIn*>(ThemeStandIns::Of(mapGetDatabase()->GetThemeByName("Roads")))->name = "Rivers";
    std::string name, attributes, coordinates;
    // The theme is looked up by its name when asked for, so Roads is no longer found. Its place
    // stays taken: Zones is still index 1 and does not move up to 0.
    EXPECT_EQ(dialog.GetSelectedTheme(0, name, attributes, coordinates), 0);
    EXPECT_EQ(dialog.GetSelectedTheme(1, name, attributes, coordinates), 1);
    EXPECT_EQ(name, "Zones");
}

TEST_F(MultiSelectTheme, OkWithNothingChosenSaysSoAndWaits) {
    CMultiSelectThemeDlg dialog(&m_frame);
    // Answers are used in the order queued. The first presses OK (button 1) with nothing checked,
    // the second closes the message that follows, and the one Run adds checks Zones in the dialog
    // that is still open and ends it.
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDOK);  // the message
    EXPECT_EQ(Run(dialog, IDOK, "check 3031 Zones"), IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Must select at least one Theme!"});
    EXPECT_EQ(dialog.Chosen(), std::vector<std::string>{"Zones"});
}

TEST_F(MultiSelectTheme, CancelChoosesNothing) {
    CMultiSelectThemeDlg dialog(&m_frame);
    // Zones was checked when the dialog was cancelled, yet the check must not survive as a choice.
    EXPECT_EQ(Run(dialog, IDCANCEL, "check 3031 Zones"), IDCANCEL);
    EXPECT_EQ(dialog.GetNumSelected(), 0);
    std::string name, attributes, coordinates;
    EXPECT_EQ(dialog.GetSelectedTheme(0, name, attributes, coordinates), 0);
}

}  // namespace
