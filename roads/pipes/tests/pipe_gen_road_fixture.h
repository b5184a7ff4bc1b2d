#pragma once
// A road for the pipe generators and the invert levels: chainages with a
// ground section on layer 1 (a level at the centre line, or none), some
// switched off, some manholes (point type 5 and the name in the extra data).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "database/road/section_file.h"
#include "section_road_fixture.h"

struct tPipeGenStation {
    double chainage;
    std::optional<double> ground;  // none: the ground section lies off the centre line
    std::string manhole;           // empty: no manhole
    bool switchedOff = false;
};

// The ground across the centre line, falling 0.02 to each side.
inline XSECTION tPipeGenGround(double chainage, std::optional<double> centre) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = chainage;
    if (centre) {
        s.points[s.count++] = {-5.0, *centre - 0.1, 0.0, 0};
        s.points[s.count++] = {0.0, *centre, 0.0, 0};
        s.points[s.count++] = {5.0, *centre - 0.1, 0.0, 0};
    } else {
        s.points[s.count++] = {2.0, 50.0, 0.0, 0};
        s.points[s.count++] = {6.0, 50.0, 0.0, 0};
    }
    return s;
}

class tPipeGenRoadTest : public tSectionRoadTest {
protected:
    void MakePipeRoad(const std::vector<tPipeGenStation>& stations) {
        std::vector<tSectionRoadStation> road;
        for (const tPipeGenStation& s : stations)
            road.push_back({s.chainage, tPipeGenGround(s.chainage, s.ground), XSECTION{}, s.switchedOff});
        MakeSectionRoad(road);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const tPipeGenStation& s : stations)
            if (!s.manhole.empty())
                MarkManhole(s.chainage, s.manhole);
        dbfRoadClose();
    }
    static void MarkManhole(double chainage, const std::string& name) {
        double at = chainage;
        const unsigned number = dbfFindChainage(at, 1);
        ASSERT_NE(number, 0u);
        CHGBASE record{};
        ASSERT_EQ(dbfGrabChg(number, &record), 1);
        record.labelKind = 5;
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        CHGDATA extra{};
        ASSERT_EQ(dbfGrabExtra(at, &extra), 1);
        std::memcpy(extra.data + 4, name.c_str(), std::min<std::size_t>(name.size(), 23));
        ASSERT_EQ(dbfStoreExtra(at, &extra), 1);
    }
    // The section of the layer at the chainage, empty when there is none.
    static XSECTION SectionAt(double chainage, short layer) {
        XSECTION s{};
        s.capacity = kSectionCapacity;
        double at = chainage;
        if (dbfFindChainage(at, 1) != 0 && std::fabs(at - chainage) < 1e-9)
            dbfGrabSect(at, layer, &s);
        return s;
    }
    static std::vector<double> Chainages() {
        std::vector<double> all;
        double at = kFirstChainage;
        for (unsigned r = dbfFindChainage(at, 1); r != 0 && at < kNoChainage; r = dbfNextChainage(at, 1))
            all.push_back(at);
        return all;
    }
};
