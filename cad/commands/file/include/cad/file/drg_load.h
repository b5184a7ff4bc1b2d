#pragma once
// Loading a DRG file into a window's drawing: the file question, the layers
// to take, where a merged drawing goes, the lock, the progress and the
// frame's title, around the store's reader.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/drg_reader.h"

class tDrawingDocument;

// Loads a file into the engine's drawing: 1 loaded, -1 refused or failed.
CAD_EXPORT std::int16_t cadLoadDrawing(tDrawingDocument& engine, const tDrgLoadRequest& request);
// Verb LOADLAY: loads the chosen layers of a drawing into this one.
CAD_EXPORT std::int32_t cadLoadLayersCommand(tDrawingDocument& engine);
// Verb LOAD: asks for a drawing and loads it (as the drawing when it is empty, else merged).
CAD_EXPORT std::int32_t cadLoadCommand(tDrawingDocument& engine);
