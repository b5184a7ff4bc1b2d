// The generators' and the manhole data's dialogs: each opens its own help
// page; the bend invert and auto generate dialogs enable the edits of the
// choice made, on opening and on each click.

#include <gtest/gtest.h>

#include <string>

#include "pipe_gen_road_fixture.h"
#include "pipes/pipe_autogen_dlg.h"
#include "pipes/pipe_bend_dlg.h"
#include "runners/pipe_runners.h"
#include "shell/module_values.h"

namespace {

class PipeGenerateDialogs : public tPipeGenRoadTest {
protected:
    // Returns one flag per id, in the order given, so a test compares a dialog's whole edit state
    // with a single vector. The control found for each id is used at once, so each id has to exist
    // in the dialog.
    template <class Dialog>
    std::vector<bool> Enabled(Dialog& dialog, std::initializer_list<int> ids) {
        std::vector<bool> on;
        for (const int id : ids)
            on.push_back(dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE);
        return on;
    }
    // A sent BN_CLICKED only notifies the dialog and does not move the radio mark, so the button
    // is checked first and a handler that reads the choice finds the new one.
    static void Click(CDialog& dialog, int id) {
        dialog.CheckRadioButton(id, id, id);
        dialog.SendMessage(WM_COMMAND, MAKELONG(id, BN_CLICKED), 0);
    }
};

}  // namespace

TEST_F(PipeGenerateDialogs, EachDialogOpensItsOwnHelpPage) {
    const PIPE_NODE manhole{"MH1", 10.0, 99.0, 99.0, 1};
    // The manhole runner takes rows and a count, so a lambda wraps it to fit beside the others. It
    // captures the manhole by reference, which holds because both live to the end of the test.
    const tHelpRunner runners[] = {
        {"Layer_Details_Dialog.htm", DisplayPipeSurfaceDlg},
        {"Bend_Invert_Details_Dialog.htm", DisplayPipeBendDlg},
        {"Auto_Generate_Details_Dialog.htm", DisplayPipeAutogenDlg},
        {"Parallel_Pipeline_Details_Dialog.htm", DisplayPipeParallelDlg},
        {"Pipe_Manhole_Details_Dialog.htm", [&] { return DisplayPipeManholeDlg(&manhole, 1); }},
    };
    tExpectOwnHelpPages(m_program, runners);
}

TEST_F(PipeGenerateDialogs, BendInvertShowsTheManholeAndEnablesTheChosenEdit) {
    PipeValues& v = roadModules().pipe;
    v.bendName = "MH 7";
    v.bendChainage = 125.5;
    v.bendGround = 101.25;
    v.bendDepth = 1.5;
    // Opens by depth, so the invert shown is derived: ground 101.25 less depth 1.5 gives 99.750.
    v.invertByDepth = 1;
    using D = CPipeBendDlg;
    D dialog(m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    std::string text;
    dialog.GetDlgItemText(D::kName, text);
    EXPECT_EQ(text, "MH 7");
    dialog.GetDlgItemText(D::kChainage, text);
    EXPECT_EQ(text, "125.500");
    dialog.GetDlgItemText(D::kInvert, text);
    EXPECT_EQ(text, "99.750");
    EXPECT_EQ(Enabled(dialog, {D::kInvert, D::kDepth}), (std::vector<bool>{false, true}));
    Click(dialog, D::kByLevel);
    EXPECT_EQ(Enabled(dialog, {D::kInvert, D::kDepth}), (std::vector<bool>{true, false}));
    // By level the typed invert is taken and the depth stays.
    dialog.SetDlgItemText(D::kInvert, "98.125");
    dialog.SendMessage(WM_COMMAND, MAKELONG(IDOK, BN_CLICKED), 0);
    EXPECT_DOUBLE_EQ(v.bendInvert, 98.125);
    // A depth worked back from the typed invert would be 101.25 - 98.125 = 3.125; the old 1.5
    // shows that none is.
    EXPECT_DOUBLE_EQ(v.bendDepth, 1.5);
    EXPECT_EQ(v.invertByDepth, 0);
}

TEST_F(PipeGenerateDialogs, AutoGenerateEnablesTheStartOnlyFromAChainage) {
    roadModules().pipe.generateFromChainage = 0;
    using D = CPipeAutogenDlg;
    D dialog(m_frame.get());
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    // The length comes last and is expected enabled under either choice; the three before it
    // switch together.
    const auto start = {D::kStart, D::kElevationLabel, D::kElevation, D::kLength};
    EXPECT_EQ(Enabled(dialog, start), (std::vector<bool>{false, false, false, true}));
    Click(dialog, D::kFromChainage);
    EXPECT_EQ(Enabled(dialog, start), (std::vector<bool>{true, true, true, true}));
    // Going back to the first choice proves that the click handler disables the edits as well as
    // enabling them.
    Click(dialog, D::kFromLast);
    EXPECT_EQ(Enabled(dialog, start), (std::vector<bool>{false, false, false, true}));
}
