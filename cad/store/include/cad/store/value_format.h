#pragma once
// Lengths in working units as text: dimension values, rulers, the coordinate
// panes, value prompts and macro enquiries. The drawing's working units (decimal
// or feet and inches with fractions) and its dimension defaults (decimals,
// separator, always-decimals flag) decide the form.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class tDrawingState;

// Working units of the drawing defaults.
inline constexpr int kUnitsMillimetres = 0;
inline constexpr int kUnitsMetres = 1;
inline constexpr int kUnitsFeetInches = 4;

// The settings the formatter reads, copied out of the drawing's records so a
// caller can change one for a single call without touching the drawing.
struct tValueFormat {
    int units = kUnitsMillimetres;
    int inchDenominator = 0;  // largest inch denominator; 0 decimal inches
    std::string unitSymbol;   // appended to distances
    int decimals = 1;
    char separator = '.';
    bool alwaysDecimals = false;
};

// Field offsets the formatter reads.
struct ValueFormatLayout {
    // Drawing defaults.
    static constexpr std::int32_t kUnits = 52, kInchDenominator = 54, kUnitSymbol = 226, kUnitSymbolSize = 12;
    // Dimension defaults.
    static constexpr std::int32_t kDecimals = 18, kSeparator = 64, kFlags = 152;
    static constexpr int kAlwaysDecimalsBit = 2;
};

CAD_EXPORT tValueFormat cadValueFormatOf(const tDrawingState& state);

// A value by the settings (feet and inches when the units are 4).
CAD_EXPORT std::string cadFormatDimensionValue(const tValueFormat& format, double value);
// A distance in working units: metres below one metre as whole millimetres
// without a suffix, else the value and, except in feet and inches, the unit symbol.
CAD_EXPORT std::string cadFormatDistance(tValueFormat format, double value);
// The value with 7 decimals and the always-decimals flag clear.
CAD_EXPORT std::string cadFormatValuePrecise(tValueFormat format, double value);

// The same by the settings of a drawing.
CAD_EXPORT std::string cadFormatDimensionValue(tDrawingDocument& engine, double value);
CAD_EXPORT std::string cadFormatDistance(tDrawingDocument& engine, double value);
CAD_EXPORT std::string cadFormatValuePrecise(tDrawingDocument& engine, double value);
