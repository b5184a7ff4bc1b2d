// "Coordinate Updating" with answers given ahead: the values it shows and
// takes, the GG_ID kept between 1 and the larger of the theme's largest ID
// and the one proposed, and the refusal when nothing is to be updated.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_fixture.h"
#include "coord_update_dlg.h"

namespace {

using CoordUpdateDialog = BrowserTest;

TEST_F(CoordUpdateDialog, TakesTheGgIdWithinItsRangeAndTheBoxes) {
    struct tCase {
        const char* script;
        int proposed, delay;  // given before it opens
        int result, firstId, reference, boundary, delayed;
        std::vector<std::string> messages;
    };
    // The wells' largest ID is 3.
    const tCase cases[] = {
        {"", 2, 0, IDOK, 2, 1, 1, 0, {}},
        {"", 2, 1, IDOK, 2, 1, 1, 1, {}},
        {"type 3132 3; uncheck 3130; check 3134", 2, 0, IDOK, 3, 0, 1, 1, {}},
        {"uncheck 3133", 1, 0, IDOK, 1, 1, 0, 0, {}},
        {"type 3132 9", 2, 0, IDOK, 3, 1, 1, 0, {"Value out of range\nSetting to maximum allowable"}},
        {"type 3132 0", 2, 0, IDOK, 1, 1, 1, 0, {"Value out of range\nSetting to minimum allowable"}},
        {"type 3132 5", 5, 0, IDOK, 5, 1, 1, 0, {}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.script);
        CCoordUpdateDlg dialog;
        dialog.SetTheme("Wells", c.proposed);
        dialog.m_delayGraphicUpdate = c.delay;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_EQ(dialog.m_firstId, c.firstId);
        EXPECT_EQ(dialog.m_updateReference, c.reference);
        EXPECT_EQ(dialog.m_updateBoundary, c.boundary);
        EXPECT_EQ(dialog.m_delayGraphicUpdate, c.delayed);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(CoordUpdateDialog, NothingToUpdateIsRefusedAndTheDialogStaysOpen) {
    CCoordUpdateDlg dialog;
    dialog.SetTheme("Wells", 1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "uncheck 3130; uncheck 3133");
    uiQueueAnswer(IDOK);  // the refusal's box
    uiQueueAnswer(IDOK, "check 3133");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select something to do"});
    EXPECT_EQ(dialog.m_updateReference, 0);
    EXPECT_EQ(dialog.m_updateBoundary, 1);
}

}  // namespace
