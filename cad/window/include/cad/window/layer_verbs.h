#pragma once
// The layer verbs: deleting a layer after a warning and DELLAYER, and
// NEWLAYERINDEX, LAYNAME, ALLLAYER, LAYERMAG, LAYHIGHL, LOCKLAYER, LAYTOWS,
// WSNEWLAY, COPYTOLAYER, PATNWLAY, STORELAY and STOREVIS. Each asks through
// the engine's prompts (the user, a running macro or typed-ahead input) and
// gives -1 when cancelled or refused.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;

// Deletes a layer and its objects after "Warning: Layer Delete"; the only
// layer and the current layer 0 are kept. Other layers keep their identity.
CAD_EXPORT void cadDeleteLayer(tCadEngine& engine, int layer);
// Gives every object of the layer (and its elements) the selection mark.
CAD_EXPORT void cadMarkLayerObjects(tCadEngine& engine, int layer, int mark);
// Moves (copy false) or copies the selected objects onto a layer asked for.
CAD_EXPORT std::int32_t cadTransferSelectionToLayer(tCadEngine& engine, bool copy);
// The file a layer is stored to by default: the drawing's own name with
// "-Layer-<name>" appended, in its folder (the drawings folder and the
// extension DRG for an untitled drawing).
CAD_EXPORT std::string cadMakeLayerFileName(const std::string& drawingPath, const char* layerName);

CAD_EXPORT std::int32_t cadRubOutLayer(tCadEngine& engine);
CAD_EXPORT std::int32_t cadNewLayerIndex(tCadEngine& engine);
CAD_EXPORT std::int32_t cadRenameLayer(tCadEngine& engine);
CAD_EXPORT std::int32_t cadOperateOnLayers(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLayerMagnification(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLayerHighlight(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLockLayer(tCadEngine& engine);
CAD_EXPORT std::int32_t cadLayerToSelection(tCadEngine& engine);
CAD_EXPORT std::int32_t cadSendObjectsToLayer(tCadEngine& engine);
CAD_EXPORT std::int32_t cadStoreLayer(tCadEngine& engine);
CAD_EXPORT std::int32_t cadStoreVisibleLayers(tCadEngine& engine);
