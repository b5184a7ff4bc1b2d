#pragma once
// The layer lists of the terrain dialogs: the names of the design CAD
// window's layers, in index order.

class CComboBox;

// Adds each layer's name to the list; the number added (0 without a window).
int terrainAddCadLayerNames(CComboBox& list);
