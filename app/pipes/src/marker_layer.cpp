#include "pipes/marker_layer.h"

#include <cmath>
#include <string>

#include "cad/base/name_correction.h"
#include "cad/window/cad_window.h"
#include "core/messages.h"

namespace {

constexpr short kArc = 4;
constexpr short kObjectHeader = 2;  // an object's own record, no element of it
constexpr double kMarkerOffsets[] = {2, 4, 6, 8};

// A full circle of one of the radii the markers are stored with.
bool IsMarkerCircle(double sx, double sy, double cx, double cy, double ex, double ey, float ratio) {
    if (sx != ex || sy != ey || ratio != 1.0f)
        return false;
    const double radius = std::hypot(sx - cx, sy - cy);
    for (const double d : kMarkerOffsets)
        if (std::fabs(radius - d * std::sqrt(2.0)) <= 1e-6)
            return true;
    return false;
}

// Marker circles are what a marker layer holds; anything else, other
// circles too, is the user's.
bool HoldsOnlyMarkers(CCadWindow& cad, int layer) {
    bool circles = true;
    const long handle = cad.gsGetListHandle(0, static_cast<short>(layer), 0, 0, 0, 0, 0, 0, 0);
    for (int type; circles && (type = cad.gsGetNextPrim(handle)) > 0;) {
        if (type == kObjectHeader)
            continue;
        double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
        short reverse = 0;
        float ratio = 0, rotation = 0;
        circles = type == kArc && cad.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation) == 0 &&
                  IsMarkerCircle(sx, sy, cx, cy, ex, ey, ratio);
    }
    cad.gsFreeListHandle(handle);
    return circles;
}

bool RemoveLayer(CCadWindow& cad, const std::string& layerName, int layer) {
    if (!HoldsOnlyMarkers(cad, layer)) {
        const std::string question = std::string("The layer \"") + layerName +
                                     "\" holds drawing objects other than markers.\n"
                                     "Replace the layer and all its objects with the markers?";
        if (ConfirmMessage(question.c_str(), cad.GetSafeHwnd()) != IDYES)
            return false;
    }
    // Removing the current layer would make layer 0 current: the one below takes its place.
    const int current = cad.gsGetCurrentLayer();
    if (current == layer && layer != 0)
        cad.gsSetCurrentLayer(current - 1);
    cad.gsDeleteLayer(layer);
    return true;
}

}  // namespace

bool pipesWriteMarkerLayer(CCadWindow& cad, const char* layerName, int pen,
                           const std::vector<CheckMarker>& markers) {
    if (layerName == nullptr || layerName[0] == '\0')
        return false;
    // The layer is found under the name the drawing gives it, so a second run replaces it.
    std::string name = layerName;
    cadCorrectName(name, true);
    if (const int there = cad.gsGetLayerIndexFromName(name.c_str());
        there >= 0 && !RemoveLayer(cad, name, there))
        return false;
    const int layer = cad.gsAddLayer(name.c_str());
    if (layer < 0)
        return false;
    cad.gsSetPrimHeader(kArc, 0, 0, static_cast<short>(layer), pen, 1, 0.0f, 0, 0);
    for (const CheckMarker& at : markers)
        for (const double d : kMarkerOffsets) {
            const double sh = at.horizontal - d, sv = at.vertical - d;
            cad.gsSetArc(sh, sv, at.horizontal, at.vertical, sh, sv, 1, 1.0f, 0.0f);
            cad.gsAddPrim();
        }
    return true;
}
