/*
 * Each command starts from one picked point: the trace fills two memory files of point references,
 * and the mode in the shared terrace state picks the action run on them. The trace also leaves its
 * reference count in that state, and the later steps that load the polygon rely on it. Ground
 * removal and the volume work in two passes, the first storing a mark in each point's first status
 * byte. That marking has to be done over the same limits before the second pass begins.
 */
#include "terrace_perimeter_command.h"

#include <cstdint>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/site/site_points.h"
#include "platform/ui/message_box.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_top.h"
#include "terrace_dialog_runners.h"
#include "terrace_marked_points.h"
#include "terrace_merge.h"
#include "terrace_perimeter_polygon.h"
#include "terrace_shared.h"
#include "terrace_volume.h"
#include "terrain_state.h"

namespace {

// Escape is read every so many points of a pass over a rectangle: reading it
// lets messages through, too dear for each point of a large ground.
constexpr unsigned kGroundPollInterval = 1024;

// Both marks share work[0], where 0 means unmarked. The merge writes its sequence numbers over the
// same bytes, so marks don't outlast it.
constexpr std::uint8_t kGroundMark = 1;
constexpr std::uint8_t kTerraceMark = 2;

int& Escape() {
    return terrainFamilies().terrace.escape;
}

// One default text holds both types, parted by a comma: "21,1" gives line type 21 and feature line
// type 1.
void ReadLineTypes() {
    char text[64];
    coreGetJobDefault("Terrain", "LineTypes", "21,1", text, sizeof text);
    TerraceFamily& family = terrainFamilies().terrace;
    family.lineType = coreGetFieldInt(text, 21, 1, ',');
    family.featureLineType = coreGetFieldInt(text, 1, 2, ',');
}

// The perimeter work names a trace too long its own way; the tracer's text
// (the run's) serves the other failures.
const char* TracingFailure(int status) {
    if (status == kPolyTooLong)
        return "Exceeded maximum perimeter points";
    // An empty text from the tracer is replaced, so the message box is never blank.
    const char* text = dbfPolyFailureText(static_cast<unsigned>(status));
    return text[0] != '\0' ? text : "Connecting line not found";
}

// rec must hold what is stored at ref, since its old mark decides whether a write is needed at
// all.
void StoreMark(SURVCOORD& rec, unsigned ref, std::uint8_t mark) {
    if (rec.work[0] == mark)
        return;
    rec.work[0] = mark;
    dbfStoreCoordFlags(rec, ref);
}

// The perimeter's points shown as markers until the next repaint.
void ShowPerimeterMarkers(const TerracePerimeterPolygon& polygon) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const int pen = terrainFamilies().terrace.perimPen;
    for (const PNT_2D_record& point : polygon.Points())
        cad->gsDisplayPoint(point.y, point.x, pen, 0, -2.0f, nullptr);
}

