#pragma once
// Verbs that change what the CAD window shows rather than the drawing:
// repainting, panning (to a point, or with a box over a view zoomed far
// out), the grid settings and the switches of the drawing's view defaults,
// each announced in a short flash message.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "platform/ui/ui_defs.h"

class tCadEngine;
class tCadView;

// Offsets of the view defaults (record type 25) the switches turn.
struct ViewSwitchLayout {
    static constexpr std::int32_t kPatternBoxes = 10, kGeometry = 12, kFinishing = 14, kCoordinates = 16;
    static constexpr std::int32_t kPolar = 18, kFonts = 20, kHatches = 22, kArcDots = 24, kLineSymbols = 26;
    static constexpr std::int32_t kSmallObjects = 36;  // double
};

// Unless redrawing is suspended: the view's device rectangle invalidated with
// its background erased, and painted at once.
CAD_EXPORT void cadInvalidateView(tCadView& view);
// The whole window invalidated with its background erased, and painted at once.
CAD_EXPORT void cadRepaintWindow(HWND window);
// The cursor's point becomes the view centre at the same width.
CAD_EXPORT void cadPanToPoint(tCadEngine& engine);

CAD_EXPORT std::int32_t cadForceRefreshCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadRedrawCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadPanCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLongPanCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadGridCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadChooseFinishingCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadChooseHatchDisplayCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadToggleGeometryCommand(tCadEngine& engine);
CAD_EXPORT std::int32_t cadQuitCommand(tCadEngine& engine);
