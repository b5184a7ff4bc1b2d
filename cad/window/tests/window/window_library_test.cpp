// A host starting and ending the library: login, the user's settings read and
// written back, the macro state, the temporary files, the debug switches.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/base/dialog_settings.h"
#include "cad/base/macro_state.h"
#include "cad/base/system_settings.h"
#include "cad/base/system_status.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/pen_colours.h"
#include "cad/render/renderer.h"
#include "cad/store/drg_store.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"
#include "cad/window/cad_app.h"
#include "cad/window/debug_switches.h"
#include "core/data_folders.h"
#include "platform/ui/dropped_files.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/paint_dc.h"
#include "platform/win/profile.h"

namespace {

namespace fs = std::filesystem;

// Starts and ends the library with initCadAPI and unInitCadAPI over a throwaway folder tree, and
// checks what passes between the ini files and the process-wide state. SetUp builds the tree with
// a Guest user, and a test writes its ini entries, calls MakePaths, starts the library, looks at
// the globals and ends it again. That order matters, because the paths object and the start read
// the files as they then stand. Dialogs are answered from a queue filled before they open. The
// settings, macro state and debug switches outlive a test, so TearDown puts them back.
class LibraryTest : public ::testing::Test {
public:
    void SetUp() override {
        // Static because gtest makes a new fixture object for each test. With the process id it
        // keeps folders apart between tests and between test programs running at once.
        static int serial = 0;
        m_folder = fs::temp_directory_path() /
                   ("cad_library_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        MakeUser("Guest");
        fs::create_directories(m_folder / "temp");
        std::strcpy(cadVmemSettings().prefix, "{TC}");
        cadVmemSettings().tempFolder = (m_folder / "temp").string();
        char swap[MAX_PATH] = {};
        coreGetVirtualPath(swap);
        // A start moves the core's virtual path to the temp folder in use, so the path from before
        // is kept for TearDown.
        m_swap = swap;
        for (const char* name : {"TEMP", "TMP"}) {
            const char* value = std::getenv(name);
            // The text is copied because the pointer from getenv need not survive the unsetenv
            // below. An unset variable is kept as nullopt, so that TearDown does not bring it back
            // as an empty one. With both names unset, the machine's own temp folder cannot slip
            // into the fallback tests.
            m_env.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        uiClearAnswers();
    }
    // The temporary files go first, while tempFolder still names this test's folder, and the tree
    // itself goes last. Globals that are not listed here, such as cadToolTips and cadHelpFile,
    // must be put back by the test that changes them.
    void TearDown() override {
        cadDeleteTempFiles();
        cadFreeMacroState();
        cadResetDebugSwitches();
        cadAutoSaveSettings() = tAutoSaveSettings();
        cadSystemSettings() = tSystemSettings();
        cadVmemSettings().tempFolder.clear();
        // The limit is put back as a fixed number, not as a value saved in SetUp.
        cadVmemSettings().memoryLimit = 32;
        coreSetVirtualPath(m_swap.c_str());
        for (const auto& [name, value] : m_env) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fs::remove_all(m_folder);
    }

    // A user folder with the hatch patterns every user folder holds.
    void MakeUser(const char* name) {
        // Makes the missing parents too, so the first call from SetUp also creates m_folder and
        // Users.
        fs::create_directories(m_folder / "Users" / name);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the library can read it.
        std::ofstream(m_folder / "Users" / name / "HATCH.PAT")
            << "*ANSI31, brick\n1.0, 0.0\n0,0,45,0,0,0,3.175\n";
    }
    // The paths object as the library makes it at load, from these folders.
    AllPaths& MakePaths() {
        // The program folder is passed with a trailing separator and the users' folder without
        // one. Making the object already reads the login and the folders from the ini files, so
        // entries written after this call come too late for it.
        cadSetAllPaths(AllPaths(m_folder.string() + "/", (m_folder / "Users").string()));
        return *GetAllPaths();
    }
    std::string Shared() const { return (m_folder / "vellmor.ini").string(); }
    std::string CadIni(const char* user = "Guest") const {
        return (m_folder / "Users" / user / "CAD.INI").string();
    }
    static std::string Read(const std::string& file, const char* section, const char* key) {
        char value[MAX_PATH] = {};
        GetPrivateProfileString(section, key, "<none>", value, sizeof value, file.c_str());
        return value;
    }
    // Compares the whole caption or the whole text of a recorded dialog or message. A part of the
    // text does not match.
    static bool Shown(const std::string& text) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.caption == text || r.text == text)
                return true;
        return false;
    }

