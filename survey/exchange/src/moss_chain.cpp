#include "survey/exchange/moss_chain.h"

#include <cstring>
#include <deque>

#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/entry/survey_settings_exchange.h"

namespace {

// The link of a point: own lines 0 to 7, then back references 8 to 23.
constexpr int kLinks = kOwnLines + kShadowLines;

std::uint32_t LinkedPoint(const SURVCOORD& rec, int link) {
    return link < kOwnLines ? rec.lines[link] : rec.shadows[link - kOwnLines];
}

// The status bit of the link: own lines in the first byte, back references
// in the second and third.
bool Marked(const SURVCOORD& rec, int link) {
    return ((rec.work[link / 8] >> (link % 8)) & 1) != 0;
}

void Mark(SURVCOORD& rec, int link) {
    rec.work[link / 8] |= static_cast<std::uint8_t>(1u << (link % 8));
}

// The link of other that is the same line seen from its other end: a back
// reference for an own line, an own line for a back reference; one not yet
// marked first. -1 when other does not list it (a damaged file).
int FarLink(const SURVCOORD& other, unsigned ref, int link) {
    const bool own = link < kOwnLines;
    const int first = own ? kOwnLines : 0;
    const int last = own ? kLinks : kOwnLines;
    int found = -1;
    for (int l = first; l < last; ++l) {
        if (LinkedPoint(other, l) != ref)
            continue;
        if (!Marked(other, l))
            return l;
        if (found < 0)
            found = l;
    }
    return found;
}

// From the point at ref one step along its first unused link to a point of
// its name, the link marked at both ends; 0 when none is left.
unsigned Step(unsigned ref) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return 0;
    for (int link = 0; link < kLinks; ++link) {
        const unsigned to = LinkedPoint(rec, link);
        if (to == 0 || Marked(rec, link))
            continue;
        SURVCOORD other{};
        if (!dbfGrabCoord(other, to) || std::strcmp(other.name, rec.name) != 0)
            continue;
        Mark(rec, link);
        dbfStoreCoordFlags(rec, ref);
        // Read again: a line to itself has both ends in this one record.
        dbfGrabCoord(other, to);
        if (const int far = FarLink(other, ref, link); far >= 0) {
            Mark(other, far);
            dbfStoreCoordFlags(other, to);
        }
        return to;
    }
    return 0;
}

}  // namespace

bool surveyMossEscaped() {
    int& escape = importCommandSettings().escapeFlag;
    return escape != 0 || dbfCheckEscape(escape, 1) != 0;
}

void surveyClearMossMarks() {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (rec.work[0] != 0 || rec.work[1] != 0 || rec.work[2] != 0) {
            rec.work[0] = rec.work[1] = rec.work[2] = 0;
            dbfStoreCoordFlags(rec, ref);
        }
        if (surveyMossEscaped())
            return;
    }
}

std::vector<unsigned> surveyTraceMossChain(unsigned start) {
    std::deque<unsigned> chain{start};
    for (unsigned at = start; !surveyMossEscaped() && (at = Step(at)) != 0;)
        chain.push_back(at);
    for (unsigned at = start; !surveyMossEscaped() && (at = Step(at)) != 0;)
        chain.push_front(at);
    return {chain.begin(), chain.end()};
}
