// FINDTXT: the search of the editing commands, each match shown by moving
// the cursor onto the text and panning the view to it.

#include "cad/base/cad_library.h"
#include "cad/edit/find_text.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/live_verbs.h"
#include "cad/view/cursor_moves.h"
#include "cad/view/view_verbs.h"

namespace {

void ShowFoundText(tCadEngine& engine, double x, double y) {
    if (tCadView* view = cadViewOf(engine)) {
        // A move goes from the last point, so the offset is taken from there
        // for the cursor to land on the text.
        const tPointInput& input = cadPointInput();
        cadMoveCursorBy(*view, x - input.lastPoint[0], y - input.lastPoint[1], false);
    } else {
        engine.SetCursorPosition(x, y);
    }
    // The pan takes the cursor as its point instead of asking for one.
    int& source = cadLibrary().pointSource;
    const int kept = source;
    source = 1;
    cadPanToPoint(engine);
    source = kept;
}

std::int32_t FindTextCommand(tCadEngine& engine) {
    return cadFindText(engine, ShowFoundText);
}

const tVerbRegistration kFindTextVerb{{"FINDTXT", FindTextCommand}};

}  // namespace
