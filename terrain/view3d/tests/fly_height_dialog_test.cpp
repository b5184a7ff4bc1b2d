// "Fly Height": the level shown and, on OK, the one typed; no lower than
// the eye height below the level handed in; its tip and help page.

#include <gtest/gtest.h>

#include "asked_tool_tip.h"
#include "fly_path_fixture.h"
#include "view3d_dialog_runners.h"
#include "fly_height_dlg.h"

namespace {

// The fixture sets an eye height of 10, from which the lowest level allowed in these tests
// follows.
class FlyHeightDialog : public FlyPathTest {};

// The third row types the limit itself: 0 less the eye height of 10 is -10, which is still
// accepted. The cancelled row types 99 and must come back with 4 and a result of 0.
TEST_F(FlyHeightDialog, OkTakesTheLevelTypedAndCancelLeavesIt) {
    const struct {
        const char* what;
        double incoming;
        int answer;
        const char* script;
        int result;
        double level;
    } cases[] = {
        {"typed", 0, IDOK, "type 1096 12.5", 1, 12.5},
        {"as shown", 37.25, IDOK, "", 1, 37.25},
        {"down to the eye height below", 0, IDOK, "type 1096 -10", 1, -10},
        {"cancelled", 4, IDCANCEL, "type 1096 99", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the dialogs recorded as well as the answers, so each row can expect exactly one.
        uiClearAnswers();
        double level = c.incoming;
        uiQueueAnswer(c.answer, c.script);
        EXPECT_EQ(terrainFlyHeightDialog(level), c.result);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(DialogsShown("Fly Height"), 1);
    }
}

TEST_F(FlyHeightDialog, ALevelBelowItsRangeIsRefusedAndTheDialogStaysOpen) {
    double level = 30;
    // The answers are used in turn: the first is refused because 19.5 lies under 20, the second
    // closes the message box, and the third goes to the dialog that stayed open. Had it closed,
    // 20.25 would not come back.
    uiQueueAnswer(IDOK, "type 1096 19.5");   // below 30 - 10
    uiQueueAnswer(IDOK);                     // "Value out of range"
    uiQueueAnswer(IDOK, "type 1096 20.25");  // the dialog still open
    EXPECT_EQ(terrainFlyHeightDialog(level), 1);
    EXPECT_EQ(level, 20.25);
    bool told = false;
    for (const ModalRecord& record : uiModalRecords())
        told = told || record.text.rfind("Value out of range", 0) == 0;
    EXPECT_TRUE(told);
}

// Reads the field and its tip from inside OnOK, while the dialog's controls still exist. The base
// OnOK has to come last because it ends the dialog.
class FlyHeightTipDlg : public CFlyHeightDlg {
public:
    using CFlyHeightDlg::CFlyHeightDlg;
    void OnOK() override {
        char text[32] = {};
        GetDlgItem(kElevation)->GetWindowText(text, sizeof text);
        m_shown = text;
        m_tip = AskedToolTip(*this, kElevation);
        CFlyHeightDlg::OnOK();
    }
    std::string m_shown, m_tip;
};

TEST_F(FlyHeightDialog, TheFieldShowsThreeDecimalsWithItsTip) {
    double level = 0;
    // Built directly and not through terrainFlyHeightDialog, so that the derived class is the one
    // shown.
    FlyHeightTipDlg dialog(m_frame.get(), &level);
    uiQueueAnswer(IDOK);
    dialog.DoModal();
    EXPECT_EQ(dialog.m_shown, "0.000");
    EXPECT_EQ(dialog.m_tip, "The height couldn't be interpolated. Requires manual intervention.");
}

TEST_F(FlyHeightDialog, F1OpensTheDialogsHelpPage) {
    double level = 0;
    CFlyHeightDlg dialog(m_frame.get(), &level);
    EXPECT_EQ(HelpPageOpened(dialog, "Fly_Height_Dialog.htm"), "Terrain/Dialogs/Fly_Height_Dialog.htm");
}

}  // namespace
