#pragma once
// The site DXF export: the entities of what the site display shows, written
// between the header and the end that the terrain export writes itself. Each
// feature's own routine writes its entities; the routines fill their slots
// here from static registrars in their own files, so the export runs
// whatever features the library holds, in the display's order.

#include <cstdio>
#include <string>

class tSiteDxfWriter;

// A feature's export: sets cancel when the user presses Escape.
using tSiteExportFeature = void (*)(int& cancel, tSiteDxfWriter& out);

// In the order of the export.
enum class SiteExportFeature {
    kSlopeShading,
    kHeightShading,
    kPoints,
    kBanks,
    kLines,
    kStoredContours,
    kQuickContours,
    kRoads,
    kCount,
};

// Returns what the slot held before.
tSiteExportFeature dbfSetSiteExportFeature(SiteExportFeature slot, tSiteExportFeature feature);

struct tSiteExportRegistrar {
    tSiteExportRegistrar(SiteExportFeature slot, tSiteExportFeature feature) {
        dbfSetSiteExportFeature(slot, feature);
    }
};

// Writes the site's entities to file (inside the caller's entities section)
// through one writer, flushed at the end; nothing with skip set or without an
// open terrain. False when the entities are not all there: Escape, a failed
// write, or a read of the point database that failed (its message shown),
// which ends a walk as the database's end would; a caller must not keep
// such a file.
bool dbfSiteExport(int skip, FILE* file);

// 1 when written X and Y are turned: project [DXF Export] AutoCADCompatible
// (default 1) on and the project in the southern hemisphere.
int dbfSiteExportSign();

// The layer of a feature kind: project [DXF Export] key ("Points", "Contours"
// ...), else dbfDxfDefaultLayer (site_dxf_layers.h).
std::string dbfSiteDxfLayer(const char* key);
