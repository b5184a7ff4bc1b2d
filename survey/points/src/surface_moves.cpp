/*
 * Moves filtered points from one surface to another, or duplicates a surface, after asking for the
 * surfaces in a dialog. A move rewrites each point and reports it, then walks the whole database
 * to delete lines that now join different surfaces. The lines must come last, since the surfaces
 * of both ends are settled only after the scan.
 */
#include "survey/points/surface_moves.h"

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_bulk.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/surface_filter.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/points/surface_dialog_runners.h"

namespace {

// The filter sheet without its surfaces page: the dialog chose them.
constexpr unsigned kWithoutSurfacesPage = 2;

// Text longer than 80 characters is cut and still terminated. Taking the array by reference keeps
// sizeof at 81 rather than the size of a pointer.
void Label(char (&field)[81], const char* text) {
    std::snprintf(field, sizeof field, "%s", text);
}

// Surfaces are compared without their flag bits, so two points on one surface with different flags
// count as being together.
std::uint16_t PlainSurface(const SURVCOORD& rec) {
    return dbfStripSurfFlags(rec.surface, nullptr);
}

}  // namespace

void surveyDropCrossSurfaceLines() {
    SURVCOORD rec{};
    SURVCOORD far{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // The loop runs over the line slots of the local record. A zero slot is empty, and a
        // partner that cannot be read is passed over.
        for (const std::uint32_t partner : rec.lines)
            if (partner != 0 && dbfGrabCoord(far, partner) && PlainSurface(far) != PlainSurface(rec))
                dbfDelLine(ref, partner, 1, 1);
    }
}

void surveyPointLayerChange() {
    if (!surveyBeginPointCommand())
        return;
    SurveyPointParams& params = surveyPointParams();
    // The labels must be set before the dialog is run, which copies them out of the parameters.
    Label(params.dialogTitle, "Surface Change Details");
    Label(params.fromLabel, "Current Surface");
    Label(params.toLabel, "Destination Surface");
    // The order matters: cancelling the surfaces dialog ends the command without showing the
    // filter sheet.
    if (surveySurfaceDetailDialog(false) == 0 ||
        dbfFilterDetails(&surveyWork().filter, kWithoutSurfacesPage, surveyState().frame) == 0)
        return;
    surveyOpenPointReport("Surface Change", {"                      Old         New", ""});
    surveyShowScanStatus("Swapping surfaces (Esc to cancel)");
    const std::uint16_t base = params.baseSurface;
    const std::uint16_t work = params.workSurface;
    surveyScanPoints(params.escapeFlag, [&](SURVCOORD& rec, unsigned ref) {
        if (!surveyPassesSurfaceFilter(rec, base))
            return tScanStep::kKept;
        unsigned short flags = 0;
        const unsigned short old = dbfStripSurfFlags(rec.surface, &flags);
        // The record's flags are carried over to the new surface: surface 1 with flag bit 0x2000,
        // moved to 5, goes from 0x2001 to 0x2005.
        rec.surface = static_cast<std::uint16_t>(flags | work);
        dbfStoreCoord(rec, ref, 1);
        surveyOutputLine("  %-16s    %3d         %3d", rec.name, old, work);
        return tScanStep::kKept;
    });
    surveyClosePointReport();
    // After an Escape too: no line may join the points moved to those left.
    surveyShowScanStatus("Cross referencing lines");
    surveyDropCrossSurfaceLines();
    dbfDispStatus(nullptr, 5);
}

void surveyDuplicateSurface() {
    if (!surveyBeginPointCommand())
        return;
    if (surveyDualSurfaceDialog() == 0)
        return;
    // Read after the dialog, whose callback puts the chosen pair into these parameters.
    const SurveyPointParams& params = surveyPointParams();
    dbfDuplicateSurface(params.baseSurface, params.workSurface);
}
