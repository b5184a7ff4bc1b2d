#include "survey/conversions/geo_lo_points.h"

#include "database/points/database_utilities.h"
#include "database/points/name_filter.h"
#include "database/points/point_records.h"
#include "database/road/ground_sections.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/geo_lo_listing.h"
#include "survey/entry/point_dialog_runners.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

bool surveyGeoLoChooseNamesOrFilter() {
    ConversionState& state = conversionState();
    if (state.allPoints == 0)
        return surveyPointSelectDialog(state.selection, kConversionSelectionMax, state.selectionCount) != 0;
    NAMEFILT& filter = surveyWork().filter;
    dbfLoadNameFilter(&filter);
    return dbfFilterDetails(&filter, 0, surveyState().frame) != 0;
}

bool surveyGeoLoChoosePoints(GeoLoPointFile& file, const char* title) {
    if (!surveyGeoLoChooseNamesOrFilter())
        return false;
    return conversionState().allPoints == 0 || file.Choose(title);
}

void surveyGeoLoWalkPoints(bool numbered, const char* status,
                           const std::function<bool(const SURVCOORD&)>& convert) {
    ConversionState& state = conversionState();
    SURVCOORD rec{};
    if (state.allPoints == 0) {
        for (int i = 0; i < state.selectionCount; ++i) {
            if (!dbfGrabCoord(rec, state.selection[i]))
                continue;
            if (!convert(rec) || surveyGeoLoEscaped())
                return;
        }
        return;
    }
    NAMEFILT& filter = surveyWork().filter;
    if (numbered) {
        if (dbfNumerateCoords(nullptr, &filter) == 0)
            return;
        dbfDispStatus(status, 4);
    }
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        const bool taken = numbered ? dbfNumeratedCoordNumber(rec) != 0 : dbfPassesFilter(&rec, &filter) != 0;
        if (!taken)
            continue;
        if (!convert(rec) || surveyGeoLoEscaped())
            return;
    }
}
