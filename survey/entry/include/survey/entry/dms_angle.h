#pragma once
// Angles written as packed degrees, minutes and seconds (D.MMSS: 25.3015 is
// 25 degrees 30 minutes 15 seconds), as surveyors type them.

// The angle in radians, with the sign of the value. The value is read to
// the nearest 1e-8 first, so 25.30149999999 is 25.3015; the seconds are
// kept to a ten-thousandth.
double surveyDmsToRadians(double dms);
