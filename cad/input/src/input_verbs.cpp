/*
 * Binds the input commands to the view of a drawing document: each command looks the view up with
 * cadViewOf and passes the call on to the view's input object. Without a view the commands return
 * 0 and change nothing.
 */
#include "cad/input/input_verbs.h"

#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/point_input.h"

std::int32_t cadLineCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().DrawLines(true) : 0;
}

std::int32_t cadPointLineCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().DrawLines(false) : 0;
}

std::int32_t cadEscapeCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().Escape() : 0;
}

std::int32_t cadDoneCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().Done() : 0;
}

std::int32_t cadEnterPointCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().EnterPoint() : 0;
}

// Centres the cursor in the view with the angle lock cleared. JumpToCursor works from the cursor,
// so it has to follow SetCursorPosition. The result is 0 with or without a view.
std::int32_t cadHomeCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    if (window == nullptr)
        return 0;
    double cx, cy;
    window->GetVPort()->GetViewCentre(cx, cy);
    window->Cursor().Set16(CursorLayout::kAngleLock, 0);
    window->SetCursorPosition(cx, cy);
    window->Input().JumpToCursor();  // the centre becomes the last point
    return 0;
}

std::int32_t cadFocusResponseCommand(tDrawingDocument& engine) {
    tCadView* window = cadViewOf(engine);
    return window != nullptr ? window->Input().FocusResponse() : 0;
}

void cadEnterPointAt(double x, double y, tCadView* window) {
    if (window != nullptr)
        window->Input().EnterPointAt(x, y);
}
