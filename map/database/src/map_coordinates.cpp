// Map coordinates (the first and second coordinate of the project's Lo
// system, as the CAD window draws them) and longitude and latitude.

#include <algorithm>

#include "cad/base/cad_rect.h"
#include "map/database/vl_database.h"
#include "platform/proj/projection.h"

namespace {

// The rectangle of two converted corners. The southern Lo system's first
// coordinate grows westward and its second southward, so a corner's place
// flips between the systems: each side takes the lesser or greater value.
CadRect RectangleOf(double x1, double y1, double x2, double y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

}  // namespace

void CVLDatabase::MapToLonLat(double x, double y, double& longitude, double& latitude) {
    projLOToLatLong(x, y, projGetLO(nullptr), latitude, longitude, nullptr);
}

void CVLDatabase::MapFromLonLat(double longitude, double latitude, double& x, double& y) {
    projLatLongToLO(latitude, longitude, projGetLO(nullptr), x, y, nullptr);
}

void CVLDatabase::MapRectToLonLat(const CadRect& in, CadRect& out) {
    double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
    MapToLonLat(in.left, in.bottom, lon1, lat1);
    MapToLonLat(in.right, in.top, lon2, lat2);
    out = RectangleOf(lon1, lat1, lon2, lat2);
}

void CVLDatabase::MapRectFromLonLat(const CadRect& in, CadRect& out) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    MapFromLonLat(in.left, in.bottom, x1, y1);
    MapFromLonLat(in.right, in.top, x2, y2);
    out = RectangleOf(x1, y1, x2, y2);
}
