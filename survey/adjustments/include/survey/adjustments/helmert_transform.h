#pragma once
// Points of the point database moved from one plane system to another by a
// similarity (Helmert) transformation, typed in or fitted to common points.
// The moved points are listed and written to a comma-separated file; the
// database keeps them as they were.

// The commands: points picked one by one, and every point a filter passes.
void surveyTransformIndividual();
void surveyTransformGroup();

// Both commands: 1 individual, 2 group.
void surveyHelmertTransform(int mode);
// How a transformation command starts: the CAD window's function ended and
// its abort cleared, then, with a point database open, the transformation
// state reset for the mode (Esc cleared, no common points, scale and swing
// 1) and the report window set up unless setUpReport is false (a command
// that sets it up once its transformation is made); false, with nothing done
// but the first, without a point database.
bool surveyBeginTransform(int mode, bool setUpReport = true);

// The common points' old-system points (commonPoints, as many as the
// transformation state counts), then the points picked, listed and written
// with their heights and surfaces.
void surveyHelmertTransformSelected(void* transform, const unsigned* commonPoints);
// Every point the filter passes, written with its heights, surface and the
// numbers of the points its lines reach among those written.
void surveyHelmertTransformFiltered(void* transform);
