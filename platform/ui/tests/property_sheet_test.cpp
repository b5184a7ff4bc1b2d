/*
 * Runs a property sheet, also in its wizard form, by queued scripts and by direct messages, and
 * checks the order in which its pages are asked. The pages write their calls to one log owned by
 * the fixture, so its entries show how calls to different pages interleave. A page puts its value
 * into a field when shown and reads it back when left; an empty field makes it refuse to go. The
 * pages are members of the fixture and outlive their windows, so their values can be read once the
 * sheet has closed.
 */
#include "platform/ui/property_sheet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/tab_ctrl.h"

namespace {

// Both pages use id 300, as pages of one sheet may.
const DlgTemplate kFirst{400, "First", {{300, DlgKind::Static, "Width"}, {301, DlgKind::Edit}}};
const DlgTemplate kSecond{401, "Second", {{300, DlgKind::Edit}, {302, DlgKind::CheckBox, "Keep"}}};

// Keeps a text between the sheet and one page; refuses to be left empty.
class TextPage : public CPropertyPage {
public:
    TextPage(const DlgTemplate& table, int field, std::vector<std::string>& log)
        : CPropertyPage(table), m_field(field), m_log(log) {}
    BOOL OnInitDialog() override {
        m_log.push_back(std::string("init ") + GetTemplate().caption);
        return TRUE;
    }
    // Runs each time the page is shown, whereas OnInitDialog runs once per window; the field is
    // refilled from value every time. With buttons at 0 the sheet's own choice of wizard buttons
    // stands.
    BOOL OnSetActive() override {
        m_log.push_back(std::string("set ") + GetTemplate().caption);
        if (buttons != 0)
            GetParentSheet()->SetWizardButtons(buttons);
        SetDlgItemText(m_field, value.c_str());
        return TRUE;
    }
    // The call is logged before the check, so a refused attempt leaves a "kill" entry too. The
    // field is read into value even when the answer is FALSE.
    BOOL OnKillActive() override {
        m_log.push_back(std::string("kill ") + GetTemplate().caption);
        GetDlgItemText(m_field, value);
        return value.empty() ? FALSE : TRUE;
    }
    void OnOK() override { m_log.push_back(std::string("ok ") + GetTemplate().caption); }
    // Logged only on request, so tests that do not look at cancelling need not expect the entry.
    void OnCancel() override {
        if (logCancel)
            m_log.push_back(std::string("cancel ") + GetTemplate().caption);
    }
    // As a wizard's page: Back on all but the first, Finish on the last.
    BOOL OnWizardFinish() override {
        m_log.push_back(std::string("finish ") + GetTemplate().caption);
        return TRUE;
    }
    std::string value = "x";
    DWORD buttons = 0;
    bool logCancel = false;

private:
    int m_field;
    std::vector<std::string>& m_log;
};

struct PropertySheets : ::testing::Test {
    void SetUp() override {
        uiClearAnswers();
        sheet.AddPage(&first);
        sheet.AddPage(&second);
    }
    void TearDown() override { uiClearAnswers(); }
    // Declared before the pages, which hold a reference to it: members are built in this order and
    // destroyed in reverse, so the log outlasts them.
    std::vector<std::string> log;
    TextPage first{kFirst, 301, log};
    TextPage second{kSecond, 300, log};
    CPropertySheet sheet{"Sheet"};
};

TEST_F(PropertySheets, PagesAreMadeWhenFirstShownAndOkAsksTheShownPageFirst) {
    // Leaving First stores "alpha" and makes Second for the first time; going back sets First
    // again without another "init". OK then asks only the shown page to let go, and after that
    // tells both pages in their order.
    uiQueueAnswer(IDOK, "type 301 alpha; select 12320 Second; type 300 beta; select 12320 First; press 1");
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(log,
              (std::vector<std::string>{"init First", "set First", "kill First", "init Second", "set Second",
                                        "kill Second", "set First", "kill First", "ok First", "ok Second"}));
    EXPECT_EQ(first.value, "alpha");
    EXPECT_EQ(second.value, "beta") << "id 300 named the shown page's edit, not the other page's label";
    EXPECT_EQ(first.m_hWnd, nullptr) << "the pages go with the sheet";
}

TEST_F(PropertySheets, APageThatWillNotLetGoStaysShown) {
    ASSERT_TRUE(sheet.Create());
    auto* tabs = static_cast<CTabCtrl*>(sheet.GetDlgItem(AFX_IDC_TAB_CONTROL));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetItemCount(), 2);
    first.SetDlgItemText(301, "");
    // By the time the page refuses, the tab control may already show the second tab, so the sheet
    // has to bring the selection back to 0. Second was never made, as its turn never came.
    tabs->SetCurFocus(1);  // the user's click on the second tab
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(tabs->GetCurSel(), 0);
    EXPECT_EQ(second.m_hWnd, nullptr);

    sheet.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_NE(sheet.m_hWnd, nullptr);
    EXPECT_TRUE(sheet.IsWindowVisible()) << "OK is refused while the page holds on";

