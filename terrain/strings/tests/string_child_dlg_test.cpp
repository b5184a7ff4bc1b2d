/*
 * Runs the create-child-string dialog on small string families and checks where its results land.
 * Most tests build a family, queue the answers a user would give, call
 * terrainCreateChildStringDialog and then read the fixture's string settings, the job defaults or
 * the family file. The queue must be filled before the call, because the dialog takes its input
 * from there. The last two tests create the dialog window themselves and inspect its controls
 * directly.
 */
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "settings_runner_fixture.h"
#include "string_dialog_runners.h"
#include "string_child_dlg.h"

namespace {

using CD = CCreateChildStringDlg;

class ChildStringDialog : public SettingsRunnerTest {
protected:
    // The first name serves both as the family's name and as its first string, so the chain must
    // not be empty. Each string names the next one as its child and the last names none: {"ROAD",
    // "KERB", "T_KERB"} gives ROAD -> KERB -> T_KERB. All get the same three points.
    std::string ChildFamily(const std::vector<const char*>& chain) {
        const std::string path = NewFamily(chain.front());
        for (std::size_t i = 0; i < chain.size(); ++i)
            AddString(path, chain[i], {{0, 0}, {30, 0}, {30, 40}}, i + 1 < chain.size() ? chain[i + 1] : "");
        return path;
    }
    // A key that was never stored reads as an empty string, which the refusal test relies on.
    static std::string Key(const char* section, const char* key) {
        char value[128] = "";
        coreGetJobDefault(section, key, "", value, sizeof value);
        return value;
    }
    // Opens the family file afresh on each call, so the header reflects what the dialog wrote to
    // the file rather than the settings in memory.
    static STR_HEADER HeaderOf(const std::string& path, const char* name) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        STR_HEADER header{};
        dbfGetStringHeader(name, &header, file);
        viewRoadClose(file);
        return header;
    }
    // The dialog must already be created and the id must be one of its controls, as the pointer is
    // used directly. Text is cut at 127 characters, so longer expected strings need a larger
    // buffer.
    static std::string Text(CDialog& dialog, int id) {
        char text[128] = "";
        dialog.GetDlgItem(id)->GetWindowText(text, sizeof text);
        return text;
    }
};

TEST_F(ChildStringDialog, AChildlessMasterGetsItsChainageStringAndTheAnswersAreStored) {
    const std::string road = ChildFamily({"ROAD"});
    // Differs from the typed answers in the first three fields, so the later comparison proves
    // these were rewritten: 0,5,0 becomes 2.000,10.000,2.500, while the trailing 0,1 comes back
    // unchanged.
    coreSetJobDefault("TerrainStrings", "FixedBanks", "0,5,0,0,1");
    uiQueueAnswer(IDOK, "select 10414 Grade, Hor Offset; type 10313 50; type 10319 2.5; type 1091 10");
    EXPECT_EQ(terrainCreateChildStringDialog(), 1);
    const StringSettings& s = F().strings;
    // ROAD has no child yet, so the parent handed on is the new chainage string, not ROAD itself.
    EXPECT_STREQ(s.name, "CHG_ROAD");
    EXPECT_STREQ(s.childName, "T_ROAD");
    EXPECT_EQ(s.childOperation, 0);
    EXPECT_DOUBLE_EQ(s.firstChildValue, 2.0);  // 1:50 as a percent
    EXPECT_DOUBLE_EQ(s.secondChildValue, 2.5);
    EXPECT_DOUBLE_EQ(s.chainage, 10.0);
    EXPECT_EQ(Key("TerrainStrings", "FixedBanks"), "2.000,10.000,2.500,0,1");
    // The new string must also be linked in the file: ROAD points to it, and it has as many points
    // as ROAD.
    EXPECT_STREQ(HeaderOf(road, "ROAD").child1, "CHG_ROAD");
    EXPECT_EQ(HeaderOf(road, "CHG_ROAD").count, 3);

    // The master now has a child: no chainage string, interval 0 for the
    // worker while the key keeps the one entered; a grade shows as 1:x again.
    uiQueueAnswer(IDOK, "type 10319 4; type 1091 7");
    EXPECT_EQ(terrainCreateChildStringDialog(), 1);
    EXPECT_STREQ(s.name, "ROAD");
    EXPECT_DOUBLE_EQ(s.chainage, 0);
    // The grade field is left untouched in this run. The stored 2 percent has to appear as 50 and
    // convert back as 100 / 50 = 2; shown unconverted, it would be read as 1:2 and come back as
    // 50.
    EXPECT_DOUBLE_EQ(s.firstChildValue, 2.0);
    EXPECT_EQ(Key("TerrainStrings", "FixedBanks"), "2.000,7.000,4.000,0,1");
}

