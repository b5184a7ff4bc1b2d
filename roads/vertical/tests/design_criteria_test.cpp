// The design criteria: the tables read from a criteria file or the program
// settings (the TRH 17 rows for what neither holds), written back, and
// "Road Design Criteria" driven as the user does.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"
#include "runners/dialog_runner.h"
#include "script_output.h"
#include "shell/module_values.h"
#include "shell/super_rate.h"
#include "vazuv_fixture.h"
#include "vertical/design_criteria.h"
#include "vertical/ver_design_dlg.h"
#include "vertical/vertical_dialog_runners.h"

namespace {

// Checks that the criteria tables survive reading, editing and writing, and that the dialog passes
// the right row on to the vertical design values. Small helpers read the program settings, a
// criteria file and the job settings directly, giving "<missing>" for an absent key so that it
// differs from an empty one. The dialog is either run with RunRoadDialog or opened modeless and
// called method by method. In both cases the replies are queued beforehand, in the order the
// prompts will come. Settings and module values are shared between tests, so the fixture resets
// them around each one.
std::string CriteriaProgramSetting(const char* section, const char* key) {
    char text[256] = {};
    coreGetDefault(section, key, "<missing>", text, sizeof text);
    return text;
}

std::string CriteriaFileSetting(const std::string& file, const char* section, const char* key) {
    char text[256] = {};
    GetPrivateProfileString(section, key, "<missing>", text, sizeof text, file.c_str());
    return text;
}

std::string CriteriaJobSetting(const char* section, const char* key) {
    char text[256] = {};
    coreGetJobDefault(section, key, "<missing>", text, sizeof text);
    return text;
}

std::string CriteriaComboText(CWnd& dialog, int id) {
    auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(id));
    std::string text;
    // Without a selection the text stays empty, so a box that has lost its speed fails the
    // comparison with the expected one.
    if (box->GetCurSel() >= 0)
        box->GetLBText(box->GetCurSel(), text);
    return text;
}

std::vector<std::string> CriteriaComboEntries(CWnd& dialog, int id) {
    auto* box = static_cast<CComboBox*>(dialog.GetDlgItem(id));
    std::vector<std::string> entries;
    for (int i = 0; i < box->GetCount(); ++i) {
        std::string text;
        box->GetLBText(i, text);
        entries.push_back(text);
    }
    return entries;
}

// Other modal records, such as those of dialogs, are left out, so a test can count the messages
// alone.
std::vector<std::string> CriteriaMessages() {
    std::vector<std::string> texts;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "MessageBox")
            texts.push_back(r.text);
    return texts;
}

}  // namespace

// Starts each test from a design file with circular curves set, default vertical values and no
// queued answers. The base class is set up first and torn down last, so its environment is there
// for the work between.
class DesignCriteria : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        WriteDesign(1, "[DesignCriteria]\nVertCurveCircular=1\n");
        roadModules().vertical = VerticalValues{};
        uiClearAnswers();
    }
    // The design speed OK sets and the program settings the dialog and the
    // tests write go with the test: either moves the rate table's column for
    // the next.
    void TearDown() override {
        roadDesignSpeed() = 0;
        for (const char* section : {"SpeedRange", "RoadHDesign", "RoadVDesign", "RoadSDesign", "SuperGraph"})
            coreDeleteSection(section);
        VazuvTest::TearDown();
    }
    std::string VdcPath(const char* name) const { return (m_jobs / name).string(); }
    // The dialog made modeless on the loaded values, for a test to drive.
    std::unique_ptr<CVerDesignDlg> Open() {
        // The caller owns the dialog. Being modeless, it returns here at once and needs no queued
        // answer to close it.
        auto dialog = std::make_unique<CVerDesignDlg>(m_frame.get());
        EXPECT_TRUE(dialog->Create(m_frame.get()));
        return dialog;
    }
};

