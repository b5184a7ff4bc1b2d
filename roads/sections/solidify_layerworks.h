#pragma once
// What one solidify run holds while it walks the range: the settings, the
// chainage's batter section, its edges, cut edges and batter points, the
// template and the layer names; and the building of a chainage's layers.

#include <memory>

#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "sections/solidify_geometry.h"
#include "sections/solidify_layer_names.h"
#include "shell/module_values.h"

// The outside points taken (the settings' option).
enum SolidifyOption : int {
    kSolidifyLastLayer = 0,
    kSolidifyAllLayers = 1,
    kSolidifyNoOutside = 2,
    kSolidifyLastStepped = 3,
    kSolidifyLastSteppedInFill = 4,
};

struct SolidifyRun {
    explicit SolidifyRun(SolidifyValues& settings) : settings(settings) {}
    SolidifyValues& settings;
    bool automatic = false;
    bool firstChainage = true;
    bool dual = false;
    // A layer could not be stored: the run ends with this chainage.
    bool storeFailed = false;
    double chainage = 0.0;
    std::unique_ptr<XSECTION> batter = std::make_unique<XSECTION>();
    std::unique_ptr<TEMPLATE> tpl = std::make_unique<TEMPLATE>();
    double leftEdgeOffset = 0.0;
    double rightEdgeOffset = 0.0;
    double leftCutEdge = 0.0;
    double rightCutEdge = 0.0;
    BatterPoints batterPoints;
    RoadLayerNames names;
};

// The layers of the run's chainage from its batter section and template:
// the single carriageway's left entries, or a dual road's two sides.
void SolidifySingleCarriageway(SolidifyRun& run);
void SolidifyDualCarriageway(SolidifyRun& run);

// The road window's view of the batter section and a layer.
void PreviewSolidifiedLayer(const SolidifyRun& run, XSECTION& layer);
