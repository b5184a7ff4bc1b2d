/*
 * Holds one settings object shared by its callers and moves eight of its fields to and from
 * comma-separated job default text. FormatCoordSettings writes the fields in the order in which
 * LoadCoordSettings picks them by number, so the two must change together. WalkIntervalFault
 * refuses a curve interval of 0, so TakeStraightIntervalOnCurves has to run before it wherever 0
 * means the straights' interval.
 */
#include "shell/walk_settings.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"

WalkSettings& roadWalkSettings() {
    static WalkSettings settings;
    return settings;
}

void LoadCoordSettings(WalkSettings& settings, bool keyChainages) {
    char text[256];
    coreGetJobDefault("HorizCurve", "Coord", "", text, sizeof text);
    // The fallbacks come from a fresh object, not from settings, so a short text resets the absent
    // fields instead of leaving old values in them.
    const WalkSettings defaults;
    settings.chainagesFromIndex = coreGetFieldInt(text, defaults.chainagesFromIndex, 1, ',');
    settings.straightInterval = coreGetFieldDouble(text, defaults.straightInterval, 2, ',');
    settings.leftOffset = coreGetFieldDouble(text, defaults.leftOffset, 3, ',');
    settings.rightOffset = coreGetFieldDouble(text, defaults.rightOffset, 4, ',');
    settings.placingRadius = coreGetFieldDouble(text, defaults.placingRadius, 5, ',');
    settings.roundToInterval = coreGetFieldInt(text, defaults.roundToInterval, 6, ',');
    settings.curveInterval = coreGetFieldDouble(text, defaults.curveInterval, 7, ',');
    if (keyChainages)
        settings.keyChainagesOn = coreGetFieldInt(text, defaults.keyChainagesOn, 8, ',');
}

std::string WalkIntervalFault(const WalkSettings& s) {
    if (s.chainagesFromIndex)
        return {};
    // The margin keeps a millimetre read back from its three decimals.
    const double least = kLeastWalkInterval * (1.0 - 1e-9);
    // An infinite step puts the walk nowhere (rounded to it, at no number)
    // and it never ends; no number is no length either.
    auto fits = [least](double interval) { return interval >= least && std::isfinite(interval); };
    const bool straights = !fits(s.straightInterval);
    if (!straights && fits(s.curveInterval))
        return {};
    // The message names one interval only, the straights' one when both fail.
    const double interval = straights ? s.straightInterval : s.curveInterval;
    char text[160];
    // The interval has failed the check above, so one that still reaches the least length can only
    // be plus infinity. Minus infinity gets the second message, as 0.0005 does.
    if (std::isnan(interval) || interval >= least)
        std::snprintf(text, sizeof text,
                      "The chainage interval on %s (%g m) is not a finite length: enter the intervals in the "
                      "Coordination Details",
                      straights ? "straights" : "curves", interval);
    else
        std::snprintf(text, sizeof text,
                      "The chainage interval on %s (%g m) is less than %.3lf m: enter the intervals in the "
                      "Coordination Details",
                      straights ? "straights" : "curves", interval, kLeastWalkInterval);
    return text;
}

void TakeStraightIntervalOnCurves(WalkSettings& settings) {
    // A negative interval such as -5 is not replaced here; WalkIntervalFault refuses it.
    if (std::fabs(settings.curveInterval) <= 1e-12)
        settings.curveInterval = settings.straightInterval;
}

std::string FormatCoordSettings(const WalkSettings& s) {
    char text[256];
    std::snprintf(text, sizeof text, "%d,%.3lf,%.3lf,%.3lf,%.3lf,%d,%.3lf,%d", s.chainagesFromIndex,
                  s.straightInterval, s.leftOffset, s.rightOffset, s.placingRadius, s.roundToInterval,
                  s.curveInterval, s.keyChainagesOn);
    return text;
}