    fs::path m_folder;
    std::string m_swap;
    // TEMP and TMP as they were before the test, with nullopt for one that was not set.
    std::vector<std::pair<std::string, std::optional<std::string>>> m_env;
};

// Follows the values both ways: ini file to globals at the start, then changed globals back to the
// ini file at the end.
TEST_F(LibraryTest, StartReadsTheUsersFoldersAndTempSettingsAndEndWritesThemBack) {
    const fs::path drawings = m_folder / "drawings", swap = m_folder / "swap";
    fs::create_directories(drawings);
    fs::create_directories(swap);
    const std::string ini = CadIni();
    // Two separators at the end, so stripping a single one would not pass.
    WritePrivateProfileString("Paths", "drawpath", (drawings.string() + "//").c_str(), ini.c_str());
    WritePrivateProfileString("Paths", "symbolpath", (m_folder / "missing").string().c_str(), ini.c_str());
    // A limit with a fraction shows that the value is not read as a whole number.
    WritePrivateProfileString("VMEM", "MaxMegAlloc", "48.5", ini.c_str());
    WritePrivateProfileString("VMEM", "Vmempath", swap.string().c_str(), ini.c_str());
    WritePrivateProfileString("Storedef", "AUTOBACKUP", "7", ini.c_str());
    AllPaths& paths = MakePaths();

    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_EQ(paths.drawingFolder, drawings.string()) << "trailing separators stripped";
    EXPECT_EQ(paths.symbolFolder, paths.userFolder) << "a missing folder gives the user folder";
    EXPECT_EQ(paths.macroFolder, paths.userFolder) << "no macropath";
    EXPECT_EQ(cadVmemSettings().memoryLimit, 48.5);
    EXPECT_EQ(cadVmemSettings().tempFolder, swap.string());
    EXPECT_EQ(cadAutoSaveSettings().autoBackup, 7);
    char core[MAX_PATH] = {};
    coreGetVirtualPath(core);
    // Only the front is compared, since the core's path may carry more after the folder, such as a
    // separator.
    EXPECT_EQ(std::string(core).substr(0, swap.string().size()), swap.string());

    // The globals are changed behind the library's back, so the values found later in the file can
    // only have been written by unInitCadAPI. The separator added here must be gone again in the
    // file.
    paths.drawingFolder = (m_folder / "elsewhere").string() + "/";
    cadVmemSettings().memoryLimit = 64;
    cadAutoSaveSettings().autoBackup = 3;
    unInitCadAPI();
    // Written under "Paths" and read under "PATHS": section names are matched without regard to
    // case.
    EXPECT_EQ(Read(ini, "PATHS", "drawpath"), (m_folder / "elsewhere").string());
    // The entry named a missing folder. What is written back is the fallback that replaced it at
    // the start, not the old text.
    EXPECT_EQ(Read(ini, "PATHS", "symbolpath"), paths.userFolder);
    EXPECT_EQ(Read(ini, "VMEM", "MaxMegAlloc"), "64");
    EXPECT_EQ(Read(ini, "VMEM", "Vmempath"), swap.string());
    EXPECT_EQ(Read(ini, "Storedef", "AUTOBACKUP"), "3");
}

// SetUp has unset both variables, so TMP, set here, is the only one that can supply the folder.
TEST_F(LibraryTest, AMissingTempFolderTakesTempAndIsRemembered) {
    const fs::path temp = m_folder / "from_env";
    fs::create_directories(temp);
    ::setenv("TMP", temp.string().c_str(), 1);
    WritePrivateProfileString("VMEM", "Vmempath", (m_folder / "gone").string().c_str(), CadIni().c_str());
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_EQ(cadVmemSettings().tempFolder, temp.string());
    // Read before unInitCadAPI, which would write the entry as well and hide a start that did not.
    EXPECT_EQ(Read(CadIni(), "VMEM", "Vmempath"), temp.string()) << "written back at once";
    unInitCadAPI();
}

TEST_F(LibraryTest, WithoutAnyTempFolderTheStoreKeepsAFolderThatExists) {
    WritePrivateProfileString("VMEM", "Vmempath", (m_folder / "gone").string().c_str(), CadIni().c_str());
    // Takes away the folder SetUp gave. The ini entry names a missing folder and both variables
    // are unset, so the library must find one by itself. Which one is left open, and the check
    // asks only that it exists.
    cadVmemSettings().tempFolder.clear();
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_TRUE(fs::is_directory(cadVmemSettings().tempFolder)) << cadVmemSettings().tempFolder;
    unInitCadAPI();
}

TEST_F(LibraryTest, StartGivesNativePenColoursAndAPenDialogOpeningByLayer) {
    MakePaths();
    // Both globals first get values unlike the expected ones, so the checks cannot pass on what an
    // earlier test left behind.
    cadAutoCadColours = 1;
    cadPenDialogPresets() = tPenDialogPresets{false, 3};
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_EQ(cadAutoCadColours, 0);
    EXPECT_TRUE(cadPenDialogPresets().byLayerAndBlock);
    EXPECT_EQ(cadPenDialogPresets().pen, 256);
    unInitCadAPI();
}

// One round of the login test. The dialog comes up only for the rows with 1 in both switches; a 0
// in either one leaves Guest logged in, although an answer choosing Alice is queued.
struct LoginCase {
    int askArgument;    // initCadAPI's ask-login argument
    int askLogon;       // [Logon] AskLogon of the shared settings file
    const char* pick;   // the name chosen in the dialog
    const char* login;  // the login afterwards
    bool asked;
};

TEST_F(LibraryTest, TheLoginQuestionIsAskedOnlyWhenBothTheHostAndTheSettingsWantIt) {
    const LoginCase cases[] = {
        {1, 1, "Alice", "Alice", true},
        {0, 1, "Alice", "Guest", false},
        {1, 0, "Alice", "Guest", false},
        {1, 1, "Bad Name", "Guest", true},  // names with blanks are not offered
    };
    // The user folders must exist before the start, since a login without a folder falls back on
    // Guest.
    MakeUser("Alice");
    MakeUser("Bad Name");
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + " ask " + std::to_string(c.askArgument) + "/" +
                     std::to_string(c.askLogon));
        WritePrivateProfileString("Logon", "AskLogon", std::to_string(c.askLogon).c_str(), Shared().c_str());
        // Set again in each round, because the first row leaves Alice as the last login and the
        // second row, which asks nothing, would then start as Alice instead of Guest.
        WritePrivateProfileString("Logon", "LastLogon", "Guest", Shared().c_str());
        AllPaths& paths = MakePaths();
        uiClearAnswers();
        // Chooses the name in control 118 and presses OK. For "Bad Name" there is no such entry to
        // choose, so OK confirms Guest.
        uiQueueAnswer(IDOK, std::string("select 118 ") + c.pick);
        initCadAPI(nullptr, nullptr, nullptr, 0, 0, c.askArgument, "TV");
        EXPECT_EQ(Shown("Enter Login Name"), c.asked);
        EXPECT_EQ(paths.loginName, c.login);
        EXPECT_EQ(paths.userFolder, (m_folder / "Users" / c.login).string());
        EXPECT_EQ(paths.cadIniPath, CadIni(c.login));
        // Without the question the file would just show the Guest written at the top of the round,
        // which proves nothing.
        if (c.asked) {
            EXPECT_EQ(Read(Shared(), "Logon", "LastLogon"), c.login);
        }
        unInitCadAPI();
        // Drops the answer that a round without a dialog left in the queue.
        uiClearAnswers();
    }
}

