#pragma once
// The superelevation rate of a curve's radius at the road's design speed,
// from the rate table of [SuperGraph]: one row per rate of 2.0 % to 10.0 %
// in steps of 0.5 %, each the radii at which that rate applies, one per
// speed column.

#include <string>

// The design speed the rates are read for, km/h; 0 until set or loaded.
int& roadDesignSpeed();

// The rate in percent for the radius (its size), interpolated between the
// rows; fallback when the radius is below every tabulated one, 2.0 above
// the 2.0 % row's. An unset design speed is loaded from the project's
// [RoadVDesign] Speed.
double SuperRateForRadius(double radius, double fallback);
// The same at the speed from the table of the file, "" for the program settings.
double SuperRateInTable(const std::string& file, int speed, double radius, double fallback);

// The position from 1 of the first field of the comma-separated list that
// reads as the speed, 0 when none does (at most 12 fields are looked at; an
// empty field reads as 0, a list ending in a comma has no field after it).
int SpeedColumnIndex(int speed, const char* speedList);

// The built-in row (0 for 2.0 % to 16 for 10.0 %) into the buffer; another
// row number leaves the buffer as it is.
void DefaultSuperGraphRow(int row, char* buffer, int size);
