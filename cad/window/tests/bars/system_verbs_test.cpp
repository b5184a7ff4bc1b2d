// The window, file and system verbs and the control-bar area in the host's
// prompt dialog.
#include <fstream>

#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/drg_store.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/control_bar_area.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

// A host frame that answers the new-window message with a number of its own.
class NewWindowFrame : public CaptionFrame {
public:
    // Counts up before answering, so the first request gets 1 and the second 2. A verb that
    // returns these numbers must have passed on the frame's own answer.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_USER + 30)
            return ++newWindows;
        return CaptionFrame::WindowProc(message, wParam, lParam);
    }
    int newWindows = 0;
};

class SystemVerbsTest : public WindowTest {
public:
    void TearDown() override {
        cadCloseControlBarArea();
        // The frame is a local of the test body, so the library's pointer to it is cleared before
        // the next test can use it.
        cadLibrary().frame = nullptr;
        WindowTest::TearDown();
    }
    int Verb(const char* verb, const char* arguments = "") {
        return Window().Engine().Commands().InvokeVerb(verb, arguments, false);
    }
    std::string CadIni() const { return GetAllPaths()->cadIniPath; }
};

TEST_F(SystemVerbsTest, NewWindowVerbsAskTheHostFrame) {
    NewWindowFrame frame;
    cadLibrary().frame = &frame;
    EXPECT_EQ(Verb("FILENEW"), 1);
    EXPECT_EQ(Verb("WINDOWNEW"), 2);
    for (const char* verb : {"WINDOWARRANGE", "WINDOWCASCADE", "WINDOWTILEHORZ", "WINDOWTILEVERT"})
        EXPECT_EQ(Verb(verb), 0) << verb;
    // Still 2 after the four arranging verbs, so none of them sent the new-window message.
    EXPECT_EQ(frame.newWindows, 2);
}

