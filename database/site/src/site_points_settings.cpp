// The settings of the point and line passes.

#include "site_points_settings.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/site_display.h"
#include "site_label_decimals.h"

SitePointSettings SiteReadPointSettings() {
    SitePointSettings s;
    s.decimals = SiteLabelDecimals();
    char line[512];
    coreGetJobDefault("Terrain", "DisplayFont", "Arial,10,0", line, sizeof line);
    s.fontSize = coreGetFieldInt(line, 10, 2, ',');
    s.fontAngle = coreGetFieldDouble(line, 0.0, 3, ',');
    coreGetJobDefault("Terrain", "LineTypes", "21,1", line, sizeof line);
    s.breakLineType = coreGetFieldInt(line, 21, 1, ',');
    s.featureLineType = coreGetFieldInt(line, 1, 2, ',');
    s.defaultPen = coreGetDefaultInt("Global", "DefaultPen", 255) & 0xFF;
    s.splitHeights = coreGetDefaultInt("Plot", "SplitHgtDecimal", 0);
    s.showSuffixes = coreGetDefaultInt("Terrain", "DispSuffix", 0);
    s.screenSizeText = dbfSiteSwitch(11);
    s.nameLayers = dbfSiteSwitch(16);
    s.names = dbfReadNamesListRules();
    return s;
}

int SiteLineType(const SitePointSettings& settings, bool feature) {
    return feature ? settings.featureLineType : settings.breakLineType;
}
