// Find in the section table editor with a chainage the field had to bring
// within its range: the correction is told and no chainage is made at the
// limit in place of the one typed; a chainage typed within range is found
// or made as before.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "section_edit_fixture.h"

class SectionEditFind : public tSectionEditTest {
protected:
    void OpenOnTwoChainages() {
        const XSECTION three = tEditSection({{-12, 98, 0, 0}, {0, 100.2, 0, 0}, {11, 98.4, 0, 0}});
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, three, three}, {20, three, three}}));
        tSectionEditTest::OpenEditor(1);
    }
    void Find(const char* typed) {
        uiClearAnswers();
        m_edit->SetDlgItemText(CSectionEditDlg::kChainage, typed);
        m_edit->SendMessage(WM_COMMAND, MAKELONG(CSectionEditDlg::kFind, BN_CLICKED), 0);
    }
};

TEST_F(SectionEditFind, AChainageCorrectedToTheLimitMakesNoRecord) {
    ASSERT_NO_FATAL_FAILURE(OpenOnTwoChainages());
    for (const char* typed : {"2000000", "-1500000"}) {
        SCOPED_TRACE(typed);
        Find(typed);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find("Value out of range"), std::string::npos);
        EXPECT_EQ(tRoadChainages(), (std::vector<double>{0, 20}));
        // The section shown stays, and stays editable.
        EXPECT_EQ(Label(), "Chainage: 0.000");
        EXPECT_TRUE(m_edit->GetDlgItem(CSectionEditDlg::kSave)->IsWindowEnabled());
    }
    // Typed within range, the chainage is made and shown.
    Find("1000000");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(tRoadChainages(), (std::vector<double>{0, 20, 1000000}));
    EXPECT_EQ(Label(), "Chainage: 1000000.000");
}
