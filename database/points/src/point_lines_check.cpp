// Rebuilding shadow references and checking the cross-references of lines.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"

namespace {

bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    return std::find(slots, slots + count, ref) != slots + count;
}

// Tells the mismatch and marks the partner's name with mark.
void Report(const char* format, unsigned first, unsigned second, unsigned partnerRef, char mark) {
    char text[128];
    std::snprintf(text, sizeof text, format, static_cast<unsigned long>(first),
                  static_cast<unsigned long>(second));
    InfoMessage(text);
    // The partner is read afresh rather than taken from CheckPoint's copy, so marks from earlier
    // reports stay and add up: a partner P1 failing the first two line tests ends as P1!&.
    SURVCOORD partner{};
    dbfGrabCoord(partner, partnerRef);
    const std::size_t length = std::strlen(partner.name);
    // A name holds 16 characters: one of 15 takes the mark at index 15 and the terminator at 16,
    // while a full one stays unmarked and only the message tells of it.
    if (length < 16) {
        partner.name[length] = mark;
        partner.name[length + 1] = '\0';
    }
    dbfStoreCoord(partner, partnerRef, 0);
}

// Checks one point from both sides: an own line must be listed back among the partner's shadows
// and nowhere else at either end, and a shadow must not be a shadow at the partner too. Slots
// whose partner cannot be read are skipped.
void CheckPoint(const SURVCOORD& rec, unsigned ref) {
    for (unsigned partnerRef : rec.lines) {
        SURVCOORD partner{};
        if (!dbfGrabCoord(partner, partnerRef))
            continue;
        if (!Holds(partner.shadows, kShadowLines, ref))
            Report("Shadow line mismatch on %lu and %lu", ref, partnerRef, partnerRef, '!');
        if (Holds(partner.lines, kOwnLines, ref))
            Report("Duplicate line entry on %lu and %lu", ref, partnerRef, partnerRef, '&');
        if (Holds(rec.shadows, kShadowLines, partnerRef))
            Report("Line entry duplicated as shadow entry on %lu (to %lu)", ref, partnerRef, partnerRef, '@');
    }
    for (unsigned partnerRef : rec.shadows) {
        SURVCOORD partner{};
        if (!dbfGrabCoord(partner, partnerRef))
            continue;
        if (Holds(partner.shadows, kShadowLines, ref))
            Report("Duplicate shadow entry on %lu and %lu", ref, partnerRef, partnerRef, '$');
    }
}

// The line of rec's own slot moved to partner's own slots, rec listing it
// back; false when either has no slot for it.
bool MoveToPartner(SURVCOORD& rec, unsigned ref, int slot, SURVCOORD& partner, unsigned partnerRef) {
    std::uint32_t* own = std::find(partner.lines, partner.lines + kOwnLines, 0u);
    std::uint32_t* back = std::find(rec.shadows, rec.shadows + kShadowLines, 0u);
    // Refusals come before the first change, so false leaves both records as they were. A line to
    // the point itself is refused, since rec and partner would be two copies of one record, and so
    // is one the partner already owns, which would then stand twice.
    if (own == partner.lines + kOwnLines || back == rec.shadows + kShadowLines || partnerRef == ref ||
        Holds(partner.lines, kOwnLines, ref))
        return false;
    const auto mask = static_cast<std::uint8_t>(1u << slot);
    const auto partnerMask = static_cast<std::uint8_t>(1u << (own - partner.lines));
    *own = ref;
    // The feature bit travels with the line: moved from slot 2 to the partner's slot 5, bit 0x04
    // set in rec sets 0x20 in partner, and a clear one clears it there, whatever the free slot's
    // bit was.
    partner.features = (rec.features & mask) != 0 ? (partner.features | partnerMask)
                                                  : (partner.features & static_cast<std::uint8_t>(~partnerMask));
    *back = partnerRef;
    rec.lines[slot] = 0;
    rec.features &= static_cast<std::uint8_t>(~mask);
    // Only the partner is stored here; rec's changes stay in memory until the caller writes it.
    dbfStoreCoord(partner, partnerRef, 0);
    return true;
}

}  // namespace

int dbfCreateShadowLines(long count, FILE* refs, int allowEscape) {
    dbfDispStatus("Cross-referencing lines", 4);
    dbfDispGraph(0, 0, "Cross-referencing lines");
    // One hundredth of the count lies between progress updates, but at least 1: 2500 gives 25,
    // while 50 would give 0 and i % step would divide by zero.
    const long step = std::max(1L, static_cast<long>(std::floor(count * 0.01)));
    int escaped = 0;
    std::rewind(refs);
    for (long i = 0; i < count; ++i) {
        dbfPumpMessagesForPoll();
        std::uint32_t ref = 0;
        if (std::fread(&ref, sizeof ref, 1, refs) != 1)
            break;
        if (ref) {
            SURVCOORD rec{};
            dbfGrabCoord(rec, ref);
            bool changed = false;
            for (int slot = 0; slot < kOwnLines; ++slot) {
                const unsigned partnerRef = rec.lines[slot];
                SURVCOORD partner{};
                // A line moved to this point by an earlier one is listed back already.
                if (!dbfGrabCoord(partner, partnerRef) || Holds(partner.shadows, kShadowLines, ref))
                    continue;
                std::uint32_t* free = std::find(partner.shadows, partner.shadows + kShadowLines, 0u);
                if (free != partner.shadows + kShadowLines) {
                    *free = ref;
                    dbfStoreCoord(partner, partnerRef, 0);
                    continue;
                }
                // A partner without a back reference free would leave the
                // line at one end only, which outlives the partner's removal
                // and then names whatever point takes its place: the partner
                // holds it when it can, else it is dropped.
                changed = true;
                if (!MoveToPartner(rec, ref, slot, partner, partnerRef)) {
                    rec.lines[slot] = 0;
                    rec.features &= static_cast<std::uint8_t>(~(1u << slot));
                }
            }
            if (changed)
                dbfStoreCoord(rec, ref, 0);
        }
        if (i % step == 0)
            dbfDispGraph(static_cast<int>(i), static_cast<int>(count), nullptr);
        // Asked only after a point is finished, so an escape does not leave one with part of its
        // lines handled; the function then returns 0.
        if (allowEscape && dbfCheckEscape(escaped, 0))
            break;
    }
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
    return escaped ? 0 : 1;
}

int dbfValidateData() {
    dbfDispStatus("Validating visible points (Esc to cancel)", 4);
    RRect view{};
    dbfGetViewRect(view);
    int escaped = 0;
    SURVCOORD rec{};
    // The walk goes on from rec and ref, so CheckPoint leaves rec alone and its reports change
    // stored partners. An escape ends the loop early, yet the result is 1 either way.
    for (unsigned ref = dbfStartCoord(rec, &view); ref && !dbfCheckEscape(escaped, 0);
         ref = dbfNextCoord(rec, ref)) {
        if (CCadWindow* cad = dbfCadWindow())
            cad->gsDisplayPoint(rec.y, rec.x, dbfDefaultPen(), 0, -2.0f, nullptr);
        CheckPoint(rec, ref);
    }
    dbfDispStatus(nullptr, 5);
    return 1;
}
