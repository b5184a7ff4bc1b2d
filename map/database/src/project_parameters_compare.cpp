// The GGData row's projection settings against the project's, and the
// project brought to the row's settings.

#include <cmath>
#include <cstdio>

#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "project_parameters.h"

namespace {

std::string Mismatch(const char* setting, int stored, int project) {
    char text[160];
    std::snprintf(text, sizeof text, "%s setting mismatch.\nShould be: %d\nValue read: %d", setting, stored,
                  project);
    return text;
}

std::string Mismatch(const char* setting, double stored, double project) {
    char text[800];
    std::snprintf(text, sizeof text, "%s setting mismatch.\nShould be: %.5lf\nValue read: %.5lf", setting,
                  stored, project);
    return text;
}

// An undefined value (a "nan" read as text) matches nothing.
bool Differs(double stored, double project) {
    return !(std::fabs(stored - project) <= std::fabs(project) * 1e-12 + 1e-12);
}

// The value with the decimals given, or more when those would not give the
// stored value back: a project updated from the row then matches it at the
// next opening, instead of asking again.
void SetJobDouble(const char* key, double value, int decimals) {
    while (decimals < 15 &&
           Differs(value, std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals)))
        ++decimals;
    coreSetJobDefaultDouble("Global", key, value, decimals);
}

}  // namespace

std::string GGDataMismatch(const GGDataRow& stored, const GGDataRow& project) {
    const struct {
        const char* setting;
        int stored, project;
    } integers[] = {{"Datum", stored.datum, project.datum},
                    {"Projection", stored.projection, project.projection},
                    {"Hemisphere", stored.southHemi, project.southHemi},
                    {"Prime Meridian", stored.lo, project.lo},
                    {"Latitude Origin", stored.latOrigin, project.latOrigin}};
    for (const auto& s : integers)
        if (s.stored != s.project)
            return Mismatch(s.setting, s.stored, s.project);
    const struct {
        const char* setting;
        double stored, project;
    } doubles[] = {{"Meridian Scale", stored.scaleFactor, project.scaleFactor},
                   {"False Easting", stored.falseEasting, project.falseEasting},
                   {"False Northing", stored.falseNorthing, project.falseNorthing}};
    for (const auto& s : doubles)
        if (Differs(s.stored, s.project))
            return Mismatch(s.setting, s.stored, s.project);
    return {};
}

void TakeProjectSettingsFrom(const GGDataRow& stored) {
    coreSetJobDefaultInt("Global", "Hemisphere", stored.southHemi == 0 ? 1 : 0);
    coreSetJobDefaultInt("Global", "Projection", stored.projection);
    coreSetJobDefaultInt("Global", "Datum", stored.datum);
    coreSetJobDefaultInt("Global", "PrimeMeridian", stored.lo);
    SetJobDouble("LatitudeOrigin", stored.latOrigin, 0);
    SetJobDouble("MeridianScale", stored.scaleFactor, 5);
    SetJobDouble("FalseEasting", stored.falseEasting, 3);
    SetJobDouble("FalseNorthing", stored.falseNorthing, 3);
    coreFlushJobDefault();
    projInitGlobalConstants();
}