// Marks, asks, then removes. The answer is 1 whichever way the question goes, and also when Escape
// ended the marking.
int DeleteGround(CMemFile& perimeter) {
    const unsigned count = terrainFamilies().terraceState.perimeterCount;
    dbfDispStatus("Removing points...", 4);
    RRect limits;
    dbfPolyLimitsEx(&limits, count, &perimeter);
    // Marking stopped by Escape answers 0 and skips the question, so half-marked ground is not
    // removed.
    if (terrainMarkGroundUnderTerrace(limits, perimeter) != 0) {
        TerracePerimeterPolygon polygon;
        polygon.Load(perimeter, count);
        ShowPerimeterMarkers(polygon);
        if (MessageBox(terrainMainWindow(), "Ok to delete points under terrace", "Delete",
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
            terrainRemoveMarkedGround(limits);
    }
    dbfDispStatus(nullptr, 5);
    return 1;
}

// The terrace's points inside its perimeter and its whole network marked 2
// for the volume, everything else in limits 0.
void MarkTerrace(const RRect& limits, CMemFile& network, unsigned networkCount, CMemFile& perimeter) {
    const TerraceCommandState& state = terrainFamilies().terraceState;
    TerracePerimeterPolygon polygon;
    polygon.Load(perimeter, state.perimeterCount);
    // Only the terrace's points and those marked can change: the rest of a
    // large ground is not read.
    const std::uint16_t work = state.terraceSurface;
    // Points still carrying a mark from an earlier pass are gathered along with the terrace's own,
    // because they have to be set back to 0.
    std::vector<unsigned> refs;
    terrainWindowPoints(
        limits,
        [work](std::uint8_t mark, std::uint16_t surface) { return mark != 0 || dbfCheckSurface(surface, work) != 0; },
        nullptr, refs);
    SURVCOORD rec{};
    for (const unsigned ref : refs) {
        if (!dbfGrabCoord(rec, ref))
            continue;
        // Being on the terrace surface isn't enough: another terrace's points on that surface,
        // outside this perimeter, get 0.
        const bool terrace = dbfCheckSurface(rec.surface, work) != 0 && terrainPointInPerimeter(rec, polygon) != 0;
        StoreMark(rec, ref, terrace ? kTerraceMark : 0);
    }
    // The perimeter's own points are the terrace's whatever the test says.
    network.SeekToBegin();
    // This has to follow the pass above, which could set a network point back to 0. A short read
    // ends the loop.
    for (unsigned i = 0; i < networkCount; ++i) {
        std::uint32_t ref = 0;
        if (network.Read(&ref, sizeof ref) != sizeof ref)
            break;
        if (dbfGrabCoord(rec, ref))
            StoreMark(rec, ref, kTerraceMark);
    }
}

// The marks must be stored before the calculation starts, and they stay on the points afterwards.
int Volume(CMemFile& network, unsigned networkCount, CMemFile& perimeter) {
    dbfDispStatus("Marking terrace points", 4);
    RRect limits;
    dbfPolyLimitsEx(&limits, terrainFamilies().terraceState.perimeterCount, &perimeter);
    MarkTerrace(limits, network, networkCount, perimeter);
    dbfDispStatus(nullptr, 5);
    dbfDispStatus("Calculating volume (Esc to cancel)", 4);
    const int result = terrainCalcTerraceVolume(limits, perimeter);
    dbfDispStatus(nullptr, 5);
    return result;
}

// A cancelled dialog answers 0 before anything is generated; past it the answer is 1.
int BankTop(CMemFile& perimeter) {
    if (terrainTerraceBaseDialog() == 0)
        return 0;
    dbfDispStatus("Generating bank top (Esc to cancel)", 4);
    terrainGenerateBankTop(perimeter);
    dbfDispStatus(nullptr, 5);
    return 1;
}

}  // namespace

// Works in two stages: the search for the leftmost point collects the network and moves ref, then
// the perimeter is traced from there. The leftmost point of a network is sure to lie on its outer
// boundary, which an arbitrary picked point is not.
bool terrainTraceTerrace(unsigned& ref, CMemFile& network, CMemFile& perimeter, unsigned most) {
    TerraceCommandState& state = terrainFamilies().terraceState;
    if (dbfFindLeftMost(ref, 0, &network) == 0)
        return false;
    SURVCOORD leftmost{};
    if (!dbfGrabCoord(leftmost, ref))
        return false;
    // The count goes into the tracer as the limit and comes out as the number of references
    // written, so it must be set anew before each trace.
    state.perimeterCount = most;
    const int status =
        dbfFindPolyEx(ref, 0, state.perimeterCount, terrainFamilies().terrace.perimPen, &perimeter);
    if (status == kPolyClosed)
        return true;
    dbfSetErrorHook();
    ErrorMessage(TracingFailure(status), terrainMainWindow());
    return false;
}

int terrainTerracePerimeterCommand(SURVCOORD& record, unsigned& ref) {
    ReadLineTypes();
    CMemFile network, perimeter;
    int result = 0;
    if (terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs)) {
        // The trace moved ref to the leftmost point, so the caller's record is read again to match
        // it.
        dbfGrabCoord(record, ref);
        // Each reference takes four bytes: a file of 400 bytes is a network of 100 points.
        const unsigned networkCount = static_cast<unsigned>(network.GetLength() / sizeof(std::uint32_t));
        const TerraceMode mode = terrainFamilies().terraceState.mode;
        switch (mode) {
            case kTerraceTop:
                result = BankTop(perimeter);
                break;
            case kTerraceDeleteGround:
                result = DeleteGround(perimeter);
                break;
            case kTerraceMerge: {
                // The merge can move or remove points, leaving ref out of date. This copy, taken
                // beforehand, is what the point is found again by, and record is then reloaded
                // from the new ref.
                const SURVCOORD leftmost = record;
                result = terrainMergeTerrace(network, networkCount, perimeter,
                                             terrainFamilies().terraceState.perimeterCount);
                terrainFollowTerracePoint(leftmost, ref);
                dbfGrabCoord(record, ref);
                break;
            }
            case kTerraceVolume:
            case kTerraceOptimiseVolume:
                result = Volume(network, networkCount, perimeter);
                break;
            default:
                break;
        }
    }
    dbfDispStatus(nullptr, 5);
    return result;
}

