#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cad/window/set_vmem_dlg.h"
#include "core/data_folders.h"
#include "platform/ui/modal_answers.h"

namespace {

namespace fs = std::filesystem;

class SetVMemDialog : public ::testing::Test {
public:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("cad_vmemdlg_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        settings.tempFolder = "/tmp";
        settings.memoryLimit = 32;
        uiClearAnswers();
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    tVmemSettings settings;
};

TEST_F(SetVMemDialog, OkStoresTheFolderWithoutItsTrailingSeparatorAndTheLimit) {
    uiQueueAnswer(IDOK, "type 101 " + folder.string() + "/;type 102 64");
    CSetVMemDlg dialog(settings);
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(folder.string(), settings.tempFolder);
    EXPECT_EQ(64.0, settings.memoryLimit);
    char swap[300] = {};
    coreGetVirtualPath(swap);
    EXPECT_EQ(folder.string(), std::string(swap).substr(0, folder.string().size()));
}

TEST_F(SetVMemDialog, AFolderThatDoesNotExistIsRefused) {
    uiQueueAnswer(0, "type 101 /no/such/folder;press 1");
    uiQueueAnswer(IDCANCEL, "");  // the warning box
    uiQueueAnswer(IDCANCEL, "");  // then the dialog is cancelled
    CSetVMemDlg dialog(settings);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ("/tmp", settings.tempFolder);
    bool warned = false;
    for (const ModalRecord& r : uiModalRecords())
        warned |= r.text == "Invalid Temp path";
    EXPECT_TRUE(warned);
}

}  // namespace
