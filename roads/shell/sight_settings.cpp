/*
 * Parses one project setting into the first ten members of the caller's struct and leaves the
 * others as they were.
 */
#include "shell/sight_settings.h"

#include "core/defaults.h"
#include "core/string_functions.h"

short ReadSightDisplaySettings(SightDistSettings& s) {
    char line[256];
    coreGetJobDefault("Vazuv", "SightDist", "", line, sizeof line);
    // Both readers work on the one line already fetched, so all ten values come from the same
    // state of the setting.
    const auto real = [&line](int field, double fallback) { return coreGetFieldDouble(line, fallback, field, ','); };
    const auto whole = [&line](int field, int fallback) { return coreGetFieldInt(line, fallback, field, ','); };
    s.sightDistance = real(1, 200.0);
    s.eyeHeight = real(2, 1.2);
    s.objectHeight = real(3, 1.2);
    s.eyeOffset = real(4, 0.0);
    s.objectOffset = real(5, 0.0);
    s.ascendingPen = whole(6, 1);
    s.descendingPen = whole(7, 2);
    s.chainDirection = whole(8, 0);
    s.checkOn = whole(9, 0);
    s.batterLayer = static_cast<short>(whole(10, 2));
    return s.batterLayer;
}
