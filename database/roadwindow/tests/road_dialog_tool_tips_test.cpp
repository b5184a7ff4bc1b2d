// The road window's dialogs show their tool tips even where the program's
// tool-tip setting is off.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/defaults.h"
#include "database_fixture.h"
#include "jump_dlg.h"
#include "scale_dlg.h"
#include "slope_dlg.h"
#include "view_dlg.h"

namespace {

class RoadDialogToolTips : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Global", "ToolTips", 0); }
};

TEST_F(RoadDialogToolTips, AreOnWhateverTheProgramSetting) {
    const std::unique_ptr<CDialog> dialogs[] = {
        std::make_unique<CJumpDlg>(&Frame(), 1, 2, 'A'),
        std::make_unique<CSlopeDlg>(&Frame(), 1),
        std::make_unique<CScaleDlg>(&Frame(), 2),
        std::make_unique<CViewDlg>(&Frame(), 10, 0, 10, 0),
    };
    for (const auto& dialog : dialogs) {
        ASSERT_TRUE(dialog->Create());
        std::string title;
        dialog->GetWindowText(title);
        // Turning them on again tells whether they were on.
        EXPECT_EQ(dialog->EnableToolTips(TRUE), TRUE) << title;
        dialog->DestroyWindow();
    }
}

}  // namespace
