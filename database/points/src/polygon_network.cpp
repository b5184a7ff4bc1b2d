// The network of points joined to a point by lines, collected breadth first,
// and its leftmost point.

#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <vector>

#include "cad/base/tick_pacer.h"
#include "core/geometry_numeric.h"
#include "platform/ui/screen_picture.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "platform/win/mem_file.h"

namespace {

constexpr std::size_t kMostNetworkPoints = 1048575;

// Breadth first from ref; false when stopped by Escape or the limit.
bool Collect(unsigned ref, std::vector<unsigned>& network) {
    std::unordered_set<unsigned> collected{ref};
    network.assign(1, ref);
    int escaped = 0;
    // A count changing at every point cannot be read, and each text put up
    // paints the status line: the count goes up when a screen could show it.
    tTickPacer counting(kScreenPictureMs);
    for (std::size_t i = 0; i < network.size(); ++i) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, network[i]))
            continue;
        std::vector<unsigned> partners(std::begin(rec.lines), std::end(rec.lines));
        partners.insert(partners.end(), std::begin(rec.shadows), std::end(rec.shadows));
        for (unsigned partner : partners) {
            SURVCOORD partnerRec;
            if (partner == 0 || !collected.insert(partner).second || !dbfGrabCoord(partnerRec, partner))
                continue;
            if (network.size() >= kMostNetworkPoints) {
                ErrorMessage("Perimeter overflow");
                return false;
            }
            network.push_back(partner);
            if (counting.Take()) {
                char text[64];
                std::snprintf(text, sizeof text, "Tracking point %zu (Esc to cancel)", network.size());
                dbfDispStatus(text, 3);
            }
            if (dbfCheckEscape(escaped, 0))
                return false;
        }
    }
    return true;
}

}  // namespace

unsigned dbfFindLeftMost(unsigned& ref, unsigned short surface, CMemFile* network) {
    dbfDispStatus("Tracking (Esc to cancel)", 1);
    std::vector<unsigned> points;
    const bool complete = Collect(ref, points);
    network->SeekToBegin();
    for (unsigned point : points) {
        const std::uint32_t value = point;
        network->Write(&value, sizeof value);
    }
    if (complete) {
        bool found = false;
        double bestY = 0, bestX = 0;
        for (unsigned point : points) {
            SURVCOORD rec{};
            if (!dbfGrabCoord(rec, point) || (surface != 0 && rec.surface != surface))
                continue;
            const bool lower = rec.y < bestY - coreTolerance(bestY);
            const bool tie = !lower && rec.y <= bestY + coreTolerance(bestY) && rec.x < bestX - coreTolerance(bestX);
            if (!found || lower || tie) {
                found = true;
                ref = point;
                bestY = rec.y;
                bestX = rec.x;
            }
        }
    }
    dbfDispStatus(nullptr, 2);
    return complete ? static_cast<unsigned>(points.size()) : 0;
}
