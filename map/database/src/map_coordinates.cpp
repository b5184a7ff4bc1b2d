// Map coordinates (the first and second coordinate of the project's Lo
// system, as the CAD window draws them) and longitude and latitude.

#include "cad/base/cad_rect.h"
#include "map/database/vl_database.h"
#include "platform/proj/projection.h"

namespace {

// The bounds of a rectangle carried into the other system. Its sides are
// straight in one system and curved in the other, so its corners alone miss
// parts of it. Along a side, the other system's coordinates change one way
// only, except at the meridian and the equator: there a parallel comes
// nearest the equator and a meridian lies farthest from the central one, and
// a line of one map coordinate comes nearest the meridian or farthest from
// the equator. The four corners and the points where the sides cross those
// two lines bound the whole rectangle. meridian and equator are where the
// two lines lie in the rectangle's own system; the sides in order, as the
// southern system swaps the corners' places.
template <typename Convert>
CadRect ConvertedBounds(const CadRect& in, double meridian, double equator, Convert convert) {
    CadRect out = CadRect::Empty();
    auto take = [&](double first, double second) {
        double a = 0, b = 0;
        convert(first, second, a, b);
        out.ExtendToPoint(a, b);
    };
    take(in.left, in.bottom);
    take(in.right, in.top);
    take(in.left, in.top);
    take(in.right, in.bottom);
    if (in.left < meridian && meridian < in.right) {
        take(meridian, in.bottom);
        take(meridian, in.top);
    }
    if (in.bottom < equator && equator < in.top) {
        take(in.left, equator);
        take(in.right, equator);
    }
    return out;
}

}  // namespace

void CVLDatabase::MapToLonLat(double x, double y, double& longitude, double& latitude) {
    projLOToLatLong(x, y, projGetLO(nullptr), latitude, longitude, nullptr);
}

void CVLDatabase::MapFromLonLat(double longitude, double latitude, double& x, double& y) {
    projLatLongToLO(latitude, longitude, projGetLO(nullptr), x, y, nullptr);
}

void CVLDatabase::MapRectToLonLat(const CadRect& in, CadRect& out) {
    double meridian = 0, equator = 0;
    MapFromLonLat(projGetLO(nullptr), 0.0, meridian, equator);
    out = ConvertedBounds(in, meridian, equator, [this](double x, double y, double& longitude, double& latitude) {
        MapToLonLat(x, y, longitude, latitude);
    });
}

void CVLDatabase::MapRectFromLonLat(const CadRect& in, CadRect& out) {
    out = ConvertedBounds(in, projGetLO(nullptr), 0.0, [this](double longitude, double latitude, double& x, double& y) {
        MapFromLonLat(longitude, latitude, x, y);
    });
}
