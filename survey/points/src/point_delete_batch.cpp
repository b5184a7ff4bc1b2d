#include "database/points/name_filter.h"
#include "database/points/names_table.h"
#include "database/points/site_display.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/entry/point_command.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/point_report.h"
#include "survey/entry/point_scan.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"
#include "survey/points/point_edit_commands.h"
#include "survey/points/shading_reset.h"

void surveyPointDeleteBatch() {
    if (!surveyBeginPointCommand())
        return;
    // The filter sheet is the only confirmation: there is no undo.
    NAMEFILT& filter = surveyWork().filter;
    if (dbfFilterDetails(&filter, 0, surveyState().frame) == 0)
        return;
    surveyOpenPointReport("Batch Coordinate Deletion");
    surveyShowScanStatus("Scanning site (Esc to cancel)");
    surveyScanPoints(surveyPointParams().escapeFlag, [&](SURVCOORD& rec, unsigned) {
        if (dbfPassesFilter(&rec, &filter) == 0)
            return tScanStep::kKept;
        surveyReportPoint(rec);
        return tScanStep::kRemoved;
    });
    // Also after Escape: the names of the points removed so far go from the list.
    dbfPackNamesDb();
    surveyClosePointReport();
    if (surveyResetShadingDisplay(filter))
        dbfGetDisplaySettings();
}
