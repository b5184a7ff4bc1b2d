/*
 * Converts a label size in points to a drawing height whose sign carries the sizing mode: 10
 * points give -35.28 on screen with switch 11 on, otherwise 35.28.
 */
#include "site_text_size.h"

#include "cad/window/cad_window.h"
#include "database/points/site_display.h"

namespace {

constexpr double kPointsToMillimetres = 3.527777778;
constexpr int kScreenSizeTextSwitch = 11;

}  // namespace

float dbfSiteTextSize(const CCadWindow& cad, double points) {
    const double size = points * kPointsToMillimetres;
    const bool onScreen = !cad.gsIsPlotting() && !cad.gsIsPrinting();
    return static_cast<float>(onScreen && dbfSiteSwitch(kScreenSizeTextSwitch) != 0 ? -size : size);
}
