#include "horizontal/hor_dialog_values.h"

#include <cstring>

#include "core/string_functions.h"

HorDialogValues& horDialogValues() {
    static HorDialogValues values;
    return values;
}

std::string roadSurveySetting(unsigned short surface, const char* suffix) {
    return std::to_string(surface) + "," + suffix;
}

void roadReadSurveySetting(const char* text, HorDialogValues& values) {
    values.exchangeSurface = static_cast<unsigned short>(coreGetFieldInt(text, 1, 1, ','));
    // A cleared suffix is stored as nothing after the comma; only a setting
    // without a suffix field takes the default.
    const char* comma = std::strchr(text, ',');
    roadTakeSuffix(values.exchangeSuffix, comma != nullptr ? comma + 1 : "a");
}
