#pragma once
// Geographic coordinates moved from one datum of the datums file to another
// by one PROJ operation for a whole site: the one PROJ takes for the site's
// centre with the site as area of interest (or, with its centre beyond
// every real operation's area, for a corner or edge middle). A ballpark operation (no datum
// change, only the ellipsoid swapped) is refused, and so is a position
// outside the operation's area of use, where PROJ would otherwise fall back
// to an operation meant for somewhere else.

#include <memory>
#include <string>

#include <proj.h>

namespace tvproj {

// Degrees; west and east as the site spans them, south below north.
struct GeoArea {
    double west, south, east, north;
};

class DatumShift {
public:
    // Null when a datum is not listed, PROJ finds no operation for the site,
    // or the one it finds is a ballpark.
    static std::unique_ptr<DatumShift> ForSite(int fromDatum, int toDatum, const GeoArea& site);
    ~DatumShift();
    DatumShift(const DatumShift&) = delete;
    DatumShift& operator=(const DatumShift&) = delete;

    // False, outputs untouched, outside the operation's area of use or when
    // PROJ cannot move the position.
    bool Shift(double latitude, double longitude, double& newLatitude, double& newLongitude) const;
    // As PROJ names the operation, with its accuracy when known:
    // "EPSG:1128, Cape to WGS 84 (1), 9 m".
    const std::string& Description() const { return description_; }

private:
    DatumShift(PJ* operation, const GeoArea& use, std::string description);

    PJ* operation_;  // longitude and latitude in degrees, both ends
    GeoArea use_;
    std::string description_;
};

}  // namespace tvproj
