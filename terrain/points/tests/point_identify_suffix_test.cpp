/*
 * Runs the auto-suffix command from its dialog to the renamed points: answers are queued, the
 * command is started, and clicks near points then rename them. StartSuffix has to queue both
 * answers before Start, in the order the dialogs take them. The tests read the outcome back from
 * the point records, the report lines and the stored AutoSufx setting.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"

namespace {

class AutoSuffixTest : public TerrainCommandTest {
protected:
    void StartSuffix(const std::string& script) {
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Start(terrainAutoSuffix);
    }
    static std::string Renamed(const char* from, const char* to) {
        char line[64];
        std::snprintf(line, sizeof line, "  %16s %16s", from, to);
        return line;
    }
    static std::string Setting() {
        char value[16] = {};
        coreGetDefault("Terrain", "AutoSufx", "", value, sizeof value);
        return value;
    }
};

TEST_F(AutoSuffixTest, TheChosenSuffixReplacesAnyOtherAndAFullNameGivesUpItsLastCharacter) {
    // Q7$x loses the x along with its $. A name of fifteen characters still has room for the
    // suffix, one of sixteen does not.
    const struct {
        const char* name;
        double y, x;
        const char* renamed;
    } points[] = {
        {"P12!", 1050, 2050, "P12@"},
        {"P12", 1150, 2050, "P12@"},
        {"ABCDEFGHIJKLMNOP", 1250, 2050, "ABCDEFGHIJKLMNO@"},
        {"Q7$x", 1350, 2050, "Q7@"},
        {"ABCDEFGHIJKLMNO", 1050, 2200, "ABCDEFGHIJKLMNO@"},
    };
    // Records are followed by reference because P12! and P12 both end up as P12@, so a lookup by
    // name could not tell them apart.
    std::vector<unsigned> refs;
    for (const auto& p : points)
        refs.push_back(Point(p.name, p.y, p.x, 1));
    StartSuffix("select 1320 @");
    EXPECT_EQ(Setting(), "@");
    std::vector<std::string> report = {"  Point Details", "  =============", "  Old Name         New Name",
                                       "  ---------------- ----------------"};
    for (std::size_t i = 0; i < std::size(points); ++i) {
        const auto& p = points[i];
        SCOPED_TRACE(p.name);
        Click(p.y + 3, p.x - 2);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, refs[i]));
        EXPECT_STREQ(rec.name, p.renamed);
        EXPECT_EQ(rec.y, p.y);
        report.push_back(Renamed(p.name, p.renamed));
    }
    EXPECT_EQ(ReportLines(), report);
    EXPECT_TRUE(HookRunning());
}

TEST_F(AutoSuffixTest, WithoutASettingTheFirstSuffixIsOfferedAndAMissRenamesNothing) {
    Point("B1", 1100, 2100, 1);
    StartSuffix("wait 0");
    Click(1300, 2250);
    // Four lines are the report's headings alone, so the miss added no rename.
    EXPECT_EQ(ReportLines().size(), 4u);
    Click(1101, 2101);
    SURVCOORD rec{};
    EXPECT_TRUE(Named("B1!", rec));
    EXPECT_EQ(Setting(), "!");

    // The next run offers what the last one chose.
    End();
    StartSuffix("wait 0");
    Click(1101, 2101);
    // The name gives up its ! and gets it back, rather than growing to B1!!.
    EXPECT_TRUE(Named("B1!", rec));
}

TEST_F(AutoSuffixTest, CancelChangesNeitherTheSettingNorAnyName) {
    Point("B1", 1100, 2100, 1);
    uiQueueAnswer(IDCANCEL, "select 1320 ^");
    Start(terrainAutoSuffix);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Setting(), "");
}

}  // namespace
