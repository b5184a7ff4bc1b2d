/*
 * Runs the bank marking command with scripted dialog answers and clicks, then checks the stored
 * names, the surface numbers and the report's lines. The fixture queues the answers, switches the
 * drawing's snap off and starts the command; the tests then click near points and read their
 * records back from the database. One test works through a table of names and marks, the other
 * follows the dialog's choices into the job's settings and out again on a second start.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/surfaces.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"

namespace {

// The four mark types are consecutive buttons from the first, so type 3, which removes marks, is
// button 1334.
constexpr int kShoulderButton = 1331, kIndividualButton = 1335, kPolygonButton = 1336;

class MarkBanksTest : public TerrainCommandTest {
protected:
    // type 0 shoulder ... 3 unmarked; mode 0 one by one, 1 polygon.
    void StartMarking(int type, int mode, const std::string& more = "") {
        // The polygon takes the clicks where they are, without the drawing's snaps.
        m_cad->gsSetSnapMode(0);
        // Type 1 with mode 0 queues "check 1332; check 1335". Both answers must be queued before
        // the command starts, in the order its dialogs open: settings first, then the report's
        // destinations.
        uiQueueAnswer(IDOK, "check " + std::to_string(kShoulderButton + type) + "; check " +
                                std::to_string(mode == 0 ? kIndividualButton : kPolygonButton) + more);
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Start(terrainMarkBanks);
    }
    // Both names are padded to 16 characters, so the expected line also checks the column widths
    // under the heading's dashes.
    static std::string Renamed(const char* from, const char* to) {
        char line[64];
        std::snprintf(line, sizeof line, "  %-16s  %-16s", from, to);
        return line;
    }
    static std::vector<std::string> Heading(const char* surface) {
        return {"  Mark Bank Points",
                "  ================",
                "",
                std::string("  Surface: ") + surface,
                "",
                "  Old Name          New Name",
                "  ----------------  ----------------"};
    }
    // EXPECT_TRUE is used because an ASSERT cannot return from a function that yields a value. If
    // the read fails, the failure is recorded and the caller gets the record as it stands.
    static SURVCOORD At(unsigned ref) {
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        return rec;
    }
};

// A 13-character name takes the prefix whole and grows to 15; the names of 14 and 16 characters
// keep their length, as their last two characters give way to it. Removing marks matches one pass
// that tries sb, then tb, then bb: "sbtbX" loses both, while "tbsbX" loses only tb. It also clears
// the surface number's high bits, so 0xC001 becomes 1, whereas marking leaves 0x4001 as it was.
TEST_F(MarkBanksTest, PickedPointsTakeThePrefixOfTheirMarkOrLoseTheMarks) {
    const struct {
        int type;
        const char* name;
        std::uint16_t surface;
        const char* renamed;
        std::uint16_t surfaceAfter;
    } cases[] = {
        {0, "A1", 1, "sbA1", 1},
        {0, "ABCDEFGHIJKLM", 1, "sbABCDEFGHIJKLM", 1},
        {0, "ABCDEFGHIJKLMN", 1, "sbABCDEFGHIJKL", 1},
        {0, "ABCDEFGHIJKLMNOP", 1, "sbABCDEFGHIJKLMN", 1},
        {1, "T7", 0x4001, "tbT7", 0x4001},
        {2, "sbB2", 1, "bbsbB2", 1},
        {3, "sbtbX", 1, "X", 1},
        {3, "tbsbX", 1, "sbX", 1},
        {3, "bbtbY", 1, "tbY", 1},
        {3, "Plain", 0xC001, "Plain", 1},
        {3, "Toe", 0xA001, "Toe", 1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.name);
        uiClearAnswers();
        const unsigned ref = Point(check.name, 1200, 2150, 1, check.surface);
        StartMarking(check.type, 0);
        Click(1203, 2148);
        const SURVCOORD rec = At(ref);
        EXPECT_STREQ(rec.name, check.renamed);
        EXPECT_EQ(rec.surface, check.surfaceAfter);
        End();
        std::vector<std::string> report = Heading("Surface 1");
        report.push_back(Renamed(check.name, check.renamed));
        report.push_back("");
        EXPECT_EQ(ReportLines(), report);
        // Every case places its point at the same spot, so the old point must go or the next click
        // could pick it. The report is emptied for the same reason.
        m_report.Clear();
        dbfRemCoord(ref);
    }
}

TEST_F(MarkBanksTest, OnlyPointsOfTheBankSurfaceArePickedAndTheSettingsAreKeptInTheJob) {
    const unsigned other = Point("O1", 1200, 2150, 1, 2);
    const unsigned bank = Point("B1", 1215, 2150, 1, 1);
    StartMarking(1, 0);
    // O1 lies one unit from the click and B1 fourteen, so B1 can only be picked because the other
    // surface is passed over.
    Click(1201, 2150);
    EXPECT_STREQ(At(other).name, "O1");
    EXPECT_STREQ(At(bank).name, "tbB1");
    EXPECT_EQ(coreGetJobDefaultInt("MarkBanks", "Type", -1), 1);
    EXPECT_EQ(coreGetJobDefaultInt("MarkBanks", "Mode", -1), 0);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", -1), 1);

    // The next start offers what was kept; a miss changes nothing.
    End();
    uiQueueAnswer(IDOK, "wait 0");
    uiQueueAnswer(IDOK, "wait 0");
    Start(terrainMarkBanks);
    Click(1350, 2280);
    Click(1216, 2151);
    // The prefix is added again to a name that already has it. That the click marks at all, and
    // with tb, shows that type and mode came from the job, as this start's script chose neither.
    EXPECT_STREQ(At(bank).name, "tbtbB1");
}

}  // namespace
