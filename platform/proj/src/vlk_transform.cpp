#include "platform/proj/vlk_transform.h"

#include <cmath>
#include <new>

#include "platform/proj/projection.h"

namespace {

struct VlkTransform {
    int fromMeridian = 0;
    int toMeridian = 0;
};

bool Convert(const VlkTransform& t, double y, double x, double& newY, double& newX) {
    double latitude = 0, longitude = 0;
    projLOToLatLong(y, x, t.fromMeridian, latitude, longitude);
    if (!projValidateGeoCoord(latitude, longitude))
        return false;
    double ty = 0, tx = 0;
    projLatLongToLO(latitude, longitude, t.toMeridian, ty, tx);
    if (!std::isfinite(ty) || !std::isfinite(tx))
        return false;
    newY = ty;
    newX = tx;
    return true;
}

}  // namespace

int vlkInitTransform(void** handle, int centralMeridian, HWND /*window*/) {
    *handle = nullptr;
    if (centralMeridian < -180 || centralMeridian > 180)
        return 0;
    auto* t = new (std::nothrow) VlkTransform;
    if (t == nullptr)
        return 0;
    t->fromMeridian = projGetLO();
    t->toMeridian = centralMeridian;
    *handle = t;
    return 1;
}

int vlkInitCoordTransform(void* handle, double y1, double x1, double y2, double x2) {
    if (handle == nullptr)
        return 0;
    const auto& t = *static_cast<VlkTransform*>(handle);
    double y = 0, x = 0;
    return Convert(t, y1, x1, y, x) && Convert(t, y2, x2, y, x) ? 1 : 0;
}

int vlkTransformCoord(void* handle, double y, double x, double* newY, double* newX) {
    if (handle == nullptr)
        return 0;
    double ty = 0, tx = 0;
    if (!Convert(*static_cast<VlkTransform*>(handle), y, x, ty, tx))
        return 0;
    *newY = ty;
    *newX = tx;
    return 1;
}

void vlkFreeTransform(void* handle) {
    delete static_cast<VlkTransform*>(handle);
}
