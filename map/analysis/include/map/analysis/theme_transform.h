#pragma once
// GISTHEMETRANSFORM and GISTHEMEVLKTRANSFORM: every coordinate row of the
// chosen themes moved in place into another system, each theme's spatial
// index rebuilt after.

// By the similarity (Helmert) transformation fitted to pairs of points the
// user picks in the CAD window, or to the pairs saved with the project by
// the last run.
void mapThemeTransform();
// By the projection library's transformation of the project's Lo system, to
// the same Lo system on WGS 84.
void mapThemeVLKTransform();
