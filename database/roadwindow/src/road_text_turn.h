#pragma once
// A text's angle in degrees as the tenths of a degree a font is turned by:
// a whole turn more or less is the same direction, and in tenths a huge
// angle would overflow.

int TextTurnTenths(double degrees);
