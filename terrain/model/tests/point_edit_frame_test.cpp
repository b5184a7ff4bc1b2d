// Every point command starts its hook with its prompt and the CAD snap off,
// and gives the user's snap back when it is suspended or ended.

#include "terrain/point_edit.h"
#include "terrain/terrain_toggles.h"
#include "terrain_command_fixture.h"

namespace {

// Takes one table of point commands through the same steps: start, suspend, resume, end, and a
// click that hits nothing. An entry pairs a command's start function with the prompt expected of
// it, so one loop can run them all, and SCOPED_TRACE names the entry that failed. The user's snap
// set by UserSnap(3) reads as 'I', and 'F' is what CadSnap gives while a command holds it off.
struct PointCommand {
    const char* name;
    void (*start)();
    const char* prompt;
};
const PointCommand kPointCommands[] = {
    {"edit", terrainEditPoint, "Snap on point to edit"},
    {"insert", terrainInsertPoint, "Indicate position for new point"},
    {"delete", terrainDeletePoint, "Snap on point to delete"},
    {"move", terrainMovePoint, "Snap on point to move"},
    {"interpolate", terrainInterpolatePoint, "Snap on first plane point"},
};

class PointEditFrame : public TerrainCommandTest {};

}  // namespace

TEST_F(PointEditFrame, EachCommandPromptsWithTheCadSnapOffAndGivesItBackWhenSuspendedOrEnded) {
    // Insert picks with the CAD snaps unless terrain snap is on.
    ASSERT_EQ(terrainToggleSnap(), 1);
    for (const PointCommand& c : kPointCommands) {
        SCOPED_TRACE(c.name);
        // Set again for each command, so that a snap one command failed to give back does not
        // spoil the check of the next.
        UserSnap(3);
        Start(c.start);
        EXPECT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(CadSnap(), 'F');
        Suspend();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), 'I');
        Resume();
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(CadSnap(), 'F');
        End();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), 'I');
    }
}

TEST_F(PointEditFrame, WithoutTerrainSnapTheInsertKeepsTheCadSnap) {
    UserSnap(3);
    Start(terrainInsertPoint);
    EXPECT_EQ(CadSnap(), 'I');
    EXPECT_EQ(Prompt(), "Indicate position for new point");
}

TEST_F(PointEditFrame, WithoutADatabaseNoCommandStarts) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Clears what closing the database may have recorded, so that the check at the end sees only
    // boxes the commands themselves put up.
    uiClearAnswers();
    for (const PointCommand& c : kPointCommands) {
        SCOPED_TRACE(c.name);
        Start(c.start);
        EXPECT_FALSE(HookRunning());
    }
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(PointEditFrame, AClickBesideEveryPointBeepsAndWaitsForTheNextPick) {
    Point("A1", 1100, 2100, 10);
    for (const PointCommand& c : kPointCommands) {
        // Insert is left out because its pick is a new position, so a click away from the points
        // is one it can use.
        if (c.start == terrainInsertPoint)
            continue;
        SCOPED_TRACE(c.name);
        Start(c.start);
        uiClearAnswers();
        // The click is 200 and 150 away from A1, so there is nothing to snap on; the unchanged
        // prompt shows that the command is still waiting.
        Click(1300, 2250);
        EXPECT_TRUE(uiModalRecords().empty());
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(Names(), std::vector<std::string>{"A1"});
        End();
    }
}
