/*
 * Exercises the preparation step of the terrain string commands, the check that strings exist, and
 * two commands that a user starts. Each test first lays down job defaults, family files and queued
 * answers to message boxes, then makes the call and reads back the defaults, prompt, hook and
 * recorded boxes. An answer has to be queued before the call that asks for it, and uiClearAnswers
 * separates the boxes of the setup from those being tested.
 */
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "database/strings/string_selection.h"
#include "platform/ui/modal_answers.h"
#include "strings_family_file.h"
#include "strings_frame.h"
#include "terrain_command_fixture.h"
#include "terrain/strings_commands.h"
#include "terrain_string_families.h"

namespace {

class StringsFrame : public TerrainCommandTest {
protected:
    // The fallback "(none)" keeps a missing value apart from an empty one.
    static std::string DisplayControl() {
        char value[512] = "";
        coreGetJobDefault("Terrain", "DisplayControl", "(none)", value, sizeof value);
        return value;
    }
};

// The strings switch is the 18th field. In the second case it goes from 0 to 1 while the 7 and 9
// behind it stay. A value that stops early is filled up from the defaults, so "0,0,3" keeps its
// three fields and gains a 1 in the 11th and 18th.
TEST_F(StringsFrame, TheStringsSwitchIsTurnedOnWithEveryOtherSwitchAsStored) {
    struct Case {
        const char* label;
        const char* stored;  // null: no value
        const char* after;
    };
    const Case cases[] = {
        {"already on, fields beyond kept", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1,5",
         "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1,5"},
        {"off, fields beyond kept", "1,1,0,0,0,0,0,2,0,0,1,0,0,0,0,0,1,0,7,9",
         "1,1,0,0,0,0,0,2,0,0,1,0,0,0,0,0,1,1,7,9"},
        {"no value", nullptr, "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1"},
        {"short value", "0,0,3", "0,0,3,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.stored != nullptr)
            coreSetJobDefault("Terrain", "DisplayControl", c.stored);
        else
            coreDeleteJobItem("Terrain", "DisplayControl");
        EXPECT_TRUE(stringsPrepareCommand());
        EXPECT_EQ(DisplayControl(), c.after);
    }
}

std::vector<short> g_framedHookCodes;
void FramedHook(CCadWindow*, short code, double, double) {
    g_framedHookCodes.push_back(code);
}

// The preparation has to leave nothing of an earlier command behind: its hook, its prompt and its
// open family file all go.
TEST_F(StringsFrame, APreparationEndsTheRunningHookAndClosesTheFamilyFileLeftOpen) {
    const std::string path = NewTerrainFamily("ROAD");
    AddTerrainString(path, "ROAD", {{2100, 1100}, {2110, 1100}});
    ASSERT_NE(stringsOpenFamilyFile(path.c_str()), nullptr);
    m_cad->FunctionHook(FramedHook);
    m_cad->gsSetPrompt("Pick a vertex");
    // Codes the hook received while it was being installed are dropped here, so the 7 expected
    // below can come only from the preparation, and exactly once.
    g_framedHookCodes.clear();

    EXPECT_TRUE(stringsPrepareCommand());
    EXPECT_EQ(g_framedHookCodes, (std::vector<short>{7}));
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(stringsFamilyFile(), nullptr);
    EXPECT_EQ(Prompt(), "");
}

TEST_F(StringsFrame, WithoutADatabaseThePreparationRefusesSilently) {
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    // Drops whatever closing the database asked, so the empty record list below speaks for the
    // preparation alone.
    uiClearAnswers();
    EXPECT_FALSE(stringsPrepareCommand());
    EXPECT_TRUE(uiModalRecords().empty());
}

// A family counts when its slot is listed and its file exists. The files made here have no
// content, so it is presence that matters, and slot 64 alone is enough.
TEST_F(StringsFrame, StringsAreDefinedOnlyWhereAListedFamilyHasItsFile) {
    struct Case {
        const char* label;
        std::vector<int> slots;  // families listed there, in order
        int removed;             // the family whose file is deleted, 0 none
        bool defined;
    };
    const Case cases[] = {
        {"none listed", {}, 0, false},
        {"only the last slot", {64}, 0, true},
        {"the one file deleted", {3}, 3, false},
        {"one of two deleted", {2, 5}, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Slots listed by the previous case would otherwise still count in this one.
        coreDeleteJobSection("TerrainStrings");
        for (int slot : c.slots) {
            const std::string name = "FAM" + std::to_string(slot);
            coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(), name.c_str());
            std::FILE* file = std::fopen(stringsFamilyPath(slot).c_str(), "wb");
            ASSERT_NE(file, nullptr);
            std::fclose(file);
        }
        if (c.removed != 0)
            std::filesystem::remove(stringsFamilyPath(c.removed));
        uiClearAnswers();
        // Queued for the defined cases too, where no box takes it; the clear at the start of the
        // next case removes it.
        uiQueueAnswer(IDOK);
        EXPECT_EQ(stringsCheckDefined(), c.defined);
        const std::vector<ModalRecord> boxes = Boxes("No strings");
        ASSERT_EQ(boxes.size(), c.defined ? 0u : 1u);
        if (!c.defined) {
            EXPECT_EQ(boxes[0].text, "There are no strings defined.");
            EXPECT_EQ(boxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
        }
    }
}

TEST_F(StringsFrame, SelectingRefusesWithoutStringsAndElseSelectsThePickedString) {
    uiQueueAnswer(IDOK);
    stringsSelect();
    EXPECT_EQ(Boxes("No strings").size(), 1u);

    const std::string path = NewTerrainFamily("ROAD");
    AddTerrainString(path, "ROAD", {{2100, 1100}, {2150, 1100}});
    // The typed point gives east before north, the reverse of the vertices above. It lies 20 along
    // the string and 1 beside it, near enough to pick ROAD.
    ASSERT_TRUE(cadMacroState().SetTypedAhead("[1101.000,2120.000]"));
    cadMacroState().TextActive = 1;
    uiClearAnswers();
    stringsSelect();
    cadMacroState().TextActive = 0;
    char selected[32] = "";
    EXPECT_EQ(dbfGetSelectedString(selected), 1);
    EXPECT_STREQ(selected, "ROAD");
    EXPECT_TRUE(Boxes("No strings").empty());
}

// Unlike selecting, this command begins its pick with no family listed, but it still turns the
// strings switch on and still needs an open database.
TEST_F(StringsFrame, TheLongExtractionStartsItsPickWithoutAnyStringDefined) {
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0");
    uiClearAnswers();
    stringsLongExtract();
    EXPECT_TRUE(Boxes("No strings").empty());
    EXPECT_TRUE(HookRunning());
    EXPECT_EQ(DisplayControl(), "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1");
    // Ends the first pick, so that the missing hook checked below belongs to the second call.
    End();

    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    uiClearAnswers();
    stringsLongExtract();
    EXPECT_FALSE(HookRunning());
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
