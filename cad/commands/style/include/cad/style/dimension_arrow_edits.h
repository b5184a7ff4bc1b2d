#pragma once
// The dimension and arrow edits that ask through the style dialogs: EDDIM
// (text, arrow heads or witness pen of picked dimensions, the pen through the
// pen chooser), ARRSIZE (the drawing's arrow defaults by prompts) and the
// "Select Dim " apply dialog run over the selected dimensions.

#include <cstdint>

#include "cad/base/cad_export.h"

class CWnd;
class tCadEngine;
class tDimensionDefault;
class tDrawingDocument;

// EDDIM: picks dimensions until cancelled, each edited by
// cadEditDimension as one undo step. The number changed.
CAD_EXPORT std::int32_t cadEditDimensions(tCadEngine& engine);
// The interactive edit of one dimension of an object in memory: its text,
// (linear ones) one arrow head, or its witness pen, chosen from a menu.
// Protected objects and objects that may not be edited are left silently.
// True when the dimension changed.
CAD_EXPORT bool cadEditDimension(tCadEngine& engine, std::uint8_t* object, std::uint8_t* dimension);
// ARRSIZE: the arrow defaults' head length and width, pen, blob and slash; 0.
CAD_EXPORT std::int32_t cadArrowSize(tCadEngine& engine);
// Runs the "Select Dim " dialog over owner and writes the ticked witness pen
// and number of decimals of settings into the selected dimensions, one undo
// step. The number of objects written; 0 when the dialog is cancelled.
CAD_EXPORT int cadApplyDimensionDefaults(tDrawingDocument& engine, const tDimensionDefault& settings,
                                         CWnd* owner);
