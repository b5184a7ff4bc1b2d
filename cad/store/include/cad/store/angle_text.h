#pragma once
// Angles, bearings and distances as the user reads and types them, in the forms
// the drawing's settings choose: radians, decimal degrees, degrees-minutes-
// seconds in two notations, quadrant bearings or grads; decimals or feet and
// inches. Stored angles are degrees counter-clockwise from east.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// Angle formats of the drawing defaults.
inline constexpr int kAngleRadians = 0;
inline constexpr int kAngleDecimalDegrees = 1;
inline constexpr int kAngleDotted = 2;    // d.mm.ss
inline constexpr int kAngleSymbols = 3;   // d°mm'ss"
inline constexpr int kAngleQuadrant = 4;  // N d°m's" W
inline constexpr int kAngleGrads = 5;

// Fields of the drawing defaults read here (all int16).
struct AngleTextLayout {
    static constexpr std::int32_t kUnits = 52, kAngleFormat = 176, kAngleDecimals = 178;
    static constexpr std::int32_t kNorthOffset = 180, kCounterClockwise = 182, kDistanceDecimals = 190;
};

// value rounded half away from zero to decimals (at most 15); no decimals when
// the rounded value is whole; the whole part zero-padded to width.
CAD_EXPORT std::string cadFormatNumber(int decimals, double value, int width);

// An angle in the drawing's angle format; secondsStep (0 none) cuts the
// seconds to a step; relative shows a quadrant bearing as d°mm'ss".
CAD_EXPORT std::string cadFormatAngle(tDrawingDocument& engine, double degrees, int secondsStep,
                                      bool relative);
// A direction as the user reads it: turned by the drawing's north offset and
// sense (except for quadrant bearings), then as cadFormatAngle.
CAD_EXPORT std::string cadFormatBearing(tDrawingDocument& engine, double degrees, int secondsStep);

// Degrees, minutes and seconds of a typed text; returns the angle in degrees.
CAD_EXPORT double cadParseDms(const char* text, int& degrees, std::int16_t& minutes, double& seconds);
// An angle typed in the drawing's angle format, in degrees.
CAD_EXPORT double cadParseAngle(tDrawingDocument& engine, const char* text);
// A direction typed in the drawing's angle format (quadrant letters or numbers
// for bearings), as a stored angle in degrees.
CAD_EXPORT double cadParseBearing(tDrawingDocument& engine, const char* text);

// A feet-and-inches text (5'6+1/2", -5'6", 7, 3/4") in feet.
CAD_EXPORT double cadParseFeetInches(const char* text);
// The first two blank-separated words, each read as feet and inches.
CAD_EXPORT void cadParseTwoFeetInches(const char* text, double& first, double& second);

// A distance in the drawing's units: feet and inches with 7 decimals in
// feet-and-inch units, else rounded to the distance decimals.
CAD_EXPORT std::string cadFormatDistanceText(tDrawingDocument& engine, double distance);