TEST_F(DesignCriteria, NothingStoredGivesTheTrh17TablesWhichOkWritesToTheProgramSettings) {
    const CriteriaTables tables = criteriaRead("", false);
    EXPECT_EQ(tables.headings[0], "40");
    EXPECT_EQ(tables.headings[11], "150");
    // The headings rise by 10 from 40, so row 4 is the one for 80 km/h.
    EXPECT_EQ(criteriaRowText(kHorizontalCriteria, tables.rows[0][4]), "210,300,1000,5,30,1.5,150,600,1000");
    EXPECT_EQ(criteriaRowText(kVerticalCriteria, tables.rows[1][4]), "33,25,140,5,6,7");
    // 150 km/h has a horizontal row only; the superelevation's fifth is 500 still.
    EXPECT_EQ(criteriaRowText(kHorizontalCriteria, tables.rows[0][11]), "760,300,1000,5,30,1.5,150,0,0");
    EXPECT_EQ(criteriaRowText(kVerticalCriteria, tables.rows[1][11]), "0,0,0,0,0,0");
    EXPECT_EQ(criteriaRowText(kSuperCriteria, tables.rows[2][11]), "0,0,0,0,500");

    // With speed 80 chosen, OK must take the crest value 33 and the length 140 from the first and
    // third fields of that row, besides writing the tables out.
    coreSetJobDefaultInt("RoadVDesign", "Speed", 80);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayVerDesignDlg(), 1);
    EXPECT_EQ(CriteriaProgramSetting("SpeedRange", "Range"), kBuiltInSpeeds);
    EXPECT_EQ(CriteriaProgramSetting("RoadVDesign", "Speed120"), "110,52,220,3,4,5");
    EXPECT_EQ(CriteriaProgramSetting("RoadHDesign", "Speed40"), "80,300,1000,5,30,1.5,150,177,1000");
    EXPECT_EQ(CriteriaJobSetting("Vazuv", "VDesignFile"), "<none>");
    EXPECT_EQ(roadModules().vertical.minKCrest, 33);
    EXPECT_EQ(roadModules().vertical.minLength, 140);
}

TEST_F(DesignCriteria, SaveAsThenLoadGivesBackEveryValue) {
    auto dialog = Open();
    CDCGrid& grid = *dialog->Grid();
    // An odd value in every cell of every sheet, the ratio with two decimals.
    CriteriaTables typed = grid.Tables();
    // The values differ from cell to cell along a row, so a swapped column shows. Row 2 of the
    // first sheet starts at 3 + 2 * 7 = 17 and has 1.25 + 0.02 = 1.27 as its sixth field, which is
    // the text expected below.
    for (int s = 0; s < kCriteriaSheets; ++s)
        for (int r = 0; r < kCriteriaRows; ++r)
            for (int c = 0; c < criteriaColumns(s); ++c)
                typed.rows[s][r][c] = s == kHorizontalCriteria && c == 5 ? 1.25 + r * 0.01 : 3 + r * 7 + c + s;
    // The key in the file follows the heading and not the row's place, so this row must be saved
    // as Speed65.
    typed.headings[2] = "65";
    grid.SetTables(typed);
    // The name is given with .txt on purpose: the save must put .vdc in its place.
    const std::string path = VdcPath("mine.txt");
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDYES);  // the file is made
    dialog->OnSaveAs();
    const std::string saved = VdcPath("mine.vdc");
    ASSERT_TRUE(std::filesystem::exists(saved));
    EXPECT_EQ(dialog->CriteriaFile(), saved);
    EXPECT_EQ(CriteriaFileSetting(saved, "RoadHDesign", "Speed65"), "17,18,19,20,21,1.27,23,24,25");

    // Another dialog on the program settings, then Load.
    dialog->DestroyWindow();
    auto other = Open();
    // Saving alone does not tie the file to the project; without OK the next dialog opens with no
    // criteria file.
    EXPECT_EQ(other->CriteriaFile(), "");
    uiQueueAnswer(IDOK, saved);
    other->OnLoad();
    EXPECT_EQ(other->CriteriaFile(), saved);
    const CriteriaTables loaded = other->Grid()->Tables();
    EXPECT_EQ(loaded.headings, typed.headings);
    for (int s = 0; s < kCriteriaSheets; ++s)
        for (int r = 0; r < kCriteriaRows; ++r)
            for (int c = 0; c < criteriaColumns(s); ++c)
                EXPECT_NEAR(loaded.rows[s][r][c], typed.rows[s][r][c], 1e-9) << s << " " << r << " " << c;
    std::string title;
    other->GetWindowText(title);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // tests the prefix.
    EXPECT_EQ(title.rfind("Road Design Criteria : ", 0), 0u) << title;
}

