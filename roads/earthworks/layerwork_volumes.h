#pragma once
// The layerwork volumes: between consecutive square sections of a range, the
// cut and fill of every pavement layer the batter layer's template hangs
// below its section, for the left and the right carriageway, measured
// against the base layer, with the area to be prepared under each, listed
// per interval and totalled per layer. They make no file.

#include <functional>
#include <vector>

#include "core/geometry_records.h"
#include "database/road/road_templates.h"
#include "database/strings/xsection.h"
#include "horizontal/road_elements.h"

class CAreaVolume;

// A layer's outline at one section, (offset, elevation): its underside from
// left to right (the first bottomCount points, both ends rising to the
// layer's top), then, closed, its top from right to left and the first point
// again.
struct LayerOutline {
    double chainage = 0;
    std::vector<PNT_2D_record> points;
    int bottomCount = 0;
};

// The outline of layer entry of the template below the batter section, its
// underside depth down. 0 when the layer cannot be computed there.
int LayerworkOutline(LayerOutline& outline, const XSECTION& batter, const TEMPLATE& tpl, int entry, double depth,
                     int close);
// The outline's area, negative when it lies wholly at or below the ground;
// crossing set when the ground rises above the outline's lowest level
// somewhere over it.
double PolygonAreaSigned(const LayerOutline& outline, const XSECTION& base, int& crossing);
// The upper edge of the layer's part below the ground, over the outline's
// span: the lower of the layer's top and the ground (none there: below the
// layer), so that the area walk against the underside gives that part's
// area and the plan widths of the underside in cut and in fill. 0 when it
// does not fit a section.
int LayerworkPolygon(XSECTION& result, const XSECTION& base, const LayerOutline& outline);
// One layer (entry, first the side's first entry) at one section into the
// element: its area, its cut and fill areas and the widths to be prepared;
// depth receives the depth of its underside. A layer that cannot be computed
// gets no areas; one of no area keeps the element's areas.
void LayerworkArea(CAreaVolume& engine, double chainage, const XSECTION& base, const XSECTION& batter,
                   LayerOutline& outline, TEMPLATE& tpl, LayerWorkElement& element, int first, int entry,
                   double& depth);

// The run behind the layerwork volume word: the layerworks dialog, then the
// listing of its range into the report window.
void RunLayerworkVolumes(CAreaVolume& engine);
// The same with the dialog's step given (1 on OK).
void RunLayerworkVolumes(CAreaVolume& engine, const std::function<int()>& dialog);
