#pragma once
// A new theme of a given kind, with the legend it makes, for the tests.

#include <memory>
#include <string>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

inline std::unique_ptr<CTheme> NewTheme(int type, const std::string& name) {
    const std::string coords = name + "_Crd";
    const std::string attributes = name + "_Atr";
    if (type == kPointTheme) {
        return std::make_unique<CPointTheme>(name, coords, attributes);
    }
    if (type == kLineTheme) {
        return std::make_unique<CLineTheme>(name, coords, attributes);
    }
    return std::make_unique<CRegionTheme>(name, coords, attributes);
}
