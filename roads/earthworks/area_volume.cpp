#include "earthworks/area_volume.h"

#include "shell/module_resets.h"

AreaVolEngineState& areaVolEngine() {
    static AreaVolEngineState state;
    return state;
}

void ResetAreaVolEngine() {
    areaVolEngine() = {};
    InitAreaVolGlobals();
}

CAreaVolume*& areaVolumeObject() {
    static CAreaVolume* object = nullptr;
    return object;
}
