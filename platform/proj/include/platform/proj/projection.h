#pragma once
// The projection calls: the project's projection settings and the conversion
// between its Lo coordinates and geographic coordinates (decimal degrees,
// negative south and west). A Lo system is a transverse Mercator system named
// by its central meridian in whole degrees. y is the horizontal coordinate and
// x the vertical one: easting and northing in the northern hemisphere, both
// negated (south-oriented) in the southern. The Local projection (-1) passes
// the pair through unchanged: latitude = x, longitude = y.
//
// Every call takes an optional parameter record; null means the open
// project's settings, read through the registered settings source by
// projInitGlobalConstants (at the first call otherwise).

#include <string>

// The datums file's entry of WGS 84 ("WGS 1984"), the default datum.
constexpr unsigned short kProjDatumWgs84 = 186;

// A projection's parameters, as a details dialog or a file header holds them.
struct LOLATCONST {
    int southern = 1;             // hemisphere flag: 1 southern, 0 northern
    short projection = 0;         // -1 local, 0 transverse Mercator, 1 UTM
    unsigned short datum = kProjDatumWgs84;  // 1-based entry "Datum%d" of the datums file
    int centralMeridian = 19;     // whole degrees, negative west of Greenwich
    double latitudeOrigin = 0.0;  // degrees, negative south of the equator
    double scaleFactor = 1.0;     // at the central meridian
    double falseEasting = 0.0;
    double falseNorthing = 0.0;
};

// Where the project's settings come from; the signatures are Core's job
// defaults and its datums file reader. A null member reads as the defaults.
struct ProjSettingsSource {
    int (*jobInt)(const char* section, const char* key, int defaultValue) = nullptr;
    double (*jobDouble)(const char* section, const char* key, double defaultValue) = nullptr;
    void (*datum)(const char* section, const char* key, const char* defaultValue, char* buffer,
                  int size) = nullptr;
};

// Replaces the settings source and forgets what was read through the old one.
void projSetSettingsSource(const ProjSettingsSource& source);

// Re-reads the project's [Global] Hemisphere, Projection, Datum, PrimeMeridian,
// LatitudeOrigin, MeridianScale, FalseEasting and FalseNorthing.
void projInitGlobalConstants();

// Fills c for the datum: the project's settings with that datum, so that a
// file recording its own datum converts on it whatever the project's is.
void projSetupLOConstants(unsigned short datumNumber, LOLATCONST* c);

unsigned short projGetDatumNumber(LOLATCONST* c = nullptr);
// The datum's name (the first field of "Datum%d" of the datums file), cut to
// size - 1 characters; "Unknown datum %d" when the file does not list it.
void projGetDatumName(int datumNumber, char* buffer, int size);
// The name of the datum's prime meridian ("Greenwich", "Paris"), for the
// headings of listings, cut to size - 1 characters; "Greenwich" for a datum
// PROJ cannot resolve, as such a datum is taken as WGS 84.
void projGetPrimaryMeridian(char* buffer, int size, LOLATCONST* c = nullptr);
short projGetProjectionNumber(LOLATCONST* c = nullptr);
// The projection's name as the project's projection list shows it ("Local",
// "Transverse Mercator", "UTM", "New Zealand TM"), and the name PROJ gives
// the datum's ellipsoid ("WGS 84" for a datum it cannot resolve), for the
// headings of listings; both cut to size - 1 characters.
void projGetProjection(char* buffer, int size, LOLATCONST* c = nullptr);
void projGetEllipsoid(char* buffer, int size, LOLATCONST* c = nullptr);
double projGetScaleFactor(LOLATCONST* c = nullptr);
double projGetLatitudeOrigin(LOLATCONST* c = nullptr);
double projGetFalseEasting(LOLATCONST* c = nullptr);
double projGetFalseNorthing(LOLATCONST* c = nullptr);
// 0 southern, 1 northern.
int projGetHemisphere(LOLATCONST* c = nullptr);
// The central meridian of the Lo system.
int projGetLO(LOLATCONST* c = nullptr);
// The project's settings, read once for a conversion that needs both its
// meridian and its constants.
LOLATCONST projGetProjectConstants();

// Lo to geographic on the central meridian given. The last bits of the pair
// are chosen so that projLatLongToLO gives y and x back within 1e-9 m where
// the doubles of degrees are that fine (longitudes within 64 degrees), bit
// for bit when the nearby pairs hold one that does. NaN when the projection
// cannot convert the position.
void projLOToLatLong(double y, double x, int meridian, double& latitude, double& longitude,
                     LOLATCONST* c = nullptr);
// Geographic to Lo on the central meridian given; NaN when it cannot convert.
void projLatLongToLO(double latitude, double longitude, int meridian, double& y, double& x,
                     LOLATCONST* c = nullptr);
// Whether a geographic position is one the projection converts: finite, at
// most 90 degrees of latitude and 180 of longitude, and accepted by the
// projection. Under the Local projection every finite pair is.
bool projValidateGeoCoord(double latitude, double longitude, LOLATCONST* c = nullptr);

// The file version of this layer, "Unknown" when it has none.
std::string projGetAppVersion();