TEST_F(DesignCriteria, RestoringTheDefaultsResetsNothingUntilOk) {
    const std::string file = VdcPath("site.vdc");
    WritePrivateProfileString("SpeedRange", "Range", "60,80", file.c_str());
    WritePrivateProfileString("RoadVDesign", "Speed80", "40,30,150,4,5,6", file.c_str());
    coreSetJobDefault("Vazuv", "VDesignFile", file.c_str());
    coreSetDefault("DesignCriteria", "QFactor", "0.450");
    coreSetDefault("DesignCriteria", "StraightSuper", "-3.0,-3.0");
    // Cancel goes first: it must leave the stored values as they are, and the OK round then starts
    // from those same values.
    for (int answer : {IDCANCEL, IDOK}) {
        roadModules().vertical.curveCircular = 1;
        roadModules().vertical.designSpeed = 80;
        // The first answer presses a button in the dialog before closing it; the second replies
        // yes to the question that press brings up.
        uiQueueAnswer(answer, "press 1674");
        uiQueueAnswer(IDYES);
        RunRoadDialog<CVerDesignDlg>();
        const bool ok = answer == IDOK;
        EXPECT_EQ(CriteriaProgramSetting("DesignCriteria", "QFactor"), ok ? "0.300" : "0.450");
        EXPECT_EQ(CriteriaProgramSetting("DesignCriteria", "StraightSuper"), ok ? "-2.0,-2.0" : "-3.0,-3.0");
        // The fallback of -1 tells a missing value from a stored 0.
        EXPECT_EQ(dbfGetRoadDefaultInt("DesignCriteria", "VertCurveCircular", -1), ok ? 0 : 1);
        EXPECT_EQ(CriteriaJobSetting("Vazuv", "VDesignFile"), ok ? "<none>" : file);
        // The criteria file is left as it was either way.
        EXPECT_EQ(CriteriaFileSetting(file, "RoadVDesign", "Speed80"), "40,30,150,4,5,6");
    }
    // The program settings now hold the built-in row for 80, not the file's 40,30,150, so the
    // file's values have not leaked into them.
    EXPECT_EQ(CriteriaProgramSetting("RoadVDesign", "Speed80"), "33,25,140,5,6,7");
}

TEST_F(DesignCriteria, TheChosenSpeedsOwnRowGivesTheVerticalCriteria) {
    // A row without a speed first: the speed box's index is one row short.
    coreSetDefault("SpeedRange", "Range", "0,60,80");
    coreSetDefault("RoadVDesign", "Speed60", "16,16,100,6,7,8");
    coreSetDefault("RoadVDesign", "Speed80", "33,25,140,5,6,7");
    roadModules().vertical.designSpeed = 80;
    // The terrain type counts from 0 through the last three fields, so 2 picks the 7 of "5,6,7" as
    // the maximum grade.
    roadModules().vertical.terrainType = 2;
    uiQueueAnswer(IDOK, "check 1338");
    ASSERT_EQ(RunRoadDialog<CVerDesignDlg>(), IDOK);
    const VerticalValues& v = roadModules().vertical;
    EXPECT_EQ(v.designSpeed, 80);
    EXPECT_EQ(v.minKCrest, 33);
    EXPECT_EQ(v.minKSag, 25);
    EXPECT_EQ(v.minLength, 140);
    EXPECT_EQ(v.maxGrade, 7);
    EXPECT_EQ(v.showEnvelopes, 1);
    // No key for the rows without a speed, and the 80 row kept whatever stands before it.
    EXPECT_EQ(CriteriaProgramSetting("RoadVDesign", "Speed0"), "<missing>");
    EXPECT_EQ(CriteriaProgramSetting("RoadVDesign", "Speed80"), "33,25,140,5,6,7");
}

TEST_F(DesignCriteria, CriteriaWithoutADesignSpeedAreRefused) {
    roadModules().vertical.designCriteria = 1;
    roadModules().vertical.designSpeed = 0;
    // The refused OK leaves the dialog open. The queue therefore goes on with the message and then
    // a second turn at the same dialog, which picks a speed and closes it.
    uiQueueAnswer(0, "press 1");
    uiQueueAnswer(IDOK);  // the message
    uiQueueAnswer(IDOK, "select 1339 60");
    ASSERT_EQ(RunRoadDialog<CVerDesignDlg>(), IDOK);
    const std::vector<std::string> texts = CriteriaMessages();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("design speed"), std::string::npos) << texts[0];
    EXPECT_EQ(coreGetJobDefaultInt("RoadVDesign", "Speed", -1), 60);
    // 16 is the crest value of the row for 60, so the speed picked after the refusal is the one
    // used.
    EXPECT_EQ(roadModules().vertical.minKCrest, 16);
}

