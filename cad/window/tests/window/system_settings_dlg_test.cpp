// The "System Settings" dialog (SYSTEMDEF) over the switches of CAD.INI.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/system_settings.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/os_info.h"
#include "cad/window/system_settings_dlg.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;
using P = CSystemDefaultPage;

class SystemSettingsDlgTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        cadMakeOsInfo();
        cadSystemSettings().Load();
    }
    void TearDown() override {
        cadForgetAllPaths();
        cadSystemSettings() = tSystemSettings();
        WindowTest::TearDown();
    }
    std::string Ini() const { return GetAllPaths()->cadIniPath; }
    void WriteIni(const std::string& text) {
        std::ofstream(Ini(), std::ios::binary) << text;
        cadSystemSettings().Load();
    }
    static int Stored(const std::string& file, const char* section, const char* key) {
        WritePrivateProfileString(nullptr, nullptr, nullptr, file.c_str());
        return static_cast<int>(GetPrivateProfileInt(section, key, -1, file.c_str()));
    }
    std::int32_t Run() { return Window().Engine().Commands().InvokeVerb("SYSTEMDEF", "", false); }
    static std::vector<ModalRecord> Boxes() {
        std::vector<ModalRecord> boxes;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox")
                boxes.push_back(r);
        return boxes;
    }
};

TEST_F(SystemSettingsDlgTest, OkTakesThePageSavesItAndTheNextStartReadsItBack) {
    CCadWindow& w = Window();
    ASSERT_EQ(GetAllPaths()->askLogin, 1);
    uiQueueAnswer(IDOK,
                  "uncheck 1001; check 1002; uncheck 1003; check 1004; check 1005; type 1017 15; check 1051; "
                  "type 1063 30; uncheck 2588; check 2635; uncheck 2673; check 2674; uncheck 2709; "
                  "type 1006 /usr/bin/kate");
    EXPECT_EQ(Run(), 0);
    const tSystemSettings& now = cadSystemSettings();
    EXPECT_EQ(now.WriteLogFile, 1);
    EXPECT_EQ(now.ZoomOutFactor, 15);
    EXPECT_EQ(now.MaxSecondsHatch, 30);
    EXPECT_EQ(now.DefaultEditor, "/usr/bin/kate");
    EXPECT_EQ(GetAllPaths()->askLogin, 0);
    // At once for the readers: the Done button reads the settings list.
    EXPECT_TRUE(w.gsGetShowDoneButton());
    // The object size of the 16-bit switch waits for the next start.
    EXPECT_EQ(cadMaxPatternSize, kDefaultMaxPatternSize);
    EXPECT_EQ(Stored(GetAllPaths()->sharedSettingsFile, "Logon", "AskLogon"), 0);

    tSystemSettings next;
    next.Load(Ini());
    EXPECT_EQ(next.WriteLogFile, 1);
    EXPECT_EQ(next.OpenCreatesNewWindow, 0);
    EXPECT_EQ(next.CompileMacro, 1);
    EXPECT_EQ(next.Create16BitCompatible, 1);
    EXPECT_EQ(next.ZoomOutFactor, 15);
    EXPECT_EQ(next.PopUpDoneButton, 1);
    EXPECT_EQ(next.MaxSecondsHatch, 30);
    EXPECT_EQ(next.MouseToDefBtn, 0);
    EXPECT_EQ(next.MakeOpenDrgCopy, 1);
    EXPECT_EQ(next.EnableDwgWizard, 0);
    EXPECT_EQ(next.SuppressMsg, 1);
    EXPECT_EQ(next.ScaleWidth, 0);
    EXPECT_EQ(next.DefaultEditor, "/usr/bin/kate");
    EXPECT_EQ(cadMaxPatternSize, kCompatibleMaxPatternSize);
}

TEST_F(SystemSettingsDlgTest, CancelTakesAndSavesNothing) {
    uiQueueAnswer(IDCANCEL, "uncheck 1001; check 1002; type 1017 15; type 1006 kate");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 0);
    EXPECT_EQ(cadSystemSettings().ZoomOutFactor, 10);
    EXPECT_EQ(cadSystemSettings().DefaultEditor, "NOTEPAD.EXE");
    EXPECT_EQ(GetAllPaths()->askLogin, 1);
    EXPECT_EQ(Stored(Ini(), "SETTINGS", "ZoomOutFactor"), -1);
}

