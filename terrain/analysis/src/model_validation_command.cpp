// TERRAINVALIDATEMODEL: every polygon of the surface's lines in the view
// traced once, the first that does not close shown and zoomed to.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "line_zoom.h"
#include "surface_pass.h"
#include "analysis_dialog_runners.h"
#include "terrain/model_validation.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr std::uint16_t kValidationMode = 3;

// Marks the line between each neighbouring pair of references: 5, 8, 9, 5 marks 5-8, 8-9 and 9-5.
// The closing line is therefore marked only if the list repeats its first point at the end, and a
// list of one or none marks nothing.
void MarkPolygon(const CArray<unsigned>& polygon) {
    for (INT_PTR i = 0; i + 1 < polygon.GetSize(); ++i)
        terrainMarkLineProcessed(polygon[i], polygon[i + 1]);
}

bool Zero(double v) {
    return std::fabs(v) <= 1e-12;
}

// A reference of 0 is an empty slot, so a point counts as joined once either array holds a nonzero
// one.
bool HasLines(const SURVCOORD& rec) {
    for (std::uint32_t ref : rec.lines)
        if (ref != 0)
            return true;
    for (std::uint32_t ref : rec.shadows)
        if (ref != 0)
            return true;
    return false;
}

// Polled once per point and once per polygon, so that a long scan can be stopped. It works on the
// shared flag that terrainScanLineModel clears at its start.
bool Escaped() {
    return dbfCheckEscape(terrainFamilies().surface.escape, 1) != 0;
}

// The fault made visible: lines, heights and the surface's lines shown, the
// view on the line from the point to its other end.
void ShowFault(unsigned short surface, const SURVCOORD& point, unsigned otherRef) {
    // The toggles only flip the state, so each is called only when the display is off; otherwise
    // it would hide what the user needs to see.
    if (dbfIsShowLine() == 0)
        dbfToggleLines();
    if (dbfIsShowHeight() == 0)
        dbfToggleHeights();
    if (dbfShowLine(surface) == 0)
        dbfSetShowLine(surface, 1, 0);
    terrainZoomToLine(point, otherRef);
}

// The polygons after the perimeter: 1 at the end of the scan, 0 when a
// fault or Escape stopped it.
int ScanPolygons(unsigned short surface, RRect& view, const CArray<unsigned>& perimeter, int& zeroHeights) {
    SURVCOORD rec{};
    // The first pass resets the work values of the surface's points in the view, storing only
    // records that change. It has to finish before the perimeter is marked, so that no reset comes
    // after a mark.
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (Escaped())
            return 0;
        if (!dbfCheckSurface(rec.surface, surface))
            continue;
        if (rec.work[0] != 0 || rec.work[1] != 0 || rec.work[2] != 0) {
            rec.work[0] = rec.work[1] = rec.work[2] = 0;
            dbfStoreCoordFlags(rec, ref);
        }
    }
    MarkPolygon(perimeter);
    CArray<unsigned> polygon, open;
    for (unsigned ref = dbfStartCoord(rec, &view); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (Escaped())
            return 0;
        if (!dbfCheckSurface(rec.surface, surface))
            continue;
        // Only points with lines are counted; a lone point at height zero is no part of the line
        // model.
        if (Zero(rec.z) && HasLines(rec))
            ++zeroHeights;
        terrainOpenLines(rec, open);
        for (INT_PTR k = 0; k < open.GetSize(); ++k) {
            const unsigned other = open[k];
            // Starting from a failure status means that only a trace that reports closure passes
            // the test below.
            unsigned status = kPolyDeadEnd;
            dbfFindPoly(ref, other, polygon, status, 1, 0);
            if (status != kPolyClosed) {
                // Leaves the shared flag raised after a fault; the next terrainScanLineModel
                // clears it again.
                terrainFamilies().surface.escape = 1;
                ErrorMessage(
                    (std::string("No perimeter could be found\n\n") + dbfPolyFailureText(status)).c_str(),
                    terrainMainWindow());
                ShowFault(surface, rec, other);
                return 0;
            }
            MarkPolygon(polygon);
            if (Escaped())
                return 0;
        }
    }
    return 1;
}

}  // namespace

// The opening check and the dialog can each end the command. The surface is read only after the
// dialog returns, so a choice made there is the one scanned.
void terrainValidateModel() {
    if (!terrainCommandOpening(true))
        return;
    terrainInitSurfaceCommand();
    terrainFamilies().surface.operation = kSurfaceValidation;
    if (terrainAreaVolDetailDialog(kValidationMode) == 0)
        return;
    terrainScanLineModel(terrainFamilies().surface.currentSurface);
}

// Returns 1 only when the perimeter and every polygon traced after it closed, and 0 for a fault or
// Escape. The search is limited to the current view, so a result says nothing about lines outside
// it.
int terrainScanLineModel(unsigned short surface) {
    terrainFamilies().surface.escape = 0;
    if (dbfIsShowQuickContour() != 0)
        dbfToggleContours();
    RRect view{};
    dbfGetViewRect(view);
    dbfDispStatus("Locating perimeter", 4);
    unsigned start = 0, next = 0, status = kPolyDeadEnd;
    CArray<unsigned> perimeter;
    dbfPolyStart(start, next, surface, &view);
    dbfFindPoly(start, next, perimeter, status, 1, 0);
    dbfDispStatus(nullptr, 5);
    if (status != kPolyClosed) {
        ErrorMessage((std::string("No perimeter could be found\n") + dbfPolyFailureText(status)).c_str(),
                     terrainMainWindow());
        return 0;
    }
    dbfDispStatus("Processing polygons (Esc to cancel)", 4);
    int zeroHeights = 0;
    const int closed = ScanPolygons(surface, view, perimeter, zeroHeights);
    // Zero heights only add a warning and the result stays 1. After Escape no message is shown
    // here, and a fault has already been reported by ScanPolygons.
    if (closed != 0) {
        std::string text = "Line model scanned successfully in the current view.";
        if (zeroHeights > 0) {
            char warning[80];
            // The longest text is 2 + 9 + 11 + 22 = 44 characters and the terminator, which fits
            // the 80.
            std::snprintf(warning, sizeof warning, "\n\nWARNING: %d zero heighted points.", zeroHeights);
            text += warning;
        }
        InfoMessage(text.c_str(), terrainMainWindow());
    }
    dbfDispStatus(nullptr, 5);
    return closed;
}
