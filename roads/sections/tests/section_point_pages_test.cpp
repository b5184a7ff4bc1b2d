// The section wizard's pages of elevation interpolation and of point removal
// and transfer, in a wizard sheet over the frame: what each shows from the
// project's settings, its buttons, and what Finish writes back.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "section_road_fixture.h"
#include "sections/code_offset_details_dlg.h"
#include "sections/elevation_interpolate_dlg.h"
#include "sections/section_wizard.h"
#include "sections/section_wizard_dlg.h"

// Adds two things the tests below share: typing that also leaves the field, and a reading of the
// offset list box as plain strings.
class SectionPointPages : public tSectionSheetTest<VazuvTest> {
protected:
    // Typed, then left, as the page reads a field as it loses the focus.
    void Type(int id, const std::string& text) {
        // The qualified name reaches the base's Type; unqualified, this method would call itself
        // without end.
        tSectionSheetTest::Type(id, text);
        Page().GetDlgItem(id)->SendMessage(WM_KILLFOCUS, 0, 0);
    }
    CListBox& List() const {
        // The cast is unchecked, so List() and Listed() may be used only while the interpolation
        // page is the active one.
        return *static_cast<CListBox*>(Page().GetDlgItem(CElevationInterpolateDlg::kOffsetList));
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> lines;
        for (int i = 0; i < List().GetCount(); ++i) {
            std::string line;
            List().GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
};

using InterpPage = CElevationInterpolateDlg;
using LimitsPage = CCodeOffsetDetailsDlg;

// The saved key and the wizard state get different orders. After -2.500 is removed the list reads
// 5, 12, 3 and the key is written just so, while the state's entries come out ascending as 3, 5,
// 12.
TEST_F(SectionPointPages, InterpolationListsTheSavedEntriesSortedAndFinishKeepsTheirOrder) {
    coreSetJobDefault("Vazuv", "InterpOff", "5.000,-2.500,12.000,");
    coreSetJobDefaultInt("Vazuv", "InterpLayer", 0);
    Open(kSectionOpInterpolate, kSectionPageInterpolate);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"-2.500", "5.000", "12.000"}));
    // The edit opens on 12.000, the last of the sorted entries and not the last in need of typing.
    EXPECT_EQ(Text(InterpPage::kValue), "12.000");
    EXPECT_EQ(Text(InterpPage::kValueLabel), "Offset from centreline");
    EXPECT_TRUE(ButtonShown(ID_WIZBACK));
    // 5 is listed as "5.000": nothing added; 3 goes to the end of the list.
    Type(InterpPage::kValue, "5");
    PressOnPage(InterpPage::kAdd);
    Type(InterpPage::kValue, "3");
    PressOnPage(InterpPage::kAdd);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"-2.500", "5.000", "12.000", "3.000"}));
    // Remove acts on the selected line, here -2.500 at index 0.
    List().SetCurSel(0);
    PressOnPage(InterpPage::kRemove);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("InterpOff"), "5.000,12.000,3.000,");
    EXPECT_EQ(JobKey("InterpLayer"), "0");
    const InterpEntries& entries = sectionWizardState().interpOffsets;
    EXPECT_DOUBLE_EQ(entries[0], 3);
    EXPECT_DOUBLE_EQ(entries[1], 5);
    EXPECT_DOUBLE_EQ(entries[2], 12);
    // The slot after the last entry has to be empty, as that is how the state shows that only
    // three are in use.
    EXPECT_TRUE(InterpEntryEmpty(entries[3]));
}

