#include "cad/render/pen_colours.h"

#include <algorithm>
#include <cmath>

#include "cad/render/pen_table.h"
#include "cad/store/layer_table.h"

COLORREF cadPenTable[kPenCount] = {};
std::int32_t cadAutoCadColours = 0;

COLORREF cadGetPenRGB(const tLayerTable& layers, int pen, int layer) {
    if (pen >= 0 && pen < kPenCount)
        return cadPenTable[pen];
    if (pen != kByLayerPen)
        return kNoPenColour;
    if (layer < 0)
        layer = layers.GetCurrentLayer();
    if (layer < 0 || layer >= layers.GetCount())
        return kNoPenColour;
    const std::int32_t layerPen = layers.layers[static_cast<std::size_t>(layer)].GetPen();
    return layerPen >= 0 && layerPen < kPenCount ? cadPenTable[layerPen] : kNoPenColour;
}

const char* cadPenCaption(int pen) {
    return pen == kByLayerPen ? "ByLay" : pen == kByBlockPen ? "ByBlk" : "Pen";
}

double cadHlsValue(double m1, double m2, double hue) {
    if (!std::isfinite(hue))
        return m1;
    // One turn at a time would take forever for a huge negative hue.
    hue = std::fmod(hue, 360.0);
    if (hue < 0)
        hue += 360;
    hue = std::fmod(std::round(hue), 360.0);
    double value = m1;
    if (hue < 60)
        value = m1 + (m2 - m1) * hue / 60;
    else if (hue < 180)
        value = m2;
    else if (hue < 240)
        value = m1 + (m2 - m1) * (240 - hue) / 60;
    return std::clamp(value, 0.0, 1.0);
}

COLORREF cadContrastColour(COLORREF background) {
    return GetRValue(background) + GetGValue(background) > 254 ? RGB(0, 0, 0) : RGB(255, 255, 255);
}

COLORREF cadHlsToRgb(double hue, double saturation, double lightness) {
    const auto component = [](double value) {
        return static_cast<BYTE>(static_cast<int>(std::trunc(value * 255)) & 0xFF);
    };
    if (saturation == 0) {
        const BYTE grey = component(lightness);
        return RGB(grey, grey, grey);
    }
    const double m2 =
        lightness <= 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    return RGB(component(cadHlsValue(m1, m2, hue + 120)), component(cadHlsValue(m1, m2, hue)),
               component(cadHlsValue(m1, m2, hue - 120)));
}

void cadRgbToHls(COLORREF colour, double& hue, double& lightness, double& saturation) {
    const double r = GetRValue(colour) / 255.0, g = GetGValue(colour) / 255.0, b = GetBValue(colour) / 255.0;
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    lightness = (high + low) / 2;
    hue = saturation = 0;
    if (high == low)
        return;  // a grey has no hue
    const double span = high - low;
    saturation = lightness <= 0.5 ? span / (high + low) : span / (2 - high - low);
    if (r == high)
        hue = (g - b) / span;
    else if (g == high)
        hue = 2 + (b - r) / span;
    else
        hue = 4 + (r - g) / span;
    hue *= 60;
    if (hue < 0)
        hue += 360;
}

tPenDialogPresets& cadPenDialogPresets() {
    static tPenDialogPresets presets;
    return presets;
}

void cadUseNativeColours() {
    cadAutoCadColours = 0;
    cadBuildPenTable();
}

void cadResetPenDialog() {
    cadUseNativeColours();
    cadPenDialogPresets() = tPenDialogPresets{true, kByLayerPen};
}