TEST_F(LibraryTest, TheChosenUsersSettingsAreTheOnesRead) {
    MakeUser("Alice");
    // The value stands in Alice's file alone, so reading 21 shows that the settings are loaded
    // after the login question and not from Guest's folder.
    WritePrivateProfileString("Storedef", "AUTOBACKUP", "21", CadIni("Alice").c_str());
    WritePrivateProfileString("Logon", "AskLogon", "1", Shared().c_str());
    MakePaths();
    uiQueueAnswer(IDOK, "select 118 Alice");
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 1, "TV");
    EXPECT_EQ(cadAutoSaveSettings().autoBackup, 21);
    unInitCadAPI();
}

// Leaves typed-ahead input and running flags as a broken-off macro would, and expects the start to
// drop them. The state is fetched anew through cadMacroState after the start and after the end,
// because a reference taken earlier may be stale once the state has been freed.
TEST_F(LibraryTest, StartDropsMacroInputLeftFromBeforeAndEndFreesTheMacroState) {
    MakePaths();
    tMacroState& before = cadMacroState();
    ASSERT_TRUE(before.SetTypedAhead("1 2 3"));
    before.TextActive = 1;
    before.MacroLineVerb = 1;
    before.CompiledRunning = 1;
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_FALSE(cadMacroState().InputPending());
    cadMacroState().EnterTextMacro("/m/test.mac");
    ASSERT_EQ(macSetNumericVar("x", 5), 0);
    double x = 0;
    // Reading the variable back first shows that it was really set. The -1 after the end then
    // means that the variable is gone, not that setting it had failed.
    ASSERT_EQ(macGetNumericVar("x", x), 0);
    unInitCadAPI();
    EXPECT_EQ(macGetNumericVar("x", x), -1) << "a fresh state has no variables";
}

