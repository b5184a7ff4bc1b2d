/*
 * Checks how strings in a family file are followed through their parent and child links, how a
 * string's plot style is found through its master, and what the two ways of emptying the edit
 * state leave behind. The fixture writes one sound chain and one looped pair, then opens the file,
 * and the walks and lookups read through that open handle. The edit state is a single shared
 * object, so the tests reset or clear it before relying on its values.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "strings_chain.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"
#include "terrain_command_fixture.h"
#include "terrain_string_families.h"

namespace {

class StringsChain : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_path = NewTerrainFamily("ROAD");
        // ROAD -> CHG_ROAD -> KERB -> TOE, and a damaged pair A -> B -> A.
        for (const auto& [name, child] : std::vector<std::pair<const char*, const char*>>{
                 {"ROAD", "CHG_ROAD"}, {"CHG_ROAD", "KERB"}, {"KERB", "TOE"}, {"TOE", ""}, {"A", "B"}, {"B", "A"}})
            AddTerrainString(m_path, name, {{2100, 1100}, {2110, 1100}}, child);
        // Opened only after the strings have been added, since the tests work through this handle.
        // A failed open stops the test here instead of passing a null file on.
        ASSERT_NE(stringsOpenFamilyFile(m_path.c_str()), nullptr);
    }
    void TearDown() override {
        stringsCloseFamilyFile();
        TerrainCommandTest::TearDown();
    }
    // Collects the names visited. The callback returns nonzero to go on and zero to stop, and the
    // string it stops at still counts. The default limit of 100 also ends a walk that fails to
    // notice a loop, so the test fails on the names instead of hanging.
    std::vector<std::string> Walk(const char* from, StringLink link, int stopAfter = 100) {
        std::vector<std::string> names;
        const int count = stringsWalkChain(stringsFamilyFile(), from, link, [&](const STR_HEADER& h, std::uint32_t) {
            names.emplace_back(h.name);
            return static_cast<int>(names.size()) < stopAfter;
        });
        EXPECT_EQ(count, static_cast<int>(names.size()));
        return names;
    }
    std::string m_path;
};

TEST_F(StringsChain, WalksFollowTheirLinksAndEndWhereALinkReturns) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Walk("ROAD", StringLink::FirstChild), (Names{"ROAD", "CHG_ROAD", "KERB", "TOE"}));
    EXPECT_EQ(Walk("KERB", StringLink::FirstChild), (Names{"KERB", "TOE"}));
    EXPECT_EQ(Walk("TOE", StringLink::Parent), (Names{"TOE", "KERB", "CHG_ROAD", "ROAD"}));
    EXPECT_EQ(Walk("ROAD", StringLink::FirstChild, 2), (Names{"ROAD", "CHG_ROAD"}));
    EXPECT_EQ(Walk("A", StringLink::FirstChild), (Names{"A", "B"}));
    EXPECT_EQ(Walk("B", StringLink::Parent), (Names{"B", "A"}));
    EXPECT_EQ(Walk("NONE", StringLink::FirstChild), Names{});
}

// The result is the last name reached by following parents, which is the string itself when it has
// none. An unknown name gives an empty result.
TEST_F(StringsChain, TheMasterIsTheFirstStringWithoutAParent) {
    FILE* file = stringsFamilyFile();
    EXPECT_EQ(stringsMasterName("TOE", file), "ROAD");
    EXPECT_EQ(stringsMasterName("ROAD", file), "ROAD");
    EXPECT_EQ(stringsMasterName("NONE", file), "");
    // A loop has no master; the walk still ends.
    EXPECT_EQ(stringsMasterName("A", file), "B");
}

TEST_F(StringsChain, APlotStyleIsReadFromTheFamilysSettings) {
    struct Case {
        const char* label;
        const char* line;  // null: the string has no settings
        // The stored line type counts from 1 and the state from 0, so 3 is read as 2, while a
        // stored 0 stays at 0 instead of becoming -1. Without settings the string is shown with
        // pen 255 and no band.
        int shown, band, pen, lineType;
        double width;
    };
    const Case cases[] = {
        {"every field", "1,1,7,3,0.5,0.003", 1, 1, 7, 2, 0.5},
        {"no settings", nullptr, 1, 0, 255, 0, 0},
        {"hidden, line type 0 held at the first", "0,0,12,0", 0, 0, 12, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Removes the previous case's line; otherwise the case without settings would read it.
        coreDeleteJobSection("StrLines_ROAD");
        // A child's settings stand in its master's section.
        if (c.line != nullptr) {
            coreSetJobDefault("StrLines_ROAD", "KERB", c.line);
            // A decoy in the child's own section. It is not deleted between cases, so a lookup in
            // the wrong section would show up as pen 99 even in the case without settings.
            coreSetJobDefault("StrLines_KERB", "KERB", "1,0,99,9,9.0");
        }
        stringsResetEditState();
        stringsReadPlotStyle("KERB", stringsFamilyFile());
        const StringEditState& s = stringsEditState();
        EXPECT_EQ(s.shown, c.shown);
        EXPECT_EQ(s.band, c.band);
        EXPECT_EQ(s.pen, c.pen);
        EXPECT_EQ(s.lineType, c.lineType);
        EXPECT_DOUBLE_EQ(s.width, c.width);
    }
}

TEST_F(StringsChain, TheClearForgetsTheStringAndTheResetTheEdit) {
    // A reference to the shared state, so the effects of the reset and the clear are seen through
    // it without fetching it again.
    StringEditState& s = stringsEditState();
    std::snprintf(s.path, sizeof s.path, "%s", m_path.c_str());
    std::snprintf(s.name, sizeof s.name, "KERB");
    s.picked = 4;
    s.start = s.end = s.previous = s.reference = s.direction = s.dragReference = {3, 4};
    s.offsetLine = true;
    s.baseOffset = 2.5;
    // Set to 0 because the reset puts these back to 1, as it does the band; starting from 1 would
    // prove nothing.
    s.forward = s.right = 0;
    s.shown = s.pen = s.lineType = 5;
    s.band = 0;
    s.width = 0.7;

    stringsResetEditState();
    EXPECT_STREQ(s.name, "KERB");
    EXPECT_EQ(s.picked, 0);
    // The drag reference is left out because the reset keeps it, as it keeps the name. Only the
    // clear further down empties them.
    for (const PNT_2D_record& p : {s.start, s.end, s.previous, s.reference, s.direction})
        EXPECT_TRUE(p.x == 0 && p.y == 0);
    EXPECT_FALSE(s.offsetLine);
    EXPECT_EQ(s.baseOffset, 0);
    EXPECT_EQ(s.forward, 1);
    EXPECT_EQ(s.right, 1);
    EXPECT_EQ(s.shown + s.pen + s.lineType, 0);
    EXPECT_EQ(s.band, 1);
    EXPECT_EQ(s.width, 0);
    EXPECT_EQ(s.dragReference.x, 3);

    stringsClearEditState();
    EXPECT_STREQ(s.path, "");
    EXPECT_STREQ(s.name, "");
    EXPECT_EQ(s.dragReference.x, 0);
}

}  // namespace
