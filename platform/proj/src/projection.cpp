/*
 * Answers questions about a projection and converts between Lo coordinates and degrees, using the
 * caller's record or, when the pointer is null, the project's settings. Changing the settings
 * source or reading the project again also forgets the datum ellipsoids, so later conversions do
 * not rest on earlier settings. Conversions go on to LoForward and LoInverse, except in the local
 * projection, where the pair passes through unchanged.
 */
#include "platform/proj/projection.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "datum_ellipsoid.h"
#include "lo_conversion.h"
#include "project_constants.h"

namespace {

constexpr short kLocal = -1;

// A caller's constants are read where they lie, as every point a database
// stores or reads is converted with them; only the project's are copied,
// under their lock.
template <class Use>
auto WithConstants(const LOLATCONST* c, Use use) {
    return c ? use(*c) : use(tvproj::Constants(nullptr));
}

}  // namespace

void projSetSettingsSource(const ProjSettingsSource& source) {
    tvproj::SetSource(source);
    tvproj::ForgetDatumEllipsoids();
}

void projInitGlobalConstants() {
    tvproj::ReadProjectConstants();
    tvproj::ForgetDatumEllipsoids();
}

unsigned short projGetDatumNumber(LOLATCONST* c) {
    return tvproj::Constants(c).datum;
}

void projGetDatumName(int datumNumber, char* buffer, int size) {
    if (!buffer || size <= 0)
        return;
    std::string name = tvproj::DatumRecord(datumNumber);
    // Without a comma, find gives npos and the whole record is the name; "Cape,EPSG:4222" gives
    // "Cape".
    name = name.substr(0, name.find(','));
    if (name.empty())
        name = "Unknown datum " + std::to_string(datumNumber);
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", name.c_str());
}

short projGetProjectionNumber(LOLATCONST* c) {
    return tvproj::Constants(c).projection;
}

double projGetScaleFactor(LOLATCONST* c) {
    return tvproj::Constants(c).scaleFactor;
}

double projGetLatitudeOrigin(LOLATCONST* c) {
    return tvproj::Constants(c).latitudeOrigin;
}

double projGetFalseEasting(LOLATCONST* c) {
    return tvproj::Constants(c).falseEasting;
}

double projGetFalseNorthing(LOLATCONST* c) {
    return tvproj::Constants(c).falseNorthing;
}

int projGetHemisphere(LOLATCONST* c) {
    // The answer runs opposite to the stored flag: 1 is north, 0 is south.
    return tvproj::Constants(c).southern ? 0 : 1;
}

int projGetLO(LOLATCONST* c) {
    return tvproj::Constants(c).centralMeridian;
}

LOLATCONST projGetProjectConstants() {
    return tvproj::Constants(nullptr);
}

void projLOToLatLong(double y, double x, int meridian, double& latitude, double& longitude, LOLATCONST* c) {
    WithConstants(c, [&](const LOLATCONST& constants) {
        if (constants.projection == kLocal) {
            // The pair crosses over: x becomes the latitude and y the longitude, and the forward
            // conversion undoes exactly this.
            latitude = x;
            longitude = y;
            return;
        }
        tvproj::LoInverse(constants, meridian, y, x, latitude, longitude);
    });
}

void projLatLongToLO(double latitude, double longitude, int meridian, double& y, double& x, LOLATCONST* c) {
    WithConstants(c, [&](const LOLATCONST& constants) {
        if (constants.projection == kLocal) {
            y = longitude;
            x = latitude;
            return;
        }
        tvproj::LoForward(constants, meridian, latitude, longitude, y, x);
    });
}

bool projValidateGeoCoord(double latitude, double longitude, LOLATCONST* c) {
    // This comes first because NaN passes the range comparisons below, and the local projection
    // takes whatever is finite.
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return false;
    return WithConstants(c, [&](const LOLATCONST& constants) {
        if (constants.projection == kLocal)
            return true;
        if (std::fabs(latitude) > 90 || std::fabs(longitude) > 180)
            return false;
        double y = 0, x = 0;
        // A position within range may still be out of the projection's reach, so a trial
        // conversion decides, on the record's own central meridian.
        return tvproj::LoForward(constants, constants.centralMeridian, latitude, longitude, y, x);
    });
}
