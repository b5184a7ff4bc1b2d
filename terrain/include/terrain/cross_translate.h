#pragma once
// The cross sections of one layer of the current road carried back into the
// terrain model: each section's points become named points of a surface at
// their world positions, if wanted joined by break or feature lines along
// each section and from section to section; or the whole road model handed
// to the road's triangulation export.

// TERRAINCROSSTRANSLATE and ROADCROSSTRANSLATE: the translation with its
// dialog; nothing without a point database or while a road function may not
// be left.
void terrainCrossSectionTranslate();
