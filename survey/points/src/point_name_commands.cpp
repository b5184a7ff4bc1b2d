/*
 * Renames the points that pass the filter, either to a given name, stepped on request, or by
 * applying a name constant. Both commands take their own dialog, then the filter sheet, and open
 * the report only when both were accepted. RenameFilteredPoints does the scan, store and listing
 * for both; the commands differ in the callable that rewrites the record's name.
 */
#include "survey/points/point_name_commands.h"

#include <cstring>

#include "database/points/database_utilities.h"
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
#include "survey/points/name_constant.h"
#include "survey/points/name_dialog_runners.h"

namespace {

constexpr const char* kNamesHeading = "      Old Name             New Name";

// The filtered points each given the name newName makes of its own, written
// and listed old name beside new.
template <class NewName>
void RenameFilteredPoints(int& escape, NewName&& newName) {
    const NAMEFILT& filter = surveyWork().filter;
    surveyScanPoints(escape, [&](SURVCOORD& rec, unsigned ref) {
        if (dbfPassesFilter(&rec, &filter) == 0)
            return tScanStep::kKept;
        char old[sizeof rec.name];
        // The callable overwrites rec.name, so the old name is saved first for the listing.
        std::memcpy(old, rec.name, sizeof old);
        newName(rec);
        dbfStoreCoord(rec, ref, 1);
        surveyOutputLine("  %-16s     %-16s", old, rec.name);
        return tScanStep::kKept;
    });
}

bool FilterSheetTaken() {
    return dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) != 0;
}

}  // namespace

void surveyPointNameChange() {
    if (!surveyBeginPointCommand() || surveyNameChangeDialog() == 0 || !FilterSheetTaken())
        return;
    SurveyPointParams& params = surveyPointParams();
    surveyOpenPointReport("Name Change", {kNamesHeading, ""});
    surveyShowScanStatus("Changing names (Esc to cancel)");
    // The name is used before it is stepped, so the first point gets the dialog's name unchanged.
    // The stepping is done in the shared parameters themselves, which end one step past the last
    // name given. Without the increment each filtered point gets the same name.
    RenameFilteredPoints(params.escapeFlag, [&](SURVCOORD& rec) {
        dbfNameCopy(rec.name, params.pointName);
        if (params.incrementName != 0)
            dbfIncrString(params.pointName);
    });
    surveyClosePointReport();
}

void surveyPointNameConstant() {
    if (!surveyBeginPointCommand() || surveyNameConstantDialog() == 0 || !FilterSheetTaken())
        return;
    SurveyPointParams& params = surveyPointParams();
    surveyOpenPointReport(params.optionIndex == 2 ? "Name Constant Removals" : "Name Constant Additions",
                          {kNamesHeading, ""});
    surveyShowScanStatus("Scanning site (Esc to cancel)");
    RenameFilteredPoints(params.escapeFlag, [&](SURVCOORD& rec) {
        // The new name is built apart from rec.name, which the call is still reading as its
        // source.
        char renamed[sizeof rec.name];
        surveyApplyNameConstant(rec.name, params.nameConstant, params.optionIndex, renamed);
        std::memcpy(rec.name, renamed, sizeof renamed);
    });
    surveyClosePointReport();
}
