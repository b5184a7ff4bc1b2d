/*
 * Supplies the two callbacks of terrainRemoveCrossingLines, a question in a message box and an
 * erasure in the CAD window, so that the scan itself needs no window.
 */
#include "break_lines_crossings_messages.h"

#include "break_lines_crossings.h"
#include "break_lines_kind_display.h"
#include "platform/ui/message_box.h"
#include "terrain_state.h"

namespace {

constexpr const char* kFeatureQuestion =
    "You are drawing a breakline over a feature line. Continuing will cause\n"
    "the feature line to be removed. This dialog is an optional terrain setting.\n"
    "Do you want to continue?";

// Yes means continue, so only IDNO keeps the feature line; the scan then undoes the new line and
// returns 0.
bool featureRemovalRefused() {
    return MessageBox(terrainMainWindow(), kFeatureQuestion, "Remove feature line?",
                      MB_YESNO | MB_ICONWARNING) == IDNO;
}

void eraseCrossedLine(const SURVCOORD& p, const SURVCOORD& q, int feature) {
    // Without a CAD window nothing is drawn, but the scan still deletes the line.
    if (CCadWindow* cad = terrainState().cad)
        terrainInvertLine(*cad, p, q, feature);
}

const CrossingLineCalls kWindowCalls{featureRemovalRefused, eraseCrossedLine};

}  // namespace

const CrossingLineCalls& terrainCrossingLineWindowCalls() {
    return kWindowCalls;
}
