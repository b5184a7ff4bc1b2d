#pragma once
// The runners of the surface commands' dialogs. Each starts the point-command
// parameters (surveyPointParams) from the project's [Terrain] BaseSurf and
// WorkSurf, shows its dialog over the main frame and, on OK, copies the
// dialog's choice back into the parameters: 1 on OK, else 0.

// "Surface Details" under the caller's dialogTitle, fromLabel and toLabel
// (set in the parameters first); with withSearchDistance the search distance
// is asked too and taken into searchDistance.
int surveySurfaceDetailDialog(bool withSearchDistance);
// "Surface Details" of the duplication: the process surface into
// baseSurface, the destination into workSurface.
int surveyDualSurfaceDialog();
