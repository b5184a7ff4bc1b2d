#pragma once
// The runner of "Constants", with which point entry, the listings and the
// legacy point import take the LO system and the constants they add to
// coordinates.

// Shows lo and the y, x and height constants, lo open to typing only when
// loEditable is not 0. 1 on OK with all four copied back; 0 with them as
// they were.
int surveyConstantsDialog(int& lo, double& y, double& x, double& height, int loEditable);
