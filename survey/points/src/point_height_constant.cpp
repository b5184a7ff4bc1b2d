/*
 * Shifts or scales the heights of the filtered points by one constant, listing each old height
 * beside the new.
 */
#include "survey/points/point_height_constant.h"

#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/fieldbooks/level_dialog_runners.h"

void surveyPointHeightConstant() {
    // The steps run left to right, and the first one refused ends the command before a report is
    // opened or a point changed.
    if (!surveyBeginPointCommand() || surveyLevelConstantDialog() == 0 ||
        dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    SurveyPointParams& params = surveyPointParams();
    surveyOpenPointReport("Level Constants", {"  Name              Old Level     New Level", ""});
    surveyShowScanStatus("Scanning site (Esc to cancel)");
    const NAMEFILT& filter = surveyWork().filter;
    surveyScanPoints(params.escapeFlag, [&](SURVCOORD& rec, unsigned ref) {
        if (dbfPassesFilter(&rec, &filter) == 0)
            return tScanStep::kKept;
        const double old = rec.z;
        // Option 1 adds and any other value multiplies: with a constant of 2, a height of 10
        // becomes 12 or 20.
        rec.z = params.optionIndex == 1 ? old + params.levelConstant : old * params.levelConstant;
        dbfStoreCoord(rec, ref, 1);
        surveyOutputLine("  %-16s  %9.3lf     %9.3lf", rec.name, old, rec.z);
        return tScanStep::kKept;
    });
    surveyClosePointReport();
}
