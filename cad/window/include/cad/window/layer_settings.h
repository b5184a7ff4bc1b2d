#pragma once
// The "Layer Settings" dialog's copy of the layer table: one element per
// layer in list order, the layer settings file (".lay") read into it and
// written from it, and the list applied back to the drawing on OK.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct LayerElement {
    // A row marked deleted whose layer was added in the dialog.
    static constexpr int kDeletedNew = -2147483647;

    std::string name;
    int visible = 1;  // the record's raw visibility: any non-zero value shows
    int locked = 0;
    double magnification = 1.0;
    int pen = 1;
    int lineType = 1;
    double width = 0.0;
    // Position + 1 in the table when the dialog opened, 0 for a layer added in
    // it; negated while the row is marked deleted.
    int openingIndex = 0;

    bool IsDeleted() const { return openingIndex < 0; }
    void SetDeleted(bool deleted);
};
using tLayerElements = std::vector<LayerElement>;

// The magnification and width a layer row may hold.
inline constexpr double kLeastLayerMagnification = 0.001;
inline constexpr double kGreatestLayerMagnification = 99999.999;
inline constexpr double kGreatestLayerWidth = 10.0;

// One element per layer of the drawing, in table order.
CAD_EXPORT tLayerElements cadLayerElementsOf(tDrawingDocument& engine);

// Reads [Layers] "Layer1", "Layer2" ... until the first empty key: a name
// already in the list (ignoring case) updates its element, another is
// appended. The current row's layer stays visible; values are brought into
// the rows' ranges. The number of elements appended.
CAD_EXPORT int cadReadLayerSettingsFile(const char* path, tLayerElements& elements, int currentRow);
// Writes [Layers] afresh from the elements not marked deleted, and [Current]
// Name from the current row.
CAD_EXPORT void cadWriteLayerSettingsFile(const char* path, const tLayerElements& elements, int currentRow);

// Rebuilds the layer table from the list: records in list order, objects
// renumbered when the order changed, rows marked deleted removed with their
// objects. The current layer is the current row's layer; its index.
CAD_EXPORT int cadApplyLayerElements(tDrawingDocument& engine, const tLayerElements& elements, int currentRow,
                                     bool orderChanged);
