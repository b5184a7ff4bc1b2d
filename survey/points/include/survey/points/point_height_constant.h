#pragma once
// SURVEYHGTCONSTANT: the heights of the points that pass the point filter
// raised by the constant of "Constant Details" or multiplied by it, each
// point written back and listed with its old and new height. Escape stops
// the walk; the heights changed so far stay changed.

extern "C" void surveyPointHeightConstant();
