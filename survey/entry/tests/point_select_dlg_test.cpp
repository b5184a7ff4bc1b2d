// "Point Selection" shown modal with queued answers and made modeless: the
// typed names the database knows listed and handed back in list order, a
// missing one asked for or refused, Delete, the caller's maximum, and OK
// with nothing left to hand back.

#include <string>
#include <vector>

#include "database/points/point_records.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "survey/entry/point_select_dlg.h"
#include "survey_dialog_fixture.h"

namespace {

using PS = CPointSelectDlg;

// Drives the point selection dialog through scripted answers or, when a state between steps
// matters, through a modeless window sent the same commands. Points go into the database first
// with AddPoint, whose return value is the reference the dialog should later hand back. Run queues
// the script, shows the dialog and copies its references to m_references, so a test can compare
// them after the dialog object is gone. Tests that need further answers for nested windows queue
// them by hand, in the order in which the windows appear.
class PointSelection : public tSurveyDialogTest {
protected:
    // The dialog run with the answer script; its result and references.
    INT_PTR Run(const std::string& script, int maximum = 100) {
        // The answer has to be waiting before DoModal, which does not return until the dialog has
        // ended.
        uiQueueAnswer(IDOK, script);
        PS dialog(&Frame(), maximum);
        const INT_PTR result = dialog.DoModal();
        m_references = dialog.References();
        return result;
    }
    // Builds one type-and-press pair per name, in the order given. The result ends in "; ", so a
    // caller can append further steps directly, as the Delete tests do.
    static std::string Adding(const std::vector<std::string>& names) {
        std::string script;
        for (const std::string& name : names)
            script += "type 1004 " + name + "; press 1117; ";
        return script;
    }
    std::vector<unsigned> m_references;
};

// B2 is added twice, and the result keeps both entries in typed order: {b, a, b}, neither sorted
// nor reduced to distinct points.
TEST_F(PointSelection, HandsBackTheListedPointsInListOrder) {
    const unsigned a = AddPoint("A1", 10, 20);
    const unsigned b = AddPoint("B2", 30, 40);
    EXPECT_EQ(Run(Adding({"B2", "A1", "B2"})), IDOK);
    EXPECT_EQ(m_references, (std::vector<unsigned>{b, a, b}));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PointSelection, AMissingNameRefusedInThePointDialogIsNotListed) {
    AddPoint("A1", 10, 20);
    // Queued by hand because Run queues its own answer just before showing the dialog; answers for
    // the nested windows would then stand ahead of it.
    uiQueueAnswer(IDOK, Adding({"ZZ"}));
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for ZZ
    uiQueueAnswer(IDOK);      // "Point not found"
    PS dialog(&Frame(), 100);
    // Nothing listed: OK cannot be pressed, so the dialog ends cancelled.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(dialog.References().empty());
    ASSERT_EQ(Messages(), std::vector<std::string>{"Point not found"});
    // The records hold dialogs as well as message boxes, so the owner is checked for the box
    // alone. The assertion above has proved that there is exactly one.
    for (const ModalRecord& record : uiModalRecords()) {
        if (record.kind == "MessageBox") {
            EXPECT_EQ(record.owner, Frame().m_hWnd);  // over the main frame
        }
    }
}

// The second script types two numbers but no name, so NEW7 must have been carried over from the
// selection dialog. The first number comes back as y (12.5) and the second as x (-7.25).
TEST_F(PointSelection, AMissingPointTypedInThePointDialogIsAddedAndListed) {
    uiQueueAnswer(IDOK, Adding({"NEW7"}));
    uiQueueAnswer(IDOK, "type 9018 12.5; type 9020 -7.25");
    PS dialog(&Frame(), 100);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Stops the test here if the list is empty, since the next steps index its first entry.
    ASSERT_EQ(dialog.References().size(), 1u);
    SURVCOORD rec{};
    dbfGrabCoord(rec, dialog.References()[0]);
    EXPECT_STREQ(rec.name, "NEW7");
    EXPECT_DOUBLE_EQ(rec.y, 12.5);
    EXPECT_DOUBLE_EQ(rec.x, -7.25);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PointSelection, DeleteTakesTheHighlightedNameOut) {
    const unsigned a = AddPoint("A1", 1, 1);
    AddPoint("B2", 2, 2);
    const unsigned c = AddPoint("C3", 3, 3);
    // Removing the middle entry shows that the neighbours keep their order: {a, b, c} becomes {a,
    // c}.
    EXPECT_EQ(Run(Adding({"A1", "B2", "C3"}) + "select 1195 B2; press 1186"), IDOK);
    EXPECT_EQ(m_references, (std::vector<unsigned>{a, c}));
}

// The point itself stays in the database; just its list entry goes. The queued IDOK then has no
// enabled button to press, and DoModal reports IDCANCEL.
TEST_F(PointSelection, AnEmptiedListCannotBeAccepted) {
    AddPoint("A1", 1, 1);
    EXPECT_EQ(Run(Adding({"A1"}) + "select 1195 A1; press 1186"), IDCANCEL);
    EXPECT_TRUE(m_references.empty());
}

TEST_F(PointSelection, KeepsToTheCallersMaximum) {
    std::vector<std::string> names;
    std::vector<unsigned> refs;
    // Makes P1 to P120, 20 more than the maximum passed below, with refs[i - 1] holding the
    // reference of point i.
    for (int i = 1; i <= 120; ++i) {
        names.push_back("P" + std::to_string(i));
        refs.push_back(AddPoint(names.back().c_str(), i, -i));
    }
    EXPECT_EQ(Run(Adding(names), 100), IDOK);
    // The first 100 typed are the ones kept, P1 to P100; the surplus neither displaces earlier
    // entries nor prevents OK.
    EXPECT_EQ(m_references, std::vector<unsigned>(refs.begin(), refs.begin() + 100));
}

// No point is added first, so the proposed name is the one for an empty database.
TEST_F(PointSelection, OpensOnP1WithNothingToDeleteOrAcceptAndTakesSuffixes) {
    PS dialog(&Frame(), 100);
    ASSERT_TRUE(dialog.Create(&Frame()));
    std::string name;
    dialog.GetDlgItemText(PS::kName, name);
    EXPECT_EQ(name, "P1");
    EXPECT_FALSE(dialog.GetDlgItem(PS::kDelete)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
    // A reduced point's suffix can be typed; a comma cannot.
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(PS::kName));
    edit->SetFocus();
    // Selects the whole proposed name so that the typing replaces "P1" instead of adding to it.
    edit->SetSel(0, -1);
    uiTypeText(edit, "T4!,");
    dialog.GetDlgItemText(PS::kName, name);
    EXPECT_EQ(name, "T4!");
    dialog.DestroyWindow();
}

TEST_F(PointSelection, AfterAddTheNameIsSelectedForTheNextOne) {
    AddPoint("LONGNAME", 1, 1);
    PS dialog(&Frame(), 100);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(PS::kName, "LONGNAME");
    // Puts the focus on the button, as a real click would. The focus found on the name field later
    // must then have been moved there by the command.
    dialog.GetDlgItem(PS::kAdd)->SetFocus();
    PeekAndPump();
    // This is the notification a button sends its parent when clicked: the control id in the low
    // word and BN_CLICKED in the high word.
    dialog.SendMessage(WM_COMMAND, MAKELONG(PS::kAdd, BN_CLICKED), 0);
    // Lets anything the command posted run before focus and selection are read.
    PeekAndPump();
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(PS::kName));
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, edit->m_hWnd);
    // Starting from -1 makes the checks fail if GetSel writes nothing.
    int start = -1;
    int end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // LONGNAME has eight characters, so a full selection runs from 0 to 8.
    EXPECT_EQ(end, 8);
    EXPECT_TRUE(dialog.GetDlgItem(PS::kDelete)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
    dialog.DestroyWindow();
}

