#pragma once
// A network check's findings drawn as circle markers on a CAD layer of
// their own when its dialog closes: the layer of that name (as the drawing
// spells layer names) is made afresh with four circles around each finding
// (radii 2√2, 4√2, 6√2 and 8√2).

#include <vector>

#include "pipes/check_grid.h"

class CCadWindow;

// A layer that is there goes with its objects first; one holding more than
// marker circles (other circles too) is removed only when the user agrees. Until the markers are added
// (which makes their layer current, as adding to a layer does) the current
// layer stays the same layer, or becomes the one below when it is the layer
// replaced. False when nothing was written: an empty name, or the user kept
// the layer.
bool pipesWriteMarkerLayer(CCadWindow& cad, const char* layerName, int pen,
                           const std::vector<CheckMarker>& markers);
