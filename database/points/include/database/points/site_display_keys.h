#pragma once
// The keys of the site display in the legend bar: the surfaces with their
// pens, the slope classes and the height bands with their colours, each a
// grid in its own group of the bar. The removals and the surface key's
// update are declared with the display (site_display.h).

class CKeyGrid;

enum class SiteKey { kSurface, kSlope, kHeight };

// Create the key or write its rows again; nothing without a legend bar.
void dbfUpdateSlopeKey();
void dbfUpdateHeightKey();
// The rows written.
int dbfFillSurfaceKey();
void dbfFillSlopeKey();
void dbfFillHeightKey();

// The key's grid while it exists, else null.
CKeyGrid* dbfSiteKeyGrid(SiteKey key);

// The "%" column of the slope or height key: each colour index's share of
// total, as the shading adds them up (slope: indexes 0..64, height 0..65);
// null areas empty every cell. Nothing while the key does not exist.
void dbfSetShadingKeyShares(SiteKey key, const double* areas, double total);