TEST_F(DesignCriteria, AStoredCrossfallOffTheListIsShownAndKept) {
    WriteDesign(1, "[DesignCriteria]\nStraightSuper=-2.25,3.0\n");
    auto dialog = Open();
    EXPECT_EQ(CriteriaComboText(*dialog, CVerDesignDlg::kLeft), "-2.25");
    EXPECT_EQ(CriteriaComboText(*dialog, CVerDesignDlg::kRight), "3.0");
    // Showing -2.25 on the left must not add an entry to the box on the right.
    EXPECT_EQ(CriteriaComboEntries(*dialog, CVerDesignDlg::kRight).size(), 17u);
    dialog->OnOK();
    char text[64] = {};
    dbfGetRoadDefault("DesignCriteria", "StraightSuper", "", text, sizeof text);
    EXPECT_STREQ(text, "-2.25,3.0");
}

TEST_F(DesignCriteria, AStoredSpeedOffTheListIsShownAndKept) {
    // Criteria off: the speed box is disabled, so a speed it did not show
    // could not be chosen again and OK would store speed 0.
    const std::string file = VdcPath("other.vdc");
    WritePrivateProfileString("SpeedRange", "Range", "60,80,100", file.c_str());
    // The first round checks the box as filled on opening, the second after a loaded file has
    // filled it again with speeds that do not include 85.
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "a file without it loaded" : "as opened");
        coreSetJobDefaultInt("RoadVDesign", "Speed", 85);
        roadModules().vertical.designSpeed = 85;
        auto dialog = Open();
        if (load) {
            uiQueueAnswer(IDOK, file);
            dialog->OnLoad();
            // An answer left over from loading would otherwise be taken by a later prompt.
            uiClearAnswers();
        }
        EXPECT_EQ(CriteriaComboText(*dialog, CVerDesignDlg::kSpeed), "85");
        dialog->OnOK();
        EXPECT_EQ(coreGetJobDefaultInt("RoadVDesign", "Speed", -1), 85);
        EXPECT_EQ(roadModules().vertical.designSpeed, 85);
        dialog->DestroyWindow();
        coreSetJobDefault("Vazuv", "VDesignFile", nullptr);
    }
}

TEST_F(DesignCriteria, ARowHeadingDoubleClickRenamesTheRowOnEverySheet) {
    auto dialog = Open();
    CDCGrid& grid = *dialog->Grid();
    uiQueueAnswer(IDOK, "type 1278 45");
    // The -1 stands for the heading column and 2 for the row, which held 60 until now.
    grid.OnSH_DClicked(-1, 2, nullptr, nullptr, FALSE);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "203");
    for (int s = 0; s < kCriteriaSheets; ++s)
        EXPECT_EQ(grid.Heading(s, 2), "45") << s;
    const std::vector<std::string> speeds = CriteriaComboEntries(*dialog, CVerDesignDlg::kSpeed);
    ASSERT_GE(speeds.size(), 3u);
    // Every row has a speed here, so the box entry and the table row have the same index.
    EXPECT_EQ(speeds[2], "45");
    // On another sheet the double click asks nothing.
    uiClearAnswers();
    grid.ShowSheet(kVerticalCriteria);
    grid.OnSH_DClicked(-1, 3, nullptr, nullptr, FALSE);
    EXPECT_TRUE(uiModalRecords().empty());
    // A file without the new speed's key gives it the empty row.
    const std::string file = VdcPath("no45.vdc");
    // The speeds are out of order on purpose: rows keep the file's order, so 45 is row 2.
    WritePrivateProfileString("SpeedRange", "Range", "40,50,45", file.c_str());
    const CriteriaTables tables = criteriaRead(file, false);
    EXPECT_EQ(criteriaRowText(kSuperCriteria, tables.rows[2][2]), "0,0,0,0,500");
    // The file has no key for 40 either, but a built-in row exists for that speed and is used.
    // Only a speed without a built-in row, such as 45, ends up empty.
    EXPECT_EQ(criteriaRowText(kVerticalCriteria, tables.rows[1][0]), "6,8,60,6,7,8");
}

