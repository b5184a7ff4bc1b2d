#pragma once
// The known stations a calculation is fixed from, looked up in turn (a
// missing name asked for with the point dialog); the first not found stops
// the calculation with its own message in an error box over the main window.
//
//   CalcStation stations[] = {{state.firstStation, "First base point not found"},
//                             {state.secondStation, "Second base point not found"}};
//   if (!surveyCalcLookupStations(stations))
//       return;

#include <span>
#include <string>

#include "database/points/survey_coord.h"

struct CalcStation {
    // The state's name; the name of the point found afterwards.
    std::string& name;
    const char* notFound;
    SURVCOORD point{};
    // The point's reference in the database, once found.
    unsigned reference = 0;
};

// Each station's point filled in order; false at the first not found, once
// its message was shown.
bool surveyCalcLookupStations(std::span<CalcStation> stations);
