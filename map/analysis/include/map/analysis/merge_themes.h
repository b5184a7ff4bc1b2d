#pragma once
// GISMERGETHEMES: every object of a secondary theme appended to a primary
// theme whose attribute table has the same structure, under new IDs above
// the primary's largest. The secondary theme is only read.

void mapMergeThemes();
