#pragma once
// What every editing command asks before and after it changes an object:
// whether the object's layer may be edited, whether a point lies in the
// polygon the user entered, whether an object holds any geometry, and a
// dimension's text after its points moved.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/base/cad_rect.h"
#include "cad/base/parent_name_match.h"
#include "cad/base/point_transform.h"
#include "cad/store/drawing_document.h"
#include "cad/store/polyline_records.h"

// Also reached through this header: CadRect with cadExtendRect,
// cadRectContains, cadRectsDisjoint and cadRectIntersection; the point
// transform cadRotateScalePoint; cadMatchName, cadMatchParentName and the
// default parent name; the transform scope (cadTransformMode), the element
// filter (cadSingleEntityMark) and the dimension-update switch
// (cadDimensionUpdate); tPolylineVertex and its flag bits; the object's
// extents (tDrawingDocument::UpdateObjectExtents) and reference point
// (cadObjectDefaultHook, cad/engine/object_content.h).

// The layer rule of the walks: the object's layer is visible, current (or
// the all-layers switch is on) and not locked.
CAD_EXPORT bool cadLayerEditable(tDrawingDocument& engine, const std::uint8_t* object);
// The same, with the warning "Object is on non editable layer %s" (not while
// a macro or typed-ahead text answers); 0 when the object may be changed, 1 not.
CAD_EXPORT int cadCheckLayerEditable(tDrawingDocument& engine, const std::uint8_t* object);

// Draws an element or a whole object in exclusive-or mode: once shows it
// highlighted, again takes the highlight off.
CAD_EXPORT void cadHighlightElement(tDrawingDocument& engine, std::uint8_t* element);
CAD_EXPORT void cadHighlightObject(tDrawingDocument& engine, std::uint8_t* object);

// Copies every object whose mark byte is from as a new object of mark to
// (nothing when they are equal); the element filter and the transform scope
// decide which elements each copy keeps. Sources are left as they are; a new
// current object is begun afterwards.
CAD_EXPORT void cadCopyMarkedObjects(tDrawingDocument& engine, int from, std::int16_t to);

// A two-point polygon is the rectangle spanned by its points; a longer one is
// tested by the crossings of a level line from the point, a vertex it passes
// through counted once. A last vertex within 100 units (Manhattan) of the
// first closes the polygon by its own last edge.
CAD_EXPORT bool cadPointInPolygon(double x, double y, const std::vector<tPolygonPoint>& polygon);
// 1 when the segment crosses or touches the polygon's outline (the edges as
// above), 0 otherwise, also when it lies wholly inside.
CAD_EXPORT int cadSegmentMeetsPolygon(double x1, double y1, double x2, double y2,
                                      const std::vector<tPolygonPoint>& polygon);
// True when the arc element (its start, centre, end and direction) crosses or
// touches the polygon's outline (the edges as above).
CAD_EXPORT bool cadElementMeetsPolygon(const std::uint8_t* arc, const std::vector<tPolygonPoint>& polygon);
// Exchanges a and b so that a <= b.
CAD_EXPORT void cadOrderPair(double& a, double& b);
// The bounding rectangle of the polygon's points (empty for no points).
CAD_EXPORT CadRect cadPolygonBox(const std::vector<tPolygonPoint>& polygon);

// After a dimension's points moved (old: a copy of the record before): a
// measured value that changed is written as its new text, unless the
// transform switch says the whole drawing is being rescaled.
CAD_EXPORT void cadUpdateDimensionText(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element,
                                       const std::uint8_t* old);
// A dimension's text written again from its geometry with that many
// decimals, as the update writes it but whether or not the value changed; a
// radial dimension whose text holds the diameter sign anywhere shows its
// diameter. The record grows in place for a longer text.
CAD_EXPORT void cadRetextDimension(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* element,
                                   int decimals);
