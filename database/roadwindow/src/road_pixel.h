#pragma once
// A pixel coordinate worked out in doubles, as a whole number truncated
// toward zero. A world point far outside the view stops far off on its own
// side (and NaN, from a view not yet fitted, gives 0): converting such a
// double as it stands is undefined, and the bound leaves room for what a
// primitive adds to a pixel (a mark's size, an arc's box) within int.

int TruncatedPixel(double v);
