// The generic list dialog: items from one separated text, picks back in the same form.

#include <gtest/gtest.h>

#include "cad/base/generic_list_dlg.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"

namespace {

// Notes the lines shown and which were selected when the dialog opened.
class ShownListDlg : public CGenericListDlg {
public:
    using CGenericListDlg::CGenericListDlg;
    BOOL OnInitDialog() override {
        CGenericListDlg::OnInitDialog();
        GetWindowText(caption);
        auto* list = static_cast<CListBox*>(GetDlgItem(kList));
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string text;
            list->GetText(i, text);
            lines.push_back((list->GetSel(i) > 0 ? "*" : "") + text);
        }
        return TRUE;
    }
    std::vector<std::string> lines;
    std::string caption;
};

class GenericListDlgTest : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
};

TEST_F(GenericListDlgTest, MarkedItemsStartSelectedAndPicksComeBackJoined) {
    ShownListDlg dialog("Select Seeds to Load", ',', nullptr);
    dialog.SetItems("Alpha,*Beta,Gamma");
    uiQueueAnswer(IDOK, "uncheck 2667 Beta; check 2667 Alpha; check 2667 Gamma");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.lines, (std::vector<std::string>{"Alpha", "*Beta", "Gamma"}));
    EXPECT_EQ(dialog.GetResult(), "Alpha,Gamma");
    EXPECT_EQ(dialog.GetSelection(), "Alpha,Gamma");
    EXPECT_EQ(dialog.caption, "Select Seeds to Load");
}

TEST_F(GenericListDlgTest, ItemsAddedEndInTheSeparatorWithoutAnEmptyLastEntry) {
    ShownListDlg dialog("Layers", '|', nullptr);
    EXPECT_EQ(dialog.AddItem("A", false), 1);
    EXPECT_EQ(dialog.AddItem("B", true), 2);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.lines, (std::vector<std::string>{"A", "*B"}));
    EXPECT_EQ(dialog.GetResult(), "B");
}

TEST_F(GenericListDlgTest, OkWithNothingSelectedStaysOpenAndCancelGivesNothing) {
    ShownListDlg dialog("Pick", ',', nullptr);
    dialog.SetItems("One,Two");
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDOK);  // the message box
    uiQueueAnswer(IDCANCEL, "press 2");
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetResult(), "");
    ASSERT_GE(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "You must select at least one item!");
    EXPECT_EQ(uiModalRecords()[0].type & MB_ICONINFORMATION, static_cast<UINT>(MB_ICONINFORMATION));

    ShownListDlg empty("Pick", ',', nullptr);
    uiQueueAnswer(IDCANCEL);
    empty.DoModal();
    EXPECT_TRUE(empty.lines.empty());
}

}  // namespace
