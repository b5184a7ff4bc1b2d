#include <gtest/gtest.h>

#include <string>

#include "cad/base/app_info.h"
#include "cad/help/about_dlg.h"
#include "platform/ui/modal_answers.h"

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
            EndDialog(IDOK);
            return TRUE;
        }
        std::string company, memory;
    } dialog;
    uiClearAnswers();
    dialog.DoModal();
    EXPECT_EQ(dialog.company, GetAppInfo()->GetCompanyName());
    EXPECT_EQ(dialog.memory.rfind("Free mem ", 0), 0u) << dialog.memory;
}

}  // namespace
