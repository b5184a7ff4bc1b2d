#include "database/points/names_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/names_table.h"
#include "database_fixture.h"
#include "platform/ui/dialog.h"
#include "platform/ui/user_input.h"

namespace {

const DlgTemplate kNameField{810, "Name", {{811, DlgKind::ComboDropDown}, {813, DlgKind::ComboDropDown}}};

class NamesCombo : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ASSERT_TRUE(dialog.Create(&Frame()));
        ASSERT_TRUE(combo.SubclassDlgItem(811, &dialog));
    }
    void TearDown() override {
        dialog.DestroyWindow();
        dbfCloseNamesDb(Work().c_str());
        DatabaseTest::TearDown();
    }
    std::string Work() const { return (m_jobs / "Site.tbk").string(); }
    std::vector<std::string> List() const {
        std::vector<std::string> texts(static_cast<std::size_t>(combo.GetCount()));
        for (int i = 0; i < combo.GetCount(); ++i) {
            combo.GetLBText(i, texts[static_cast<std::size_t>(i)]);
        }
        return texts;
    }
    // A notification of the combo as the layer hands it: to the control first.
    static void Notify(CNamesCombo& box, UINT code) {
        LRESULT result = 0;
        box.OnChildNotify(WM_COMMAND, MAKELONG(box.GetDlgCtrlID(), code),
                          reinterpret_cast<LPARAM>(box.m_hWnd), &result);
    }
    void Focus(UINT code) { Notify(combo, code); }
    // The names table beside the point database's work copy.
    void OpenNamesTable(const std::vector<std::string>& names) {
        ASSERT_TRUE(dbfCreateNamesDb(Work().c_str()));
        for (std::string name : names) {
            dbfUpdateNamesDb(name.data());
        }
    }
    CDialog dialog{kNameField};
    CNamesCombo combo;
};

TEST_F(NamesCombo, OffersThePatternWordsAndTheNamesTableOnFocus) {
    OpenNamesTable({"KERB1", "KERB2", "MH12"});
    combo.SetWindowText("MH*");
    Focus(CBN_SETFOCUS);
    EXPECT_EQ(List(), (std::vector<std::string>{"ALL", "NONE", "--", "KERB1", "KERB2", "MH12"}));
    std::string text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "MH*") << "the typed text stays";
}

TEST_F(NamesCombo, TheListStopsAtTheLimit) {
    OpenNamesTable({"A1", "A2", "A3"});
    coreSetDefaultInt("Survey", "NamesListMax", 2);
    CNamesCombo limited;
    ASSERT_TRUE(limited.SubclassDlgItem(813, &dialog));
    Notify(limited, CBN_SETFOCUS);
    EXPECT_EQ(limited.GetCount(), 5) << "ALL, NONE, -- and two names";
}

TEST_F(NamesCombo, WithoutANamesTableOnlyThePatternWordsAreOffered) {
    Focus(CBN_SETFOCUS);
    EXPECT_EQ(List(), (std::vector<std::string>{"ALL", "NONE", "--"}));
    Focus(CBN_DROPDOWN);
    EXPECT_GT(combo.GetDroppedWidth(), GetSystemMetrics(SM_CXVSCROLL)) << "the list is made wide enough";
}

TEST_F(NamesCombo, LeavingEmptiesTheListAndTrimsTheText) {
    Focus(CBN_SETFOCUS);
    combo.SetWindowText("  P7  ");
    Focus(CBN_KILLFOCUS);
    EXPECT_EQ(combo.GetCount(), 0);
    std::string text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "  P7");
}

TEST_F(NamesCombo, ItsEditRefusesCommas) {
    combo.SetWindowText("");
    uiTypeText(&combo, "P1,P2");
    std::string text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, "P1P2");
}

}  // namespace