TEST_F(DesignCriteria, DamagedFileTextIsToldWithItsFileSectionAndKey) {
    const std::string file = VdcPath("bad.vdc");
    const struct {
        const char* section;
        const char* key;
        const char* value;
        // The start of the message expected after the file name and a comma. Fields count from 1:
        // in 16,16,100,6,700,8 the 700 is field 5.
        const char* told;
    } cases[] = {
        {"RoadVDesign", "Speed60", "16,16,100,6,700,8", "[RoadVDesign] Speed60: field 5"},
        {"RoadHDesign", "Speed40", "80,300,1000,95,30,1.5,150,177,1000", "[RoadHDesign] Speed40: field 4"},
        {"RoadSDesign", "Speed50", "155,40,10,1050,500", "[RoadSDesign] Speed50: field 4"},
        {"SpeedRange", "Range", "40,50,6x0", "[SpeedRange] Range: the speed \"6x0\""},
        {"SpeedRange", "Range", "40,50,40", "[SpeedRange] Range: the speed 40 is given twice"},
    };
    for (const auto& c : cases) {
        // Writing a key keeps the others already in the file, so damage from an earlier case would
        // be reported again and spoil the count of one.
        std::filesystem::remove(file);
        WritePrivateProfileString(c.section, c.key, c.value, file.c_str());
        std::vector<std::string> problems;
        criteriaRead(file, false, &problems);
        ASSERT_EQ(problems.size(), 1u) << c.value;
        EXPECT_EQ(problems[0].rfind(file + ", " + c.told, 0), 0u) << problems[0];
    }
    std::vector<std::string> none;
    // The file still holds the last case's repeated speed; with true as the second argument no
    // problem may be reported for it.
    criteriaRead(file, true, &none);
    EXPECT_TRUE(none.empty());
}

TEST_F(DesignCriteria, AWrittenFileReadsInPythonAsItWasWritten) {
    CriteriaTables tables = criteriaRead("", true);
    tables.headings[1] = "55";
    // A heading of 0 marks a row without a speed: it still appears in the list of speeds, but no
    // rows are written for it.
    tables.headings[9] = "0";
    tables.rows[kHorizontalCriteria][1][5] = 1.37;
    tables.rows[kHorizontalCriteria][1][8] = 812;
    tables.rows[kVerticalCriteria][4][2] = 155;
    tables.rows[kSuperCriteria][6][4] = 612;
    const std::string file = VdcPath("python.vdc");
    ASSERT_TRUE(criteriaWrite(file, tables));
    // Builds the text the script is to print: one line with all the speeds, then for each row with
    // a speed one line per sheet, with the section, the speed and the numbers.
    std::string expected = "speeds";
    for (const std::string& heading : tables.headings)
        expected += " " + heading;
    expected += "\n";
    for (int r = 0; r < kCriteriaRows; ++r) {
        if (tables.headings[r] == "0")
            continue;
        for (int s = 0; s < kCriteriaSheets; ++s) {
            expected += std::string(criteriaSection(s)) + " " + tables.headings[r];
            for (int c = 0; c < criteriaColumns(s); ++c) {
                char number[64];
                // Fifteen digits print 1.37 as it was typed, where seventeen would show
                // 1.3700000000000001. A whole number such as 812 comes out without a point and
                // gets its ".0" below.
                std::snprintf(number, sizeof number, " %.15g", tables.rows[s][r][c]);
                std::string text = number;
                // Python prints whole numbers with ".0".
                if (text.find_first_of(".e") == std::string::npos)
                    text += ".0";
                expected += text;
            }
            expected += "\n";
        }
    }
    // Python's own parser serves as a second reader, so an error shared by the program's writer
    // and reader cannot hide. The path is quoted for the shell.
    EXPECT_EQ(CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/vertical/tests/criteria_by_configparser.py '" + file + "'"),
              expected);
}

