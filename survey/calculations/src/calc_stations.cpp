/*
 * Looks the stations up in order, filling each reference and point in place, and stops at the
 * first one not found after showing that station's own message.
 */
#include "survey/calculations/calc_stations.h"

#include "core/messages.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/calculations/calc_points.h"
#include "survey/entry/survey_state.h"

bool surveyCalcLookupStations(std::span<CalcStation> stations) {
    for (CalcStation& station : stations) {
        station.reference = surveyCalcLookup(station.name, station.point);
        if (station.reference == 0) {
            const CMDIFrameWnd* frame = surveyState().frame;
            ErrorMessage(station.notFound, frame != nullptr ? frame->m_hWnd : nullptr);
            return false;
        }
    }
    return true;
}
