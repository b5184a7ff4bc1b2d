// The levels of the dam from its water level down to its lowest ground: at
// each, the water outline, its area less islands and plus separate pools.
// What is shown on the way goes through the hooks of the command's side.

#include "dam_volume_compute.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "dam_volume_settings.h"
#include "database/points/database_utilities.h"
#include "database/points/grid_contour_files.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/site_geometry.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

constexpr const char* kLevelsMessage = "Calculating volumes per depth increment (Esc to cancel)";

// Called both to open and to remove the contour file, so the two use the same rule for its name.
std::string ContoursPath() {
    char path[1024] = "";
    dbfFileName(path, "con", 4, 1);
    return path;
}

// The two work files, removed however the computation ends.
class DamWorkFiles {
public:
    // Runs on each way out of the computation, including Escape and errors. The contour file is
    // closed before it is removed, since an open file cannot be deleted on Windows, and the
    // family's pointer is cleared so that it does not outlive the file. The progress and status
    // displays are reset too.
    ~DamWorkFiles() {
        terrainCloseContourWork(work);
        if (contours != nullptr) {
            std::fclose(contours);
            std::remove(ContoursPath().c_str());
        }
        terrainFamilies().contour.contourFile = nullptr;
        dbfDispGraph(0, 0, nullptr);
        dbfDispStatus(nullptr, 5);
    }

    // A fresh contour work file numbering the surface's points; false after
    // its message.
    bool OpenWork() {
        // Called a second time after the contours are traced, so an earlier file is closed first.
        terrainCloseContourWork(work);
        work = terrainOpenContourWork();
        if (work == nullptr) {
            ErrorMessage("Unable to create temporary file", terrainMainWindow());
            return false;
        }
        // The range starts inverted, low above high, the usual start for a search of extremes;
        // neither value is used here afterwards.
        double low = 2147483647, high = -2147483647;
        return terrainInitContourWork(low, high, work) != 0;
    }
    // Opened for update because FirstLevel has the contours written and the later levels read them
    // back through the same handle. The contour family gets that handle as well, so the tracing
    // writes here.
    bool OpenContours() {
        const std::string path = ContoursPath();
        std::remove(path.c_str());
        contours = std::fopen(path.c_str(), "w+b");
        if (contours == nullptr) {
            ErrorMessage("File could not be created.", terrainMainWindow());
            return false;
        }
        terrainFamilies().contour.contourFile = contours;
        return true;
    }

    std::FILE* work = nullptr;
    std::FILE* contours = nullptr;
};

struct Perimeter {
    CArray<unsigned> refs;
    CArray<PNT_2D_record> points;
};

// Finds a starting edge, traces the perimeter from it and looks up the coordinates in the same
// order, so points[i] belongs to refs[i]. Both arrays go to the water level tracking together and
// must stay parallel.
bool LocatePerimeter(unsigned short surface, Perimeter& perimeter) {
    dbfDispStatus("Locating perimeter", 4);
    DamLine first;
    dbfPolyStart(first.first, first.second, surface, nullptr);
    dbfDispStatus(nullptr, 5);
    if (!terrainDamTracePolygon(first, perimeter.refs))
        return false;
    for (INT_PTR i = 0; i < perimeter.refs.GetSize(); ++i) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, perimeter.refs[i]);
        perimeter.points.Add(PNT_2D_record{rec.x, rec.y});
    }
    return true;
}

class DamComputation {
public:
    // Hooks and settings are held by reference, so both must outlive the computation.
    DamComputation(const SURVCOORD& start, const DamHooks& hooks)
        : m_start(start), m_hooks(hooks), m_settings(terrainDamSettings()) {}

    // The levels top first, the bottom last; false when it stopped.
    bool Run() {
        // The contour family is shared state: its command is initialised first and the surface and
        // exclusions are set after that, before any tracing uses them.
        ContourFamily& contour = terrainFamilies().contour;
        terrainInitContourCommand();
        contour.surface = m_settings.surface;
        contour.exclusions = 0;
        if (!LocatePerimeter(m_settings.surface, m_perimeter))
            return false;
        // Zero means outside. Checked before the work files are made, so a wrong click costs no
        // file.
        if (dbfPointInPoly(m_start, m_perimeter.points) == 0) {
            ErrorMessage("The indicated point is not within the determined site perimeter.\nThis could happen if "
                         "you have disjoint areas of points on the surface.",
                         terrainMainWindow());
            return false;
        }
        if (!m_files.OpenWork() || !m_files.OpenContours())
            return false;
        return Levels();
    }

