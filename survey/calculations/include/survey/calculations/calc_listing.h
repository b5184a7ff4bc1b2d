#pragma once
// How the calculations list: coordinates y then x, x then y when the drawing
// uses north-east coordinates, under the axis letters in the same order;
// angles as whole degrees, minutes and seconds rounded to the second with
// the state's separator ("%3d%c%02d%c%02d", "123 45 06"); distances,
// coordinates and heights with three decimals.

#include <string>

// The angle as listed; a direction that rounds up to a full turn lists as
// "  0 00 00".
std::string surveyCalcAngle(double radians);
// A point's y and x in listing order.
void surveyCalcListOrder(double y, double x, double& first, double& second);
// The state's axis letters in listing order: first heads the first column;
// a blank for an axis label without a letter.
void surveyCalcAxisOrder(char& first, char& second);
