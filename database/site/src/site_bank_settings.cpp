// The current bank settings.

#include "database/site/site_bank_settings.h"

#include <algorithm>
#include <cmath>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

// A damaged setting must not stall a repaint: each piece draws a line a tick,
// and far fewer than this already fill a piece on any screen.
constexpr int kMostTicks = 100;

SiteBankSettings& Current() {
    static SiteBankSettings settings;
    return settings;
}

}  // namespace

void dbfLoadBankSettings() {
    char line[512] = {};
    coreGetJobDefault("Plan", "Banks", "", line, sizeof line);
    SiteBankSettings s;
    s.pen = coreGetFieldInt(line, 1, 1, ',');
    s.surface = coreGetFieldInt(line, 3, 2, ',');
    // A short tick is a part of the full one; a share that is not a number
    // would write its end as "nan" into the DXF.
    const double percent = coreGetFieldDouble(line, 66, 3, ',');
    s.shortShare = std::isfinite(percent) ? std::clamp(percent, 0.0, 100.0) / 100.0 : 0.66;
    s.ticks = std::min(coreGetFieldInt(line, 2, 4, ','), kMostTicks);
    // The ticks alternate short and long, so a piece needs an even count to
    // end as it starts.
    if (s.ticks % 2 != 0)
        ++s.ticks;
    s.shortPen = coreGetFieldInt(line, s.pen, 5, ',');
    s.referencePen = coreGetFieldInt(line, s.pen, 6, ',');
    s.lowPen = coreGetFieldInt(line, s.pen, 7, ',');
    s.lowLineType = coreGetFieldInt(line, 1, 8, ',');
    s.highLineType = coreGetFieldInt(line, 1, 9, ',');
    s.highPen = coreGetFieldInt(line, 1, 10, ',');
    s.minLength = coreGetFieldDouble(line, 5, 11, ',');
    Current() = s;
}

SiteBankSettings& dbfBankSettings() {
    return Current();
}
