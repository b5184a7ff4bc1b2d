#pragma once
// Removing layers from the middle of a drawing's layer table: the objects of
// a layer deleted (block members moved to layer 0), the objects of higher
// layers renumbered in the drawing and in every block, each block's extents
// summary rebuilt in the same walk, and the purge of layers nothing uses.

#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Erases and deletes every drawing object on the layer; block members on it
// move to layer 0. Block summaries are rebuilt.
CAD_EXPORT void cadRedoBlockMaxMin(tDrawingDocument& engine, int layer);
// Every object (drawing and blocks) on a layer above this one moves down by one.
CAD_EXPORT void cadRenumberLayerObjects(tDrawingDocument& engine, int layer);
// Takes the record out of the table; objects are left as they are.
CAD_EXPORT void cadRemoveLayerEntry(tDrawingDocument& engine, int layer);
// Renumbers the objects above the layer and takes its record out. The current
// index follows its layer down when the removed one lay below it, and drops
// to the new last layer (made visible) when it would lie past the table.
CAD_EXPORT void cadRemoveLayer(tDrawingDocument& engine, int layer);
// Every object (drawing and blocks) on layer i moves to newIndex[i]; layers
// beyond the table keep theirs. Block summaries are rebuilt.
CAD_EXPORT void cadRenumberLayers(tDrawingDocument& engine, const std::vector<int>& newIndex);
// Sets the referenced flag of every layer an object of the drawing or of a
// block lies on, and clears it on the others.
CAD_EXPORT void cadMarkReferencedLayers(tDrawingDocument& engine);
// Removes every layer but 0 that no object uses and makes layer 0 current and
// visible; the number of layers removed. The caller refreshes the layer
// controls and reports the number.
CAD_EXPORT int cadPurgeLayers(tDrawingDocument& engine);
