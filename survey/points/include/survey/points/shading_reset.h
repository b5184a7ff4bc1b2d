#pragma once
// The site display's shading after a batch deletion: a deletion by surface
// alone may have emptied the surface the slope or height shading shows.

struct NAMEFILT;

// With the filter's first name patterns "ALL" and "NONE", switches off the
// slope and height shading in project [Terrain] DisplayControl where the
// filter's surface selection is the shaded surface ([Terrain] ShadeSurf,
// ShadeHeightSurf) or every surface; true when it switched one off.
bool surveyResetShadingDisplay(const NAMEFILT& filter);
