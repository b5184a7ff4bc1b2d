// The hooks that remove the break or feature line nearest to a click.

#include "break_lines_internal.h"
#include "break_lines_kind.h"
#include "break_lines_kind_display.h"
#include "break_lines_remove.h"
#include "cad/window/cad_window.h"
#include "terrain/break_lines.h"

namespace {

// What one command must remember between hook calls: the kind it removes and the snap mode to give
// back.
struct RemoveLineCommand {
    const BreakLineKind& kind;
    short savedSnap = 0;
};

// Each command has its own state, so the snap mode saved by one is not overwritten by the other.
RemoveLineCommand g_breakCommand{kBreakLineKind};
RemoveLineCommand g_featureCommand{kFeatureLineKind};

// Start and resume set the window up, end and suspend put it back. A suspended command thus
// returns the saved snap mode, and a resumed one saves whatever mode it then finds.
void removeLineHook(RemoveLineCommand& c, CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            // The call gives back the mode it replaces, which the end needs.
            c.savedSnap = cad->gsSetSnapMode(0);
            cad->gsCursorSnapLine();
            cad->gsSetPrompt(c.kind.removePrompt);
            break;
        case kCodeEnd:
        case kCodeSuspend:
            cad->gsCursorFree();
            cad->gsSetSnapMode(c.savedSnap);
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        case kCodePoint:
            // The hook does not end the command after a click, so a further click can remove
            // another line.
            terrainRemoveNearestLine(c.kind.feature, x, y,
                                     [cad](const SURVCOORD& p, const SURVCOORD& q, int feature) {
                                         terrainInvertLine(*cad, p, q, feature);
                                     });
            break;
        default:
            break;
    }
}

}  // namespace

// The hook takes no state of its own, so a plain function for each kind picks the command it works
// on.
void terrainRemoveBreakLineHook(CCadWindow* cad, short code, double x, double y) {
    removeLineHook(g_breakCommand, cad, code, x, y);
}

void terrainRemoveFeatureLineHook(CCadWindow* cad, short code, double x, double y) {
    removeLineHook(g_featureCommand, cad, code, x, y);
}

void terrainRemoveBreakLine() {
    // A null window means that the opening failed, and no hook is set.
    if (CCadWindow* cad = terrainOpenLineCommand())
        cad->FunctionHook(terrainRemoveBreakLineHook);
}

void terrainRemoveFeatureLine() {
    if (CCadWindow* cad = terrainOpenLineCommand())
        cad->FunctionHook(terrainRemoveFeatureLineHook);
}
