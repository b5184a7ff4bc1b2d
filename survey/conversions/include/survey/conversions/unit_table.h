#pragma once
// The built-in units of the unit conversions: eleven distances, eleven areas
// and eleven volumes, each with the name its list shows, the short name
// listings use and its factor in units per metre, square metre or cubic
// metre. A value v in unit i is v x factor(j) / factor(i) in unit j.

#include <string>

// Indexes 0 to 10 distances, 11 to 21 areas, 22 to 32 volumes.
constexpr int kUnitCount = 33;
constexpr int kUnitsPerType = 11;

// One conversion: between two units of the table, or in user mode by the
// to factor alone (the user's factor).
struct UNITCONV {
    int fromIndex = 0;
    int toIndex = 0;
    double fromFactor = 0;
    double toFactor = 0;
    double value = 0;
    std::string fromName;  // the short names, up to 80 characters
    std::string toName;
};

// The name a unit's list shows; empty outside the table.
const char* surveyUnitListedName(int index);
// The unit's short name and factor; both left as they were outside the table.
void surveyUnitFactor(int index, std::string& shortName, double& factor);
bool surveyUnitsDiffer(const UNITCONV& conversion);
