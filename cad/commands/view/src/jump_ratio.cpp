/*
 * Moves the cursor to a point that divides a stretch in a given ratio. The stretch is either the
 * line nearest the cursor or two points picked by the user, and both helpers deliver it as two
 * ends whose order decides where the ratio starts. The command returns 1 when the cursor was moved
 * and 0 when there was no view, line or point.
 */
#include "cad/view/jump_ratio.h"

#include <utility>

#include "cad/base/cad_distances.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"

// Kept between calls, so the last ratio is offered as the next default; 0.5 is the midpoint.
double cadJumpRatioValue = 0.5;

namespace {

constexpr std::int16_t kLineFilter = 3;

// The ends of the line element nearest the cursor, the one nearer the cursor
// (by coordinate differences, the start on a tie) first; false when none.
bool NearestLineEnds(tCadEngine& engine, double x, double y, double& x1, double& y1, double& x2, double& y2) {
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, kLineFilter, picks) >= kNothingFound || !picks.first.found)
        return false;
    const std::uint8_t* line = picks.first.copy.data();
    x1 = cadGet<double>(line, LineLayout::kX1);
    y1 = cadGet<double>(line, LineLayout::kY1);
    x2 = cadGet<double>(line, LineLayout::kX2);
    y2 = cadGet<double>(line, LineLayout::kY2);
    // With the cursor at (1, 1), a line from (10, 0) to (0, 0) has distances 10 and 2, so its ends
    // are swapped and the ratio is measured from (0, 0).
    if (cadManhattanDistance(x2, y2, x, y) < cadManhattanDistance(x1, y1, x, y)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return true;
}

// Two picked points with the rubber band off; false when either is cancelled.
bool TwoPoints(tCadView& view, double& x1, double& y1, double& x2, double& y2) {
    tCursor& cursor = view.Cursor();
    const std::int16_t shape = cursor.RubberShape();
    cursor.SetRubberOff();
    bool given = view.Input().GetPoint("Enter first point", x1, y1) == 0;
    // A cancelled first point skips the second question, but the rubber shape is still put back
    // below.
    given = given && view.Input().GetPoint("Enter next point", x2, y2) == 0;
    cursor.Set16(CursorLayout::kRubberShape, shape);
    return given;
}

}  // namespace

std::int32_t cadJumpRatio(tCadEngine& engine) {
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return 0;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    prompts.AskDouble("Enter division ratio for jump", cadJumpRatioValue);
    const bool onLine =
        prompts.Confirm("Would you like to jump to ratio point on line, (Else between two points)");
    tCursor& cursor = view->Cursor();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const bool found = onLine ? NearestLineEnds(engine, cursor.X(), cursor.Y(), x1, y1, x2, y2)
                              : TwoPoints(*view, x1, y1, x2, y2);
    if (!found)
        return 0;
    const double r = cadJumpRatioValue;
    // From (0, 0) to (10, 20) a ratio of 0.25 gives (2.5, 5). The ratio is not limited: 1.5 lands
    // beyond the second end and a negative one before the first.
    view->SetCursorPosition((1 - r) * x1 + r * x2, (1 - r) * y1 + r * y2);
    return 1;
}
