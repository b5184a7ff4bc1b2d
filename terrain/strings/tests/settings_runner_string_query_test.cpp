#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/modal_answers.h"
#include "settings_runner_fixture.h"
#include "settings_runner_string_query.h"

namespace {

// What the user saw of one string, and what they answered.
struct QueriedString {
    std::string name;
    int count = 0;
    int closed = 0;
};

class StringQueryLoop : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        // ROAD runs north along east 0 through three blocks (50, 50 and 20
        // vertices); KERB lies along east 30.
        m_road = NewFamily("ROAD");
        Vertices road;
        for (int i = 0; i < 120; ++i)
            road.push_back({i * 0.5, 0.0});
        AddString(m_road, "ROAD", road);
        m_kerb = NewFamily("KERB");
        AddString(m_kerb, "KERB", {{0, 30}, {10, 30}, {20, 30}});
    }
    // Points the CAD window gets one after another, then the end of picking.
    static void TypePicks(const char* points) {
        ASSERT_TRUE(cadMacroState().SetTypedAhead((std::string(points) + "[#]").c_str()));
        cadMacroState().TextActive = 1;
    }
    // Each string shown is answered from answers in turn: ok, a new name
    // (empty: kept) and whether to flip the closed box.
    struct Answer {
        bool ok;
        const char* name;
        bool flipClosed;
    };
    std::uint8_t Run(const std::vector<Answer>& answers, std::uint8_t changed = 0) {
        std::size_t next = 0;
        const auto show = [&](const STR_HEADER&, int vertices, char* name, int& closed) {
            m_seen.push_back({name, vertices, closed});
            EXPECT_LT(next, answers.size());
            if (next >= answers.size())
                return false;
            const Answer& answer = answers[next++];
            if (answer.name[0] != '\0')
                std::snprintf(name, 32, "%s", answer.name);
            if (answer.flipClosed)
                closed = !closed;
            return answer.ok;
        };
        EXPECT_EQ(terrainStringQueryLoop(&changed, show), 0);
        EXPECT_EQ(next, answers.size());
        return changed;
    }
    std::string m_road, m_kerb;
    std::vector<QueriedString> m_seen;
};

TEST_F(StringQueryLoop, EachPickShowsTheWholeStringsCountUntilPickingEnds) {
    SetClosed(m_kerb);
    TypePicks("[0.000,53.500][30.000,5.000]");
    EXPECT_EQ(Run({{false, "", false}, {false, "", false}}), 0);
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[0].name, "ROAD");
    EXPECT_EQ(m_seen[0].count, 120);  // its sections ROAD-1 and ROAD-2 counted in
    EXPECT_EQ(m_seen[0].closed, 0);
    EXPECT_EQ(m_seen[1].name, "KERB");
    EXPECT_EQ(m_seen[1].count, 3);
    EXPECT_EQ(m_seen[1].closed, 1);
}

TEST_F(StringQueryLoop, OkRenamesAndStoresTheClosedBoxWhichAloneCountsAsAChange) {
    const struct {
        Answer answer;
        std::uint8_t changed;
        bool renamed, closed;
    } cases[] = {
        {{true, "NEW1", false}, 0, true, false},
        {{true, "", true}, 1, false, true},
        {{true, "q3", false}, 0, false, false},  // the same name but for case
        {{false, "NEW4", true}, 0, false, false},
    };
    int number = 0;
    for (const auto& check : cases) {
        ++number;
        SCOPED_TRACE(number);
        // Each case's string lies on its own line east of the others.
        const std::string head = "Q" + std::to_string(number);
        const std::string path = NewFamily(head.c_str());
        const double east = -40.0 * number;
        AddString(path, head.c_str(), {{0, east}, {20, east}});
        char pick[64];
        std::snprintf(pick, sizeof pick, "[%.3f,10.000]", east);
        TypePicks(pick);
        m_seen.clear();
        EXPECT_EQ(Run({check.answer}), check.changed);
        ASSERT_EQ(m_seen.size(), 1u);
        EXPECT_EQ(m_seen[0].name, head);
        // A family's file takes its head's new name.
        std::string renamedPath = path;
        renamedPath.replace(renamedPath.rfind(head), head.size(), "NEW" + std::to_string(number));
        EXPECT_EQ(std::filesystem::exists(renamedPath) && FamilyHolds(renamedPath, check.answer.name),
                  check.renamed);
        EXPECT_EQ(std::filesystem::exists(path) && FamilyHolds(path, head.c_str()), !check.renamed);
        if (!check.renamed) {
            EXPECT_EQ(FamilyClosed(path), check.closed ? 1 : 0);
        }
    }
}

TEST_F(StringQueryLoop, AChangeLeavesTheCallersFlagSetAndTheSelectedStringComesFirst) {
    ASSERT_EQ(dbfStringMakeSelection(m_kerb.c_str(), "KERB"), 1);
    uiQueueAnswer(IDYES, "");  // use the selected string
    TypePicks("[0.000,10.000]");
    EXPECT_EQ(Run({{true, "", false}, {true, "", false}}, 1), 1);
    ASSERT_EQ(m_seen.size(), 2u);
    EXPECT_EQ(m_seen[0].name, "KERB");
    EXPECT_EQ(m_seen[1].name, "ROAD");
}

// Past 32,767 vertices (656 sections) the whole string's count still shows.
TEST_F(StringQueryLoop, ALongStringsCountIsNotWrappedByTheHeadsShortCount) {
    const std::string path = NewFamily("LONG");
    Vertices vertices;
    for (int i = 0; i < 33000; ++i)
        vertices.push_back({i * 0.01, 60.0});
    AddString(path, "LONG", vertices);
    ASSERT_EQ(dbfStringMakeSelection(path.c_str(), "LONG"), 1);
    uiQueueAnswer(IDYES, "");  // use the selected string
    TypePicks("");
    Run({{false, "", false}});
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].name, "LONG");
    EXPECT_EQ(m_seen[0].count, 33000);
}

// A child renamed leaves the family slot of another family's master of its
// old name alone, as only a family's master is listed.
TEST_F(StringQueryLoop, RenamingAChildNamedLikeAnotherFamilysMasterLeavesThatFamilyListed) {
    const std::string main = NewFamily("MAIN");
    AddString(main, "MAIN", {{0, 60}, {20, 60}}, "KERB");
    AddString(main, "KERB", {{0, 70}, {20, 70}});
    coreSetJobDefault("StrLines_MAIN", "KERB", "1,1,5");
    coreSetJobDefault("StrLines_KERB", "KERB", "1,1,4");
    TypePicks("[70.000,10.000]");
    Run({{true, "EDGE", false}});
    ASSERT_EQ(m_seen.size(), 1u);
    EXPECT_EQ(m_seen[0].name, "KERB");
    EXPECT_TRUE(FamilyHolds(main, "EDGE"));
    EXPECT_FALSE(FamilyHolds(main, "KERB"));
    char value[64] = "";
    coreGetJobDefault("StrLines_MAIN", "EDGE", "", value, sizeof value);
    EXPECT_STREQ(value, "1,1,5");
    // The other family keeps its slot, its file and its plot settings.
    coreGetJobDefault("TerrainStrings", "StrName2", "", value, sizeof value);
    EXPECT_STREQ(value, "KERB");
    EXPECT_TRUE(FamilyHolds(m_kerb, "KERB"));
    coreGetJobDefault("StrLines_KERB", "KERB", "", value, sizeof value);
    EXPECT_STREQ(value, "1,1,4");
}

}  // namespace
