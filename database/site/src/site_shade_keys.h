#pragma once
// A screen run's shares of the shaded area in its key: written when the run
// finished with an area, emptied when it stopped, failed or shaded nothing.

#include "database/points/site_display_keys.h"
#include "site_shade_bands.h"
#include "site_shade_run.h"

inline void SiteShowShadeShares(SiteKey key, ShadeEnd end, const ShadeAreas& areas) {
    const bool shares = end == ShadeEnd::kFinished && areas.total > 1e-12;
    dbfSetShadingKeyShares(key, shares ? areas.byIndex : nullptr, areas.total);
}
