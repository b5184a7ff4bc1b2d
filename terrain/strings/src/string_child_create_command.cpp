// STRINGSBANKS's steps with the user: "Create Child String", the refusals
// in error boxes, the overwrite question and the side clicked.

#include <string>

#include "platform/ui/message_box.h"
#include "platform/ui/ui_defs.h"
#include "string_child_create.h"
#include "string_dialog_runners.h"
#include "string_offsets.h"
#include "terrain_state.h"

namespace {

// Matched by position to refuse, overwrite and side. The overwrite question and the side click run
// while stringsMakeChildWith holds the family file open.
const ChildMakeCalls kCalls{
    [](const std::string& text, const char* caption) {
        MessageBox(terrainMainWindow(), text.c_str(), caption, MB_OK | MB_ICONERROR);
    },
    [](const std::string& question) {
        // Only Yes agrees; a box that fails to open returns 0 and counts as declining.
        return MessageBox(terrainMainWindow(), question.c_str(), "Overwrite child", MB_YESNO | MB_ICONWARNING) ==
               IDYES;
    },
    [](UI_LIST* vertices, int closed) {
        static constexpr SideQuestion kQuestion{"New string on which side?",
                                                "Invalid - Indicate alongside an edge of the string.", "Invalid",
                                                true};
        return stringsAskSide(vertices, closed, kQuestion);
    },
};

}  // namespace

// Takes its input from the shared string settings, so those must be filled in beforehand.
int stringsMakeChild() {
    return stringsMakeChildWith(kCalls);
}

// A 0 from the dialog ends the command before the family file is opened for the child.
int stringsCreateChild() {
    if (terrainCreateChildStringDialog() == 0)
        return 0;
    return stringsMakeChild();
}
