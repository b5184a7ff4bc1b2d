#pragma once
// Every chainage of the open road's section file in order, switched-off
// ones too: what the tests of commands that add or delete chainages read back.

#include <vector>

#include "database/road/road_records.h"
#include "database/road/section_file.h"

inline std::vector<double> tRoadChainages() {
    std::vector<double> all;
    double c = kFirstChainage;
    for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 1))
        all.push_back(c);
    return all;
}
