#include "cad/base/cad_settings.h"

tCadSettings& cadSettings() {
    static tCadSettings settings;
    return settings;
}

void cadResetCadSettings() {
    cadSettings() = tCadSettings();
}
