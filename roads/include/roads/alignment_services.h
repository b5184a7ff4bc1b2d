#pragma once
// What other road functions take from the horizontal alignment: the ground
// cross sections of the current road and the insertion of a skew cross
// section into its chainage index.

// The ground cross sections extracted along the stored alignment; 1 when
// the extraction succeeded. Without a stored alignment or chainages, a
// message and 0.
int ExtractCrossSections();