TEST_F(ChildStringDialog, ABankSearchBelowTheEditsRangeRaisesNoBoxOnOk) {
    // A fresh project's search distance, or one the terrace dialogs stored,
    // may lie below this dialog's range; the field is hidden for offset types.
    const struct {
        // nullptr leaves the key alone. That case has to stay first, since the later ones store a
        // distance that would remain in the job defaults.
        const char* stored;
        const char* answers;
        double kept;
    } cases[] = {
        {nullptr, "select 10414 Grade, Hor Offset; type 10313 50; type 10319 2.5", 100.0},
        {"20", "select 10414 Grade to Surface", 100.0},
        {"250", "select 10414 Grade to Surface", 250.0},
    };
    ChildFamily({"ROAD"});
    for (const auto& check : cases) {
        SCOPED_TRACE(check.answers);
        if (check.stored != nullptr)
            coreSetJobDefault("Banks", "SearchDist", check.stored);
        // Keeps an answer left over from one case from being used by the next.
        uiClearAnswers();
        uiQueueAnswer(IDOK, check.answers);
        EXPECT_EQ(terrainCreateChildStringDialog(), 1);
        for (const ModalRecord& shown : uiModalRecords())
            EXPECT_EQ(shown.text.find("out of range"), std::string::npos) << shown.text;
        EXPECT_DOUBLE_EQ(F().strings.bankSearch, check.kept);
        // The fallback of 0 differs from every expected distance, so a key that was not written
        // fails here.
        EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Banks", "SearchDist", 0), check.kept);
    }
}

TEST_F(ChildStringDialog, ValueBOfZeroAndEmptyNamesAreRefused) {
    ASSERT_EQ(dbfStringMakeSelection(ChildFamily({"ROAD", "KERB"}).c_str(), "KERB"), 1);
    uiQueueAnswer(IDOK, "select 10414 Hor Offset, Elevation; type 10313 3");
    uiQueueAnswer(IDOK, "type 10318 ");
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(terrainCreateChildStringDialog(), 0);
    // Nothing in this test stores the key beforehand, so an empty value shows that the cancelled
    // dialog wrote nothing.
    EXPECT_EQ(Key("TerrainStrings", "FixedBanks"), "");
}

TEST_F(ChildStringDialog, AChildMayTakeOnlyANameBelowItsParentInTheFamily) {
    const struct {
        const char* child;
        bool accepted;
        // The text repeats the name as typed. "KERB" gets the parent-and-child message, but "kerb"
        // gets the family one, so the first check is exact about case and the second is not.
        const char* message;  // the refusal's, if any
    } cases[] = {
        {"ROAD", false, "ROAD is already a string of this family."},
        {"KERB", false, "Parent and child strings can't have the same name."},
        {"T_KERB", true, nullptr},  // below the parent: replaced by the new child
        {"NEW", true, nullptr},
        // The plot settings hold one key a name in any letter case.
        {"Road", false, "Road is already a string of this family."},
        {"kerb", false, "kerb is already a string of this family."},
        {"t_kerb", true, nullptr},
    };
    const std::string road = ChildFamily({"ROAD", "KERB", "T_KERB"});
    // With a second family present, the parent has to come from the selection made in the loop.
    ChildFamily({"PAD"});
    for (const auto& check : cases) {
        SCOPED_TRACE(check.child);
        // The parent offered first is the selected string.
        dbfStringClearSelection();
        ASSERT_EQ(dbfStringMakeSelection(road.c_str(), "KERB"), 1);
        uiClearAnswers();
        // Both values are non-zero, leaving the name as the only ground for a refusal.
        uiQueueAnswer(IDOK, std::string("type 10313 4; type 10319 1; type 10318 ") + check.child);
        if (!check.accepted) {
            uiQueueAnswer(IDOK);  // the refusal's box
            uiQueueAnswer(IDCANCEL);
        }
        EXPECT_EQ(terrainCreateChildStringDialog(), check.accepted ? 1 : 0);
        if (check.message != nullptr) {
            bool told = false;
            for (const ModalRecord& record : uiModalRecords())
                told = told || record.text == check.message;
            EXPECT_TRUE(told);
        } else {
            // The comparison is case-sensitive: "t_kerb" is kept as typed, not changed to the
            // existing T_KERB.
            EXPECT_STREQ(F().strings.childName, check.child);
        }
    }
}

