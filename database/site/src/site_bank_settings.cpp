// The current bank settings.

#include "database/site/site_bank_settings.h"

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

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
    s.shortShare = coreGetFieldDouble(line, 66, 3, ',') / 100.0;
    s.ticks = coreGetFieldInt(line, 2, 4, ',');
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
