#pragma once
// The runner of "Destination Surface", with which the imports and the
// traverse reduction ask where their new points go.

#include <string>

#include "survey/entry/survey_settings_exchange.h"

// Starts from the project's [Terrain] BaseSurf. 1 on OK with the chosen
// surface in import.destinationSurface and, in MOSS mode, the typed string
// name in *stringName when one is wanted; 0 on Cancel with the destination
// surface at BaseSurf. *stringName is emptied either way.
int surveySurfaceSelectDialog(ImportCommandSettings& import, std::string* stringName, bool moss);