    std::vector<DamLevel> levels;
    double bottom = 0;

private:
    // Takes one level per depth, though one depth may need several passes with different rays.
    // With water at 100, an increment of 2 and a bottom of 95, it records 100, 98 and 96, stops at
    // 94, and adds the bottom with an area of 0.
    bool Levels() {
        const double increment = m_settings.depthIncrement;
        const bool sliced = std::fabs(increment) > 1e-12;
        double level = m_settings.waterLevel;
        // The total stays 0 until the first outline has given the bottom, from which the number of
        // levels follows.
        int depth = 0, ray = 0, total = 0;
        CArray<PNT_2D_record> outline;
        for (;;) {
            dbfDispGraph(depth + 1, total, kLevelsMessage);
            // A new stamp for each pass, also when the same level is tried again with another ray.
            terrainNextContourStamp();
            if (terrainDamTrackWaterLevel(level, m_start, m_perimeter.points, m_perimeter.refs, outline, ray,
                                          m_files.work) == 0)
                return false;
            // An outline that holds no point keeps the height kDamNoGround, 1.7e308, and so fails
            // the test below as well. The retry ends when the tracking itself returns 0.
            DamLowest lowest = terrainDamLowestPoint(outline, m_settings.surface);
            // An outline round no ground below the water: the next ray.
            if (level + coreTolerance(level) < lowest.height) {
                ++ray;
                continue;
            }
            // An empty water surface marks the first accepted outline; FirstLevel fills it, so
            // this branch runs once.
            if (m_waterSurface.GetSize() == 0) {
                if (!FirstLevel(lowest, outline))
                    return false;
                total = terrainDamLevelCount(m_settings.waterLevel, bottom, increment);
                // The point clicked beside may stand above the lower levels,
                // whose rays from it then meet no rise to them; the basin's
                // lowest point lies below every one.
                m_start = lowest.rec;
            }
            // The groups lie one after another in the file and are read in sequence, so each must
            // be read once and in order of depth. Rejected rays have already gone back to the
            // loop's top and do not disturb that.
            DamIslandSums sums;
            if (depth < static_cast<int>(m_groups.size()) &&
                !terrainDamReadIslands(m_files.contours, m_groups[depth], outline, m_waterSurface, depth + 1,
                                       sums, m_hooks.island))
                return false;
            int sign = 0;
            // The outline's area loses the islands and gains the separate pools: 1000 with islands
            // of 50 and pools of 20 gives 970. The third value is left at 0 here.
            levels.push_back({dbfPolyArea(outline, sign) - sums.islands + sums.pools, level, 0});
            // After the push the size equals depth + 1, so the outline has the same index as its
            // islands and pools.
            m_hooks.outline(outline, static_cast<int>(levels.size()), level);
            if (!sliced) {
                m_hooks.zeroIncrement();
                break;
            }
            level -= increment;
            // The tolerance stops a level that lands on the bottom from being computed as well,
            // since the bottom is added after the loop.
            if (bottom + coreTolerance(bottom) >= level)
                break;
            // Escape is looked at between levels; the levels found so far are then not handed on.
            if (dbfCheckEscape(terrainFamilies().contour.escape, 1) != 0)
                return false;
            ray = 0;
            ++depth;
        }
        // Also reached with a zero increment, which then yields the water level and the bottom.
        levels.push_back({0, bottom, 0});
        return true;
    }

    // The bottom, the lowest point's mark, and every level's contours
    // traced once into the temporary contour file.
    bool FirstLevel(DamLowest& lowest, const CArray<PNT_2D_record>& outline) {
        // Set before the header and the tracing, which both need the lower limit.
        bottom = lowest.height;
        m_hooks.lowest(lowest);
        CONTHEADER header{};
        header.surface = static_cast<std::int16_t>(m_settings.surface);
        header.method = 0;
        header.lowLevel = bottom;
        header.highLevel = m_settings.waterLevel;
        dbfGetViewRect(header.extents);
        // The header goes in before any contour, because the grouping expects it at the front and
        // leaves the file just behind it.
        if (dbfStoreContourHeader(&header, m_files.contours) == 0)
            return false;
        if (!terrainDamTraceLevels(m_settings.waterLevel, bottom, m_settings.depthIncrement, outline,
                                   m_perimeter.refs, m_files.work))
            return false;
        // The later levels' walks start from clean stamps.
        if (!m_files.OpenWork())
            return false;
        // The reopened work file holds no stamps from the tracing, so the count can begin again.
        terrainFamilies().contour.levelStamp = 1;
        if (!terrainDamGroupContours(m_files.contours, m_groups))
            return false;
        // Copied last, once everything else has succeeded, as a filled water surface tells Levels
        // that this step is done.
        m_waterSurface.Copy(outline);
        return true;
    }

    // First the point beside the click, then the basin's lowest point once the first level is
    // found.
    SURVCOORD m_start;
    const DamHooks& m_hooks;
    const DamSettings& m_settings;
    DamWorkFiles m_files;
    Perimeter m_perimeter;
    CArray<PNT_2D_record> m_waterSurface;
    std::vector<DamContourGroup> m_groups;
};

}  // namespace

// The results are handed over only after a complete run. The computation object lives until the
// return, so its work files are removed after the finished hook and not before it.
bool terrainDamLevels(const SURVCOORD& start, const DamHooks& hooks) {
    DamComputation computation(start, hooks);
    if (!computation.Run())
        return false;
    hooks.finished(computation.levels, computation.bottom);
    return true;
}
