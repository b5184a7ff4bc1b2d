// Find in the section table editor with a chainage the field had to bring
// within its range: the correction is told and no chainage is made at the
// limit in place of the one typed; a chainage typed within range is found
// or made as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "section_road_fixture.h"
#include "shell/section_edit_dlg.h"

namespace {

XSECTION FindTestSection(const std::vector<SECTMEM>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const SECTMEM& p : points)
        s.points[s.count++] = p;
    return s;
}

std::vector<double> FindTestChainages() {
    std::vector<double> all;
    double c = -1e9;
    for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 1))
        all.push_back(c);
    return all;
}

}  // namespace

class SectionEditFind : public tSectionRoadTest {
protected:
    void TearDown() override {
        if (m_edit)
            m_edit->DestroyWindow();
        m_edit.reset();
        tSectionRoadTest::TearDown();
    }
    void OpenEditor() {
        const XSECTION three = FindTestSection({{-12, 98, 0, 0}, {0, 100.2, 0, 0}, {11, 98.4, 0, 0}});
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad({{0, three, three}, {20, three, three}}));
        roadModules().section.layer = 1;
        ASSERT_EQ(dbfRoadOpen(), 1);
        m_edit = std::make_unique<CSectionEditDlg>(m_frame.get());
        ASSERT_TRUE(m_edit->Create(m_frame.get()));
    }
    void Find(const char* typed) {
        uiClearAnswers();
        m_edit->SetDlgItemText(CSectionEditDlg::kChainage, typed);
        m_edit->SendMessage(WM_COMMAND, MAKELONG(CSectionEditDlg::kFind, BN_CLICKED), 0);
    }
    std::string Label() const {
        std::string text;
        m_edit->GetDlgItemText(CSectionEditDlg::kChainageLabel, text);
        return text;
    }
    std::unique_ptr<CSectionEditDlg> m_edit;
};

TEST_F(SectionEditFind, AChainageCorrectedToTheLimitMakesNoRecord) {
    ASSERT_NO_FATAL_FAILURE(OpenEditor());
    for (const char* typed : {"2000000", "-1500000"}) {
        SCOPED_TRACE(typed);
        Find(typed);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find("Value out of range"), std::string::npos);
        EXPECT_EQ(FindTestChainages(), (std::vector<double>{0, 20}));
        // The section shown stays, and stays editable.
        EXPECT_EQ(Label(), "Chainage: 0.000");
        EXPECT_TRUE(m_edit->GetDlgItem(CSectionEditDlg::kSave)->IsWindowEnabled());
    }
    // Typed within range, the chainage is made and shown.
    Find("1000000");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(FindTestChainages(), (std::vector<double>{0, 20, 1000000}));
    EXPECT_EQ(Label(), "Chainage: 1000000.000");
}
