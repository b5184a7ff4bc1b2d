#pragma once
// Heights of a string between two picked vertices: interpolated between
// the present heights of the range's ends (the taper), or the far end set
// from the near one at a grade first (the grade). Heights follow the plan
// distance along the string; a child's height changes follow its new
// heights, and a master's chainage string takes them too.

enum class VerticalRangeMode : int { Taper = 0, Grade = 1 };

// 1 when heights were changed; Escape, a refused range, a range of no plan
// length, Cancel of the grade and No at the question end with 0 and the
// file untouched.
int stringsVerticalRange(VerticalRangeMode mode);
