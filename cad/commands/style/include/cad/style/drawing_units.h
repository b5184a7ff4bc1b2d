#pragma once
// The tables behind a drawing's units and scale: working units with their
// default symbols and internal units per unit, area units with internal
// square units per unit, and the architectural and engineering scale lists.
// Names are the library's (kCadDrawingUnits, kCadAreaUnitNames,
// kCadAreaSuffixes, kCadDimensionStyles).

#include <span>
#include <string>

#include "cad/base/cad_export.h"

inline constexpr int kWorkingUnitCount = 9;
inline constexpr int kAreaUnitCount = 11;
inline constexpr int kUserDefinedUnits = 3;
inline constexpr int kFeetInchUnits = 4;
inline constexpr int kFeetUnits = 5;
inline constexpr int kSquareFeet = 2;
// Scale types of the drawing defaults.
inline constexpr int kScaleArchitectural = 0;
inline constexpr int kScaleEngineering = 1;
inline constexpr int kScaleMetric = 2;
// Internal units (1/100000 mm) per millimetre.
inline constexpr double kInternalPerMm = 100000.0;

// A working unit's default symbol ("" outside the table).
CAD_EXPORT const char* cadWorkingUnitSymbol(int units);
// Internal units per working unit (user defined: one metre); 0 outside the table.
CAD_EXPORT double cadWorkingUnitFactor(int units);
// Internal square units per area unit; 0 outside the table.
CAD_EXPORT double cadAreaUnitFactor(int area);

struct tScaleEntry {
    std::string text;  // as listed
    double ratio;      // N of 1:N
};
// The ten architectural scales (texts padded so the equals signs line up,
// "½" in Windows-1252) and the 26 engineering scales 1" = N'.
CAD_EXPORT std::span<const tScaleEntry> cadArchitecturalScales();
CAD_EXPORT std::span<const tScaleEntry> cadEngineeringScales();
// The list of a scale type (empty for Metric/Custom).
CAD_EXPORT std::span<const tScaleEntry> cadScalesOfType(int scaleType);
// The entry whose ratio lies nearest to scale, the first of equally near
// ones; -1 for an empty list.
CAD_EXPORT int cadNearestScale(std::span<const tScaleEntry> scales, double scale);
