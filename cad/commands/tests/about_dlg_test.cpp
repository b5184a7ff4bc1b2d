#include <gtest/gtest.h>

#include <string>

#include "cad/base/app_info.h"
#include "cad/help/about_dlg.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/window_font.h"

namespace {

TEST(AboutBox, VersionLineJoinsTheVersionNumberAndTheBuildText) {
    EXPECT_EQ(cadAboutVersionText(360, "(Build 19)"), "Version 3.60 (Build 19)");
    EXPECT_EQ(cadAboutVersionText(400, ""), "Version 4.00 ");
}

TEST(AboutBox, ShowsTheCompanyOfTheVersionBlock) {
    struct Probe : CAboutDlg {
        BOOL OnInitDialog() override {
            CAboutDlg::OnInitDialog();
            GetDlgItemText(kCompany, company);
            GetDlgItemText(kMemory, memory);
            GetWindowFont(this, dialogFont);
            GetWindowFont(GetDlgItem(kTitle), titleFont);
            EndDialog(IDOK);
            return TRUE;
        }
        std::string company, memory;
        LOGFONT dialogFont, titleFont;
    } dialog;
    uiClearAnswers();
    dialog.DoModal();
    EXPECT_EQ(dialog.company, GetAppInfo()->GetCompanyName());
    EXPECT_EQ(dialog.memory.rfind("Free mem ", 0), 0u) << dialog.memory;
    // The title: the dialog's face, 36 high, italic.
    EXPECT_STREQ(dialog.titleFont.lfFaceName, dialog.dialogFont.lfFaceName);
    EXPECT_EQ(dialog.titleFont.lfHeight, -36);
    EXPECT_TRUE(dialog.titleFont.lfItalic);
    EXPECT_FALSE(dialog.dialogFont.lfItalic);
}

}  // namespace
