#include "cad/file/backup_settings_dlg.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cad/base/macro_state.h"
#include "cad/engine/cad_engine.h"
#include "platform/ui/modal_answers.h"

namespace {

class AutoSaveDialog : public ::testing::Test {
public:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("cad_autosave_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        uiClearAnswers();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
    tAutoSaveSettings settings;
};

TEST_F(AutoSaveDialog, OkStoresEveryOption) {
    uiQueueAnswer(IDOK,
                  "type 102 25;check 103;type 107 " + folder.string() + ";check 104;check 106;check 2584");
    CAutoSaveDlg dialog(settings);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(settings.autoBackup, 25);
    EXPECT_EQ(settings.askBackup, 1);
    EXPECT_EQ(settings.backupPath, folder.string());
    EXPECT_EQ(settings.referencePrompt, 1);
    EXPECT_EQ(settings.autoGeom, 0);
    EXPECT_EQ(settings.useDom, 1);
    EXPECT_EQ(settings.domAllSave, 1);
}

TEST_F(AutoSaveDialog, ClearingBackupStoresZeroMinutes) {
    uiQueueAnswer(IDOK, "uncheck 101");
    CAutoSaveDlg dialog(settings);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(settings.autoBackup, 0);
    tAutoSaveSettings again;
    again.autoBackup = 0;
    uiQueueAnswer(IDOK, "check 101");  // ticked again: still 0 until a number is typed
    CAutoSaveDlg second(again);
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(again.autoBackup, 0);
}

TEST_F(AutoSaveDialog, MissingBackupFolderKeepsTheDialogOpen) {
    uiQueueAnswer(0, "type 107 /no/such/folder;press 1");
    uiQueueAnswer(IDOK, "");      // the warning box
    uiQueueAnswer(IDCANCEL, "");  // then the dialog is cancelled
    CAutoSaveDlg dialog(settings);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(settings.backupPath, "");
    bool warned = false;
    for (const ModalRecord& r : uiModalRecords())
        warned |= r.text == "The selected path /no/such/folder does not exist";
    EXPECT_TRUE(warned);
}

}  // namespace

namespace {

TEST_F(AutoSaveDialog, VerbEditsTheLibrarysOptionsAndCancelKeepsThem) {
    tCadEngine engine;
    const tAutoSaveSettings kept = cadAutoSaveSettings();
    uiQueueAnswer(IDOK, "type 102 7");
    EXPECT_EQ(cadAutoSaveDialogCommand(engine), 0);
    EXPECT_EQ(cadAutoSaveSettings().autoBackup, 7);
    uiQueueAnswer(IDCANCEL, "type 102 9");
    EXPECT_EQ(cadAutoSaveDialogCommand(engine), -1);
    EXPECT_EQ(cadAutoSaveSettings().autoBackup, 7);
    cadAutoSaveSettings() = kept;
}

TEST_F(AutoSaveDialog, AMacroAnswersSixQuestionsAndTheIntervalIsTheSecond) {
    tCadEngine engine;
    const tAutoSaveSettings kept = cadAutoSaveSettings();
    tMacroState& state = cadMacroState();
    ASSERT_TRUE(state.SetTypedAhead("1 15 1 1 0 1"));
    state.TextActive = 1;
    EXPECT_EQ(cadAutoSaveDialogCommand(engine), 0);
    state.SetTypedAhead("");
    state.TextActive = 0;
    const tAutoSaveSettings& s = cadAutoSaveSettings();
    EXPECT_EQ(s.autoBackup, 15);
    EXPECT_EQ(s.askBackup, 1);
    EXPECT_EQ(s.referencePrompt, 1);
    EXPECT_EQ(s.autoGeom, 0);
    EXPECT_EQ(s.useDom, 1);
    EXPECT_TRUE(uiModalRecords().empty());  // no dialog
    cadAutoSaveSettings() = kept;
}

}  // namespace
