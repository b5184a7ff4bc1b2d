#pragma once
// The operations on a drawing's layer table that every layer command rests
// on: adding a layer by name, making a layer current, the layer question,
// redrawing one layer's objects and the visible-layers command with its
// partial redraw; and the verbs NEWLAYER and SHOWLAYER.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The layer of that name (corrected in place to a valid upper-case name),
// added with the defaults and the next pen of the fifteen when new, and made
// current when asked. Its index; -1 for an empty name or a table that cannot
// grow (nothing is changed then).
CAD_EXPORT int cadAddLayer(tDrawingDocument& engine, std::string& name, bool makeCurrent);
// Makes a layer current (one past the last asks for a new layer's name);
// nothing for -1 or the current layer.
CAD_EXPORT void cadSetCurrentLayer(tDrawingDocument& engine, int layer);
// Asks for a layer and makes it current, even when it already is; its index,
// -1 when the question was cancelled.
CAD_EXPORT int cadNewCurrentLayer(tDrawingDocument& engine);
// A layer chosen in the layer list (captioned by the prompt), or named by the
// running macro or typed-ahead input (an unknown name is added and made
// current); -1 when cancelled. With mayNameNew the list has a field where a
// name is typed as such an answer is.
CAD_EXPORT int cadChooseLayer(tDrawingDocument& engine, const char* prompt, bool mayNameNew = false);
// Draws every unhatched object of the layer in the view again, in the draw
// mode in force (erase mode removes them), whatever the layer's visibility.
CAD_EXPORT void cadRedrawLayer(tDrawingDocument& engine, int layer);
// The visible-layers command: the user (or the macro) sets the visibilities,
// and the view shows the change by a partial or a full redraw.
CAD_EXPORT void cadShowLayers(tDrawingDocument& engine);
// Sets every layer's visibility from the "Set Visible Layers" dialog, or
// from one text of layer names given by the macro or typed-ahead input.
CAD_EXPORT void cadChooseVisibleLayers(tDrawingDocument& engine);
// Whether the objects in view that change visibility (one flag per layer,
// before and after) weigh at least as much as those visible after the change.
CAD_EXPORT bool cadNeedsFullRedraw(tDrawingDocument& engine, const std::vector<std::int16_t>& before,
                                   const std::vector<std::int16_t>& after);

// NEWLAYER: cadNewCurrentLayer's result.
CAD_EXPORT std::int32_t cadNewLayerCommand(tDrawingDocument& engine);
// SHOWLAYER: the visible-layers command; 0.
CAD_EXPORT std::int32_t cadShowLayerCommand(tDrawingDocument& engine);
