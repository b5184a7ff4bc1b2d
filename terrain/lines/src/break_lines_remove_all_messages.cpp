// The commands that remove every break or every feature line of the view,
// once the user has said yes.

#include "break_lines_kind.h"
#include "break_lines_remove_all.h"
#include "platform/ui/message_box.h"
#include "terrain/break_lines.h"
#include "terrain_state.h"

namespace {

void removeAllLines(const BreakLineKind& kind) {
    if (!terrainCommandOpening(true))
        return;
    if (MessageBox(terrainMainWindow(), kind.removeAllQuestion, "Delete",
                   MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    terrainRemoveAllLines(kind);
}

}  // namespace

void terrainRemoveAllBreakLine() {
    removeAllLines(kBreakLineKind);
}

void terrainRemoveAllFeatureLine() {
    removeAllLines(kFeatureLineKind);
}