TEST_F(LibraryTest, EndRemovesOnlyThisProcesssTemporaryFiles) {
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    // This gives just a name and its path. The file is created by the stream below, so that there
    // is something for the end to delete.
    const std::string ours = cadTempFilePath(cadNewTempFileName());
    std::ofstream(ours) << "x";
    // Same folder and same kind of name but another prefix, as a second process would leave it.
    // Clearing the folder by place alone would take it too.
    const fs::path other = fs::path(cadVmemSettings().tempFolder) / "{QQ}0000.000";
    std::ofstream(other) << "y";
    EXPECT_EQ(fs::path(ours).filename().string().substr(0, 2), "{T");
    unInitCadAPI();
    EXPECT_FALSE(fs::exists(ours));
    EXPECT_TRUE(fs::exists(other));
    fs::remove(other);
}

TEST_F(LibraryTest, StartClearsTheDebugSwitchesAndMakesThePrinterPage) {
    MakePaths();
    cadDebugSwitches().debugPrinting = 1;
    cadDebugSwitches().showVirtualDrawings = 1;
    cadRedrawStats.enabled = 1;
    cadRedrawStats.pchk = 9;
    // The page exists from start to end of the library and not outside. This check therefore also
    // needs the tests that ran before to have ended the library.
    EXPECT_EQ(cadPrinterPage(), nullptr);
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_EQ(cadDebugSwitches().debugPrinting, 0);
    EXPECT_EQ(cadDebugSwitches().showVirtualDrawings, 0);
    EXPECT_EQ(cadRedrawStats.enabled, 0);
    EXPECT_EQ(cadRedrawStats.pchk, 0);
    ASSERT_NE(cadPrinterPage(), nullptr);
    std::int16_t w = 0, h = 0;
    cadPrinterPage()->GetSize(w, h);
    // Without a printer the page falls back on 420 by 297.
    EXPECT_EQ(w, 420) << "no printer to ask";
    EXPECT_EQ(h, 297);
    EXPECT_EQ(cadLibrary().maxObjectSize, cadMaxPatternSize);
    unInitCadAPI();
    EXPECT_EQ(cadPrinterPage(), nullptr);
}

