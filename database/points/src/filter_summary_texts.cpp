#include "filter_summary_texts.h"

#include <cstdio>
#include <cstring>

#include "database/points/surfaces.h"

namespace {

// The patterns in use, separated by ", ".
std::string PatternList(const char (&patterns)[5][17]) {
    std::string list;
    for (const auto& pattern : patterns) {
        const std::string text(pattern, strnlen(pattern, sizeof pattern));
        if (text == "--") {
            continue;
        }
        list += list.empty() ? text : ", " + text;
    }
    return list;
}

}  // namespace

std::string FilterNamesSummary(const NAMEFILT& filter) {
    return "Pass: " + PatternList(filter.include) + "; Fail: " + PatternList(filter.exclude) + ".";
}

std::string FilterSurfacesSummary(const NAMEFILT& filter) {
    if (filter.surface & kAllSurfaces) {
        return "All selected surfaces pass.";
    }
    return std::string("Pass: ") + dbfSurfaceName(dbfStripSurfFlags(filter.surface, nullptr));
}

std::string FilterHeightsSummary(const NAMEFILT& filter) {
    char text[128];
    switch (filter.heightMode) {
        case 1:
            std::snprintf(text, sizeof text, "Heights above %.3f pass.", filter.low);
            break;
        case 2:
            std::snprintf(text, sizeof text, "Heights below %.3f pass.", filter.high);
            break;
        case 4:
            std::snprintf(text, sizeof text, "Heights between %.3f and %.3f pass.", filter.low, filter.high);
            break;
        default:
            return "All heights pass.";
    }
    return text;
}

std::string FilterPositionSummary(const NAMEFILT& filter) {
    if (!filter.fenceOn) {
        return "All positions pass.";
    }
    return std::string("Positions ") + (filter.fenceOutside ? "outside" : "inside") + " fence '" +
           std::string(filter.fenceName, strnlen(filter.fenceName, sizeof filter.fenceName)) + "' pass.";
}
