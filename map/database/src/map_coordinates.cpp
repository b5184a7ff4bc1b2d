// Map coordinates (the first and second coordinate of the project's Lo
// system, as the CAD window draws them) and longitude and latitude.

#include "cad/base/cad_rect.h"
#include "map/database/vl_database.h"
#include "platform/proj/projection.h"

void CVLDatabase::MapToLonLat(double x, double y, double& longitude, double& latitude) {
    projLOToLatLong(x, y, projGetLO(nullptr), latitude, longitude, nullptr);
}

void CVLDatabase::MapFromLonLat(double longitude, double latitude, double& x, double& y) {
    projLatLongToLO(latitude, longitude, projGetLO(nullptr), x, y, nullptr);
}

void CVLDatabase::MapRectToLonLat(const CadRect& in, CadRect& out) {
    const CadRect map = in;  // in and out may be one rectangle
    MapToLonLat(map.left, map.bottom, out.left, out.bottom);
    MapToLonLat(map.right, map.top, out.right, out.top);
}

void CVLDatabase::MapRectFromLonLat(const CadRect& in, CadRect& out) {
    const CadRect geographic = in;
    MapFromLonLat(geographic.left, geographic.bottom, out.left, out.bottom);
    MapFromLonLat(geographic.right, geographic.top, out.right, out.top);
}
