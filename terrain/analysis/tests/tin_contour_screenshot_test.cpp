// Contours traced on a hilly site and drawn by the site display with their
// labels, saved as a PNG (also into $TV_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <cmath>

#include "database/points/site_display.h"
#include "tin_contour_fixture.h"

namespace {

// A hill and a hollow on a slope.
double HillHeight(double dy, double dx) {
    return 100 + 9 * std::exp(-(std::pow(dy - 70, 2) + std::pow(dx - 120, 2)) / 2500) -
           6 * std::exp(-(std::pow(dy - 190, 2) + std::pow(dx - 60, 2)) / 1800) + dy / 60;
}

class TinContourPicture : public TinContourTest {};

TEST_F(TinContourPicture, ContoursOnASite) {
    m_cad->MoveWindow(0, 0, 900, 640);
    Site(HillHeight, 26, 10);
    ByInterval(1);
    ASSERT_FALSE(ReadContours().lines.empty());
    // Points and the stored contours; every fifth level emphasised
    // and labelled.
    coreSetJobDefault("Terrain", "DisplayControl", "1,0,1,0,0,0,0,1,0,0,1,0,0,0,0,0,0,0");
    coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2");
    coreSetJobDefault("Plan", "Contour", "1,0,1,9,0,1,9,1,5,2,1,5,6,40,3,1,4,1,5,1,0,0,0");
    dbfGetDisplaySettings();
    View(kY0 - 40, kX0 - 10, kY0 + 290, kX0 + 260);
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    KeepPicture(*m_cad, "tin_contours_site.png", 10000);
}

}  // namespace
