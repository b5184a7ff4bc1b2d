#include "terrace_level_optimisation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "terrace_bank_removal.h"
#include "terrace_bank_top.h"
#include "terrace_kept_sections.h"
#include "terrace_banks.h"
#include "terrace_display.h"
#include "terrace_perimeter_command.h"
#include "terrace_run.h"
#include "terrace_shared.h"
#include "terrace_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "widened_box.h"

namespace {

constexpr double kNothing = 1e-12;
constexpr int kMostAdjustments = 20;

int& Escape() {
    return terrainFamilies().terrace.escape;
}

bool Escaped() {
    return dbfCheckEscape(Escape(), 1) != 0;
}

// The report's depth limits, from the project's list; room for the ten
// widest depths the depths dialog writes ("10000.000" each), so that the
// last are not cut short.
void ReadIntervals(TerraceCommandState& s) {
    char text[128];
    coreGetJobDefault("Terrain", "Intervals", "1,2,3,4,5,6,7,8,9,10", text, sizeof text);
    for (int i = 0; i < kDepthIntervalCount; ++i)
        s.depthIntervals[i] = coreGetFieldDouble(text, i + 1, i + 1, ',');
}

// The picked point, its reference and the run's perimeter count kept across
// a call that traces the terrace with its banks (the limits, a volume): the
// trace moves the reference and counts its own perimeter, while the next
// generation walks the terrace's own.
class KeptAcrossTrace {
public:
    KeptAcrossTrace(SURVCOORD& record, unsigned& ref)
        : m_record(record),
          m_ref(ref),
          m_savedRecord(record),
          m_savedRef(ref),
          m_perimeterCount(terrainFamilies().terraceState.perimeterCount) {}
    ~KeptAcrossTrace() {
        m_record = m_savedRecord;
        m_ref = m_savedRef;
        terrainFamilies().terraceState.perimeterCount = m_perimeterCount;
    }
    KeptAcrossTrace(const KeptAcrossTrace&) = delete;
    KeptAcrossTrace& operator=(const KeptAcrossTrace&) = delete;

private:
    SURVCOORD& m_record;
    unsigned& m_ref;
    const SURVCOORD m_savedRecord;
    const unsigned m_savedRef;
    const unsigned m_perimeterCount;
};

// One level: the banks removed, the terrace moved by difference, the banks
// built again and the volume computed. False when the loop must end (Escape,
// a failed removal); failed is set when the volume could not be computed.
// volumes counts the volumes computed.
bool Pass(SURVCOORD& record, unsigned& ref, RRect& rectangle, const RRect& marked, double difference,
          const std::vector<BankSlopes>& slopes, int& volumes, bool& failed) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    TerraceFollowedRefs follow;
    follow.Follow(terrainTerraceShared().perimeter);
    // The marks the run and the passes set lie on the terrace's network and
    // inside its banked outline, all inside the rectangle whose marks the
    // removal clears first. A removal that fails puts its marks back: then
    // they are cleared over the passes' reach, as before every removal.
    if (terrainTerraceResetBanks(ref, rectangle, &follow) == 0) {
        terrainTerraceClearMarks(nullptr, &marked);
        return false;
    }
    if (Escaped())
        return false;
    dbfDispStatus("Adjusting terrace elevations (Esc to cancel)", 4);
    terrainTerraceRaise(difference, rectangle);
    dbfDispStatus(nullptr, 5);
    if (Escaped())
        return false;
    s.nameCounter = 1;
    terrainTerraceBanks(s.spacing, 2 * s.searchDistance, 0, -s.searchDistance, slopes);
    if (Escaped())
        return false;
    if (auto zoom = terrainTerraceDisplay().zoom)
        zoom(rectangle);
    const TerraceMode mode = s.mode;
    s.mode = kTerraceOptimiseVolume;
    int computed = 0;
    {
        const KeptAcrossTrace kept(record, ref);
        computed = terrainTerracePerimeterCommand(record, ref);
    }
    ++volumes;
    s.mode = mode;
    if (computed == 0) {
        failed = true;
        return false;
    }
    return !Escaped();
}

// Where the passes mark points. The run cleared every mark before its
// first generation; since then marks are set only on the terrace's network
// and inside its banked outline, and no bank reaches farther from the
// terrace's own outline than twice the search distance. So a pass whose
// removal fails clears the marks over that, not over the whole database.
RRect MarkedByThePasses() {
    const TerraceCommandState& s = terrainFamilies().terraceState;
    RRect limits{-1e300, 1e300, 1e300, -1e300};
    SURVCOORD vertex{};
    for (unsigned ref : terrainTerraceShared().perimeter) {
        if (!dbfGrabCoord(vertex, ref))
            continue;
        limits.maxY = std::max(limits.maxY, vertex.y), limits.minY = std::min(limits.minY, vertex.y);
        limits.maxX = std::max(limits.maxX, vertex.x), limits.minX = std::min(limits.minX, vertex.x);
    }
    // The bank removal's rectangle is the network's widened by 10.
    const double margin = 2 * std::fabs(s.searchDistance) + 10 + 1;
    return terrainWidenedBox(limits, margin);
}

