#pragma once
// The 3D view's user settings in the project file: [3DView] View, Material
// and Light1 to Light8, comma-separated fields, a missing key or field taking
// its default. Read when the 3D view dialog opens; written only by the Output
// page's Save Defaults.

#include "view3d_settings.h"

// zScale, eyeX, eyeY, eyeZ, rotation, inclination, axesMode, frameDelay
// (defaults 1, 0, 0, -2, 0, 30, 1, 0.01); the other fields are left alone.
void terrainRead3DViewKey(ViewParams& view);
// shininess, colourByHeight, startHue, endHue, basePen, terracePen
// (defaults 80, 1, 80, 20, 5, 4); the other fields are left alone.
void terrainRead3DMaterialKey(MaterialParams& material);
// The eight lights: enabled (1 for the first, 0 for the others), ambient,
// diffuse and specular per cent, x, y, z, w (defaults 20, 60, 30, 0, 0,
// 0.1, 1); currentLight is left alone.
void terrainRead3DLightKeys(LightingParams& lighting);

// [3DView] View, Material and Light1 to Light8 from the records, in the
// formats "%lf,%lf,%lf,%lf,%d,%d,%d,%lf", "%d,%d,%d,%d,%d,%d" and
// "%d,%d,%d,%d,%lf,%lf,%lf,%lf".
void terrainWrite3DViewDefaults(const ViewParams& view, const MaterialParams& material,
                                const LightingParams& lighting);
