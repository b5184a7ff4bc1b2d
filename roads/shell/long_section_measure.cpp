/*
 * Works out the differences between two long-section points and shows their absolute distances
 * with the signed grade in a message box.
 */
#include "shell/long_section_measure.h"

#include <cmath>
#include <cstdio>

#include "platform/ui/message_box.h"

void roadShowLongSectionMeasure(double startChainage, double startLevel, double endChainage, double endLevel) {
    const double dx = endChainage - startChainage;
    const double dy = endLevel - startLevel;
    const double h = std::fabs(dx);
    const double v = std::fabs(dy);
    char grade[64];
    // Points at one chainage would divide by zero, so they show INF. Otherwise swapping the points
    // leaves the grade unchanged, as both differences change sign.
    if (h <= 1e-12)
        std::snprintf(grade, sizeof grade, "INF%%");
    else
        std::snprintf(grade, sizeof grade, "%3.3lf%%", dy / dx * 100.0);
    char text[256];
    std::snprintf(text, sizeof text, "Hor. Dist:  %3.3lf\nVer. Dist:  %3.3lf\nSlope Dist: %3.3lf\nGrade:       %s", h, v,
                  std::sqrt(h * h + v * v), grade);
    MessageBox(nullptr, text, "Measure", MB_OK);
}
