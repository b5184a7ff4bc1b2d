#pragma once
// A pixel worked out in doubles, truncated toward zero: a point far outside
// the view stops far off on its own side, and NaN (a view without a width or
// height) gives 0, where converting the double as it is would be undefined.

int TemplatePixel(double v);