TEST_F(SectionPointPages, InterpolationWithAnEmptyListTakesTheEditsValue) {
    coreDeleteJobItem("Vazuv", "InterpOff");
    // The third argument opens the page by codes, hence the other label; with false as the fourth
    // there is no Back button.
    Open(kSectionOpInterpolate, kSectionPageInterpolate, true, false);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Text(InterpPage::kValue), "-9999.000");
    EXPECT_EQ(Text(InterpPage::kValueLabel), "Point location code");
    EXPECT_FALSE(ButtonShown(ID_WIZBACK));
    // Out of range: put back, and Finish refused so it is seen.
    Type(InterpPage::kValue, "-102");
    PressOnPage(InterpPage::kHeightWholeLayer);
    // The box is ticked directly and then pressed, so the page handles the press with the tick in
    // place and disables the entry controls.
    Page().CheckDlgButton(InterpPage::kHeightWholeLayer, BST_CHECKED);
    PressOnPage(InterpPage::kHeightWholeLayer);
    for (const int id : {InterpPage::kValue, InterpPage::kOffsetList, InterpPage::kAdd, InterpPage::kRemove,
                         InterpPage::kClearList})
        EXPECT_FALSE(Enabled(id)) << id;
    Press(ID_WIZFINISH);
    // With nothing listed the edit's value is written alone, without the comma that follows each
    // listed entry. It is written even though the edit is disabled by then.
    EXPECT_EQ(JobKey("InterpOff"), "-102.000");
    EXPECT_EQ(JobKey("InterpLayer"), "1");
    EXPECT_DOUBLE_EQ(sectionWizardState().interpOffsets[0], -102);
    EXPECT_EQ(sectionWizardState().heightWholeStoreLayer, 1);
}

// Follows one list from full to empty and back to one entry, then checks that a refused Finish
// leaves the saved key alone.
TEST_F(SectionPointPages, InterpolationListHoldsTwentyEntriesAndClearsWhole) {
    std::string saved;
    for (int i = 1; i <= 20; ++i)
        saved += std::to_string(i) + ",";
    // Saved as "1,2,3," and so on, without decimals. The page would write "1.000,", so the last
    // check on the key can tell an untouched string from a rewritten one.
    coreSetJobDefault("Vazuv", "InterpOff", saved.c_str());
    Open(kSectionOpInterpolate, kSectionPageInterpolate);
    ASSERT_EQ(List().GetCount(), 20);
    Type(InterpPage::kValue, "40");
    PressOnPage(InterpPage::kAdd);
    // The list is full at twenty, so 40 is not added; no line gives way to it.
    EXPECT_EQ(List().GetCount(), 20);
    PressOnPage(InterpPage::kClearList);
    EXPECT_EQ(List().GetCount(), 0);
    EXPECT_FALSE(Enabled(InterpPage::kRemove));
    EXPECT_FALSE(Enabled(InterpPage::kClearList));
    // The edit still holds 40 from the refused Add, so it goes in now without being typed again.
    PressOnPage(InterpPage::kAdd);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"40.000"}));
    EXPECT_TRUE(Enabled(InterpPage::kRemove));
    // An edit out of its range keeps the page.
    Type(InterpPage::kValue, "20000");
    // The answer is queued before Finish is pressed, ready for the box that refuses 20000.
    uiQueueAnswer(IDOK);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("InterpOff"), saved);
    EXPECT_EQ(m_sheet->GetActiveIndex(), m_sheet->SheetIndex(kSectionPageInterpolate));
}

TEST_F(SectionPointPages, TwentyWideEntriesComeBackWhole) {
    // Twenty entries of ten characters each: longer than most settings.
    std::vector<std::string> entries;
    std::string saved;
    for (int i = 1; i <= 20; ++i) {
        char entry[16];
        // Runs from -8888.889 to -6777.780. Each is nine characters, which with the comma makes
        // 200 for the whole string. The values rise, so sorting on opening does not change their
        // order.
        std::snprintf(entry, sizeof entry, "%.3lf", -9000.0 + i * 111.111);
        entries.push_back(entry);
        saved += std::string(entry) + ",";
    }
    coreSetJobDefault("Vazuv", "InterpOff", saved.c_str());
    Open(kSectionOpInterpolate, kSectionPageInterpolate);
    EXPECT_EQ(Listed(), entries);
    Press(ID_WIZFINISH);
    EXPECT_EQ(JobKey("InterpOff"), saved);
    const InterpEntries& read = sectionWizardState().interpOffsets;
    // Compared with the listed text parsed back and not with the computed sum, whose last bits may
    // differ from those of the three-decimal number.
    for (int i = 0; i < 20; ++i)
        EXPECT_DOUBLE_EQ(read[i], std::atof(entries[i].c_str())) << i;
}

