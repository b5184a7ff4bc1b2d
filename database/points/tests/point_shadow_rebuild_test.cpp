// The back references rebuilt for points whose own lines were written
// without them, at a partner whose back references are all taken.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "points_fixture.h"

namespace {

using PointShadowRebuildTest = PointsTest;

int Count(const std::uint32_t* slots, int count, unsigned ref) {
    return static_cast<int>(std::count(slots, slots + count, ref));
}

// Every own line listed back once at its other end, every back reference
// owned once by its point.
void ExpectEveryLineAtBothEnds(const std::vector<unsigned>& refs) {
    for (const unsigned ref : refs) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, ref))
            continue;
        for (const std::uint32_t partner : rec.lines) {
            SURVCOORD other{};
            if (partner != 0 && dbfGrabCoord(other, partner)) {
                EXPECT_EQ(Count(other.shadows, kShadowLines, ref), 1) << rec.name << " owns " << other.name;
            } else {
                EXPECT_EQ(partner, 0u) << rec.name << " owns a line to no point";
            }
        }
        for (const std::uint32_t partner : rec.shadows) {
            SURVCOORD other{};
            if (partner != 0 && dbfGrabCoord(other, partner)) {
                EXPECT_EQ(Count(other.lines, kOwnLines, ref), 1) << rec.name << " listed back by " << other.name;
            }
        }
    }
}

// Seventeen points own a line to the hub, written without back references
// (as a copy writes its points' own lines), and the back references rebuilt
// for the points listed: the owners, with the hub first, last or not at all.
class SeventeenOwners : public PointShadowRebuildTest {
protected:
    enum class HubListed { kNot, kFirst, kLast };
    // hubLines: lines the hub owns already, to points of their own.
    void Rebuild(HubListed where, int hubLines = 0) {
        m_hub = Add("HUB", 0, 0);
        for (int i = 0; i < 17; ++i) {
            const unsigned ref = Add(("P" + std::to_string(i)).c_str(), 10.0 * (i + 1), 5);
            SURVCOORD rec = Grab(ref);
            rec.lines[0] = m_hub;
            rec.features = i == 16 ? 1 : 0;  // the last a feature line
            dbfStoreCoord(rec, ref, 0);
            m_owners.push_back(ref);
        }
        SURVCOORD hub = Grab(m_hub);
        for (int i = 0; i < hubLines; ++i) {
            m_others.push_back(Add(("Q" + std::to_string(i)).c_str(), -10.0 * (i + 1), 5));
            hub.lines[i] = m_others.back();
        }
        dbfStoreCoord(hub, m_hub, 0);
        std::vector<unsigned> listed = m_owners;
        if (where == HubListed::kFirst)
            listed.insert(listed.begin(), m_hub);
        if (where == HubListed::kLast)
            listed.push_back(m_hub);
        FILE* refs = std::tmpfile();
        std::fwrite(listed.data(), sizeof listed[0], listed.size(), refs);
        EXPECT_EQ(dbfCreateShadowLines(static_cast<long>(listed.size()), refs, 0), 1);
        std::fclose(refs);
    }
    std::vector<unsigned> All() const {
        std::vector<unsigned> all = m_owners;
        all.insert(all.end(), m_others.begin(), m_others.end());
        all.push_back(m_hub);
        return all;
    }
    unsigned m_hub = 0;
    std::vector<unsigned> m_owners, m_others;
};

TEST_F(SeventeenOwners, TheLineTheHubCannotListBackIsHeldByTheHub) {
    for (const auto listed : {HubListed::kNot, HubListed::kFirst, HubListed::kLast}) {
        SCOPED_TRACE(static_cast<int>(listed));
        Rebuild(listed);
        ExpectEveryLineAtBothEnds(All());
        const SURVCOORD hub = Grab(m_hub);
        EXPECT_EQ(Count(hub.shadows, kShadowLines, 0), 0);
        EXPECT_EQ(Count(hub.lines, kOwnLines, m_owners.back()), 1);
        EXPECT_EQ(hub.features, 1) << "the line keeps its kind";
        const SURVCOORD last = Grab(m_owners.back());
        EXPECT_EQ(Count(last.shadows, kShadowLines, m_hub), 1);
        EXPECT_EQ(Count(last.lines, kOwnLines, 0), kOwnLines);
        EXPECT_EQ(last.features, 0);
        m_owners.clear();
        m_others.clear();
    }
}

TEST_F(SeventeenOwners, ALineNeitherEndCanHoldIsDroppedWhole) {
    Rebuild(HubListed::kLast, kOwnLines);
    ExpectEveryLineAtBothEnds(All());
    const SURVCOORD last = Grab(m_owners.back());
    EXPECT_EQ(Count(last.lines, kOwnLines, 0), kOwnLines);
    EXPECT_EQ(last.features, 0);
    EXPECT_EQ(Count(Grab(m_hub).lines, kOwnLines, m_owners.back()), 0);
}

TEST_F(SeventeenOwners, RemovingTheHubLeavesNoLineBehind) {
    Rebuild(HubListed::kNot);
    dbfRemCoord(m_hub);
    // A point may have moved into the hub's place: every point is read anew.
    SURVCOORD rec{};
    int points = 0;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref), ++points) {
        EXPECT_EQ(Count(rec.lines, kOwnLines, 0), kOwnLines) << rec.name;
        EXPECT_EQ(Count(rec.shadows, kShadowLines, 0), kShadowLines) << rec.name;
    }
    EXPECT_EQ(points, 17);
}

}  // namespace