TEST_F(LibraryTest, TheHostsFrameAcceptsDroppedFilesOnceTheLibraryStarts) {
    MakePaths();
    // The library is handed a pointer to this local window, so unInitCadAPI has to run before the
    // window goes out of scope.
    CWnd frame;
    frame.Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
    EXPECT_EQ(frame.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    initCadAPI(&frame, nullptr, nullptr, 0, 0, 0, "TV");
    EXPECT_NE(frame.GetExStyle() & WS_EX_ACCEPTFILES, 0u);
    unInitCadAPI();
}

TEST_F(LibraryTest, TheUsersProgramDefaultsSwitchTheDialogsToolTips) {
    MakePaths();
    // The tool tip switch is read from this file in the user's folder, not from CAD.INI.
    const std::string defaults = (m_folder / "Users" / "Guest" / "Tevan6.INI").string();
    // Both values are tried, so whichever the switch held before, one round has to change it.
    for (const char* value : {"0", "1"}) {
        WritePrivateProfileString("Global", "ToolTips", value, defaults.c_str());
        initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
        EXPECT_EQ(cadToolTips, value[0] == '1') << value;
        unInitCadAPI();
    }
    // TearDown does not know this switch, so it is set back here for the tests that follow.
    cadToolTips = true;
}

TEST_F(LibraryTest, TheHelpFileIsTheProductNameInTheProgramFolder) {
    AllPaths& paths = MakePaths();
    const std::string saved = cadHelpFile;
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    const std::string product = GetAppInfo()->GetProduct();
    EXPECT_EQ(cadHelpFile, paths.programFolder + "/" + product + ".CHM");
    // Three forms of name follow. "ab" is too short and gives the product's file, a full path
    // keeps its folder and has .hlp replaced by .CHM, and the bare "Roads" gets both the program
    // folder and the extension.
    cadSetHelpFile("ab");
    EXPECT_EQ(cadHelpFile, paths.programFolder + "/" + product + ".CHM") << "too short: the product";
    cadSetHelpFile("/docs/Manual.hlp");
    EXPECT_EQ(cadHelpFile, "/docs/Manual.CHM");
    cadSetHelpFile("Roads");
    EXPECT_EQ(cadHelpFile, paths.programFolder + "/Roads.CHM");
    unInitCadAPI();
    cadHelpFile = saved;
}

// Box 101 goes with debugPrinting, 102 with showVirtualDrawings and 104 with the redraw
// statistics. The three blocks build on each other, as the last one needs the switches the second
// one set.
TEST_F(LibraryTest, TheDebugDialogSetsTheSwitchesOnOkOnly) {
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    {
        uiQueueAnswer(IDCANCEL, "check 101;check 102;check 104");
        CDebugDlg dialog(nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(cadDebugSwitches().debugPrinting, 0);
        EXPECT_EQ(cadRedrawStats.enabled, 0);
    }
    {
        uiQueueAnswer(IDOK, "check 101;check 104");
        CDebugDlg dialog(nullptr);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(cadDebugSwitches().debugPrinting, 1);
        EXPECT_EQ(cadDebugSwitches().showVirtualDrawings, 0);
        EXPECT_EQ(cadRedrawStats.enabled, 1);
    }
    {
        // Names two boxes and leaves 104 alone. The statistics stay on only if the dialog opened
        // with that box already checked, since OK takes over the state of the boxes as they stand.
        uiQueueAnswer(IDOK, "uncheck 101;check 102");
        CDebugDlg dialog(nullptr);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(cadDebugSwitches().debugPrinting, 0) << "the box showed the switch on";
        EXPECT_EQ(cadDebugSwitches().showVirtualDrawings, 1);
        EXPECT_EQ(cadRedrawStats.enabled, 1) << "left as shown";
    }
    unInitCadAPI();
}

// Notes the two memory figures of the debug dialog when OK is pressed.
class MemoryShownDebugDlg : public CDebugDlg {
public:
    using CDebugDlg::CDebugDlg;
    // The texts are fetched before the base class ends the dialog, and kept as copies because the
    // controls are gone once DoModal returns.
    void OnOK() override {
        GetDlgItemText(kSwap, swap);
        GetDlgItemText(kMemory, memory);
        CDebugDlg::OnOK();
    }
    std::string swap;
    std::string memory;
};

// The figures are the library's memory status: the whole that can be
// committed (fixed for the machine) and the part still to be had (it moves,
// but never beyond the whole).
TEST_F(LibraryTest, TheDebugDialogShowsTheLibrarysMemoryStatus) {
    std::uint64_t available = 0, pageFile = 0;
    ASSERT_TRUE(cadMemoryStatus(available, pageFile));
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    uiQueueAnswer(IDOK, "");
    MemoryShownDebugDlg dialog(nullptr);
    const INT_PTR result = dialog.DoModal();
    // The library is ended before the ASSERT, which leaves the test at once on failure and would
    // otherwise skip the end.
    unInitCadAPI();
    ASSERT_EQ(result, IDOK);
    // The status counts bytes and the dialog whole kilobytes, so 8388608 bytes show as "Swap 8192
    // kb".
    EXPECT_EQ(dialog.swap, "Swap " + std::to_string(pageFile / 1024) + " kb");
    long shownMemory = -1;
    char unit[8] = {};
    // Both conversions must succeed, and %7s leaves room for the terminator in the eight bytes of
    // unit.
    ASSERT_EQ(std::sscanf(dialog.memory.c_str(), "Memory %ld %7s", &shownMemory, unit), 2) << dialog.memory;
    EXPECT_STREQ(unit, "kb");
    EXPECT_GT(shownMemory, 0);
    EXPECT_LE(static_cast<std::uint64_t>(shownMemory), pageFile / 1024);
}

TEST_F(LibraryTest, TheVerbsSetTheLoginQuestionAndTheDebugSwitches) {
    WritePrivateProfileString("Logon", "AskLogon", "1", Shared().c_str());
    AllPaths& paths = MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    {
        // The engine has a block of its own so that it is destroyed before unInitCadAPI.
        tCadEngine engine;
        engine.Commands().ExecuteCommandLine("SETASKLOGON 0");
        EXPECT_EQ(paths.askLogin, 0);
        EXPECT_EQ(Read(Shared(), "Logon", "AskLogon"), "1") << "written with the next login only";
        // The verb changed just the paths object. Setting the login name is what carries askLogin
        // into the shared file.
        paths.SetLoginName();
        EXPECT_EQ(Read(Shared(), "Logon", "AskLogon"), "0");
        // Queued before the verb, because DEBUG99 runs its modal dialog to the end inside
        // ExecuteCommandLine.
        uiQueueAnswer(IDOK, "check 101");
        engine.Commands().ExecuteCommandLine("DEBUG99");
        EXPECT_EQ(cadDebugSwitches().debugPrinting, 1);
    }
    unInitCadAPI();
}

TEST_F(LibraryTest, TheFocusRectangleTimerRunsOnceUntilSwitchedOffOrTheLibraryEnds) {
    MakePaths();
    initCadAPI(nullptr, nullptr, nullptr, 0, 0, 0, "TV");
    uiQueueAnswer(IDOK, "check 1025");
    CDebugDlg on(nullptr);
    on.DoModal();
    const std::int32_t id = cadDebugSwitches().focusRectTimer;
    EXPECT_NE(id, 0);
    cadSetFocusRectTimer(true);
    EXPECT_EQ(cadDebugSwitches().focusRectTimer, id) << "a running timer is kept";
    // OK with no box touched. Had the dialog opened with the box unchecked, this would have
    // stopped the timer.
    uiQueueAnswer(IDOK, "");
    CDebugDlg shown(nullptr);
    shown.DoModal();
    EXPECT_EQ(cadDebugSwitches().focusRectTimer, id) << "the box showed it on";
    uiQueueAnswer(IDOK, "uncheck 1025");
    CDebugDlg off(nullptr);
    off.DoModal();
    EXPECT_EQ(cadDebugSwitches().focusRectTimer, 0);
    // Started once more so that unInitCadAPI has a running timer to stop.
    cadSetFocusRectTimer(true);
    EXPECT_NE(cadDebugSwitches().focusRectTimer, 0);
    unInitCadAPI();
    EXPECT_EQ(cadDebugSwitches().focusRectTimer, 0);
    EXPECT_FALSE(Shown("Unable to set timer"));
}

// The window is 20 by 12, so its corners are (0,0) and (19,11). These lie on the outer frame,
// while (1,1) and (18,5) lie on a second frame one pixel further in, and (5,5) must stay
// untouched. The same call made again restores the white.
TEST_F(LibraryTest, ATickFramesTheWindowTwiceAndTheNextTakesTheFrameAway) {
    CWnd window;
    ASSERT_TRUE(window.Create(nullptr, "focus", WS_POPUP | WS_VISIBLE, RECT{0, 0, 20, 12}, nullptr, 0));
    const auto pixel = [&](int x, int y) { return CClientDC(&window).GetPixel(x, y); };
    CClientDC(&window).FillSolidRect(0, 0, 20, 12, RGB(255, 255, 255));
    cadFlashFocusRect(&window);
    for (const POINT p : {POINT{0, 0}, POINT{19, 11}, POINT{1, 1}, POINT{18, 5}})
        EXPECT_EQ(pixel(p.x, p.y), RGB(0, 0, 0)) << p.x << "," << p.y;
    EXPECT_EQ(pixel(5, 5), RGB(255, 255, 255));
    cadFlashFocusRect(&window);
    EXPECT_EQ(pixel(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(pixel(1, 1), RGB(255, 255, 255));
    window.DestroyWindow();
}

}  // namespace
