// A point tested against the current filter on one surface only.

#include <gtest/gtest.h>

#include <cstring>

#include "database/points/name_filter.h"
#include "survey/entry/surface_filter.h"
#include "survey/entry/survey_work.h"
#include "survey_point_fixture.h"

namespace {

class SurfaceFilter : public SurveyPointTest {};

TEST_F(SurfaceFilter, TheFiltersNamesAndHeightsHoldOnTheOneSurfaceGiven) {
    OpenDatabase();
    NAMEFILT& filter = surveyWork().filter;
    dbfResetFilter(filter);
    filter.surface = 2;
    std::strcpy(filter.include[0], "MH*");
    filter.heightMode = 1;  // at or above low
    filter.low = 5;
    const NAMEFILT before = filter;

    const struct {
        const char* name;
        double z;
        std::uint16_t surface, asked;
        bool passes;
    } cases[] = {
        {"MH1", 6, 3, 3, true},                           // the filter's own surface 2 replaced by 3
        {"MH1", 6, 3, 2, false},                          // not on the surface asked
        {"MH1", 6, 2, 2, true},  {"P1", 6, 3, 3, false},  // the names still hold
        {"MH1", 4, 3, 3, false},                          // and the heights
    };
    for (const auto& c : cases) {
        SURVCOORD rec{};
        std::strcpy(rec.name, c.name);
        rec.z = c.z;
        rec.surface = c.surface;
        EXPECT_EQ(surveyPassesSurfaceFilter(rec, c.asked), c.passes)
            << c.name << " " << c.surface << " " << c.asked;
    }
    EXPECT_EQ(std::memcmp(&filter, &before, sizeof filter), 0) << "the current filter is unchanged";
}

}  // namespace
