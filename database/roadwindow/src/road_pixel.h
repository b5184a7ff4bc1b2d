#pragma once
// A pixel coordinate worked out in doubles, as a whole number truncated
// toward zero. A world point far outside the view stops at the end of int's
// range on its own side (and NaN, from a view not yet fitted, gives 0):
// converting such a double as it stands is undefined.

int TruncatedPixel(double v);
