#include "map/exchange/csv_point_columns.h"

#include <strings.h>

#include <cstdlib>

bool mapFindPointColumns(const std::vector<std::string>& header, CsvPointColumns& columns) {
    columns = {};
    for (int i = 0; i < static_cast<int>(header.size()); ++i) {
        if (strcasecmp(header[i].c_str(), "Lat") == 0)
            columns.latitude = i;
        else if (strcasecmp(header[i].c_str(), "Lon") == 0)
            columns.longitude = i;
        if (columns.latitude >= 0 && columns.longitude >= 0)
            break;
    }
    if (columns.latitude < 0 || columns.longitude < 0)
        return false;
    for (int i = 0; i < static_cast<int>(header.size()); ++i)
        if (i != columns.latitude && i != columns.longitude)
            columns.attributes.push_back(i);
    return true;
}

namespace {

const std::string& ValueAt(const std::vector<std::string>& row, int column) {
    static const std::string kMissing;
    return column < static_cast<int>(row.size()) ? row[column] : kMissing;
}

}  // namespace

CsvPoint mapCsvPoint(const std::vector<std::string>& row, const CsvPointColumns& columns) {
    CsvPoint point;
    point.longitude = std::atof(ValueAt(row, columns.longitude).c_str());
    point.latitude = std::atof(ValueAt(row, columns.latitude).c_str());
    for (int column : columns.attributes)
        point.attributes.push_back(ValueAt(row, column));
    return point;
}
