// GISEXPORT over a real project with an open project file: the kind and
// options of "Select type of export" and its "MAP Export" settings, the
// file or folder, the themes, and each kind's writer reached.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "map/exchange/export_type_dlg.h"
#include "map/exchange/theme_export.h"
#include "platform/ui/controls.h"
#include "theme_export_fixture.h"

namespace {

// Drives mapExport and its type dialog through queued answers, then checks the files written and
// the settings stored in the job file. A test that exports calls Open first and queues one answer
// per dialog in the order the dialogs come up: kind and options, file or folder, theme list, then
// the field list where the kind asks for one. The settings live in a project file opened by the
// fixture, so values stored by a test can be read back through the same section. Other tests
// create the dialog without running it modally and click its controls by message.
constexpr const char* kSection = "MAP Export";

class ThemeExportCommand : public ThemeExportTest {
protected:
    // The base class comes first because the job file is written into its m_folder.
    // coreStartProject is handed no path, so the file and the JobPath default both have to be in
    // place before it is called.
    void SetUp() override {
        ThemeExportTest::SetUp();
        const std::string job = m_folder.Path() + "/Site.tvp";
        std::ofstream(job) << "[Global]\n";
        coreSetDefault("Main", "JobPath", job.c_str());
        coreStartProject();
    }
    // Reverse order of SetUp: the project is ended while the folder holding its job file still
    // belongs to the running test.
    void TearDown() override {
        coreEndProject();
        ThemeExportTest::TearDown();
    }
    // A missing key reads as -1, which no test expects, so a stored 0 (REGIS as Type, LatLong off)
    // can be told from a setting never written.
    static int Setting(const char* key) { return coreGetJobDefaultInt(kSection, key, -1); }
    // A missing key reads as an empty text.
    static std::string Text(const char* key) {
        char text[1024] = {};
        coreGetJobDefault(kSection, key, "", text, sizeof text);
        return text;
    }
};

// One kind's radio button and the options that must be enabled after it is clicked. Level,
// decimals and MapInfo type each stand for a control and its label together.
struct EnablingCase {
    int button;
    bool level, decimals, mapInfoType, latLong;
};

TEST_F(ThemeExportCommand, EachKindEnablesItsOwnOptionsAndMapInfoClearsLatLong) {
    // Stored before the dialog is created, so that the box starts out checked and its clearing by
    // MapInfo can be seen.
    coreSetJobDefaultInt(kSection, "LatLong", 1);
    const EnablingCase cases[] = {
        {CExportTypeDlg::kRegis, true, false, false, true},
        {CExportTypeDlg::kShape, false, true, false, true},
        {CExportTypeDlg::kMapInfo, false, false, true, false},
    };
    CExportTypeDlg dialog(&m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    EXPECT_EQ(dialog.IsDlgButtonChecked(CExportTypeDlg::kLatLong), BST_CHECKED);
    // MapInfo has to stay last: the checks after the loop expect the box it cleared and the Type 2
    // that OnOK stores for it.
    for (const EnablingCase& c : cases) {
        // Sends the notification of a real click, so the dialog's own handler does the enabling.
        dialog.SendMessage(WM_COMMAND, MAKELONG(c.button, BN_CLICKED), 0);
        const auto on = [&](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
        EXPECT_EQ(on(CExportTypeDlg::kLevel), c.level) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kLevelLabel), c.level) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kDecimals), c.decimals) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kDecimalsLabel), c.decimals) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kMapInfoType), c.mapInfoType) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kMapInfoTypeLabel), c.mapInfoType) << c.button;
        EXPECT_EQ(on(CExportTypeDlg::kLatLong), c.latLong) << c.button;
    }
    EXPECT_EQ(dialog.IsDlgButtonChecked(CExportTypeDlg::kLatLong), BST_UNCHECKED);
    dialog.OnOK();
    EXPECT_EQ(Setting("Type"), 2);
    // The 1 stored at the start is overwritten with 0, so the forced clearing reaches the job file
    // and not just the check box.
    EXPECT_EQ(Setting("LatLong"), 0);
    dialog.DestroyWindow();
}

// Four stored values, then what the dialog must show for them. Levels and MapInfo types are list
// positions counted from 0, decimals are the text of the edit field.
struct StoredCase {
    const char* what;
    int type, level, decimals, mapInfoType;
    int shownButton, shownLevel;
    const char* shownDecimals;
    int shownMapInfoType;
};

TEST_F(ThemeExportCommand, TheStoredSettingsAreOfferedAndOnesOutOfRangeReadAsDefaults) {
    const StoredCase cases[] = {
        {"stored", 1, 2, 5, 1, CExportTypeDlg::kShape, 2, "5", 1},
        {"out of range", 7, 4, 12, 2, CExportTypeDlg::kRegis, 0, "3", 0},
    };
    // Each case writes all four keys and creates a new dialog, so nothing carries over from the
    // case before. In the second case 7, 4, 12 and 2 fall back to REGIS, position 0, "3" and
    // position 0, each setting on its own default.
    for (const StoredCase& c : cases) {
        coreSetJobDefaultInt(kSection, "Type", c.type);
        coreSetJobDefaultInt(kSection, "Regis Level", c.level);
        coreSetJobDefaultInt(kSection, "ArcView Decimals", c.decimals);
        coreSetJobDefaultInt(kSection, "MapInfo Type", c.mapInfoType);
        CExportTypeDlg dialog(&m_frame);
        ASSERT_TRUE(dialog.Create(&m_frame));
        EXPECT_EQ(dialog.GetCheckedRadioButton(CExportTypeDlg::kRegis, CExportTypeDlg::kMapInfo), c.shownButton)
            << c.what;
        EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(CExportTypeDlg::kLevel))->GetCurSel(), c.shownLevel)
            << c.what;
        std::string decimals;
        dialog.GetDlgItemText(CExportTypeDlg::kDecimals, decimals);
        EXPECT_EQ(decimals, c.shownDecimals) << c.what;
        EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(CExportTypeDlg::kMapInfoType))->GetCurSel(),
                  c.shownMapInfoType)
            << c.what;
        dialog.DestroyWindow();
    }
}

