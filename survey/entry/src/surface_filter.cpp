#include "survey/entry/surface_filter.h"

#include "database/points/name_filter.h"
#include "survey/entry/survey_work.h"

bool surveyPassesSurfaceFilter(const SURVCOORD& rec, std::uint16_t surface) {
    NAMEFILT copy = surveyWork().filter;
    copy.surface = surface;
    return dbfPassesFilter(&rec, &copy) != 0;
}
