#pragma once
// The commands that move points between surfaces. SURVEYSURFACECHANGE puts
// the filtered points of one surface onto another, their flag bits kept,
// then drops every line that would join points of two surfaces.
// SURVEYSURFACEDUPLICATE copies a whole surface, points and lines, onto
// another through the point database's own duplication.

void surveyPointLayerChange();
void surveyDuplicateSurface();

// Every line from a point to a point of another plain surface removed,
// ordinary and feature lines alike.
void surveyDropCrossSurfaceLines();
