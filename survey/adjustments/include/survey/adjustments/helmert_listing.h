#pragma once
// The lines of a Helmert transformation in the report window: its
// parameters, the common points of a fit with their residuals, and each
// transformed point. Coordinate pairs go x first in a north-east drawing, y
// first otherwise (the traverse listing's order and line writer).

struct SURVCOORD;

// The parameters of transform listed; with a fit (ownParameters false) first
// its common points (points: their old-system references, in the fit's
// order) with their residuals, scale and swing, and the question whether to
// keep the parameters for the next transformation. Ends with the heading of
// the transformed points.
void surveyHelmertListParameters(void* transform, const unsigned* points, bool ownParameters);
// out: a copy of in moved by transform, listed beside in.
void surveyHelmertTransformPoint(void* transform, const SURVCOORD& in, SURVCOORD& out);