// Reads the whole perimeter for a single test. A perimeter that can't be read answers 0, just as
// an outside point does.
int terrainPointInPerimeter(const SURVCOORD& record, CMemFile& perimeter) {
    TerracePerimeterPolygon polygon;
    if (!polygon.Load(perimeter, terrainFamilies().terraceState.perimeterCount))
        return 0;
    return terrainPointInPerimeter(record, polygon);
}

int terrainPointInPerimeter(const SURVCOORD& record, const TerracePerimeterPolygon& perimeter) {
    return perimeter.Contains(record.x, record.y) ? 1 : 0;
}

int terrainMarkGroundUnderTerrace(const RRect& limits, CMemFile& perimeter) {
    const TerraceCommandState& state = terrainFamilies().terraceState;
    dbfDispStatus("Determining ground under terrace...", 1);
    TerracePerimeterPolygon polygon;
    // A failed load leaves the polygon empty; no point is then inside, and every point walked gets
    // mark 0.
    polygon.Load(perimeter, state.perimeterCount);
    RRect window = limits;
    SURVCOORD rec{};
    unsigned walked = 0;
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // The surface is tested first, so the perimeter's edges are gone through only for ground
        // points.
        const bool ground = dbfCheckSurface(rec.surface, state.groundSurface) != 0 &&
                            terrainPointInPerimeter(rec, polygon) != 0;
        // Writing 0 matters as much as writing 1: a mark left by an earlier pass would otherwise
        // have its point removed.
        StoreMark(rec, ref, ground ? kGroundMark : 0);
        if (++walked % kGroundPollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0)
            return 0;
    }
    // Catches an Escape pressed since the last poll. With 500 points in the window the loop never
    // polls, and this is the only check.
    if (dbfCheckEscape(Escape(), 1) != 0)
        return 0;
    dbfDispStatus(nullptr, 2);
    return 1;
}

// Trusts the marks alone and tests neither surface nor perimeter, so terrainMarkGroundUnderTerrace
// must have finished over the same limits.
void terrainRemoveMarkedGround(const RRect& limits) {
    const CSitePointRedraws erasing;
    RRect window = limits;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, &window);
    for (unsigned walked = 1; ref != 0; ++walked) {
        if (rec.work[0] == kGroundMark) {
            // Drawn off first, while rec still describes this point; the removal then loads rec
            // with the next one.
            dbfPlotPoint(ref, rec, 0);
            // The removal supplies the next reference itself, as a walk can't go on from a point
            // that is gone. Removing can also move another point into the freed place.
            ref = terrainTerraceRemoveInWindow(ref, rec, window);
        } else {
            ref = dbfNextCoord(rec, ref);
        }
        if (walked % kGroundPollInterval == 0 && dbfCheckEscape(Escape(), 1) != 0)
            break;
    }
}
