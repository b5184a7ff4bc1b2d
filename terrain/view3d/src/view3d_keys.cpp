/*
 * Carries the 3D view's settings between the records and comma-separated texts in the project's
 * defaults. The readers fetch a key's text once and pick fields by position, counted from 1; the
 * writer prints the same fields in the same order. A field's place in a format and its number in
 * the reader must therefore change together, and a new field belongs at the end, or texts already
 * stored would be read shifted.
 */
#include "view3d_keys.h"

#include <string>

#include "core/defaults.h"
#include "core/string_functions.h"

namespace {

constexpr const char* kSection = "3DView";
constexpr int kValueSize = 512;

// The key's text; empty when missing, so that every field takes its default.
std::string KeyText(const char* key) {
    char text[kValueSize] = {};
    coreGetJobDefault(kSection, key, "", text, sizeof text);
    return text;
}

// Lights count from 0 in the record and from 1 in the key: light 0 is "Light1", light 7 is
// "Light8".
std::string LightKey(int light) {
    return "Light" + std::to_string(light + 1);
}

// The default settings give "1.000000,0.000000,0.000000,-2.000000,0,30,1,0.010000". Six decimals
// are kept, so finer parts of a value are lost on saving.
std::string ViewKeyText(const ViewParams& view) {
    char text[kValueSize];
    coreSnprintf(text, sizeof text, "%lf,%lf,%lf,%lf,%d,%d,%d,%lf", view.zScale, view.eyeX, view.eyeY,
                 view.eyeZ, view.rotation, view.inclination, view.axesMode, view.frameDelay);
    return text;
}

// The pens go out as numbers; the colours worked out from them and the texture settings are not
// stored.
std::string MaterialKeyText(const MaterialParams& material) {
    char text[kValueSize];
    coreSnprintf(text, sizeof text, "%d,%d,%d,%d,%d,%d", material.shininess, material.colourByHeight,
                 material.startHue, material.endHue, material.basePen, material.terracePen);
    return text;
}

std::string LightKeyText(const LightParams& light) {
    char text[kValueSize];
    coreSnprintf(text, sizeof text, "%d,%d,%d,%d,%lf,%lf,%lf,%lf", light.enabled, light.ambientPercent,
                 light.diffusePercent, light.specularPercent, static_cast<double>(light.x),
                 static_cast<double>(light.y), static_cast<double>(light.z), static_cast<double>(light.w));
    return text;
}

}  // namespace

void terrainRead3DViewKey(ViewParams& view) {
    // Kept in a named string because t points into it during the reads below.
    const std::string text = KeyText("View");
    const char* t = text.c_str();
    view.zScale = coreGetFieldDouble(t, 1.0, 1, ',');
    view.eyeX = coreGetFieldDouble(t, 0.0, 2, ',');
    view.eyeY = coreGetFieldDouble(t, 0.0, 3, ',');
    view.eyeZ = coreGetFieldDouble(t, -2.0, 4, ',');
    view.rotation = coreGetFieldInt(t, 0, 5, ',');
    view.inclination = coreGetFieldInt(t, 30, 6, ',');
    view.axesMode = coreGetFieldInt(t, 1, 7, ',');
    view.frameDelay = coreGetFieldDouble(t, 0.01, 8, ',');
}

void terrainRead3DMaterialKey(MaterialParams& material) {
    const std::string text = KeyText("Material");
    const char* t = text.c_str();
    material.shininess = coreGetFieldInt(t, 80, 1, ',');
    material.colourByHeight = coreGetFieldInt(t, 1, 2, ',');
    material.startHue = coreGetFieldInt(t, 80, 3, ',');
    material.endHue = coreGetFieldInt(t, 20, 4, ',');
    material.basePen = coreGetFieldInt(t, 5, 5, ',');
    material.terracePen = coreGetFieldInt(t, 4, 6, ',');
}

void terrainRead3DLightKeys(LightingParams& lighting) {
    for (int i = 0; i < kViewLights; ++i) {
        const std::string text = KeyText(LightKey(i).c_str());
        const char* t = text.c_str();
        LightParams& light = lighting.lights[i];
        // With no keys stored, the first light is on and the others are off, so the surfaces are
        // lit from the start.
        light.enabled = coreGetFieldInt(t, i == 0 ? 1 : 0, 1, ',');
        light.ambientPercent = coreGetFieldInt(t, 20, 2, ',');
        light.diffusePercent = coreGetFieldInt(t, 60, 3, ',');
        light.specularPercent = coreGetFieldInt(t, 30, 4, ',');
        light.x = static_cast<float>(coreGetFieldDouble(t, 0.0, 5, ','));
        light.y = static_cast<float>(coreGetFieldDouble(t, 0.0, 6, ','));
        light.z = static_cast<float>(coreGetFieldDouble(t, 0.1, 7, ','));
        light.w = static_cast<float>(coreGetFieldDouble(t, 1.0, 8, ','));
    }
}

// Writes the lights that are off as well, so that their percentages and positions are there when
// they are switched on later.
void terrainWrite3DViewDefaults(const ViewParams& view, const MaterialParams& material,
                                const LightingParams& lighting) {
    coreSetJobDefault(kSection, "View", ViewKeyText(view).c_str());
    coreSetJobDefault(kSection, "Material", MaterialKeyText(material).c_str());
    for (int i = 0; i < kViewLights; ++i)
        coreSetJobDefault(kSection, LightKey(i).c_str(), LightKeyText(lighting.lights[i]).c_str());
}
