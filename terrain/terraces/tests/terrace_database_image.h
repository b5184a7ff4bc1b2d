#pragma once
// The open point database as its records' file images by reference, to tell
// that an edit left it byte for byte as it was.

#include <map>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/survey_coord.h"

using TerraceDatabaseImage = std::map<unsigned, std::vector<unsigned char>>;

inline TerraceDatabaseImage TerraceImageOfDatabase() {
    TerraceDatabaseImage image;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::vector<unsigned char> bytes(kSurvCoordSize);
        dbfEncodeCoord(rec, bytes.data());
        image[ref] = bytes;
    }
    return image;
}