TEST_F(ChildStringDialog, AStoredTypeOutsideTheListOpensOnTheFirstAndSaysSo) {
    ChildFamily({"ROAD"});
    // One value past the end of the list and one before its start; -1 is also what a combo box
    // reports for no selection.
    for (int stored : {9, -1}) {
        SCOPED_TRACE(stored);
        F().strings.childOperation = stored;
        CCreateChildStringDlg shown(&Frame(), F().strings);
        ASSERT_TRUE(shown.Create());
        EXPECT_EQ(static_cast<CComboBox*>(shown.GetDlgItem(CD::kType))->GetCurSel(), 0);
        EXPECT_EQ(Text(shown, CD::kTypeNote),
                  "The stored operation type " + std::to_string(stored) +
                      " is not known: \"Grade, Hor Offset\" is shown.");
        EXPECT_EQ(Text(shown, CD::kLabelA), "Grade 1:");
        // Creating the dialog already corrects the settings it was given, without OK being
        // pressed.
        EXPECT_EQ(F().strings.childOperation, 0);
        shown.DestroyWindow();
    }
    F().strings.childOperation = 3;
    CCreateChildStringDlg known(&Frame(), F().strings);
    ASSERT_TRUE(known.Create());
    EXPECT_EQ(Text(known, CD::kTypeNote), "");
    known.DestroyWindow();
}

TEST_F(ChildStringDialog, EachTypeShowsItsOwnValues) {
    // Type 2 has no A and B values, so its empty labels are placeholders that the loop skips.
    const struct {
        int type;
        const char *labelA, *labelB;
        bool offset, elevation, bank;
    } cases[] = {
        {0, "Grade 1:", "Hor. Offset", true, false, false},   {1, "Grade 1:", "Ver. Offset", true, false, false},
        {2, "", "", false, false, true},                       {3, "Ver. Offset", "Hor. Offset", true, false, false},
        {4, "Hor. Offset", "Elevation", false, true, false},   {5, "Grade 1:", "Elevation", false, true, false},
    };
    ChildFamily({"ROAD"});
    CCreateChildStringDlg shown(&Frame(), F().strings);
    ASSERT_TRUE(shown.Create(&Frame()));
    // IsWindowVisible is true only when the parent windows are visible as well, so the dialog must
    // be shown before the checks below mean anything.
    shown.ShowWindow(SW_SHOW);
    auto* types = static_cast<CComboBox*>(shown.GetDlgItem(CD::kType));
    for (const auto& check : cases) {
        SCOPED_TRACE(check.type);
        types->SetCurSel(check.type);
        // SetCurSel sends no selection-change notification, so the handler has to be called by
        // hand.
        shown.OnSelChangeType();
        if (check.type != 2) {
            EXPECT_EQ(Text(shown, CD::kLabelA), check.labelA);
            EXPECT_EQ(Text(shown, CD::kLabelB), check.labelB);
        }
        EXPECT_EQ(shown.GetDlgItem(CD::kValueA)->IsWindowVisible() != FALSE, check.type != 2);
        // Value B has two separate controls, one for offsets and one for elevations. At most one
        // is visible, and neither is for type 2.
        EXPECT_EQ(shown.GetDlgItem(CD::kOffsetB)->IsWindowVisible() != FALSE, check.offset);
        EXPECT_EQ(shown.GetDlgItem(CD::kElevationB)->IsWindowVisible() != FALSE, check.elevation);
        for (int id : {CD::kSurface, CD::kCut, CD::kFill, CD::kSearch, CD::kSurfaceLabel})
            EXPECT_EQ(shown.GetDlgItem(id)->IsWindowVisible() != FALSE, check.bank) << id;
        EXPECT_TRUE(shown.GetDlgItem(CD::kSettings)->IsWindowVisible());
    }
    // The value rows sit inside the box, above OK.
    RECT box{}, value{}, ok{};
    shown.GetDlgItem(CD::kSettings)->GetWindowRect(&box);
    shown.GetDlgItem(CD::kValueA)->GetWindowRect(&value);
    shown.GetDlgItem(IDOK)->GetWindowRect(&ok);
    EXPECT_EQ(value.bottom, (box.top + box.bottom) / 2);
    // Screen coordinates grow downwards, so a larger top means lower on the screen.
    EXPECT_GT(ok.top, box.bottom);

    // The picture of the dialog on a grade and horizontal offset.
    types->SetCurSel(0);
    shown.OnSelChangeType();
    // Lets pending messages, painting among them, be handled before the picture is taken.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "create_child_string.png";
    // Stops the test on failure, since file_size would throw on a missing file.
    ASSERT_TRUE(shown.SaveAsPng(file.c_str()));
    EXPECT_GT(std::filesystem::file_size(file), 3000u);
    // The picture is kept only if this variable names a folder, which must exist. Overwriting is
    // needed because copy_file otherwise fails when an earlier run left its picture there.
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(file, std::filesystem::path(folder) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(file);
    shown.DestroyWindow();
}

}  // namespace
