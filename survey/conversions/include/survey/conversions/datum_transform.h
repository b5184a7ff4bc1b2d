#pragma once
// Points of the point database moved from the project's Lo system on the
// Clarke 1880 (Cape) datum to the same Lo zone on WGS 84 by the projection
// layer, listed y then x and, for a filtered group, written to a
// comma-separated file. The database keeps its points as they were.

#include "core/geometry_records.h"

struct SURVCOORD;

// The commands: points picked, listed only; every point a filter passes,
// listed and written.
void surveyVLKTransformIndividual();
void surveyVLKTransformGroup();

// Both commands: 1 individual, 2 group.
void surveyVLKTransform(int mode);
void surveyVLKTransformSelected(void* handle);
void surveyVLKTransformFiltered(void* handle);
// out: a copy of in moved by the handle, listed beside in, or the point
// listed as failed; true when it was moved.
bool surveyVLKTransformPoint(void* handle, const SURVCOORD& in, SURVCOORD& out);

// The area the transformation is prepared for: the database's site limits
// (its points with a block all round) moved in by the block on every side.
// A side the move would take past the other keeps the limits' own extent,
// both ordered, and a millimetre is left all round, so the points at the
// edges stay inside.
RRect surveyVLKTransformArea(const RRect& limits, double blockSize);
