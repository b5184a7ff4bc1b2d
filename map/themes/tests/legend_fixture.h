#pragma once
// A theme of a given kind with its legend made as a new theme makes it, for
// the legend's tests.

#include <memory>
#include <string>

#include "map/themes/legend.h"
#include "map/themes/theme.h"

inline std::unique_ptr<CTheme> ThemeWithLegend(int type, const std::string& name) {
    auto theme = std::make_unique<CTheme>(name, name + "_Crd", name + "_Atr");
    theme->Type = type;
    theme->Legend = std::make_unique<CLegend>(theme.get());
    theme->Legend->InitColours();
    return theme;
}
