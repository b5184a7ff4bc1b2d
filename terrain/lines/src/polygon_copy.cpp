// Copying or moving the filtered points inside a polygon to another surface,
// through a text file of their names and positions.

#include <cstdio>
#include <string>

#include "core/file_functions.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/filter_sheet.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/site_primitives.h"
#include "database/site/site_points.h"
#include "polygon_input.h"
#include "terrain/polygons.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// The first status byte: the points that passed, and for a move the copies
// made of them until the originals are gone.
constexpr std::uint8_t kUnmarked = 0, kPassed = 1, kCopy = 2;

enum class tScan { Done, Cancelled, WriteFailed };

// Marks the points that pass the filter and lie in the polygon, and writes
// each to the file.
tScan MarkAndWrite(CArray<PNT_2D_record>& polygon, RRect& bounds, const NAMEFILT& filter, std::FILE* file) {
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &bounds); ref != 0; ref = dbfNextCoord(rec, ref)) {
        rec.work[0] = kUnmarked;
        if (dbfPassesFilter(&rec, &filter) && dbfPointInPoly(rec, polygon)) {
            // Every digit the point has: the copy lands where the point is.
            char line[160];
            std::snprintf(line, sizeof line, "%s,%.17g,%.17g,%.17g",
                          coreStripComma(std::string(rec.name)).c_str(), rec.y, rec.x, rec.z);
            if (coreFileTxtWrite(line, file) == 0)
                return tScan::WriteFailed;
            rec.work[0] = kPassed;
        }
        dbfStoreCoordFlags(rec, ref);
        if (terrainPolygonEscaped())
            return tScan::Cancelled;
    }
    return tScan::Done;
}

// Adds a point for each line of the file; false when Escape or a failure
// stopped it.
bool AddCopies(std::FILE* file, std::uint16_t surface, std::uint8_t mark) {
    coreFileSetPointer(0, 0, file);
    char line[256];
    while (coreFileTxtRead(line, file) && line[0] != '\0') {
        char name[64] = {};
        coreGetField(line, "", name, sizeof name, 1, ',');
        SURVCOORD rec{};
        dbfPackStruct(name, coreGetFieldDouble(line, 0, 2, ','), coreGetFieldDouble(line, 0, 3, ','),
                      coreGetFieldDouble(line, 0, 4, ','), surface, rec);
        rec.work[0] = mark;
        unsigned ref = 0;
        if (dbfAddCoord(rec, ref) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            return false;
        }
        dbfPlotPoint(ref, rec, 1);
        if (terrainPolygonEscaped())
            return false;
    }
    return true;
}

// Removes the points of the rectangle that carry the mark; unmarks the
// copies a finished move leaves.
void RemoveMarked(RRect& bounds, std::uint8_t mark) {
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, &bounds);
    while (ref != 0) {
        if (rec.work[0] != mark) {
            if (rec.work[0] == kCopy) {
                rec.work[0] = kUnmarked;
                dbfStoreCoordFlags(rec, ref);
            }
            ref = dbfNextCoord(rec, ref);
            continue;
        }
        dbfPlotPoint(ref, rec, 0);
        ref = dbfRemCoord(ref);
        if (ref != 0)
            dbfGrabCoord(rec, ref);
    }
}

void CopyThroughFile(CArray<PNT_2D_record>& polygon, const NAMEFILT& filter, std::FILE* file) {
    PointFamily& f = terrainFamilies().point;
    const bool move = f.polygon.move != 0;
    RRect bounds = terrainPolygonBounds(polygon);
    dbfDispStatus(move ? "Moving selected points (Esc to cancel)" : "Copying selected points (Esc to cancel)",
                  4);
    if (MarkAndWrite(polygon, bounds, filter, file) != tScan::Done)
        return;
    if (coreFileLength(file) == 0) {
        InfoMessage("No DTM points passed the filter and/or point in polygon test", terrainMainWindow());
        return;
    }
    // A move makes its copies first and takes the originals away only when
    // every copy is in: stopped or failed, it takes its copies back instead.
    const bool copied = AddCopies(file, f.polygon.destinationSurface, move ? kCopy : kUnmarked);
    if (move)
        RemoveMarked(bounds, copied ? kPassed : kCopy);
}

}  // namespace

void terrainCopyPolygon(CArray<PNT_2D_record>& polygon) {
    PointFamily& f = terrainFamilies().point;
    NAMEFILT filter{};
    if (terrainPolyCopyDialog() == 0 ||
        !terrainAskPolygonFilter(filter, kFilterSurfacesPage | kFilterPositionPage))
        return;
    filter.surface = f.polygon.sourceSurface;
    char path[MAX_PATH] = {};
    dbfFileName(path, "tmp", 2, 0);
    std::FILE* file = std::fopen(path, "w+t");
    if (file == nullptr) {
        ErrorMessage((std::string(path) + " could not be created").c_str(), terrainMainWindow());
        return;
    }
    CopyThroughFile(polygon, filter, file);
    std::fclose(file);
    coreFileDelete(path);
    dbfDispStatus(nullptr, 5);
    dbfRefresh();
}
