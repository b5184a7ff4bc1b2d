/*
 * Runs the placing-joins command: the base and radius dialog, the base lookup, the dialogs for
 * extra stations and name filter, then the scan and the listing. A step that is cancelled or fails
 * ends the command before the next one starts. The dialogs hand over their values through the
 * shared calculation state, whose escape flag also tells a cancelled scan from an empty one.
 */
#include "survey/calculations/placing_joins.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/messages.h"
#include "database/points/name_filter.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "survey/calculations/calc_command.h"
#include "survey/calculations/calc_points.h"
#include "survey/calculations/placing_join_dialog_runners.h"
#include "survey/calculations/placing_joins_listing.h"
#include "survey/calculations/placing_joins_scan.h"
#include "survey/entry/survey_output.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_work.h"

void surveyPlacingJoins() {
    // The head is listed only once the scan has taken a point in.
    if (!surveyBeginCalcCommand(nullptr) || surveyPlacingJoinCalcDialog() == 0)
        return;
    SurveyCalcState& state = surveyCalcState();
    std::string name = state.firstStation;
    SURVCOORD base{};
    if (surveyCalcLookup(name, base) == 0) {
        ErrorMessage("Base point not found", surveyState().frame != nullptr ? surveyState().frame->m_hWnd : nullptr);
        return;
    }
    std::array<unsigned, kPlacingExtras> extras{};
    if (surveyPlacingJoinExtraDialog(extras) == 0 || dbfFilterDetails(&surveyWork().filter, 0, surveyState().frame) == 0)
        return;
    // The count comes from shared state, so it is held to the array's size: first() has undefined
    // behaviour for a count beyond the span.
    const auto count = static_cast<std::size_t>(std::clamp(state.extraStations, 0, static_cast<int>(extras.size())));
    surveyPlaceJoinsFrom(base, std::span<const unsigned>(extras).first(count));
}

void surveyPlaceJoinsFrom(const SURVCOORD& base, std::span<const unsigned> extras) {
    SurveyCalcState& state = surveyCalcState();
    const std::vector<unsigned> scanned =
        surveyScanPlacingPoints(base, state.walkingDistance, surveyWork().filter, state.escape);
    // What a cancelled scan had gathered is dropped, not listed in part.
    if (state.escape != 0)
        return;
    if (!scanned.empty())
        surveyListPlacingJoins(base, extras, scanned);
    surveyOutputNewLine();
}