TEST_F(DesignCriteria, ASaveThatCannotBeWrittenIsToldAndNothingIsUsed) {
    auto dialog = Open();
    // The folder "missing" is not created, so the file cannot be opened for writing.
    const std::string path = (m_jobs / "missing" / "site.vdc").string();
    uiQueueAnswer(IDOK, path);
    uiQueueAnswer(IDYES);
    // Closes the error message, the third prompt after the file name and the question about making
    // the file.
    uiQueueAnswer(IDOK);
    dialog->OnSaveAs();
    const std::vector<std::string> texts = CriteriaMessages();
    ASSERT_FALSE(texts.empty());
    // Only the last message is compared, as the question about making the file may be recorded
    // before it.
    EXPECT_EQ(texts.back(), "Unable to open " + path + ".");
    EXPECT_EQ(dialog->CriteriaFile(), "");
    std::string title;
    dialog->GetWindowText(title);
    // The title has no " : " and file name, so the dialog has not taken up the file that failed.
    EXPECT_EQ(title, "Road Design Criteria");
}

TEST_F(DesignCriteria, TheVerticalRowOfTheProjectsSpeedIsReadFromTheStoreInUse) {
    const std::string file = VdcPath("read.vdc");
    // The sag value is stored as -21 and expected as 21, so its sign must be dropped on reading.
    WritePrivateProfileString("RoadVDesign", "Speed70", "27,-21,150,5,6,9", file.c_str());
    const struct {
        const char* criteriaFile;
        // Terrain picks one of the row's last three fields as the grade: for speed 70 and terrain
        // 2 that is the 9 of "5,6,9".
        int speed, terrain;
        int crest, sag, length, grade;
    } cases[] = {
        {"<none>", 80, 0, 33, 25, 140, 5},  // the built-in row
        {"file", 70, 2, 27, 21, 150, 9},
        {"file", 90, 1, 46, 31, 180, 5},  // a speed the file has not
        {"<none>", 75, 1, 0, 0, 0, 0},    // nor the built-in rows
    };
    for (const auto& c : cases) {
        coreSetJobDefault("Vazuv", "VDesignFile", std::string(c.criteriaFile) == "file" ? file.c_str() : "<none>");
        coreSetJobDefaultInt("RoadVDesign", "Design", 1);
        coreSetJobDefaultInt("RoadVDesign", "Speed", c.speed);
        coreSetJobDefaultInt("RoadVDesign", "Terrain", c.terrain);
        // The criteria come from the job settings alone here, without a dialog. Values left by the
        // previous case must be overwritten, down to zeros when no store has the speed.
        ReadVerticalCriteria();
        const VerticalValues& v = roadModules().vertical;
        EXPECT_EQ(v.showEnvelopes, 1);
        EXPECT_EQ(v.minKCrest, c.crest) << c.speed;
        EXPECT_EQ(v.minKSag, c.sag) << c.speed;
        EXPECT_EQ(v.minLength, c.length) << c.speed;
        EXPECT_EQ(v.maxGrade, c.grade) << c.speed;
    }
}

TEST_F(DesignCriteria, RefillingTheSpeedBoxKeepsTheChosenSpeed) {
    // Criteria off: the speed box is disabled, so a speed lost in a refill
    // could not be chosen again and OK would store none.
    const std::string file = VdcPath("kept.vdc");
    // In this file 80 is the second speed, while in the built-in list it is the fifth. Keeping the
    // selected index through the refill would show another speed, so the choice must be found
    // again by its text.
    WritePrivateProfileString("SpeedRange", "Range", "60,80,100", file.c_str());
    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "load" : "heading renamed");
        coreSetJobDefaultInt("RoadVDesign", "Speed", 80);
        roadModules().vertical.designSpeed = 80;
        auto dialog = Open();
        ASSERT_EQ(CriteriaComboText(*dialog, CVerDesignDlg::kSpeed), "80");
        if (load) {
            uiQueueAnswer(IDOK, file);
            dialog->OnLoad();
        } else {
            uiQueueAnswer(IDOK, "type 1278 45");
            // Renaming row 0 refills the box too, though 80 keeps its place in the list.
            dialog->Grid()->OnSH_DClicked(-1, 0, nullptr, nullptr, FALSE);
        }
        uiClearAnswers();
        EXPECT_EQ(CriteriaComboText(*dialog, CVerDesignDlg::kSpeed), "80");
        dialog->OnOK();
        // The text shown is not enough: OK must also store the speed, which is what a lost
        // selection would spoil.
        EXPECT_EQ(coreGetJobDefaultInt("RoadVDesign", "Speed", -1), 80);
        dialog->DestroyWindow();
        coreSetJobDefault("Vazuv", "VDesignFile", nullptr);
    }
}
