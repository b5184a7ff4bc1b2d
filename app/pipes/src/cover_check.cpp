#include "cover_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/geometry_records.h"
#include "cover_network.h"
#include "cover_pipe_height.h"
#include "database/points/database_utilities.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "paced_status.h"

namespace {

constexpr double kSamePosition = 1e-12;

// A node's record as the check reads it.
struct CoverNode {
    PNT_3D_record at{};  // X_COORD, Y_COORD, Z_COORD
    double minCover = 0;
};

// The table calls take field names as char*; they do not write to them.
double Number(const CoverNetwork& net, const char* name) {
    return net.fieldDouble(const_cast<char*>(name));
}

std::string Text(const CoverNetwork& net, const char* name) {
    char buffer[256] = {};
    net.field(const_cast<char*>(name), buffer, true);
    return buffer;
}

CoverNode ReadNode(const CoverNetwork& net) {
    CoverNode node;
    node.at.x = Number(net, "X_COORD");
    node.at.y = Number(net, "Y_COORD");
    node.at.z = Number(net, "Z_COORD");
    node.minCover = Number(net, "MINCOVER");
    return node;
}

struct LowestCover {
    double cover = 0;
    double distance = 0;
};

// The least cover over the pipe top along the ground section (the first on
// equal values); 0 at 0 for a section of no points.
LowestCover LowestAlong(const LongSection& ground, double inLevel, double slope, int height) {
    LowestCover lowest;
    bool any = false;
    for (int i = 0; i < ground.Count(); ++i) {
        const LSECTION* point = ground.Get(i);
        const double top = inLevel - point->chainage * slope / 100 + height / 1000.0;
        const double cover = point->elevation - top;
        if (!any || cover < lowest.cover) {
            lowest = {cover, point->chainage};
            any = true;
        }
    }
    return lowest;
}

// The end the extraction added at chainage with the height it found there,
// searched from the front or from the back (on a link of no length both
// ends lie at 0); a ground point of the same place and height is the same.
LSECTION* ExtractedEnd(const LongSection& ground, double chainage, double height, bool fromBack) {
    const int count = ground.Count();
    for (int k = 0; k < count; ++k) {
        LSECTION* point = ground.Get(fromBack ? count - 1 - k : k);
        if (point->chainage == chainage && point->elevation == height)
            return point;
    }
    return nullptr;
}

// The extraction gives the ends the terrain's height; the table's ground
// level at a manhole is what counts there (a manhole lower than the model,
// or one off its edge where the model has no height).
void TakeNodeGround(LongSection& ground, double length, const PNT_3D_record& fromExtracted,
                    const PNT_3D_record& toExtracted, const CoverNode& a, const CoverNode& b) {
    if (LSECTION* end = ExtractedEnd(ground, 0, fromExtracted.z, false))
        end->elevation = a.at.z;
    if (LSECTION* end = ExtractedEnd(ground, length, toExtracted.z, true))
        end->elevation = b.at.z;
}

}  // namespace

double coverRequiredAt(double coverA, double coverB, double distance, double length) {
    if (coverB == coverA)
        return coverA;
    if (length <= kSamePosition)
        return std::max(coverA, coverB);
    return coverA - distance * (coverA - coverB) / length;
}

std::vector<std::string> coverCheckLinks(const CoverCheckSettings& check, const bool& stop,
                                         const std::function<void(const CoverFinding&)>& found) {
    const CoverNetwork& net = coverNetwork(check.kind);
    std::vector<std::string> unread;
    CPacedStatus pace;
    // No table: the call has said so; a table without its NODE tag has no links in order.
    if (net.setIndex(const_cast<char*>("NODE")) != 0)
        return unread;
    for (int at = net.firstRecord(); at == 0 && !stop; at = net.nextRecord()) {
        const int recordNo = net.recordNo();
        const std::string a = Text(net, "NODE");
        std::string b = Text(net, "NEXT_NODE");
        if (b.empty())
            continue;
        if (pace.Due()) {
            char status[160];
            std::snprintf(status, sizeof status,
                          "Checking link between Node %-s and Node %-s for minimum cover", a.c_str(),
                          b.c_str());
            dbfDispStatus(status, 4);
        }

        const double slope = Number(net, "SLOPE");
        const double inLevel = Number(net, "INLEVEL");
        CoverNode nodeA = ReadNode(net);
        const int height = coverPipeHeight(check.settings, Text(net, "L_TYPE").c_str(),
                                           net.fieldInt(const_cast<char*>("SIZE1")),
                                           net.fieldInt(const_cast<char*>("SIZE2")));
        const std::string link = "Node " + a + " to Node " + b;
        if (net.seekNode(b.data()) != 0) {
            unread.push_back(link);
            net.goRecord(recordNo);
            continue;
        }
        CoverNode nodeB = ReadNode(net);
        net.goRecord(recordNo);

        const CoverFinding place{link,       nodeA.minCover, nodeB.minCover, 0,         0,
                                 nodeA.at.x, nodeA.at.y,     nodeB.at.x,     nodeB.at.y};
        LongSection ground;
        PNT_3D_record from = nodeA.at, to = nodeB.at;
        dbfLongExtract(from, to, check.surface, check.search, &ground);
        const double length = std::hypot(to.y - from.y, to.x - from.x);
        TakeNodeGround(ground, length, from, to, nodeA, nodeB);
        const LowestCover lowest = LowestAlong(ground, inLevel, slope, height);
        const double required = coverRequiredAt(place.coverA, place.coverB, lowest.distance, length);
        if (required - check.tolerance > lowest.cover) {
            CoverFinding finding = place;
            finding.lowestCover = lowest.cover;
            finding.distance = lowest.distance;
            found(finding);
        }
    }
    return unread;
}
