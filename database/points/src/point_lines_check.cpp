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
    SURVCOORD partner{};
    dbfGrabCoord(partner, partnerRef);
    const std::size_t length = std::strlen(partner.name);
    if (length < 16) {
        partner.name[length] = mark;
        partner.name[length + 1] = '\0';
    }
    dbfStoreCoord(partner, partnerRef, 0);
}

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

}  // namespace

int dbfCreateShadowLines(long count, FILE* refs, int allowEscape) {
    dbfDispStatus("Cross-referencing lines", 4);
    dbfDispGraph(0, 0, "Cross-referencing lines");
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
            for (unsigned partnerRef : rec.lines) {
                SURVCOORD partner{};
                if (!dbfGrabCoord(partner, partnerRef))
                    continue;
                std::uint32_t* free = std::find(partner.shadows, partner.shadows + kShadowLines, 0u);
                if (free == partner.shadows + kShadowLines)
                    continue;
                *free = ref;
                dbfStoreCoord(partner, partnerRef, 0);
            }
        }
        if (i % step == 0)
            dbfDispGraph(static_cast<int>(i), static_cast<int>(count), nullptr);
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
    for (unsigned ref = dbfStartCoord(rec, &view); ref && !dbfCheckEscape(escaped, 0);
         ref = dbfNextCoord(rec, ref)) {
        if (CCadWindow* cad = dbfCadWindow())
            cad->gsDisplayPoint(rec.y, rec.x, dbfDefaultPen(), 0, -2.0f, nullptr);
        CheckPoint(rec, ref);
    }
    dbfDispStatus(nullptr, 5);
    return 1;
}