TEST_F(SystemVerbsTest, UnlinkCompletesBareNamesWithTheDrawingFolder) {
    const std::filesystem::path drawings = m_folder / "drawings";
    std::filesystem::create_directories(drawings);
    GetAllPaths()->drawingFolder = drawings.string();
    const std::filesystem::path elsewhere = m_folder / "elsewhere.drg";
    // The temporary stream closes at the end of the statement, so the file is complete and closed
    // before UNLINK tries to delete it.
    std::ofstream(drawings / "old.drg") << "x";
    std::ofstream(elsewhere) << "x";
    std::ofstream(m_folder / "<CANCEL>") << "x";
    struct Case {
        std::string answer;
        int result;
        bool message;
    } cases[] = {
        {"old.drg", 0, false},
        {elsewhere.string(), 0, false},
        {"old.drg", -1, true},  // gone already
        {"\"<CANCEL>\"", -1, true},
    };
    // The order of the cases matters: the third expects a failure only because the first has
    // already deleted old.drg.
    for (const Case& c : cases) {
        // Clears the recorded messages too, so each case counts its own. After the loop, record 0
        // therefore belongs to the last case, whose message shows the name without the quotes.
        uiClearAnswers();
        EXPECT_EQ(Verb("UNLINK", c.answer.c_str()), c.result) << c.answer;
        EXPECT_EQ(uiModalRecords().size(), c.message ? 1u : 0u) << c.answer;
    }
    EXPECT_FALSE(std::filesystem::exists(drawings / "old.drg"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    EXPECT_EQ(uiModalRecords().at(0).text, "File <CANCEL> not purged");
}

TEST_F(SystemVerbsTest, StoreSettingVerbsChangeTheSettingsAndMarkTheDrawing) {
    tAutoSaveSettings& settings = cadAutoSaveSettings();
    settings.autoBackup = 10;
    // Reset before each verb, so that the changed mark checked afterwards can only come from that
    // verb.
    Window().Engine().GetVirtualDrawing().SetChanged(false);
    // The verb returns the value it replaces, 10, while the new value 0 goes into the settings.
    EXPECT_EQ(Verb("BACKUPTM", "0"), 10);
    EXPECT_EQ(settings.autoBackup, 0);
    EXPECT_TRUE(Window().Engine().GetVirtualDrawing().IsChanged());

    settings.autoGeom = 0;
    settings.useDom = 0;
    Window().Engine().GetVirtualDrawing().SetChanged(false);
    EXPECT_EQ(Verb("AUTOSTTG", "1 1 1"), 0);
    EXPECT_EQ(settings.autoGeom, 1);
    EXPECT_EQ(settings.useDom, 1);
    EXPECT_TRUE(Window().Engine().GetVirtualDrawing().IsChanged());
    // The settings outlive the test, so the defaults are put back for later ones. Failed EXPECTs
    // don't leave the test, so this line is still reached.
    settings = tAutoSaveSettings{};
}

TEST_F(SystemVerbsTest, HemisphereSetsTheSouthernFlagOfTheDrawingDefaults) {
    std::uint8_t* defaults = Window().Engine().GetDrawingState().GetDrawingDefaults();
    for (const auto& [answer, flag] : {std::pair{"N", 0}, std::pair{"Y", 1}, std::pair{"", 1}}) {
        // Starts from the opposite flag, so the verb has to write it to pass: for "N" the field
        // holds 1 and must become 0. An empty answer counts as "Y".
        cadPut<std::int16_t>(defaults, DrawingDefaultsLayout::kReverse, static_cast<std::int16_t>(1 - flag));
        Window().Engine().GetVirtualDrawing().SetChanged(false);
        EXPECT_EQ(Verb("HEMISPHR", answer), 0) << answer;
        EXPECT_EQ(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kReverse), flag) << answer;
        EXPECT_TRUE(Window().Engine().GetVirtualDrawing().IsChanged());
    }
}

TEST_F(SystemVerbsTest, TheControlBarAreaTakesTheFontOfCadIni) {
    // Without a host window the set-up fails with 0 and leaves no bar, which is why SHOWPOWERBAR
    // also answers 0.
    EXPECT_EQ(cadSetupControlBarArea(nullptr, 0, 12), 0);
    EXPECT_EQ(Verb("SHOWPOWERBAR"), 0);
    // Written before the set-up, which reads the font from the file. The size of 11 kept there is
    // what the bar ends up with.
    WritePrivateProfileString("CONTROLBAR", "name", "DejaVu Sans", CadIni().c_str());
    WritePrivateProfileString("CONTROLBAR", "size", "11", CadIni().c_str());
    CaptionFrame prompt;
    EXPECT_EQ(cadSetupControlBarArea(&prompt, 0, 12), 1);
    EXPECT_EQ(cadControlBarHost(), &prompt);
    EXPECT_EQ(cadControlBarFont().name, "DejaVu Sans");
    EXPECT_EQ(cadControlBarFont().size, 11);
    EXPECT_EQ(cadControlBarFont().weight, 400);
    EXPECT_EQ(cadControlBarFont().pitchAndFamily, 34);
    EXPECT_EQ(Verb("SHOWPOWERBAR"), 1);
    EXPECT_EQ(Verb("HIDEPOWERBAR"), 1);
    // A second set-up replaces the first bar.
    EXPECT_EQ(cadSetupControlBarArea(&prompt, 0, 12), 1);
    // Closed while its host, a local of this test, still exists. SHOWPOWERBAR then answers 0, as
    // it did before any set-up.
    cadCloseControlBarArea();
    EXPECT_EQ(Verb("SHOWPOWERBAR"), 0);
}

TEST_F(SystemVerbsTest, TheFontChosenForTheBarsIsKeptInCadIni) {
    CaptionFrame prompt;
    ASSERT_EQ(cadSetupControlBarArea(&prompt, 0, 12), 1);
    // Queued before the verb because the font dialog is modal and takes its answer as it opens.
    // The word "bold" comes back as weight 700.
    uiQueueAnswer(IDOK, "DejaVu Serif,9,bold,italic");
    EXPECT_EQ(Verb("SETPOWERBARFONT"), 0);
    EXPECT_EQ(cadControlBarFont().name, "DejaVu Serif");
    // Read from the file again, so the check covers what was saved and not just the font held in
    // memory.
    const tControlBarFont kept = cadReadControlBarFont(CadIni());
    EXPECT_EQ(kept.name, "DejaVu Serif");
    EXPECT_EQ(kept.size, 9);
    EXPECT_EQ(kept.weight, 700);
    EXPECT_EQ(kept.italic, 1);
    // Cancelled: nothing changes.
    uiQueueAnswer(IDCANCEL);
    // The verb returns 0 for both OK and Cancel, so only the size still stored, 9, shows that
    // cancelling kept the font.
    EXPECT_EQ(Verb("SETPOWERBARFONT"), 0);
    EXPECT_EQ(cadReadControlBarFont(CadIni()).size, 9);
}

}  // namespace
