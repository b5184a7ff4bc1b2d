// The side of a child string asked by a click beside its parent when no
// offset record tells it.

#include "cad/window/cad_window.h"
#include "database/strings/string_side.h"
#include "platform/ui/message_box.h"
#include "string_offsets.h"
#include "terrain_state.h"

int stringsChildSide(UI_LIST* vertices, int closed) {
    if (const int side = stringsOffsetSide(vertices); side != 0)
        return side;
    // Escape does not leave: a child must lie on one side or the other.
    static constexpr SideQuestion kQuestion{"Which side of parent string?",
                                            "You've clicked directly on a string. Click to one side.", "Online",
                                            false};
    const int side = stringsAskSide(vertices, closed, kQuestion);
    return side != 0 ? side : 1;
}

int stringsAskSide(UI_LIST* vertices, int closed, const SideQuestion& question) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return 0;
    for (;;) {
        double across = 0, up = 0;
        if (cad->gsGetPointFromUser(question.prompt, &across, &up) != 0) {
            if (question.escapeEnds)
                return 0;
            continue;
        }
        // The CAD window's x runs east, the strings' x north.
        const int side = dbfPntRHSofString(vertices, PNT_2D_record{up, across}, closed);
        if (side != 0)
            return side;
        MessageBox(terrainMainWindow(), question.onString, question.caption, MB_OK | MB_ICONWARNING);
    }
}
