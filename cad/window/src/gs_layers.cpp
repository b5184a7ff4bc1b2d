// The layer calls of the gs API: the layer table read and set by index or name.

#include <algorithm>
#include <string>

#include "cad/base/message_boxes.h"
#include "cad/base/str_copy_n.h"
#include "cad/render/draw_modes.h"
#include "cad/store/layer_fields.h"
#include "cad/store/layer_removal.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"

namespace {

// Characters of a layer name without the terminator, so a buffer that receives a name needs 32.
constexpr int kLayerNameLength = 31;
// Pens 1 to this number are stored as given when a layer is set.
constexpr int kHighestPen = 255;

bool InTable(const tLayerTable& layers, int index) {
    return index >= 0 && index < layers.GetCount();
}

// Does no range check of its own: the index must have passed InTable or come from a successful
// add.
tLayerDef& Entry(tLayerTable& layers, int index) {
    return layers.layers[static_cast<std::size_t>(index)];
}

}  // namespace

int CCadWindow::gsGetLayerCount() {
    return engine->GetLayerTable().GetCount();
}

int CCadWindow::gsGetCurrentLayer() {
    return engine->GetLayerTable().GetCurrentLayer();
}

void CCadWindow::gsSetCurrentLayer(int layer) {
    engine->GetLayerTable().SetCurrentLayer(layer);
}

void CCadWindow::gsGetCurrentLayerName(char* name) {
    tLayerTable& layers = engine->GetLayerTable();
    const int current = layers.GetCurrentLayer();
    // The current index is stored unchecked: one outside the table has no name.
    cadStrCopyN(name, InTable(layers, current) ? Entry(layers, current).GetName() : "", kLayerNameLength);
}

int CCadWindow::gsGetLayerIndexFromName(const char* name) {
    return name != nullptr ? cadFindLayerNoCase(engine->GetLayerTable(), name) : -1;
}

int CCadWindow::gsAddLayer(const char* name) {
    // Works on a copy because the adding may correct the name; the caller's text stays as it was.
    std::string corrected = name != nullptr ? name : "";
    const int count = gsGetLayerCount();
    const int layer = cadAddLayer(*engine, corrected, false);
    // The combo is refilled only when the table really changed size, not when the call added
    // nothing.
    if (gsGetLayerCount() != count)
        UpdateLayerCombo();
    return layer;
}

void CCadWindow::gsDeleteLayer(int layer) {
    tLayerTable& layers = engine->GetLayerTable();
    // The current layer can't vanish from under the drawing: layer 0 or the last one left stays,
    // and otherwise layer 0 becomes current before the removal.
    if (layer == layers.GetCurrentLayer()) {
        if (layer == 0 || layers.GetCount() == 1)
            return;
        cadSetCurrentLayer(*engine, 0);
    }
    // Also turns away the -1 that a null name yields in the overload by name.
    if (!InTable(layers, layer))
        return;
    // Must come before the removal, while the index still means the layer being deleted.
    cadRedoBlockMaxMin(*engine, layer);
    cadRemoveLayer(*engine, layer);
    UpdateLayerCombo();
}

void CCadWindow::gsDeleteLayer(const char* name) {
    gsDeleteLayer(gsGetLayerIndexFromName(name));
}

int CCadWindow::gsGetLayerDefIndex(short index, char* name, short* visibility, short* lock, long* pen,
                                   short* lineType, float* width, float* magnification, float* second) {
    tLayerTable& layers = engine->GetLayerTable();
    if (!InTable(layers, index)) {
        cadWarningBox(m_hWnd, "gsGetLayerDefIndex , index %d out of range", index);
        return -1;
    }
    // Without a name buffer the call is only a test of the index: it gives 0 and writes none of
    // the other values.
    if (name == nullptr)
        return 0;
    const tLayerDef& def = Entry(layers, index);
    cadStrCopyN(name, def.GetName(), kLayerNameLength);
    *visibility = static_cast<short>(def.GetVisibility());
    *lock = def.IsLocked() ? 1 : 0;
    *pen = def.GetPen();
    *lineType = def.GetLineType();
    *width = cadGet<float>(def.bytes, LayerDefLayout::kWidth);
    *magnification = def.GetMagX();
    *second = def.GetMagY();
    return 0;
}

int CCadWindow::gsSetLayerDefIndex(short index, const char* name, short visibility, short lock, long pen,
                                   short lineType, float width, float magnification, float second) {
    if (index < 0)
        return 1;
    tLayerTable& layers = engine->GetLayerTable();
    // An index past the end asks for a new layer. With 5 layers, index 9 adds one, and the values
    // then go to the index the add returned, which need not be 9.
    const bool added = index >= layers.GetCount();
    if (added) {
        const int layer = gsAddLayer(name);
        if (layer < 0)
            return 1;
        index = static_cast<short>(layer);
    }
    // Looked up only after the add, when the index is final and the table has its new entry.
    tLayerDef& def = Entry(layers, index);
    // A layer just added keeps its corrected name, so that it is found by it again.
    if (!added) {
        char cut[kLayerNameLength + 1];
        def.SetName(cadStrCopyN(cut, name, kLayerNameLength));
    }
    def.SetVisibility(visibility);
    def.SetLock(lock);
    // Pens outside 1 to 255 are replaced rather than refused: 0 and 256 both store cadDefaultPen.
    cadPut(def.bytes, LayerDefLayout::kPen,
           static_cast<std::int32_t>(pen >= 1 && pen <= kHighestPen ? pen : cadDefaultPen));
    cadPut(def.bytes, LayerDefLayout::kLineType, static_cast<std::int16_t>(lineType));
    cadPut(def.bytes, LayerDefLayout::kWidth, width);
    cadPut(def.bytes, LayerDefLayout::kMagX, magnification);
    cadPut(def.bytes, LayerDefLayout::kMagY, second);
    return 0;
}

int CCadWindow::gsSetLayerVisibility(short index, short visibility, short redraw) {
    tLayerTable& layers = engine->GetLayerTable();
    if (!InTable(layers, index)) {
        cadWarningBox(m_hWnd, "gsSetLayerVisibility , index %d out of range", index);
        return -1;
    }
    tLayerDef& def = Entry(layers, index);
    const int before = def.GetVisibility();
    def.SetVisibility(visibility);
    // Read back instead of comparing the argument, so that the result tells whether the layer's
    // own state changed: 1 if it did, 0 if not.
    const int after = def.GetVisibility();
    if (after == before)
        return 0;
    if (redraw != 0) {
        // A layer just hidden is drawn once more in erase mode to take it off the screen. Normal
        // mode must be set again afterwards, or later drawing would erase too.
        if (after == 0)
            cadSetEraseMode();
        cadRedrawLayer(*engine, index);
        cadSetNormalMode();
    }
    return 1;
}

int CCadWindow::gsGetLayerHighlight() {
    return engine->GetLayerTable().GetHighlightMode();
}

void CCadWindow::gsSetLayerHighlight(int mode) {
    // A mode outside the range is ignored and the present one stays.
    if (mode >= kHighlightOff && mode <= kHighlightRainbow)
        engine->GetLayerTable().SetHighlightMode(mode);
}

bool CCadWindow::gsGetLayerLockedState() {
    // The table keeps the opposite sense, all layers open, so this call and its setter both
    // negate; change them together.
    return !engine->GetLayerTable().AllLayersOpen();
}

void CCadWindow::gsSetLayerLockedState(bool locked) {
    engine->GetLayerTable().SetAllLayersOpen(!locked);
}
