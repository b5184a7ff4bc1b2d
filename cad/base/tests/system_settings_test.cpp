// The program-wide switches of CAD.INI: what a file gives, what is written
// back, and the maximum object size read beside them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/max_pattern_size.h"
#include "cad/base/system_settings.h"
#include "core/ini_list.h"
#include "platform/win/profile.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, named after the process so that parallel runs do not
// meet, and puts the program-wide state back afterwards.
class SystemSettingsTest : public ::testing::Test {
public:
    void SetUp() override {
        m_folder = fs::temp_directory_path() / ("sysset_" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_ini = (m_folder / "CAD.INI").string();
    }
    void TearDown() override {
        // The paths object and the maximum size outlive a test. Left alone, the next test would
        // see paths into a deleted folder or the size an earlier file gave.
        cadForgetAllPaths();
        cadMaxPatternSize = kDefaultMaxPatternSize;
        fs::remove_all(m_folder);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it. Binary mode keeps the line ends as given.
    void Write(const std::string& text) const { std::ofstream(m_ini, std::ios::binary) << text; }
    std::string Text() const {
        std::ifstream in(m_ini, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Stored(const char* section, const char* key) const {
        // The call with three nulls flushes cached profile data, so the read that follows sees the
        // file. The default -1 separates a missing key from a stored 0.
        WritePrivateProfileString(nullptr, nullptr, nullptr, m_ini.c_str());
        return static_cast<int>(GetPrivateProfileInt(section, key, -1, m_ini.c_str()));
    }
    // Loading also sets the global cadMaxPatternSize, which is why some tests call this and drop
    // the result. The object remembers the file, and a later Save writes there.
    tSystemSettings Loaded() const {
        tSystemSettings settings;
        settings.Load(m_ini);
        return settings;
    }

    fs::path m_folder;
    std::string m_ini;
};

TEST_F(SystemSettingsTest, AFileWithoutTheSectionsGivesTheDefaultsAndSavingWritesEveryKeyInOrder) {
    // The unrelated section is there to show, at the end of the test, that saving leaves it in
    // place.
    Write("[PATHS]\ndrawpath=/somewhere\n");
    // A wrong size on purpose: the default found after loading must have been set by the load.
    cadMaxPatternSize = 1;
    tSystemSettings s = Loaded();
    EXPECT_EQ(s.UseWidthInPerimeter, 0);
    EXPECT_EQ(s.OpenCreatesNewWindow, 1);
    EXPECT_EQ(s.WriteLogFile, 0);
    EXPECT_EQ(s.CompileMacro, 0);
    EXPECT_EQ(s.Create16BitCompatible, 0);
    EXPECT_EQ(s.ZoomOutFactor, 10);
    EXPECT_EQ(s.PopUpDoneButton, 0);
    EXPECT_EQ(s.MaxSecondsHatch, 10);
    EXPECT_EQ(s.BitmapTilingThreshold, 1000);  // 5000 only before anything is loaded
    EXPECT_EQ(s.CompressedTiles, 1);
    EXPECT_EQ(s.LowResPrint, 0);
    EXPECT_EQ(s.MouseToDefBtn, 1);
    EXPECT_EQ(s.MakeOpenDrgCopy, 0);
    EXPECT_EQ(s.EnableDwgWizard, 1);
    EXPECT_EQ(s.DefaultEditor, "NOTEPAD.EXE");
    EXPECT_EQ(s.TilePath, ".");
    EXPECT_EQ(s.RedrawByLayer, 0);
    EXPECT_EQ(s.VerifyOnSave, 1);
    EXPECT_EQ(s.SuppressMsg, 0);
    EXPECT_EQ(s.ScaleWidth, 1);
    EXPECT_EQ(cadMaxPatternSize, kDefaultMaxPatternSize);

    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Stored("LOGFILE", "WriteLogFile"), 0);
    // The log switch lives in a section of its own, and a copy under [SETTINGS] would be an error.
    EXPECT_EQ(Stored("SETTINGS", "WriteLogFile"), -1);
    // The other keys, in the order they are written, all in [SETTINGS].
    const std::string text = Text();
    const std::size_t settings = text.find("[SETTINGS]");
    ASSERT_NE(settings, std::string::npos);
    std::vector<std::string> keys;
    std::istringstream lines(text.substr(settings));
    std::string line;
    // Drops the section header, so that the loop collects keys only, up to a blank line or the
    // next section.
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty() && line[0] != '[')
        keys.push_back(line.substr(0, line.find('=')));
    const std::vector<std::string> expected = {"UseWidthInPerimeter",
                                               "OpenCreatesNewWindow",
                                               "CompileMacro",
                                               "Create16BitCompatible",
                                               "DefaultEditor",
                                               "MaxPatternSize",
                                               "ZoomOutFactor",
                                               "PopUpDoneButton",
                                               "MaxSecondsHatch",
                                               "MouseToDefBtn",
                                               "BitmapTilingThreshold",
                                               "CompressedTiles",
                                               "TilePath",
                                               "LowResPrint",
                                               "MakeOpenDrgCopy",
                                               "RedrawByLayer",
                                               "VerifyOnSave",
                                               "EnableDwgWizard",
                                               "SuppressMsg",
                                               "ScaleWidth"};
    // Comparing whole lists catches a wrong order as well as a missing, doubled or additional key.
    // A new setting that is saved must be added to the list at its place.
    EXPECT_EQ(keys, expected);
    EXPECT_NE(text.find("[PATHS]\ndrawpath=/somewhere"), std::string::npos);
}

TEST_F(SystemSettingsTest, ValuesAsTheFileGivesThem) {
    // A number that is present but unreadable or empty gives 0, not the default 10. Texts lose
    // their surrounding blanks, fall back to the default when nothing is left, and are cut at 247
    // characters: 300 letters come back as 247.
    const struct {
        std::string settings;
        std::int32_t zoom;
        std::string editor;
        std::string tiles;
    } cases[] = {
        {"ZoomOutFactor=15\nDefaultEditor=  kate  \nTilePath=/data/tiles\n", 15, "kate", "/data/tiles"},
        {"ZoomOutFactor=many\nDefaultEditor=   \nTilePath=\n", 0, "NOTEPAD.EXE",
         "."},  // no number: 0; blank: default
        {"ZoomOutFactor=\nDefaultEditor=" + std::string(300, 'e') + "\n", 0, std::string(247, 'e'), "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Write("[SETTINGS]\n" + c.settings);
        const tSystemSettings s = Loaded();
        EXPECT_EQ(s.ZoomOutFactor, c.zoom);
        EXPECT_EQ(s.DefaultEditor, c.editor);
        EXPECT_EQ(s.TilePath, c.tiles);
    }
    // The low-resolution print switch is written but never taken back.
    Write("[SETTINGS]\nLowResPrint=1\n");
    EXPECT_EQ(Loaded().LowResPrint, 0);
}

TEST_F(SystemSettingsTest, SavedValuesComeBackOnTheNextStart) {
    Write("");
    tSystemSettings s = Loaded();
    // Each value set here differs from its default, so a key that is not written or not read back
    // shows up as the default.
    s.UseWidthInPerimeter = 1;
    s.OpenCreatesNewWindow = 0;
    s.WriteLogFile = 1;
    s.ZoomOutFactor = 20;
    s.PopUpDoneButton = 1;
    // A stored 0 must come back as 0 and not be taken for a missing value, which would give 10.
    s.MaxSecondsHatch = 0;
    s.MouseToDefBtn = 0;
    s.MakeOpenDrgCopy = 1;
    s.EnableDwgWizard = 0;
    s.DefaultEditor = "/usr/bin/gedit";
    s.TilePath = "/data/tiles\\";
    s.RedrawByLayer = 1;
    s.VerifyOnSave = 0;
    s.SuppressMsg = 1;
    s.ScaleWidth = 0;
    ASSERT_TRUE(s.Save());
    // A fresh object reads the file, so the checks cannot pass on values still held in memory.
    const tSystemSettings again = Loaded();
    EXPECT_EQ(again.UseWidthInPerimeter, 1);
    EXPECT_EQ(again.OpenCreatesNewWindow, 0);
    EXPECT_EQ(again.WriteLogFile, 1);
    EXPECT_EQ(again.ZoomOutFactor, 20);
    EXPECT_EQ(again.PopUpDoneButton, 1);
    EXPECT_EQ(again.MaxSecondsHatch, 0);
    EXPECT_EQ(again.MouseToDefBtn, 0);
    EXPECT_EQ(again.MakeOpenDrgCopy, 1);
    EXPECT_EQ(again.EnableDwgWizard, 0);
    EXPECT_EQ(again.DefaultEditor, "/usr/bin/gedit");
    EXPECT_EQ(again.TilePath, "/data/tiles\\");
    EXPECT_EQ(again.RedrawByLayer, 1);
    EXPECT_EQ(again.VerifyOnSave, 0);
    EXPECT_EQ(again.SuppressMsg, 1);
    EXPECT_EQ(again.ScaleWidth, 0);
}

TEST_F(SystemSettingsTest, TheMaximumObjectSizeAndTheSixteenBitSwitch) {
    // The switch wins over the stored size, so 30000 with it on gives 15800, and off gives 30000.
    // A size too small to be usable, such as 10, is replaced by the default.
    const struct {
        const char* settings;
        std::int32_t size;
    } cases[] = {
        {"", 65000},
        {"MaxPatternSize=30000\n", 30000},
        {"MaxPatternSize=30000\nCreate16BitCompatible=1\n", 15800},
        {"MaxPatternSize=30000\nCreate16BitCompatible=0\n", 30000},
        {"MaxPatternSize=10\n", 65000},  // could hold no element
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        Write(std::string("[SETTINGS]\n") + c.settings);
        // Reset for each case, or the size left by the case before could pass for this one's
        // result.
        cadMaxPatternSize = 1;
        Loaded();
        EXPECT_EQ(cadMaxPatternSize, c.size);
    }

    // The size in force is saved.
    Write("[SETTINGS]\nMaxPatternSize=30000\n");
    tSystemSettings s = Loaded();
    // The size is held in the global and not in the settings object, so Save has to take it from
    // there.
    cadMaxPatternSize = 40000;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Stored("SETTINGS", "MaxPatternSize"), 40000);

    // The 15800 of the switch is never saved: not while it is on, nor once it
    // is switched off, which would keep objects small for good.
    Write("[SETTINGS]\nMaxPatternSize=30000\nCreate16BitCompatible=1\n");
    s = Loaded();
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Stored("SETTINGS", "MaxPatternSize"), 30000);
    // The size now in force still stems from the switch, so Save must write the 30000 that the
    // file gave and not the global's value.
    s.Create16BitCompatible = 0;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(Stored("SETTINGS", "MaxPatternSize"), 30000);
    // This load also works out the size again from the saved file, so it has to come before the
    // check of the global below.
    EXPECT_EQ(Loaded().Create16BitCompatible, 0);
    EXPECT_EQ(cadMaxPatternSize, 30000);

    // Switched on, it takes effect at the next start only.
    s = Loaded();
    s.Create16BitCompatible = 1;
    ASSERT_TRUE(s.Save());
    // Saving the switch leaves the global alone; only the load that follows brings it down to
    // 15800.
    EXPECT_EQ(cadMaxPatternSize, 30000);
    Loaded();
    EXPECT_EQ(cadMaxPatternSize, 15800);
}

TEST_F(SystemSettingsTest, ThePathsObjectsListSeesASaveAtOnceAndKeepsWhatOthersWrote) {
    UseTestPaths(m_folder, m_folder.string());
    // Fetched before the file is changed, so the list holds the old contents. The same pointer is
    // used after the save to see whether it was brought up to date.
    INI_LIST* list = GetAllPaths()->Settings();
    ASSERT_NE(list, nullptr);
    const std::string ini = GetAllPaths()->cadIniPath;
    // Written to the file behind the list's back after it was read.
    WritePrivateProfileString("Storedef", "AUTOBACKUP", "7", ini.c_str());
    WritePrivateProfileString("SETTINGS", "ZoomOutFactor", "12", ini.c_str());
    tSystemSettings s;  // loads from the paths object
    EXPECT_EQ(s.GetFile(), ini);
    // The 12 was written past the list, so finding it shows that loading does not rely on what the
    // list read earlier.
    EXPECT_EQ(s.ZoomOutFactor, 12);
    s.ZoomOutFactor = 30;
    s.PopUpDoneButton = 1;
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(list->GetInt("SETTINGS", "ZoomOutFactor", 0), 30);
    // The section is spelled in another case here, as its name is matched without regard to case.
    EXPECT_EQ(list->GetInt("Settings", "PopUpDoneButton", 0), 1);
    WritePrivateProfileString(nullptr, nullptr, nullptr, ini.c_str());
    // The list was read before this key was written. A save that wrote the list's old contents
    // back would lose the 7.
    EXPECT_EQ(GetPrivateProfileInt("Storedef", "AUTOBACKUP", -1, ini.c_str()), 7u);
    EXPECT_EQ(GetPrivateProfileInt("SETTINGS", "ZoomOutFactor", -1, ini.c_str()), 30u);
}

// Either kind of slash at the end counts as a separator and is kept. Otherwise a backslash is
// added, even to a path with forward slashes, and an empty folder becomes a lone backslash.
TEST(AddBackslash, EndsAFolderWithOneSeparator) {
    const struct {
        const char* folder;
        const char* expected;
    } cases[] = {
        {"C:\\Tiles", "C:\\Tiles\\"},
        {"C:\\Tiles\\", "C:\\Tiles\\"},
        {"/data/tiles/", "/data/tiles/"},
        {"/data/tiles", "/data/tiles\\"},
        {"", "\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cadAddBackslash(c.folder), c.expected) << c.folder;
}

}  // namespace
