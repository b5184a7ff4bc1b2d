#include "survey/exchange/moss_chain.h"

#include <cstring>
#include <deque>

#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/link_marks.h"

namespace {

// The slot of other that is the same line seen from its other end: a back
// reference for an own line, an own line for a back reference; one not yet
// marked first. -1 when other does not list it (a damaged file).
int FarSlot(const SURVCOORD& other, unsigned ref, int slot) {
    const bool own = slot < kOwnLines;
    const int first = own ? kOwnLines : 0;
    const int last = own ? kLinkSlots : kOwnLines;
    int found = -1;
    for (int l = first; l < last; ++l) {
        if (surveyLinkPartner(other, l) != ref)
            continue;
        if (!surveyLinkMarked(other, l))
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
    for (int slot = 0; slot < kLinkSlots; ++slot) {
        const unsigned to = surveyLinkPartner(rec, slot);
        if (to == 0 || surveyLinkMarked(rec, slot))
            continue;
        SURVCOORD other{};
        if (!dbfGrabCoord(other, to) || std::strcmp(other.name, rec.name) != 0)
            continue;
        surveyMarkLink(rec, slot);
        dbfStoreCoordFlags(rec, ref);
        // Read again: a line to itself has both ends in this one record.
        dbfGrabCoord(other, to);
        if (const int far = FarSlot(other, ref, slot); far >= 0) {
            surveyMarkLink(other, far);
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
            surveyClearLinkMarks(rec);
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
