#pragma once
// A batter layer's section laid over the base layer's: the base section
// carries on beyond the batter's ends, out to the left and right limits.

#include "database/strings/xsection.h"

// Base points before the batter's first offset (from the left limit on, with
// a point interpolated at the limit), every batter point (its two ends coded
// 116), then base points after its last offset up to the right limit.
// Interpolated points have value 0 and code 48.
void dbfMergeBaseUnderBatter(const XSECTION& base, const XSECTION& batter, double left, double right,
                             XSECTION& merged);
