#pragma once
// The clip shape of the snips' hand-on routines in working form, and the
// area clip of one subject by it.

#include <cstdint>
#include <vector>

#include "cad/base/cad_prompts.h"
#include "platform/polyclip/polygon_clip.h"

struct tPolygon;

struct tClipShape {
    bool circle = false;
    double cx = 0, cy = 0, radius = 0;  // a clip circle
    std::vector<tPolygonPoint> points;  // a closed polygon
    bool Valid() const { return circle ? radius > 0 : points.size() >= 3; }
    // Circle: nearer the centre than the radius; polygon: cadPointInPolygon.
    bool Inside(double x, double y) const;
};

tClipShape cadClipShapeOf(const tPolygon& clip);

// The shape as the clipper's contour: the polygon's points, or the circle as
// 300 points widened (removing inside) or narrowed (removing outside). Each
// point is turned about (px, py) by minus rotation degrees when that is not 0.
gpc_vertex_list cadClipShapeContour(const tClipShape& shape, std::int32_t removeInside, double px = 0,
                                    double py = 0, double rotation = 0);

// What the subject keeps: removing inside, subject minus the shape; removing
// outside, subject and the shape (the outside as a huge square would be
// inexact). -1 when the clipper failed, the result then empty.
int cadClipArea(const gpc_polygon& subject, const gpc_vertex_list& shape, std::int32_t removeInside,
                gpc_polygon& kept);