// The level the raise moves: the mean height of the terrace's own marked
// points in rectangle (the banks, down to the ground, left out); false when
// there are none.
bool PadLevel(const RRect& rectangle, double& level) {
    const std::uint16_t work = terrainFamilies().terraceState.terraceSurface;
    RRect window = rectangle;
    SURVCOORD point{};
    double sum = 0;
    unsigned count = 0;
    for (unsigned at = dbfStartCoord(point, &window); at != 0; at = dbfNextCoord(point, at)) {
        if (point.work[0] == 0 || dbfCheckSurface(point.surface, work) == 0 ||
            (point.surface & (kTerraceBankFlag | kTerraceEdgeFlag)) != 0)
            continue;
        sum += point.z;
        ++count;
    }
    if (count == 0)
        return false;
    level = sum / count;
    return true;
}

}  // namespace

TerraceBalance terrainTerraceBalance(const TerraceVolumeState& v, double compaction, double topsoil) {
    TerraceBalance b;
    b.fill = v.fillArea * topsoil + v.fillVolume;
    b.cut = (std::fabs(v.cutVolume) - v.cutArea * topsoil) * compaction / 100;
    if (b.cut < -kNothing) {
        b.fill += std::fabs(b.cut);
        b.cut = 0;
    }
    const double cut = std::fabs(b.cut);
    if (cut <= kNothing || std::fabs(b.fill) <= kNothing)
        b.imbalance = 100;
    else if (cut > b.fill)
        b.imbalance = (cut - b.fill) / (b.fill + 1e-21) * 100;
    else
        b.imbalance = (b.fill - cut) / (cut + 1e-21) * 100;
    return b;
}

int terrainTerraceOptimiseLevel(SURVCOORD& record, unsigned& ref, RRect& rectangle,
                                const std::vector<BankSlopes>& slopes) {
    TerraceCommandState& s = terrainFamilies().terraceState;
    TerraceVolumeState& v = terrainTerraceVolumeState();
    const auto releaseFences = [&] {
        if (s.exclusions != 0)
            terrainTerraceReleaseFences(v);
    };
    ReadIntervals(s);
    terrainTerraceOptimisationReportSetup();
    double lower = 0, upper = 0, current = 0;
    int found = 0;
    {
        const KeptAcrossTrace kept(record, ref);
        found = terrainTerraceLimits(record, ref, lower, upper, current);
    }
    if (found == 0) {
        releaseFences();
        ErrorMessage("Unable to get terrace optimisation limits", terrainMainWindow());
        return 0;
    }
    // The network's mean takes in the banks, which reach the ground: the
    // bisection's level is the terrace's own, else a pad built far from the
    // ground is searched for over a range shifted away from its balance.
    PadLevel(rectangle, current);
    upper += s.topsoil;
    lower -= s.topsoil;
    double adjustment = (upper + lower) / 2 - current;
    current = (upper + lower) / 2;
    // The warning of a row without ground is given once for all the passes.
    v.missingGroundShown = false;
    bool failed = false;
    int volumes = 0;
    const RRect marked = MarkedByThePasses();
    // Every pass walks the terrace's window and samples the ground polling Escape at each point.
    const CPacedMessagePolls paced;
    const CTerraceKeptSections keptSections(s.groundSurface, s.terraceSurface);
    for (int adjustments = 0;;) {
        if (!Pass(record, ref, rectangle, marked, adjustment, slopes, volumes, failed))
            break;
        const TerraceBalance balance = terrainTerraceBalance(v, s.compaction, s.topsoil);
        if (std::fabs(balance.imbalance) <= s.optimizeTolerance)
            break;
        if (adjustments >= kMostAdjustments) {
            ErrorMessage("Results do not converge after 20 iterations", terrainMainWindow());
            break;
        }
        ++adjustments;
        // Cut short of the fill: the terrace goes down into the ground.
        if (balance.cut <= balance.fill + coreTolerance(balance.fill))
            upper = current;
        else
            lower = current;
        adjustment = (upper + lower) / 2 - current;
        current = (upper + lower) / 2;
        char text[96];
        std::snprintf(text, sizeof text, "Adjusting terrace by %.3lf metres", adjustment);
        dbfDispStatus(text, 3);
    }
    releaseFences();
    if (failed) {
        ErrorMessage("Terrace optimisation terminated due to error", terrainMainWindow());
        return volumes;
    }
    // Left before any volume: the volume state holds another computation's
    // figures, not this terrace's.
    if (volumes == 0)
        return 0;
    terrainTerraceOptimisationReport();
    if (terrainTerraceAsk("Print final terrace elevations", "Results"))
        terrainTerraceElevationsReport(rectangle);
    return volumes;
}
