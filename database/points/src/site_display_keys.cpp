// The legend-bar keys of the site display. The legend bar has no groups to
// hold key grids yet, so no key is shown and there is none to remove.

#include "database/points/site_display.h"

void dbfUpdateSurfaceKey() {}
void dbfRemoveSurfaceKey() {}
void dbfRemoveSlopeKey() {}
void dbfRemoveHeightKey() {}