// Each case opens the page for one operation and one way of limiting, then types into both pairs.
// The saved string holds left offset, right offset, left code and right code in that order.
TEST_F(SectionPointPages, CodeOffsetPageNamesItsOperationAndWritesTheChosenPair) {
    const struct {
        int operation;
        bool byCodes;
        const char* caption;
        const char* offsetText;
        const char* typedLeft;
        const char* typedRight;
        const char* saved;
    } cases[] = {
        {kSectionOpRemovePoints, false, "Remove Points", "Delete between offsets", "-4.25", "3",
         "-4.250,3.000,-100,99"},
        {kSectionOpTransferPoints, true, "Tranfer Points", "Transfer between offsets", "-101", "50",
         "1.500,2.500,-101,50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Set anew for each case, since the Finish of the case before has overwritten it.
        coreSetJobDefault("Vazuv", "Process", "1.5,2.5,-100,99");
        Open(c.operation, kSectionPageCodeOffset, c.byCodes);
        std::string caption;
        Page().GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(Text(LimitsPage::kOffsetLabel), c.offsetText);
        EXPECT_EQ(Text(LimitsPage::kLeftOffset), "1.500");
        EXPECT_EQ(Text(LimitsPage::kRightCode), "99");
        for (const int id : {LimitsPage::kOffsetLabel, LimitsPage::kLeftOffset, LimitsPage::kRightOffset})
            EXPECT_EQ(Enabled(id), !c.byCodes);
        for (const int id : {LimitsPage::kCodeLabel, LimitsPage::kLeftCode, LimitsPage::kRightCode})
            EXPECT_EQ(Enabled(id), c.byCodes);
        // The other pair's edits take what is typed but are not written.
        Type(c.byCodes ? LimitsPage::kLeftCode : LimitsPage::kLeftOffset, c.typedLeft);
        Type(c.byCodes ? LimitsPage::kRightCode : LimitsPage::kRightOffset, c.typedRight);
        // The 7 must not turn up in the saved string: removal by offsets keeps -100 as its left
        // code, and transfer by codes keeps 1.500 as its left offset.
        Type(c.byCodes ? LimitsPage::kLeftOffset : LimitsPage::kLeftCode, "7");
        Press(ID_WIZFINISH);
        EXPECT_EQ(JobKey("Process"), c.saved);
        // The sheet is taken down inside the loop so that the next case opens a new one.
        m_sheet->DestroyWindow();
        m_sheet.reset();
    }
}

TEST_F(SectionPointPages, CodeOffsetPageKeepsACodeOutOfRange) {
    coreDeleteJobItem("Vazuv", "Process");
    Open(kSectionOpRemovePoints, kSectionPageCodeOffset, true);
    // With no key saved the codes start at -1 and 1.
    EXPECT_EQ(Text(LimitsPage::kLeftCode), "-1");
    EXPECT_EQ(Text(LimitsPage::kRightCode), "1");
    Type(LimitsPage::kRightCode, "105");
    uiQueueAnswer(IDOK);
    Press(ID_WIZFINISH);
    // The key was deleted above and is still missing, so the refused Finish wrote nothing at all,
    // not even the values the page opened with.
    EXPECT_EQ(JobKey("Process"), "<none>");
    EXPECT_EQ(m_sheet->GetActiveIndex(), m_sheet->SheetIndex(kSectionPageCodeOffset));
}
