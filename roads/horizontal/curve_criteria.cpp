/*
 * Loads the limits for the road's design speed from the job defaults and the criteria file, and
 * holds them for the horizontal commands. The numeric limits go into one settings object shared by
 * its callers, while the horizontal and super lines are kept as text in the current alignment, if
 * there is one. Reading must come before the curves are checked, because the checks use both
 * places.
 */
#include "horizontal/curve_criteria.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "shell/criteria_source.h"
#include "shell/super_rate.h"

HorDesignSettings& horDesignSettings() {
    static HorDesignSettings settings;
    return settings;
}

void CHorAlignment::SetCriteria(const char* horizontal, const char* super) {
    // Either may be one of the lines held.
    const std::string horizontalLine = horizontal;
    // Clearing passes the alignment's own super line back in, and snprintf must not read from the
    // buffer it writes, so both lines are copied before either is overwritten.
    const std::string superLine = super;
    std::snprintf(m_horizontalCriteria, sizeof m_horizontalCriteria, "%s", horizontalLine.c_str());
    std::snprintf(m_superCriteria, sizeof m_superCriteria, "%s", superLine.c_str());
}

void ReadHorDesignCriteria() {
    HorDesignSettings& settings = horDesignSettings();
    settings.designOn = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    // Zeroed before the early return, so that limits from an earlier read do not outlive switching
    // the design checks off.
    settings.minRadius = 0.0;
    settings.minCurveLength = 0.0;
    if (settings.designOn == 0)
        return;
    settings.warningPen = coreGetJobDefaultInt("RoadVDesign", "Pen", 1);
    roadDesignSpeed() = coreGetJobDefaultInt("RoadVDesign", "Speed", 0);
    char key[24];
    // A design speed of 80 looks up the key Speed80 in both sections.
    std::snprintf(key, sizeof key, "Speed%d", roadDesignSpeed());

    const std::string file = roadCriteriaFile(false);
    char text[256];
    roadCriteriaSetting(file, "DesignCriteria", "LaneWidth", "3.7", text, sizeof text);
    settings.laneWidth = std::atof(text);
    char horizontal[256];
    char super[256];
    roadCriteriaSetting(file, "RoadHDesign", key, "", horizontal, sizeof horizontal);
    roadCriteriaSetting(file, "RoadSDesign", key, "", super, sizeof super);
    settings.minRadius = coreGetFieldDouble(horizontal, 0.0, 1, ',');
    settings.minCurveLength = coreGetFieldDouble(horizontal, 0.0, 2, ',');
    if (CHorAlignment* alignment = horState().current)
        alignment->SetCriteria(horizontal, super);
}

// The super line is handed back unchanged. With the horizontal line empty, CurveLabel gives plain
// names and no curve changes are proposed.
void ClearHorDesignCriteria() {
    if (CHorAlignment* alignment = horState().current)
        alignment->SetCriteria("", alignment->SuperCriteria());
}
