/*
 * Tests the trench layer against the layers the volumes read, and writes the trench settings to
 * the job as comma-separated text.
 */
#include "pipes/pipe_trench_settings.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/defaults.h"

namespace {

// Commas separate the stored fields, so one inside a manhole name would shift all the fields after
// it; "MH,1" is stored as "MH1".
std::string WithoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

}  // namespace

bool TrenchLayerClashes(const PipeValues& s) {
    return s.trenchLayer == s.groundLayer || (s.hardInUse != 0 && s.trenchLayer == s.hardLayer) ||
           (s.rockInUse != 0 && s.trenchLayer == s.rockLayer);
}

void StoreTrenchSettings(const PipeValues& s) {
    char text[160];
    std::snprintf(text, sizeof text, "%s,%s,%.3lf,%d,%d,%d,%d,%d", WithoutCommas(s.startManhole).c_str(),
                  WithoutCommas(s.stopManhole).c_str(), s.trenchWidth, s.hardInUse, s.rockInUse, s.hardLayer,
                  s.rockLayer, s.trenchLayer);
    coreSetJobDefault("Pipes", "Volumes", text);
    coreSetJobDefaultInt("Pipes", "BaseSurf", s.groundLayer);
}

void StoreDepthCategories(const PipeValues& s) {
    const char* const keys[] = {"Cat1-5", "Cat6-10", "Cat11-15", "Cat16-20"};
    for (int key = 0; key < 4; ++key) {
        // Each key holds five consecutive thicknesses: key 2 starts at depthCategories[10], which
        // is category 11.
        const double* d = &s.depthCategories[key * 5];
        char text[96];
        std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", d[0], d[1], d[2], d[3], d[4]);
        coreSetJobDefault("Pipes", keys[key], text);
    }
}
