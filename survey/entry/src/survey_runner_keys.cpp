/*
 * Keeps two groups of survey settings as comma-separated lines, the Helmert parameters in the
 * program defaults and the network adjustment in the job's. The fields carry no names, so each
 * reader and its writer must agree on their order. The Helmert parameters can also be handed to
 * core to create a transform.
 */
#include "survey/entry/survey_runner_keys.h"

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "core/helmert.h"
#include "core/string_functions.h"
#include "survey/entry/survey_settings_readings.h"

namespace {
// Both keys are lines of at most 255 characters.
constexpr int kLineSize = 256;
}  // namespace

HelmertParameters surveyReadHelmertParameters() {
    const std::string line = surveyReadLine("Helmert", "Parameters", "0,0,0,0,0,0", kLineSize);
    // Fields count from 1; the 0 before n is the fallback value.
    auto field = [&](int n) { return coreGetFieldDouble(line.c_str(), 0, n, ','); };
    return {field(1), field(2), field(3), field(4), field(5), field(6)};
}

void surveyWriteHelmertParameters(const HelmertParameters& p) {
    char line[kLineSize];
    // The last two values keep ten decimals against six for the coordinates: 0.99998765432 is
    // stored as 0.9999876543.
    std::snprintf(line, sizeof line, "%.6lf,%.6lf,%.6lf,%.6lf,%.10lf,%.10lf", p.sourceY, p.sourceX, p.targetY,
                  p.targetX, p.a, p.b);
    coreSetDefault("Helmert", "Parameters", line);
}

int surveyCreateHelmertTransform(const HelmertParameters& p, void** transform) {
    // Core takes each origin with its survey y first, as the key holds it.
    return helmertInitUserTransform(transform, p.sourceY, p.sourceX, p.targetY, p.targetX, p.a, p.b) != 0 ? 1
                                                                                                          : 0;
}

NetAdjustSettings surveyReadNetAdjustSettings() {
    char line[kLineSize];
    coreGetJobDefault("Network Adjustment", "Settings", "5,0.004,0.001", line, sizeof line);
    return {static_cast<double>(coreGetFieldInt(line, 5, 1, ',')), coreGetFieldDouble(line, 0.004, 2, ','),
            coreGetFieldDouble(line, 0.001, 3, ',')};
}

void surveyWriteNetAdjustSettings(const NetAdjustSettings& s) {
    char line[kLineSize];
    // The first value is read back as an int, so it is rounded to the nearest whole number here:
    // 4.6 is stored as 5. The other two keep three and five decimals.
    std::snprintf(line, sizeof line, "%d,%.3lf,%.5lf", static_cast<int>(std::lround(s.directionAccuracy)),
                  s.distanceAccuracy, s.acceptableClosure);
    coreSetJobDefault("Network Adjustment", "Settings", line);
}
