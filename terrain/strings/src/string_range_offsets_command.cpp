// The range edit's steps with the user: the range picked, "Range Edit", the
// master refused and the side asked.

#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_dialog_runners.h"
#include "string_offsets.h"
#include "string_range_offsets.h"
#include "string_range_select.h"
#include "terrain_state.h"

namespace {

constexpr char kFirstPrompt[] = "Indicate near first vertex of the range to change (Escape to cancel)";
constexpr char kSecondPrompt[] = "Indicate near second vertex of the range to change (Escape to cancel)";

void MasterRefused() {
    MessageBox(terrainMainWindow(), "Range Edit is not applicable for a master string", "Range Edit",
               MB_OK | MB_ICONERROR);
}

bool AskValues(const char* name, bool toeline) {
    return terrainStringRangeEditDialog(name, toeline) != 0;
}

}  // namespace

int stringsEditOffsetRange() {
    StringRange range;
    if (stringsSelectRange(kRangeEdit, range, 1, kFirstPrompt, kSecondPrompt) == 0)
        return 0;
    return stringsEditOffsetRangeOf(range, OffsetRangeQuestions{MasterRefused, stringsChildSide, AskValues});
}
