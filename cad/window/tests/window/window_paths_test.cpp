// The library's paths and login, its version block, and the start-up drawing
// a new window begins with.
#include <filesystem>
#include <fstream>

#include "cad/base/all_paths.h"
#include "cad/base/app_info.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_store.h"
#include "cad/store/element_records.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "platform/win/profile.h"
#include "window_fixture.h"

namespace {

class PathsTest : public WindowTest {
public:
    // Ends with a separator, unlike Users(), so a file name can be added directly.
    std::string Shared() const { return m_folder.string() + "/"; }
    std::string Users() const { return (m_folder / "Users").string(); }
    void Logon(const char* name) {
        WritePrivateProfileString("Logon", "LastLogon", name, (Shared() + "vellmor.ini").c_str());
    }
    static std::string Messages() {
        std::string all;
        for (const ModalRecord& r : uiModalRecords())
            all += r.text + "\n";
        return all;
    }
};

TEST_F(PathsTest, LoginNameChoosesTheUserFolderAndItsSettings) {
    // The folder has to exist, or the login would fall back on Guest.
    std::filesystem::create_directories(m_folder / "Users" / "Ann");
    std::ofstream(m_folder / "Users" / "Ann" / "CAD.INI")
        << "[Paths]\ndrawpath=" << m_folder.string() << "//\n";
    Logon("Ann");
    uiClearAnswers();
    AllPaths paths(Shared(), Users());
    EXPECT_TRUE(uiModalRecords().empty()) << Messages();
    EXPECT_EQ(paths.loginName, "Ann");
    EXPECT_EQ(paths.userFolder, Users() + "/Ann");
    EXPECT_EQ(paths.cadIniPath, Users() + "/Ann/CAD.INI");
    EXPECT_EQ(paths.StartupDrawingPath(), Users() + "/Ann/Startup.drg");
    EXPECT_EQ(paths.drawingFolder, m_folder.string());  // trailing separators stripped
    EXPECT_EQ(paths.symbolFolder, Users() + "/Ann");    // unset: the user folder
    char buffer[MAX_PATH];
    coreGetDefaultPath(buffer);
    EXPECT_EQ(std::string(buffer), Users() + "/Ann/");
    // The user's program defaults are a file of their own beside CAD.INI.
    coreSetDefault("Plot", "LastSaved", "site.drg");
    GetPrivateProfileString("Plot", "LastSaved", "", buffer, sizeof buffer,
                            (Users() + "/Ann/Tevan6.INI").c_str());
    EXPECT_STREQ(buffer, "site.drg");
    GetPrivateProfileString("Plot", "LastSaved", "", buffer, sizeof buffer, paths.cadIniPath.c_str());
    EXPECT_STREQ(buffer, "");
}

TEST_F(PathsTest, MissingDrawingFolderFallsBackOnTheUserFolder) {
    std::ofstream(m_folder / "Users" / "Guest" / "CAD.INI") << "[Paths]\ndrawpath=/no/such/folder\n";
    AllPaths paths(Shared(), Users());
    EXPECT_EQ(paths.drawingFolder, Users() + "/Guest");
}

TEST_F(PathsTest, InvalidLoginNamesDefaultToGuest) {
    // One name with a blank and one with a comma, as either character alone makes a name invalid.
    for (const char* name : {"Ann Lee", "Ann,Lee"}) {
        Logon(name);
        uiClearAnswers();
        AllPaths paths(Shared(), Users());
        EXPECT_EQ(paths.loginName, "Guest") << name;
        EXPECT_NE(Messages().find("contains space or commas"), std::string::npos) << name;
    }
}

TEST_F(PathsTest, MissingUserFolderDefaultsToGuestAndAsksNextTime) {
    const std::string shared = Shared() + "vellmor.ini";
    // Set to 0 first, so the 1 found at the end can only have been written by the fallback.
    WritePrivateProfileString("Logon", "AskLogon", "0", shared.c_str());
    Logon("Bob");
    uiClearAnswers();
    AllPaths paths(Shared(), Users());
    EXPECT_EQ(paths.loginName, "Guest");
    EXPECT_EQ(paths.userFolder, Users() + "/Guest");
    EXPECT_NE(Messages().find("Unable to find user directory"), std::string::npos);
    char name[40] = {};
    GetPrivateProfileString("Logon", "LastLogon", "", name, sizeof name, shared.c_str());
    EXPECT_STREQ(name, "Guest");
    EXPECT_EQ(GetPrivateProfileInt("Logon", "AskLogon", 0, shared.c_str()), 1u);
}

// The number is the major part times 100 plus the minor part: "3.60" gives 3 * 100 + 60 = 360. The
// minor part counts as a whole number, so "2.5" gives 205 and not 250. A missing part counts as 0,
// and the build text is what follows the first blank.
struct VersionCase {
    const char* fileVersion;
    int number;
    const char* build;
};

TEST(AppInfo, ParsesTheFileVersion) {
    const VersionCase cases[] = {
        {"3.60 (Build 19)", 360, "(Build 19)"}, {"4", 400, ""}, {"", 0, ""}, {"2.5 beta", 205, "beta"}};
    for (const VersionCase& c : cases) {
        AppInfo info("Vellmora", "CAD", c.fileVersion);
        EXPECT_EQ(info.GetVersionNumber(), c.number) << c.fileVersion;
        EXPECT_EQ(info.GetBuildText(), c.build) << c.fileVersion;
        EXPECT_EQ(info.GetVersion(), c.fileVersion);
    }
    EXPECT_EQ(AppInfo("Vellmora", "CAD", "3.60 (Build 19)").GetAppRegKeyString(),
              "SOFTWARE\\Vellmora\\CAD\\3.60 (Build 19)");
}

TEST(AppInfo, TheLibraryCarriesItsVersion) {
    EXPECT_NE(cadGetAppVersion(), "Unknown");
    EXPECT_EQ(GetAppInfo()->GetVersion(), cadGetAppVersion());
    EXPECT_EQ(GetAppInfo()->GetCompanyName(), "Vellmora");
    EXPECT_EQ(AppInfo("NoSuchLibrary").GetVersion(), "3.60 (Build 19)");
}

TEST_F(PathsTest, NewWindowBeginsWithTheStartupDrawing) {
    tCadEngine source;
    source.GetVirtualDrawing().addpat("A");
    // A copy of the engine's prototype record, so that moving the end point leaves the prototype
    // itself unchanged.
    std::vector<std::uint8_t> line(source.GetPrototype(kRecLine),
                                   source.GetPrototype(kRecLine) + kLineLength);
    // The value must be written as 10.0, since cadPut takes its type from the argument here and a
    // plain 10 would be stored as an int.
    cadPut(line.data(), LineLayout::kX2, 10.0);
    source.AddRecord(line.data());
    // Has to happen before the first Window() call, because the window loads the start-up drawing
    // as it is made.
    ASSERT_EQ(cadStoreDrawing(source, GetAllPaths()->StartupDrawingPath(), 0, 0, 0), 0);

    CCadWindow& w = Window();
    EXPECT_EQ(w.gsCountPrim(3), 1);
    // The contents are taken over but not the identity: no name, no path and no changed flag.
    EXPECT_EQ(w.Engine().GetDrawingName(), "Untitled");
    EXPECT_EQ(w.Engine().GetDrawingPath(), "");
    EXPECT_FALSE(w.GetIsDataDirty());
}

}  // namespace
