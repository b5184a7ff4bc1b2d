/*
 * Resolves pen numbers to colours through the shared cadPenTable, following a by-layer pen to its
 * layer's own pen, and switches that table and the pen dialog back to native defaults.
 */
#include "cad/render/pen_colours.h"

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
    // The layer's pen is looked up once, not followed further: one outside the table gives
    // kNoPenColour.
    const std::int32_t layerPen = layers.layers[static_cast<std::size_t>(layer)].GetPen();
    return layerPen >= 0 && layerPen < kPenCount ? cadPenTable[layerPen] : kNoPenColour;
}

const char* cadPenCaption(int pen) {
    return pen == kByLayerPen ? "ByLay" : pen == kByBlockPen ? "ByBlk" : "Pen";
}

COLORREF cadContrastColour(COLORREF background) {
    // Blue is ignored: pure red (255 + 0) gets black, pure blue (0 + 0) gets white.
    return GetRValue(background) + GetGValue(background) > 254 ? RGB(0, 0, 0) : RGB(255, 255, 255);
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