TEST_F(SystemSettingsDlgTest, TheSlowAndTheUnsafeChoiceAreConfirmedWithNoAsTheDefault) {
    const struct {
        const char* script;
        int answer;
        std::int32_t tSystemSettings::*value;
        std::int32_t expected;
        const char* question;
    } cases[] = {
        {"check 2651", IDNO, &tSystemSettings::RedrawByLayer, 0,
         "Are you sure you want this option ?\nRedraws will be slower than normal"},
        {"check 2651", IDYES, &tSystemSettings::RedrawByLayer, 1,
         "Are you sure you want this option ?\nRedraws will be slower than normal"},
        {"uncheck 2672", IDNO, &tSystemSettings::VerifyOnSave, 1,
         "Are you sure you want this option ?\nThere will be no guarantee that the saved\ndrawing is not "
         "corrupted"},
        {"uncheck 2672", IDYES, &tSystemSettings::VerifyOnSave, 0,
         "Are you sure you want this option ?\nThere will be no guarantee that the saved\ndrawing is not "
         "corrupted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        cadSystemSettings().RedrawByLayer = 0;
        cadSystemSettings().VerifyOnSave = 1;
        uiClearAnswers();
        uiQueueAnswer(IDOK, c.script);
        uiQueueAnswer(c.answer);
        EXPECT_EQ(Run(), 0);
        EXPECT_EQ(cadSystemSettings().*c.value, c.expected);
        const auto boxes = Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.question);
        EXPECT_EQ(boxes[0].type & (MB_YESNO | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
    }
}

TEST_F(SystemSettingsDlgTest, NumbersOutOfRangeAreSetToTheNearestBound) {
    uiQueueAnswer(IDOK, "type 1017 500; type 1063 -5");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(cadSystemSettings().ZoomOutFactor, 100);
    EXPECT_EQ(cadSystemSettings().MaxSecondsHatch, 0);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Value out of range\nSetting to maximum allowable");
    EXPECT_EQ(boxes[1].text, "Value out of range\nSetting to minimum allowable");
}

TEST_F(SystemSettingsDlgTest, TheTilePathIsSavedWithABackslashOrRefusedWhenItIsNoFolder) {
    const fs::path tiles = m_folder / "tiles";
    fs::create_directories(tiles);
    const struct {
        std::string path;
        std::string saved;
    } cases[] = {{tiles.string(), tiles.string() + "\\"}, {".", "."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        WriteIni("[SETTINGS]\nTilePath=" + c.path + "\n");
        uiQueueAnswer(IDOK);
        EXPECT_EQ(Run(), 0);
        tSystemSettings next;
        next.Load(Ini());
        EXPECT_EQ(next.TilePath, c.saved);
    }

    // A folder that is not there keeps the dialog open; what the page gave
    // stays in memory, nothing is saved.
    WriteIni("[SETTINGS]\nTilePath=" + (m_folder / "gone").string() + "\nZoomOutFactor=10\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1017 33");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run(), 0);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid Tile path");
    EXPECT_EQ(uiModalRecords().back().result, IDCANCEL);
    EXPECT_EQ(cadSystemSettings().ZoomOutFactor, 33);
    EXPECT_EQ(Stored(Ini(), "SETTINGS", "ZoomOutFactor"), 10);
}

TEST_F(SystemSettingsDlgTest, BrowseChoosesTheEditorAndKeepsWhatTheControlsHeld) {
    const fs::path editor = m_folder / "edit.exe";
    std::ofstream(editor) << "#!/bin/sh\n";
    uiQueueAnswer(IDOK, "check 1002; type 1017 25; press 6018");
    uiQueueAnswer(IDOK, editor.string());
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(cadSystemSettings().DefaultEditor, editor.string());
    EXPECT_EQ(cadSystemSettings().WriteLogFile, 1);
    EXPECT_EQ(cadSystemSettings().ZoomOutFactor, 25);

    // A cancelled choice keeps the editor typed.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1006 vi; press 6018");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(cadSystemSettings().DefaultEditor, "vi");
}

TEST_F(SystemSettingsDlgTest, APictureOfTheDialogShowsTheDefaultsPage) {
    WriteIni("[SETTINGS]\nZoomOutFactor=15\nDefaultEditor=/usr/bin/kate\nRedrawByLayer=1\n");
    CSystemSettingsDlg dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(dialog.DefaultPage().IsDlgButtonChecked(P::kRedrawByLayer), 1u);
    std::string zoom;
    dialog.DefaultPage().GetDlgItemText(P::kZoomOutFactor, zoom);
    EXPECT_EQ(zoom, "15");
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const fs::path png = m_folder / "system_settings_dialog.png";
    ASSERT_TRUE(dialog.SaveAsPng(png.string().c_str()));
    EXPECT_GT(fs::file_size(png), 2000u);
    if (const char* dir = std::getenv("TV_SCREENSHOT_DIR"))
        fs::copy_file(png, fs::path(dir) / png.filename(), fs::copy_options::overwrite_existing);
    dialog.DestroyWindow();
}

}  // namespace

namespace {

TEST_F(SystemSettingsDlgTest, TheTiledBitmapsSettingsComeBackAsTheyWereWhenUntouched) {
    Window();
    cadSystemSettings().CompressedTiles = 0;
    cadSystemSettings().TilePath = ".";
    cadSystemSettings().BitmapTilingThreshold = 777;
    cadSystemSettings().LowResPrint = 1;
    uiQueueAnswer(IDOK);
    Run();
    EXPECT_EQ(cadSystemSettings().CompressedTiles, 0);
    EXPECT_EQ(cadSystemSettings().TilePath, ".");
    EXPECT_EQ(cadSystemSettings().BitmapTilingThreshold, 777);
    EXPECT_EQ(cadSystemSettings().LowResPrint, 1);
}

}  // namespace
