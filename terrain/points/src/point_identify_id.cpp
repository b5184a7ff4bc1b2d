// The ID command: everything stored with a picked point, in the report, and
// its lines drawn on the screen only.

#include <string>

#include "cad/window/cad_window.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "point_edit_frame.h"
#include "point_id_dlg.h"
#include "point_identify_report.h"
#include "point_identify_state.h"
#include "terrain/point_identify.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr const char* kPrompt = "Snap on point to ID";
// Bits of the surface word, tested separately: a word with both set, 0xC000, gets both report
// lines.
constexpr std::uint16_t kShoulderBit = 0x4000, kToeBit = 0x8000;

PointHookSnap g_snap;

// Empty slots are printed too, so refs of 12, 0 and 0 read "12 0 0". Taking the array by reference
// lets the template find its length.
template <std::size_t N>
void ReportRefs(const char* label, const std::uint32_t (&refs)[N]) {
    std::string line = label;
    for (std::uint32_t ref : refs)
        line += std::to_string(ref) + " ";
    terrainReportLine("%s", line.c_str());
}

// Writes the record as it was read. The north-east setting changes only which coordinate comes
// first; each keeps its own axis letter, x with the vertical and y with the horizontal.
void ReportPoint(CCadWindow* cad, unsigned ref, const SURVCOORD& rec) {
    const PointFamily& f = terrainFamilies().point;
    terrainReportLine("  REF: %u", ref);
    terrainReportLine("  NAME: %s", rec.name);
    if (cad->gsIsNorthEast() != 0)
        terrainReportLine("  COORDS: %c %.6lf  %c %.6lf  Z %.6lf", f.verticalAxis, rec.x, f.horizontalAxis,
                          rec.y, rec.z);
    else
        terrainReportLine("  COORDS: %c %.6lf  %c %.6lf  Z %.6lf", f.horizontalAxis, rec.y, f.verticalAxis,
                          rec.x, rec.z);
    terrainReportLine("  SURFACE: %s", dbfSurfaceName(rec.surface));
    if ((rec.surface & kShoulderBit) != 0)
        terrainReportLine("  MARKED AS SHOULDER POINT");
    if ((rec.surface & kToeBit) != 0)
        terrainReportLine("  MARKED AS TOE POINT");
    terrainReportLine("  BREAKFLAG: %u", static_cast<unsigned>(rec.features));
    ReportRefs("  LINE REFS: ", rec.lines);
    ReportRefs("  SHADOW REFS: ", rec.shadows);
    terrainReportLine("%s", "");
}

// A zero ref is an empty slot and is passed over, as is a ref whose record cannot be fetched, so
// one missing point does not stop the other lines.
template <std::size_t N>
void DrawLinesTo(CCadWindow* cad, const SURVCOORD& from, const std::uint32_t (&refs)[N], int pen) {
    for (std::uint32_t ref : refs) {
        SURVCOORD to{};
        if (ref != 0 && dbfGrabCoord(to, ref))
            cad->gsDisplayLine(from.y, from.x, to.y, to.x, pen, 1, 0.0f, nullptr);
    }
}

// Codes that pointHookFrame deals with end here, and of the rest only a click goes on. A ref of 0
// from pointPick means no point was found, and then just the prompt is renewed. The point is
// reported before its lines are drawn, and nothing is stored.
void terrainIDPointHook(CCadWindow* cad, short code, double first, double second) {
    if (pointHookFrame(*cad, code, g_snap, kPrompt) || code != kCodePoint)
        return;
    SURVCOORD rec{};
    if (const unsigned ref = pointPick(*cad, first, second, rec); ref != 0) {
        ReportPoint(cad, ref, rec);
        const PointIdPens& pens = terrainPointIdPens();
        DrawLinesTo(cad, rec, rec.lines, pens.lines);
        DrawLinesTo(cad, rec, rec.shadows, pens.shadows);
    }
    cad->gsSetPrompt(kPrompt);
}

}  // namespace

void terrainIDPoint() {
    if (!terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape))
        return;
    // Cancel ends the command before a report is started or the hook installed, though the pens
    // have already been reset by then.
    if (terrainPointIDDialog() == 0)
        return;
    terrainReportStart({"  Point Details", "  ============="});
    terrainState().cad->FunctionHook(terrainIDPointHook);
}
