// Marking duplicate points: points at the same position (to the millimetre,
// and the same height when asked) on compatible surfaces; the first point met
// is kept and the others get its reference as their work reference.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/numeric_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_bulk.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "point_buckets.h"
#include "point_database_errors.h"

namespace {

// What later points at the same position are compared with; ref is what a duplicate receives as
// its work reference.
struct Kept {
    unsigned ref;
    std::uint16_t surface;
    double z;
};

// A position rounded to the millimetre as whole millimetres.
using Position = std::pair<long long, long long>;

Position RoundedPosition(const SURVCOORD& rec) {
    // Adding 0.5 before floor rounds the same way on both sides of zero. The key is a grid cell,
    // not a distance: 1.0004 and 1.0006 become 1000 and 1001 and do not meet, though they lie 0.2
    // mm apart.
    return {static_cast<long long>(std::floor(rec.x * 1000.0 + 0.5)),
            static_cast<long long>(std::floor(rec.y * 1000.0 + 0.5))};
}

void ClearWorkBytes() {
    dbfDispStatus("Clearing point flags...", 1);
    SURVCOORD rec{};
    // No window is given, so the clearing is not limited to the area scanned later, and marks of
    // an earlier run do not mix with the new ones.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref; ref = dbfNextCoord(rec, ref)) {
        for (std::uint8_t& byte : rec.work)
            byte = 0;
        dbfStoreCoordFlags(rec, ref);
    }
    dbfDispStatus(nullptr, 2);
}

// The cleared flags reach the file, and the scan starts on an empty cache.
void StoreChangedPoints() {
    dbfDispStatus("Storing changed points...", 1);
    dbfCommand(0, [] {
        dbfStoreChangedBuckets(true);
        return 0;
    });
    dbfDispStatus(nullptr, 2);
}

// One pass over the points of a window. m_kept lists the points kept at each rounded position, and
// there may be several where surfaces are incompatible or heights differ. The filter is copied,
// but the fence is held by reference and must outlive the scan.
class DuplicateScan {
public:
    DuplicateScan(int compareHeights, const NAMEFILT& filter, bool useFilter, CArray<PNT_2D_record>& fence)
        : m_compareHeights(compareHeights != 0), m_filter(filter), m_useFilter(useFilter), m_fence(fence) {}

    // false when stopped by Escape.
    bool Run(RRect& window) {
        const long total = dbfApproxPointCount();
        // About a hundredth of the points, but at least 1, so that the remainder below never
        // divides by zero: 250 points give 2, and 40 give 0, raised to 1.
        const long step = std::max(1L, static_cast<long>(std::floor(total * 0.01)));
        long done = 0;
        int escaped = 0;
        dbfDispGraph(0, 0, "Scanning site");
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref)) {
            // Stopping does not undo the work references already stored.
            if (dbfCheckEscape(escaped, 0))
                return false;
            if (++done % step == 0)
                dbfDispGraph(static_cast<int>(done), static_cast<int>(total), nullptr);
            Examine(rec, ref);
        }
        return true;
    }

    bool Found() const { return m_found; }

private:
    bool Qualifies(const SURVCOORD& rec) const {
        if (!dbfActiveSurface(rec.surface))
            return false;
        // Fewer than three corners enclose no area, so such a fence limits nothing.
        if (m_fence.GetSize() > 2) {
            // The fence is tested with a copy rounded to three decimals; rec keeps its exact
            // position.
            SURVCOORD rounded = rec;
            rounded.x = coreDoubleRound(rec.x, 3);
            rounded.y = coreDoubleRound(rec.y, 3);
            if (!dbfPointInPoly(rounded, m_fence))
                return false;
        }
        return !m_useFilter || dbfPassesFilter(&rec, &m_filter);
    }

    void Examine(SURVCOORD& rec, unsigned ref) {
        if (!Qualifies(rec))
            return;
        std::vector<Kept>& kept = m_kept[RoundedPosition(rec)];
        // Only kept points are in the list, so references never form a chain: when B and C both
        // match A, both get A's reference.
        for (const Kept& original : kept) {
            if (!dbfCheckSurface(original.surface, rec.surface))
                continue;
            if (m_compareHeights && std::fabs(rec.z - original.z) > coreTolerance(original.z))
                continue;
            dbfSetWorkRef(rec, original.ref);
            dbfStoreCoordFlags(rec, ref);
            m_found = true;
            return;
        }
        // Reached by kept points alone, so duplicates are not drawn. Without a CAD window the scan
        // still does its work.
        if (CCadWindow* cad = dbfCadWindow())
            cad->gsDisplayPoint(rec.y, rec.x, dbfDefaultPen(), 0, 0.0f, nullptr);
        kept.push_back(Kept{ref, rec.surface, rec.z});
    }

    bool m_compareHeights;
    NAMEFILT m_filter;
    bool m_useFilter;
    CArray<PNT_2D_record>& m_fence;
    std::map<Position, std::vector<Kept>> m_kept;
    bool m_found = false;
};

// Closes the database and opens its work copy again, keeping the changed flag.
bool Reopen() {
    // Read before the reopening, which clears the flag.
    const int changed = dbfEdit();
    dbfCloseDbase();
    char work[512];
    dbfWorkFileName(work, kWorkPointDatabase);
    if (!dbfOpenDbase(work, 0))
        return false;
    // Only ever set here, never cleared, as the opening may have set the flag itself after an
    // upgrade.
    if (changed)
        dbfChanged();
    return true;
}

}  // namespace

int dbfRemoveDuplicates(int compareHeights, NAMEFILT* filter, int useFilter, CArray<PNT_2D_record>& fence) {
    NAMEFILT chosen{};
    if (filter) {
        chosen = *filter;
    } else {
        // Without a filter from the caller, useFilter is replaced as well, by what
        // dbfGetTerrainFilter returns.
        useFilter = dbfGetTerrainFilter(chosen);
    }
    ClearWorkBytes();
    StoreChangedPoints();
    RRect window{};
    // The rectangle only narrows which points are read; Qualifies still tests each one against the
    // fence itself.
    if (fence.GetSize() > 2)
        dbfPolyToRect(fence, &window);
    else
        dbfBuckLimit(&window, 0);
    DuplicateScan scan(compareHeights, chosen, useFilter != 0, fence);
    const bool complete = scan.Run(window);
    dbfDispGraph(0, 0, nullptr);
    // Done even after Escape. The result is 1 only when the scan finished, the reopening worked
    // and a duplicate was marked.
    const bool reopened = Reopen();
    return complete && reopened && scan.Found() ? 1 : 0;
}