// The file name is the theme's, in capitals, with the space as an underscore and cut to eight
// characters: "Water Pipes South" gives WATER_PI. The northern pipes would shorten to the same
// name, so just one of the two is checked here.
TEST_F(ThemeExportCommand, AShapefileExportTakesItsFolderAndDecimalsAndStoresThem) {
    Open();
    uiQueueAnswer(IDOK, "press 3033; type 3038 4; press 1");
    uiQueueAnswer(IDOK, m_out);
    uiQueueAnswer(IDOK, "check 3031 Water Pipes South; press 1");
    mapExport();
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    // Four decimals typed give a field of precision 4 and the value 75.5 as 75.5000. The row in
    // the coordinate table has three points, the first equal to the second, but the line in the
    // file has two vertices. Read takes the map coordinates back to degrees, which is why the
    // fixture's own numbers appear.
    EXPECT_EQ(Read(m_out + "/WATER_PI.shp"),
              (std::vector<std::string>{"D DIAMETER Real 16 4",
                                        "F LINESTRING 1: 19.500000 -34.500000, 19.125000 -34.750000 | 75.5000"}));
    EXPECT_EQ(Text("ArcViewPath"), m_out);
    EXPECT_EQ(Setting("Type"), 1);
    EXPECT_EQ(Setting("ArcView Decimals"), 4);
}

TEST_F(ThemeExportCommand, CancellingTheFolderLeavesArcViewPathAndWritesNothing) {
    Open();
    // A path already stored shows the difference between a setting left alone and one overwritten
    // by the cancelled dialog.
    coreSetJobDefault(kSection, "ArcViewPath", "/earlier");
    uiQueueAnswer(IDOK, "press 3033; press 1");
    uiQueueAnswer(IDCANCEL);
    mapExport();
    EXPECT_EQ(Text("ArcViewPath"), "/earlier");
    EXPECT_TRUE(std::filesystem::is_empty(m_out));
    // The folder dialog being the last one shown proves that the theme list was not opened after
    // the cancel.
    EXPECT_EQ(Shown().back(), "FolderDialog Select folder for ArcView Shape files") << ::testing::PrintToString(Shown());
}

TEST_F(ThemeExportCommand, ARegisExportWritesTheChosenLevelIntoEveryFeature) {
    Open();
    const std::string file = m_out + "/wells.fea";
    // Level 3 is picked by its text but stored by its position: the file gets [3] and the setting
    // reads 2.
    uiQueueAnswer(IDOK, "press 3032; select 3035 3; press 1");
    uiQueueAnswer(IDOK, file);
    uiQueueAnswer(IDOK, "check 3031 Wells; press 1");
    // REGIS has a fourth dialog, the choice of the field whose value goes into each feature.
    uiQueueAnswer(IDOK, "select 3114 NAME");
    mapExport();
    const std::string text = FileText(file);
    // A find that may match at position 0 alone, so the text must begin with the header.
    EXPECT_EQ(text.rfind("G4.2   1\n", 0), 0u) << text;
    // The number before the value is its length in characters: 8 for "Dry well", 6 for "Spring".
    EXPECT_NE(text.find("F Wells(Wells)[3] NONE 8 Dry well\n"), std::string::npos) << text;
    EXPECT_NE(text.find("F Wells(Wells)[3] NONE 6 Spring\n"), std::string::npos) << text;
    EXPECT_EQ(Setting("Regis Level"), 2);
}

TEST_F(ThemeExportCommand, AMapInfoExportWritesMifFilesIntoItsFolder) {
    Open();
    coreSetJobDefaultInt(kSection, "LatLong", 1);
    uiQueueAnswer(IDOK, "press 3034; select 3083 MIF; press 1");
    uiQueueAnswer(IDOK, m_out);
    uiQueueAnswer(IDOK, "check 3031 Wells; press 1");
    mapExport();
    // Two field lines (NAME and DEPTH) and two wells make four. GG_ID as a field of its own would
    // make it five.
    EXPECT_EQ(Read(m_out + "/Wells.mif").size(), 4u);
    EXPECT_EQ(Text("MapInfoPath"), m_out);
    EXPECT_EQ(Setting("MapInfo Type"), 1);
    // The 1 set above must have been replaced, as a MapInfo export does not keep the LatLong
    // choice.
    EXPECT_EQ(Setting("LatLong"), 0);
}

TEST_F(ThemeExportCommand, HelpWithoutTheHelpFileSaysSo) {
    CExportTypeDlg dialog(&m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    EXPECT_STREQ(dialog.HelpPage(), "Export_Type_Dialog.htm");
    dialog.OnHelpInfo(nullptr);
    // Asserted, not expected, since the next line indexes the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Unable to open help file", 0), 0u) << Messages()[0];
    dialog.DestroyWindow();
}

TEST_F(ThemeExportCommand, WithoutAProjectNothingIsAsked) {
    Open();
    // Open has loaded the themes and set the flag, so the cleared flag alone is what must stop the
    // export. No answer is queued because no dialog may appear.
    mapState().projectOpen = 0;
    mapExport();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
