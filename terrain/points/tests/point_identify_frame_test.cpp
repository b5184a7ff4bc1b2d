// The identification hooks start with their prompt and the CAD snap off and
// give the user's snap back when suspended or ended; the bank polygon leaves
// the snap alone.

#include "terrain/point_identify.h"
#include "terrain_command_fixture.h"

namespace {

struct IdentifyCommand {
    const char* name;
    void (*start)();
    const char* settings;  // the settings dialog's script
    const char* prompt;
    char snapWhileRunning;
};
const IdentifyCommand kIdentifyCommands[] = {
    {"identify", terrainIDPoint, "wait 0", "Snap on point to ID", 'F'},
    {"suffix", terrainAutoSuffix, "wait 0", "Snap on point for autosuffix", 'F'},
    {"banks", terrainMarkBanks, "check 1335", "Snap on point to change", 'F'},
    {"bank polygon", terrainMarkBanks, "check 1336", "Perimeter: Indicate start point", 'I'},
};

class PointIdentifyFrame : public TerrainCommandTest {};

TEST_F(PointIdentifyFrame, EachHookPromptsAndGivesTheUsersSnapBack) {
    for (const IdentifyCommand& c : kIdentifyCommands) {
        SCOPED_TRACE(c.name);
        UserSnap(3);
        uiQueueAnswer(IDOK, c.settings);
        uiQueueAnswer(IDOK, "wait 0");  // the report's destinations
        Start(c.start);
        EXPECT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(CadSnap(), c.snapWhileRunning);
        Suspend();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), 'I');
        Resume();
        EXPECT_EQ(Prompt(), c.prompt);
        EXPECT_EQ(CadSnap(), c.snapWhileRunning);
        End();
        EXPECT_EQ(Prompt(), "");
        EXPECT_EQ(CadSnap(), 'I');
    }
}

}  // namespace
