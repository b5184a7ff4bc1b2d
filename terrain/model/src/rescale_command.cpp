// The rescale: the database laid out again about a new centre and diameter,
// every point, line and (for the command's constants) terrain string carried.

#include <climits>
#include <cmath>
#include <memory>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/geometry_records.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "rescale_database.h"
#include "rescale_layout.h"
#include "rescale_work_file.h"
#include "terrain/database_dlg.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kEmptyDiameter = 100;

// The redraw held, and switched on again however the rescale ends: the
// command's always, the exported rescale's only when its caller had it on.
class RedrawHold {
public:
    RedrawHold(bool hold, const RescaleRun& run) : m_cad(hold ? terrainState().cad : nullptr) {
        if (m_cad != nullptr)
            m_before = m_cad->gsSetCanRedraw(false) || run.command;
    }
    ~RedrawHold() { Release(); }
    void Release() {
        if (m_cad != nullptr)
            m_cad->gsSetCanRedraw(m_before);
        m_cad = nullptr;
    }

private:
    CCadWindow* m_cad;
    bool m_before = true;
};

struct Site {
    double centreY;
    double centreX;
    double diameter;
};

// The command takes a centre at the origin for an empty database.
Site extentSite(const RescaleScan& scan, bool centreAtOriginIsEmpty) {
    Site site{(scan.minY + scan.maxY) / 2, (scan.minX + scan.maxX) / 2,
              std::max(scan.maxY - scan.minY, scan.maxX - scan.minX)};
    const bool atOrigin = std::fabs(site.centreY) < 1e-12 && std::fabs(site.centreX) < 1e-12;
    // Nothing carried leaves no extent to lay out by: its span would be negative.
    if (scan.count == 0 || (centreAtOriginIsEmpty && atOrigin))
        site = {0, 0, kEmptyDiameter};
    return site;
}

// The command asks the user; the exported rescale takes its arguments or the extent.
bool chooseSite(const RescaleRun& run, const RescaleScan& scan, Site& site) {
    if (!run.command) {
        site = run.useExtent ? extentSite(scan, false) : Site{run.centreY, run.centreX, run.diameter};
        return true;
    }
    site = extentSite(scan, true);
    return terrainDatabaseDialog(&site.centreY, &site.centreX, &site.diameter, 1) == 1;
}

// The drawing set-up and later rescales read the site from the job.
void writeJobSite(const Site& site) {
    coreSetJobDefaultDouble("Global", "MidH", site.centreY, 3);
    coreSetJobDefaultDouble("Global", "MidV", site.centreX, 3);
    const double scale = std::max(500.0, std::floor(site.diameter * 1.5 / 100) * 100);
    coreSetJobDefaultDouble("Global", "Scale", scale, 3);
    coreFlushJobDefault();
}

void setUpDrawing(const RescaleRun& run) {
    if (coreGetJobDefaultInt("Global", "DrawingType", 0) != 0)
        return;
    CCadWindow* cad = terrainState().cad;
    if (!run.command || (cad != nullptr && cad->gsDrawingIsEmpty()))
        dbfSetupDrawing(1);
}

Site shiftedSite(const RescaleRun& run, Site site) {
    const TerrainRescaleConstants& c = terrainRescaleConstants();
    if (run.command && c.apply) {
        site.centreY = terrainRescaleShift(site.centreY, c.y, c.add);
        site.centreX = terrainRescaleShift(site.centreX, c.x, c.add);
    }
    return site;
}

void showNewSite(const RescaleRun& run) {
    dbfDispGraph(0, 0, nullptr);
    CCadWindow* cad = terrainState().cad;
    RRect limits{};
    if (run.command) {
        if (cad != nullptr)
            cad->gsResetZoomAllLimits();
        dbfBuckLimit(&limits, 1);
        if (cad != nullptr)
            cad->gsRedraw();
    } else {
        dbfBuckLimit(&limits, 0);
        if (cad != nullptr)
            cad->gsSetViewDirty(true);
    }
}

std::string workFileName(const char* ext, bool inSwap) {
    char name[PATH_MAX] = "";
    dbfFileName(name, ext, 2, inSwap ? 1 : 0);
    return name;
}

}  // namespace

void terrainRescale(const RescaleRun& run) {
    // Its walks poll after every point; the messages need not run as often.
    const CPacedMessagePolls paced;
    RescaleWorkFile refs;
    if (!refs.Open(workFileName("crd", !run.command).c_str(), "w+b"))
        return;
    RescaleScan scan;
    if (!terrainRescaleCrossReference(run, refs, scan))
        return;
    Site site{};
    if (!chooseSite(run, scan, site))
        return;
    RedrawHold redraw(run.command, run);
    const Site shifted = shiftedSite(run, site);
    RescaleLayout layout;
    if (!layout.Begin(shifted.centreY, shifted.centreX, shifted.diameter))
        return;
    redraw.Release();
    RescaleWorkFile lineMap;
    if (!lineMap.Open(workFileName("lin", true).c_str(), "w+b"))
        return;
    if (!terrainRescaleRestore(run, refs, lineMap, scan) || !layout.Commit())
        return;
    // Only a layout that was made is the project's site: after a failure the
    // old database keeps its own site and drawing. Its set up would draw the
    // whole site at once; both ends below have the view drawn anew instead.
    RedrawHold settingUp(true, run);
    writeJobSite(site);
    setUpDrawing(run);
    settingUp.Release();
    if (run.command && terrainRescaleConstants().apply)
        terrainRescaleStrings();
    showNewSite(run);
}

void terrainRescaleDatabase() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    RescaleRun run;
    run.command = true;
    run.texts = {"Cross-referencing lines (Esc to cancel)", "Cross-referencing lines",
                 "Cross-referencing lines (Esc to cancel)", "Restoring coordinates", "Restoring lines"};
    terrainRescale(run);
}

void terrainRescaleExisting(double centreY, double centreX, double diameter, int useExtent) {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    RescaleRun run;
    run.centreY = centreY;
    run.centreX = centreX;
    run.diameter = diameter;
    run.useExtent = useExtent != 0;
    run.texts = {"Rescale: Cross-referencing lines (Esc to cancel)", "Rescale: Cross-referencing lines",
                 "Rescale: Cross-referencing lines", "Rescale: Restoring coordinates",
                 "Rescale: Restoring lines"};
    terrainRescale(run);
}