TEST_F(PointSelection, AfterDeleteTheNameIsSelectedAndAnEmptiedListOffersNeitherDeleteNorOk) {
    AddPoint("A1", 1, 1);
    PS dialog(&Frame(), 100);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(PS::kName, "A1");
    dialog.SendMessage(WM_COMMAND, MAKELONG(PS::kAdd, BN_CLICKED), 0);
    auto* list = static_cast<CListBox*>(dialog.GetDlgItem(PS::kList));
    // Delete works on the highlighted row, so the single entry is highlighted first.
    list->SetCurSel(0);
    dialog.GetDlgItem(PS::kDelete)->SetFocus();
    PeekAndPump();
    dialog.SendMessage(WM_COMMAND, MAKELONG(PS::kDelete, BN_CLICKED), 0);
    PeekAndPump();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_FALSE(dialog.GetDlgItem(PS::kDelete)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
    auto* edit = static_cast<CEdit*>(dialog.GetDlgItem(PS::kName));
    ASSERT_NE(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(CWnd::GetFocus()->m_hWnd, edit->m_hWnd);
    int start = -1;
    int end = -1;
    edit->GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The name field still holds "A1" after the delete, and its two characters are selected.
    EXPECT_EQ(end, 2);
    dialog.DestroyWindow();
}

TEST_F(PointSelection, ListedPointsGoneByOkLeaveNothingToHandBack) {
    const unsigned a = AddPoint("A1", 1, 1);
    PS dialog(&Frame(), 100);
    ASSERT_TRUE(dialog.Create(&Frame()));
    dialog.SetDlgItemText(PS::kName, "A1");
    dialog.SendMessage(WM_COMMAND, MAKELONG(PS::kAdd, BN_CLICKED), 0);
    // Removes the point after it was listed, so the list now names something the database no
    // longer has, and OK has to look it up again.
    dbfRemCoord(a);
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for A1 again
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(dialog.References().empty());
    // The selection dialog is modeless here and adds no record, so the single record is that of
    // the point dialog.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].kind, "Dialog");  // asked, not refused with a message
    dialog.DestroyWindow();
}

}  // namespace
