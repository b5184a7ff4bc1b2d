#pragma once
// A comma-separated file of points as the CSV import reads it: the header's
// "Lat" and "Lon" columns give each row's point, every other column is an
// attribute of the point, in header order.

#include <string>
#include <vector>

struct CsvPointColumns {
    int latitude = -1;
    int longitude = -1;
    std::vector<int> attributes;  // the other columns, in header order
};

// Scans the header from the left, names compared ignoring case: each "Lat"
// or "Lon" replaces the position found before it, and the scan stops once
// both are found. False when either is missing.
bool mapFindPointColumns(const std::vector<std::string>& header, CsvPointColumns& columns);

struct CsvPoint {
    double longitude = 0.0;
    double latitude = 0.0;
    std::vector<std::string> attributes;  // one per attribute column
};

// One row's point, its values read as atof reads them, and its attribute
// values; a row shorter than the header gives 0 and empty values for the
// columns it lacks.
CsvPoint mapCsvPoint(const std::vector<std::string>& row, const CsvPointColumns& columns);
