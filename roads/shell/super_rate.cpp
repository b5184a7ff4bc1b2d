/*
 * Finds the superelevation rate for a curve radius from a table with one row per rate and one
 * column per design speed. The speed picks the column, the rows are searched downwards from the
 * largest radii, and a radius between two rows is interpolated. Rows come from the criteria file,
 * with the built-in rows as defaults.
 */
#include "shell/super_rate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/string_functions.h"
#include "shell/criteria_source.h"
#include "shell/super_table.h"

namespace {

constexpr int kRateRows = kSuperTableRows;
constexpr int kMostSpeedColumns = 12;

constexpr const char* kBuiltInRows[kRateRows] = {
    "570,838,1162,1500,1931,2400,2815,3300,3700,0", "461,670,923,1200,1546,1900,2358,2739,3100,0",
    "377,562,762,1000,1277,1600,1900,2177,2500,0",  "331,489,660,875,1112,1407,1650,1894,2115,0",
    "285,415,557,749,946,1177,1400,1610,1846,0",    "250,363,498,659,842,1046,1250,1436,1654,0",
    "215,315,438,569,738,915,1100,1262,1462,0",     "196,275,392,516,669,823,1000,1146,1331,0",
    "177,234,346,462,600,731,900,1030,1200,0",      "158,218,318,423,540,669,815,946,1104,0",
    "138,201,290,385,490,607,730,862,1007,0",       "134,164,264,350,440,557,673,793,934,0",
    "130,177,238,315,400,507,615,723,861,0",        "115,132,219,284,362,457,560,662,788,0",
    "100,146,200,253,323,407,505,600,715,0",        "85,130,177,223,290,362,446,538,646,0",
    "50,80,110,160,210,270,350,430,530,0",
};

// The radius of the speed column in the table's row, missing when the row
// has no such field.
double RowRadius(const std::string& file, int row, int column, double missing) {
    char text[1024];
    // The built-in row is the default for this key, so each row falls back separately.
    roadCriteriaSetting(file, "SuperGraph", SuperRowKey(row).c_str(), kBuiltInRows[row], text, sizeof text);
    return column < 1 ? missing : coreGetFieldDouble(text, missing, column, ',');
}

}  // namespace

// Returned by reference so that callers can set it; 0 means not yet known.
int& roadDesignSpeed() {
    static int speed = 0;
    return speed;
}

// Columns count from 1, and 0 means not found or no list: speed 50 in "40,50,60" gives 2.
int SpeedColumnIndex(int speed, const char* speedList) {
    const char* field = speedList != nullptr ? speedList : "";
    for (int column = 1; column <= kMostSpeedColumns && *field != '\0'; ++column) {
        if (std::atoi(field) == speed)
            return column;
        field = std::strchr(field, ',');
        if (field == nullptr)
            return 0;
        ++field;
    }
    return 0;
}

// A row out of range or a size below 1 leaves the buffer untouched.
void DefaultSuperGraphRow(int row, char* buffer, int size) {
    if (row < 0 || row >= kRateRows || size < 1)
        return;
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", kBuiltInRows[row]);
}

double SuperRateForRadius(double radius, double fallback) {
    int& speed = roadDesignSpeed();
    // The project's speed is read once and kept; while it is 0 each call reads it again.
    if (speed == 0)
        speed = coreGetJobDefaultInt("RoadVDesign", "Speed", 0);
    return SuperRateInTable(roadCriteriaFile(true), speed, radius, fallback);
}

double SuperRateInTable(const std::string& file, int speed, double radius, double fallback) {
    char speeds[1024];
    roadCriteriaSetting(file, "SpeedRange", "Range", "", speeds, sizeof speeds);
    int column = SpeedColumnIndex(speed, speeds);
    // Speeds not listed are taken to step by 10 from 40 in column 1, so 60 gives column 3.
    if (column == 0)
        column = speed / 10 - 3;

    // The sign of the radius is dropped, so left and right curves get the same rate.
    const double size = std::fabs(radius);
    const double tolerance = coreTolerance(size);
    for (int row = 0; row < kRateRows; ++row) {
        const double tabled = RowRadius(file, row, column, 0.0);
        // A tabled 0 means no radius for this speed, and the row is passed over.
        if (tabled != 0.0 && size > tabled + tolerance) {
            if (row == 0)
                return SuperRowRate(0);
            const double previous = RowRadius(file, row - 1, column, 2.0);
            if (previous == 0.0 || previous == tabled)
                return SuperRowRate(row);
            // Neighbouring rows count as 0.5 apart. With the built-in rows at speed 40, radius 300
            // lies between 285 and 331, so the result is 15 * 0.5 / 46, about 0.16, below the rate
            // of the 285 row.
            return SuperRowRate(row) - (size - tabled) * 0.5 / (previous - tabled);
        }
        if (std::fabs(size - tabled) <= tolerance)
            return SuperRowRate(row);
    }
    return fallback;
}
