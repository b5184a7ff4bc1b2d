/*
 * Checks how one string at a time is selected, picked, highlighted and made visible. The selection
 * lives in two places that must agree: a job default holds the path of the strings file, and a
 * flag in that file marks the string. Asking for the selected name needs both. The work string
 * test joins the parts: it takes the selected string or a picked one, and sets its visibility
 * entry in the job. Answers and typed points are queued before the call that uses them.
 */
#include <cstdio>
#include <string>

#include "database/strings/string_selection.h"
#include "string_pick_fixture.h"

namespace {

class StringSelection : public StringPickTest {
public:
    std::string Selected() {
        // Starts with text so that a call that leaves the buffer alone shows up as "old". The
        // result must be nonzero exactly when a name is given.
        char name[32] = "old";
        const int result = dbfGetSelectedString(name);
        EXPECT_EQ(result != 0, name[0] != 0);
        return name;
    }
};

TEST_F(StringSelection, SelectingTheSelectedStringAgainLeavesNoneSelected) {
    const std::string path = NewFamily("ROAD");
    AddString(path, "ROAD", {{0, 0}, {10, 0}}, "LROAD");
    AddString(path, "LROAD", {{0, 5}, {10, 5}});

    EXPECT_EQ(dbfStringMakeSelection(path.c_str(), "LROAD"), 1);
    EXPECT_EQ(Selected(), "LROAD");
    EXPECT_EQ(JobValue("TerrainStrings", "Selected"), path);

    // Another string of the file takes the selection over.
    EXPECT_EQ(dbfStringMakeSelection(path.c_str(), "ROAD"), 1);
    EXPECT_EQ(Selected(), "ROAD");

    // Selecting works as a switch, but the call still returns 1 when it turns the selection off,
    // so its result does not tell whether a string is now selected.
    EXPECT_EQ(dbfStringMakeSelection(path.c_str(), "ROAD"), 1);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(JobValue("TerrainStrings", "Selected"), "");
}

TEST_F(StringSelection, SelectingInAnotherFileClearsTheFirstFilesFlag) {
    const std::string road = NewFamily("ROAD");
    AddString(road, "ROAD", {{0, 0}, {10, 0}});
    const std::string kerb = NewFamily("KERB");
    AddString(kerb, "KERB", {{0, 5}, {10, 5}});

    dbfStringMakeSelection(road.c_str(), "ROAD");
    dbfStringMakeSelection(kerb.c_str(), "KERB");
    EXPECT_EQ(Selected(), "KERB");
    // The old file keeps no selected block.
    coreSetJobDefault("TerrainStrings", "Selected", road.c_str());
    EXPECT_EQ(Selected(), "");

    // A path without a file gives 0, unlike switching a selection off.
    EXPECT_EQ(dbfStringMakeSelection((m_jobs / "missing.str").string().c_str(), "X"), 0);
}

TEST_F(StringSelection, ClearingForgetsTheSelection) {
    const std::string path = NewFamily("ROAD");
    AddString(path, "ROAD", {{0, 0}, {10, 0}});
    dbfStringMakeSelection(path.c_str(), "ROAD");
    dbfStringClearSelection();
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(JobValue("TerrainStrings", "Selected"), "");
}

TEST_F(StringSelection, PickingSelectsThePickedStringsHead) {
    const std::string path = NewFamily("LONG");
    Vertices vertices;
    for (int i = 0; i < 60; ++i) {
        vertices.push_back({i * 1.0, 0.0});
    }
    AddString(path, "LONG", vertices);
    // The typed point gives y first, then x, so this is the vertex at x 55. A block holds 50
    // vertices, so it lies in the string's second block, and the selection must still name the
    // head.
    TypePoint(0, 55);
    dbfStringSelect();
    EXPECT_EQ(Selected(), "LONG");
}

TEST_F(StringSelection, HighlightingAClosedStringWholeDrawsTheClosingSegmentAndAPartDoesNot) {
    const std::string path = NewFamily("LOT");
    AddString(path, "LOT", {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    SetClosed(path);
    auto highlight = [&](int from, int to, int forward) {
        return LinesDrawn([&] {
            FILE* file = std::fopen(path.c_str(), "r+b");
            dbfHighlightString(file, "LOT", from, to, forward, 5);
            std::fclose(file);
        });
    };
    // From 0 to 0 stands for the whole string: three segments between the four vertices and the
    // closing one make 4 lines. From 1 to 3 there are only 1-2 and 2-3.
    EXPECT_EQ(highlight(0, 0, 0).size(), 4u);
    EXPECT_EQ(highlight(1, 3, 1).size(), 2u);
    // Backwards from 1 to 3 the walk wraps round the start.
    EXPECT_EQ(highlight(1, 3, 0).size(), 2u);
    EXPECT_EQ(highlight(0, 9, 1).size(), 0u) << "a vertex that is not there draws nothing";
}

TEST_F(StringSelection, VisibilityShowsTheStringAndForAChainageStringItsHead) {
    const std::string path = (m_jobs / "Site.ROAD.str").string();
    struct Case {
        const char* name;
        const char* lineBefore;
        const char* lineAfter;
        const char* headBefore;
        const char* headAfter;
    };
    // Only the first field is turned to 1 and the others are kept, as "0,0,2" becomes "1,0,2";
    // blanks at the ends are dropped. A missing entry or a lone "0" is replaced by a full default
    // line. The head ROAD changes only for CHG_ROAD; for LROAD it stays as it was, even when
    // absent.
    const Case cases[] = {
        {"LROAD", "", "1,0,1,0,0.0,0.003", "0,0,3", "0,0,3"},
        {"LROAD", " 0,1,7,1,0.5,0 ", "1,1,7,1,0.5,0", "", ""},
        {"CHG_ROAD", "0,0,2", "1,0,2", "0,0,3", "1,0,3"},
        {"CHG_ROAD", "0", "1,0,1,0,0.0,0.003", "", "1,0,1,0,0.0,0.003"},
    };
    for (const Case& c : cases) {
        // Clears what the last case left, since an empty text in a row means that the entry does
        // not exist.
        coreDeleteJobSection("StrLines_ROAD");
        coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
        if (*c.lineBefore != 0) {
            coreSetJobDefault("StrLines_ROAD", c.name, c.lineBefore);
        }
        if (*c.headBefore != 0) {
            coreSetJobDefault("StrLines_ROAD", "ROAD", c.headBefore);
        }
        dbfSetStringVisible(path.c_str(), c.name);
        EXPECT_EQ(JobValue("StrLines_ROAD", "Plot"), "1") << c.name;
        EXPECT_EQ(JobValue("StrLines_ROAD", c.name), c.lineAfter) << c.lineBefore;
        EXPECT_EQ(JobValue("StrLines_ROAD", "ROAD"), c.headAfter) << c.lineBefore;
    }
}

TEST_F(StringSelection, TheWorkStringIsTheSelectedOneWhenConfirmedElseAPickedOne) {
    const std::string road = NewFamily("ROAD");
    AddString(road, "ROAD", {{0, 0}, {10, 0}});
    const std::string kerb = NewFamily("KERB");
    AddString(kerb, "KERB", {{0, 30}, {10, 30}});
    dbfStringMakeSelection(road.c_str(), "ROAD");
    // Starts hidden, with a last field of 4, to show that the call changes the first field alone.
    coreSetJobDefault("StrLines_ROAD", "ROAD", "0,0,4");

    char name[32] = {};
    char path[MAX_PATH] = {};
    int index = -1;
    uiQueueAnswer(IDYES);
    EXPECT_EQ(dbfGetWorkString("Pick", name, path, index, 1), 1);
    EXPECT_EQ(std::string(name), "ROAD");
    EXPECT_EQ(std::string(path), road);
    EXPECT_EQ(index, 0);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().caption, "Continue?");
    EXPECT_EQ(uiModalRecords().back().text,
              "String 'ROAD' is currently selected.\nContinue function using this string?");
    EXPECT_EQ(JobValue("StrLines_ROAD", "ROAD"), "1,0,4") << "the work string is made visible";

    uiQueueAnswer(IDNO);
    // y 30 and x 10 is the second vertex of KERB, which is why the index becomes 1.
    TypePoint(30, 10);
    EXPECT_EQ(dbfGetWorkString("Pick", name, path, index, 1), 1);
    EXPECT_EQ(std::string(name), "KERB");
    EXPECT_EQ(index, 1);

    // Without asking the selected string is taken as it is.
    const size_t asked = uiModalRecords().size();
    EXPECT_EQ(dbfGetWorkString("Pick", name, path, index, 0), 1);
    // Picking KERB above did not move the selection, so ROAD comes back.
    EXPECT_EQ(std::string(name), "ROAD");
    EXPECT_EQ(uiModalRecords().size(), asked);

    dbfStringClearSelection();
    // With nothing selected the call goes on to picking even without asking. Escape ends that with
    // 0, and both buffers are emptied of the ROAD values they held.
    TypeEscape();
    EXPECT_EQ(dbfGetWorkString("Pick", name, path, index, 0), 0);
    EXPECT_EQ(std::string(name), "");
    EXPECT_EQ(std::string(path), "");
}

}  // namespace
