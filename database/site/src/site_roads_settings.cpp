// The road plot settings, read field by field from the open project.

#include "database/site/site_road_settings.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "site_label_decimals.h"

namespace {

constexpr int kLineSize = 512;

RoadPlotSettings g_settings;

int Int(const char* line, int field, int defaultValue) {
    return coreGetFieldInt(line, defaultValue, field, ',');
}
double Real(const char* line, int field, double defaultValue) {
    return coreGetFieldDouble(line, defaultValue, field, ',');
}

}  // namespace

RoadPlotSettings& dbfRoadPlotSettings() {
    return g_settings;
}

void dbfLoadRoadRange(int road) {
    char key[32], line[kLineSize] = {};
    std::snprintf(key, sizeof key, "Road%d", road);
    coreGetJobDefault("RoadRange", key, "", line, sizeof line);
    RoadRange& r = g_settings.range;
    r.start = Real(line, 3, 0);
    r.end = Real(line, 4, 0);
    r.bankLayer = Int(line, 5, 2);
    r.banks = Int(line, 6, 2);
}

void dbfLoadRoadLineSettings(int index) {
    RoadLineDefaults defaults;
    dbfLoadRoadLineSettings(index, defaults);
}

void dbfLoadRoadLineSettings(int index, RoadLineDefaults& defaults) {
    char section[32], key[32], line[kLineSize];
    std::snprintf(section, sizeof section, "RoadLines%d", index);
    if (!defaults.read) {
        for (int k = 0; k < kRoadLines; ++k) {
            std::snprintf(key, sizeof key, "Line%d", k + 1);
            coreGetJobDefault("RoadLines0", key, "", line, sizeof line);
            if (line[0] == '\0')
                coreGetJobDefault("RoadLines", key, "", line, sizeof line);
            defaults.lines[k] = line;
        }
        defaults.read = true;
    }
    for (int k = 0; k < kRoadLines; ++k) {
        std::snprintf(key, sizeof key, "Line%d", k + 1);
        coreGetJobDefault(section, key, "", line, sizeof line);
        const char* fields = line[0] != '\0' ? line : defaults.lines[k].c_str();
        RoadLineStyle& s = g_settings.lines[k];
        s.on = Int(fields, 1, 0);
        s.pen = Int(fields, 2, 0);
        s.lineType = Int(fields, 3, 1);
        s.value = Real(fields, 4, 0);
        s.layerMode = Int(fields, 5, 0);
        s.identifiers = Int(fields, 6, 0);
    }
}

void dbfLoadRoadTextSettings(int index) {
    char key[32], line[kLineSize] = {};
    std::snprintf(key, sizeof key, "RoadText%d", index);
    coreGetJobDefault("Plan", key, "", line, sizeof line);
    if (line[0] == '\0')
        coreGetJobDefault("Plan", "RoadText", "", line, sizeof line);
    RoadTextStyle& t = g_settings.text;
    t.pen = Int(line, 1, 0);
    t.textSize = Real(line, 2, 0);
    t.decimals = SiteBoundedDecimals(Int(line, 3, 0));
    t.labelInterval = Real(line, 4, 0);
    t.tickStart = Real(line, 5, 0);
    t.tickEnd = Real(line, 6, 0);
    t.keyPoints = Int(line, 8, 0);
    t.aligned = Int(line, 9, 0);
    t.placement = Int(line, 12, 1);
    t.labelOffset = Real(line, 13, 0);
    t.framed = Int(line, 14, 0);
    t.skews = Int(line, 15, 0);
    t.tickInterval = Real(line, 16, t.labelInterval);
    coreGetField(line, "", t.separator, sizeof t.separator, 17, ',');
    t.keyPointChainages = Int(line, 18, 0);

    std::snprintf(key, sizeof key, "RoadNames%d", index);
    line[0] = '\0';
    coreGetJobDefault("Plan", key, "", line, sizeof line);
    RoadNameStyle& n = g_settings.names;
    n.on = Int(line, 1, 0);
    n.interval = Int(line, 2, 100);
    n.pen = Int(line, 3, 1);
    n.size = Int(line, 4, 10);
}
