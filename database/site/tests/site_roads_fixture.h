#pragma once
// Roads of the project for the site tests: a road's section file written
// through the open-road section calls (chainages with their plan points,
// skews, kinds and one layer's cross sections), its stretch and its styles.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/road/section_file.h"

struct tRoadChainage {
    double chainage;
    double x;
    double y;
    std::vector<SECTMEM> section = {};  // of the bank and line layer 2
    std::int16_t skew = 0;
    std::uint8_t labelKind = 0;
    std::uint8_t switchedOff = 0;
};

constexpr short kRoadSectionLayer = 2;

inline std::string RoadSectionPath(int road) {
    char name[16], path[1024] = {};
    std::snprintf(name, sizeof name, "%d", road);
    dbfFileName(path, name, 256, 0);
    return path;
}

// Road n's section file holding the chainages.
inline void WriteRoad(int road, const std::vector<tRoadChainage>& chainages) {
    ASSERT_EQ(dbfRoadOpenFile(RoadSectionPath(road).c_str()), 1);
    for (const tRoadChainage& c : chainages) {
        CHGBASE record{};
        const unsigned number = dbfInsertChainage(c.chainage, &record);
        ASSERT_NE(number, 0u);
        record.x = c.x;
        record.y = c.y;
        record.skew = c.skew;
        record.labelKind = c.labelKind;
        record.switchedOff = c.switchedOff;
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        if (c.section.empty())
            continue;
        XSECTION section{};
        section.capacity = kSectionCapacity;
        section.chainage = c.chainage;
        section.count = static_cast<std::int16_t>(c.section.size());
        for (std::size_t k = 0; k < c.section.size(); ++k)
            section.points[k] = c.section[k];
        ASSERT_EQ(dbfStoreSect(c.chainage, kRoadSectionLayer, &section), 1);
    }
    dbfRoadSectionsClose();
}

// Chainages 0, step ... along a straight line from (x0, y0), stepping (dx,
// dy) in plan per chainage step, each with the section given.
inline std::vector<tRoadChainage> StraightRoad(double x0, double y0, double dx, double dy, int count, double step,
                                               const std::vector<SECTMEM>& section = {}) {
    std::vector<tRoadChainage> road;
    for (int i = 0; i < count; ++i)
        road.push_back({i * step, x0 + i * dx, y0 + i * dy, section});
    return road;
}

// The stretch start..end of road n drawn, banks on or off.
inline void SetRoadRange(int road, double start, double end, int banks = 0) {
    char key[32], value[128];
    std::snprintf(key, sizeof key, "Road%d", road);
    std::snprintf(value, sizeof value, "0,9,%.6f,%.6f,%d,%d", start, end, kRoadSectionLayer, banks);
    coreSetJobDefault("RoadRange", key, value);
}

// Line k (1..50) of every road that has no lines of its own.
inline void SetRoadLine(int k, const char* fields, const char* section = "RoadLines") {
    char key[32];
    std::snprintf(key, sizeof key, "Line%d", k);
    coreSetJobDefault(section, key, fields);
}
