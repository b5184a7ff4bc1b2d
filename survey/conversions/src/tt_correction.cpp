/*
 * Lists the t-T correction from a base point to chosen points. surveyConverttTCorrect takes the
 * settings, finds the base, lets the user choose the points and then prints one line for each
 * point walked. Nothing is written to a file, and the stored points are not changed here.
 */
#include <cstdio>
#include <string>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/distance_correction_commands.h"
#include "survey/conversions/distance_correction_runners.h"
#include "survey/conversions/distance_corrections.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/conversions/geo_lo_points.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"

namespace {

constexpr const char* kStatus = "t - T corrections (Esc to cancel)";

// The base point named in detail, asked for when missing; false when it is
// neither found nor given.
bool FindBase(const CONVDETAIL& detail, SURVCOORD& base) {
    char name[17] = {};
    // copy writes no closing zero, so the cleared buffer supplies it and the name is held to
    // sixteen characters.
    detail.pointName.copy(name, sizeof name - 1);
    const unsigned ref = dbfLookup(kLookupAsk, name, base);
    // A point asked for comes back by reference only: its record is read.
    return ref != 0 && dbfGrabCoord(base, ref);
}

void ListHeading(const char* base) {
    char heading[64];
    // The length sets the underline. The fixed text alone has 24 characters, so taking 5 off
    // cannot go below zero: for P1 the length is 26 and 21 signs are printed.
    const int length = std::snprintf(heading, sizeof heading, "  t-T  Corrections from %s", base);
    // Printed through "%s" so that a percent sign in a point name is not read as a format.
    surveyOutputLine("%s", heading);
    surveyOutputLine("  %s", std::string(static_cast<std::size_t>(length) - 5, '=').c_str());
    surveyOutputNewLine();
}

}  // namespace

void surveyConverttTCorrect() {
    if (!surveyGeoLoCommandStarts())
        return;
    CONVDETAIL detail;
    surveyBeginCoordConversion(detail);
    surveyOutputSetup();
    if (surveyTTDetailDialog(detail) == 0)
        return;
    SURVCOORD base{};
    // Checked before the points are chosen, so a missing base costs the user no further questions.
    if (!FindBase(detail, base)) {
        const auto* frame = surveyState().frame;
        ErrorMessage("Base point not found", frame != nullptr ? frame->m_hWnd : nullptr);
        return;
    }
    // The base is shifted once here, and the points get the same constants inside the walk, so
    // both ends of a line are in the same system.
    const double yBase = base.y + detail.oldYConstant;
    const double xBase = base.x + detail.oldXConstant;
    if (!surveyGeoLoChooseNamesOrFilter())
        return;
    ListHeading(base.name);
    dbfDispStatus(kStatus, 4);
    surveyGeoLoWalkPoints(false, kStatus, [&](const SURVCOORD& rec) {
        const double correction =
            surveyTTCorrection(yBase, xBase, rec.y + detail.oldYConstant, rec.x + detail.oldXConstant);
        surveyOutputLine("  Observation correction to %16s %6.1lf secs", rec.name, correction);
        // There is no write that could fail, so the walk is told to go on after each point.
        return true;
    });
    surveyOutputNewLine();
    dbfDispStatus(nullptr, 5);
}