    first.SetDlgItemText(301, "gamma");
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(tabs->GetCurSel(), 1);
    EXPECT_EQ(sheet.GetActivePage(), &second);
    sheet.DestroyWindow();
}

TEST_F(PropertySheets, CancelLeavesThePagesUnasked) {
    uiQueueAnswer(IDCANCEL, "type 301 changed");
    CPropertySheet onSecond{"Sheet", nullptr, 1};
    onSecond.AddPage(&first);
    onSecond.AddPage(&second);
    // Answers are taken in the order queued: the first, with its script, goes to sheet and this
    // one to onSecond. The typed "changed" never reaches value, because Cancel does not call
    // OnKillActive. Both sheets hold the same pages, so the first must be over before the second
    // runs.
    uiQueueAnswer(IDCANCEL, "");
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(first.value, "x");
    EXPECT_EQ(onSecond.DoModal(), IDCANCEL);
    EXPECT_EQ(log.back(), "set Second") << "the page asked for is shown first";
}

TEST_F(PropertySheets, AWizardWalksItsPagesWithBackNextAndFinish) {
    first.buttons = PSWIZB_NEXT;
    second.buttons = PSWIZB_BACK | PSWIZB_FINISH;
    sheet.SetWizardMode();
    // Finish is not offered on the first page, and an empty field keeps it shown.
    uiQueueAnswer(
        ID_WIZFINISH,
        "press 12325; type 301 ; press 12324; type 301 alpha; press 12324; press 12323; press 12324");
    // The first press adds nothing to the log. Next with an empty field gives the lone "kill
    // First"; with "alpha" it goes on to Second, Back returns, and Next shows Second again without
    // an "init". Finish asks that page through OnWizardFinish, with no "kill" before it.
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(log, (std::vector<std::string>{"init First", "set First", "kill First", "kill First",
                                             "init Second", "set Second", "kill Second", "set First",
                                             "kill First", "set Second", "finish Second"}));
    EXPECT_EQ(first.value, "alpha");
}

TEST_F(PropertySheets, AWizardShowsNoTabsAndNoOk) {
    first.buttons = PSWIZB_NEXT;
    sheet.SetWizardMode();
    ASSERT_TRUE(sheet.Create());
    // The tabs and OK still exist as controls and are only hidden, so GetDlgItem finds them.
    EXPECT_FALSE(sheet.GetDlgItem(AFX_IDC_TAB_CONTROL)->IsWindowVisible());
    EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowVisible());
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
    // On the first page Back is disabled, while Finish is hidden altogether.
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
    sheet.DestroyWindow();
}

// The dialog a wizard lies in, and what reaches it from the wizard.
class WizardHolder : public CDialog {
public:
    explicit WizardHolder(std::vector<std::string>& log) : CDialog(kHolder), m_log(log) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        m_log.push_back("dialog " + std::to_string(LOWORD(wParam)));
        return CDialog::OnCommand(wParam, lParam);
    }
    // Empty, so that the OK sent by an accepted Finish does not close the dialog; the wizard's
    // window is still checked after it.
    void OnOK() override {}
    void OnCancel() override {}

private:
    // Static because the base class constructor takes it before the object's own members are
    // built.
    static inline const DlgTemplate kHolder{402, "Holder", {}};
    std::vector<std::string>& m_log;
};

TEST_F(PropertySheets, AWizardInADialogKeepsItsButtonsAndTheShownPageDecides) {
    second.buttons = PSWIZB_BACK | PSWIZB_FINISH;
    second.logCancel = true;
    sheet.SetWizardMode();
    WizardHolder holder(log);
    ASSERT_TRUE(holder.Create());
    ASSERT_TRUE(sheet.Create(&holder, WS_CHILD | WS_VISIBLE));
    for (int id : {ID_WIZBACK, ID_WIZNEXT, IDCANCEL})
        EXPECT_TRUE(sheet.GetDlgItem(id)->IsWindowVisible()) << id;
    EXPECT_FALSE(sheet.GetDlgItem(IDOK)->IsWindowVisible());
    // Drops the entries of the first page's opening, so the list below starts with the Next
    // button.
    log.clear();
    sheet.SendMessage(WM_COMMAND, MAKELONG(ID_WIZNEXT, BN_CLICKED), 0);
    EXPECT_EQ(sheet.GetActivePage(), &second);
    sheet.SendMessage(WM_COMMAND, MAKELONG(IDCANCEL, BN_CLICKED), 0);
    sheet.SendMessage(WM_COMMAND, MAKELONG(ID_WIZFINISH, BN_CLICKED), 0);
    // Cancel adds only "cancel Second", with no "dialog" line after it. Finish adds the page's own
    // entry and then "dialog 1", 1 being IDOK.
    EXPECT_EQ(log, (std::vector<std::string>{"kill First", "init Second", "set Second", "cancel Second",
                                             "finish Second", "dialog 1"}))
        << "Cancel goes to the page alone, an accepted Finish to the dialog as OK";
    EXPECT_NE(sheet.m_hWnd, nullptr);
    holder.DestroyWindow();
}

}  // namespace
