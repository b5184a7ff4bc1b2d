#pragma once
// Verb handlers of point input and the line commands (each needs the drawing
// to be shown in a CAD window; without one they do nothing and return 0).

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class tCadView;

CAD_EXPORT std::int32_t cadLineCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadPointLineCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadEscapeCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadDoneCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadEnterPointCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadHomeCommand(tDrawingDocument& engine);
CAD_EXPORT std::int32_t cadFocusResponseCommand(tDrawingDocument& engine);

// Moves the cursor of the window's engine to (x, y) as an unrotated move from
// the last point and enters it as ENTERPT does (the scale and rotate bars).
CAD_EXPORT void cadEnterPointAt(double x, double y, tCadView* window);
