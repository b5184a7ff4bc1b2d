/*
 * Looks up each setting in section Terrain anew at every call, keeping no copy, and passes the
 * fallback along with the key.
 */
#include "terrain_family_settings.h"

#include "core/defaults.h"

int terrainPerimPen() {
    return coreGetDefaultInt("Terrain", "PerimPen", 3);
}

int terrainContPen() {
    return coreGetDefaultInt("Terrain", "ContPen", 2);
}

int terrainCutPen() {
    return coreGetDefaultInt("Terrain", "CutPen", 4);
}

int terrainFillPen() {
    return coreGetDefaultInt("Terrain", "FillPen", 5);
}

double terrainPolySnap() {
    return coreGetDefaultDouble("Terrain", "PolySnap", 10.0);
}
