/*
 * Adds layers, switches the current layer and changes which layers are visible, keeping the view
 * and the window's layer control in step. Questions go to a dialog or, when a macro has input
 * waiting, to the prompts. New names end up in cadAddLayer, which can make the new layer current
 * through cadSetCurrentLayer; that one asks for a name and calls cadAddLayer when its index is one
 * past the end. Redrawing walks the drawing's objects with a callback and a context struct passed
 * in the walk's data.
 */
#include "cad/window/layer_commands.h"
#include "cad/base/name_correction.h"

#include <algorithm>
#include <new>

#include "cad/base/cad_library.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/render/draw_modes.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/pattern_header.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_dialogs.h"
#include "cad/window/prim_buffer.h"

namespace {

constexpr int kLayerPens = 15;
constexpr int kNewLayerNameLength = 31;
constexpr int kLayerAnswerLength = 30;
constexpr int kLayerSelectionLength = 1000;

// A macro or typed-ahead input answers instead of the dialogs.
bool MacroAnswers() {
    return cadMacroState().InputPending();
}

// A drawing file is being read into a block: layer changes draw nothing.
bool LoadingBlockFile(tDrawingDocument& engine) {
    return engine.GetVirtualDrawing().loadDepth != 0;
}

// A partial redraw may have left traces of erased objects under others: the
// window's next repaint walks the whole drawing.
void SetViewDirty(tDrawingDocument& engine) {
    if (CCadWindow* window = cadWindowOf(engine)) {
        window->SetViewDirty();
        if (window->m_hWnd != nullptr)
            window->Invalidate(FALSE);
    }
}

// The layer control of the window follows the layer table.
void RefreshLayerCombo(tDrawingDocument& engine) {
    if (CCadWindow* window = cadWindowOf(engine))
        window->UpdateLayerCombo();
}

// The view window as min x, min y, max x, max y.
void ViewExtents(tDrawingDocument& engine, double extents[4]) {
    const CadRect& view = engine.GetViewPort().ViewWindow();
    // Bottom is the lower y, since y grows upwards here; InView lists an object's limits in the
    // same order.
    extents[0] = view.left;
    extents[1] = view.bottom;
    extents[2] = view.right;
    extents[3] = view.top;
}

bool InView(const double view[4], tPatternHeader h) {
    const double extents[4] = {h.Get(PatternLayout::kMinX), h.Get(PatternLayout::kMinY),
                               h.Get(PatternLayout::kMaxX), h.Get(PatternLayout::kMaxY)};
    return cadRectsOverlap(view, extents);
}

// The common part of making a layer current: the layer shown (redrawn when
// it was hidden or highlighting is on, the old current layer then redrawn
// in the highlight pen), and a new current object begun on it.
void MakeCurrent(tDrawingDocument& engine, int layer) {
    // The layer must be a valid index: it is used as a subscript unchecked, and callers limit it
    // first.
    tLayerTable& layers = engine.GetLayerTable();
    const int previous = layers.GetCurrentLayer();
    const bool wasHidden = !layers.IsVisible(layer);
    layers.SetCurrentLayer(layer);
    if (!LoadingBlockFile(engine)) {
        const bool highlighting = layers.GetHighlightMode() != kHighlightOff;
        if (wasHidden || highlighting)
            cadRedrawLayer(engine, layer);
        if (highlighting && previous != layer && previous >= 0 && previous < layers.GetCount())
            cadRedrawLayer(engine, previous);
    }
    // cadRedrawLayer puts back the visibility it found, so a hidden layer would be hidden again
    // without this step.
    layers.layers[static_cast<std::size_t>(layer)].SetVisibility(1);
    engine.GetVirtualDrawing().addpat("_");
}

struct RedrawLayerWalk {
    int layer = 0;
    double view[4] = {};
};

void RedrawLayerObject(tPatternWalk* walk) {
    const auto* w = static_cast<RedrawLayerWalk*>(walk->data);
    tPatternHeader h(walk->object);
    if (h.GetLayer() == w->layer && h.GetHatch() == 0 && InView(w->view, h))
        walk->document->DrawObject(walk->object);
}

// Sums of object lengths in view; the two vectors belong to the caller and must outlive the walk.
struct WeightWalk {
    const std::vector<std::int16_t>* before = nullptr;
    const std::vector<std::int16_t>* after = nullptr;
    double view[4] = {};
    double hidden = 0, shown = 0, visibleAfter = 0;
};

void WeighObject(tPatternWalk* walk) {
    auto* w = static_cast<WeightWalk*>(walk->data);
    tPatternHeader h(walk->object);
    const int layer = h.GetLayer();
    // A layer missing from either list has no state to compare, so its objects count for nothing.
    const std::size_t known = std::min(w->before->size(), w->after->size());
    if (layer < 0 || static_cast<std::size_t>(layer) >= known || !InView(w->view, h))
        return;
    const double length = h.GetObjectLength();
    const bool before = (*w->before)[static_cast<std::size_t>(layer)] != 0;
    const bool after = (*w->after)[static_cast<std::size_t>(layer)] != 0;
    if (before && !after)
        w->hidden += length;
    if (!before && after)
        w->shown += length;
    if (after)
        w->visibleAfter += length;
}

}  // namespace

// Returns the layer's index, or -1 for an empty name, a full table or lack of memory. A name
// already in the table gives its index without becoming current, even with makeCurrent set. The
// caller's string is left in its corrected form.
int cadAddLayer(tDrawingDocument& engine, std::string& name, bool makeCurrent) {
    if (name.empty())
        return -1;
    // Correcting comes before the search, which has to compare the form that is stored.
    cadCorrectName(name, true);
    tLayerTable& layers = engine.GetLayerTable();
    const int existing = layers.Find(name.c_str());
    if (existing >= 0)
        return existing;
    // Checked after the search, so known names still resolve in a full table.
    if (layers.GetCount() >= kMaxLayers) {
        cadErrorBox("No more layers can be added: a drawing holds at most %d", kMaxLayers);
        return -1;
    }
    int layer = -1;
    try {
        layer = layers.Add(name.c_str());
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Pens go round in turn: layer 0 gets pen 1, layer 14 pen 15 and layer 15 pen 1 again.
    cadPut(layers.layers[static_cast<std::size_t>(layer)].bytes, LayerDefLayout::kPen,
           static_cast<std::int32_t>(layer % kLayerPens + 1));
    if (makeCurrent)
        cadSetCurrentLayer(engine, layer);
    engine.SetDataDirty(true);
    return layer;
}

// -1 changes nothing and lower values mean layer 0. In a table of five, index 5 asks for the name
// of a new layer and 6 or more means the last one, index 4.
void cadSetCurrentLayer(tDrawingDocument& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    if (layer == -1 || layer == layers.GetCurrentLayer())
        return;
    layer = std::max(layer, 0);
    if (layer == layers.GetCount()) {
        std::string name;
        if (engine.Prompts().AskString("Enter name of new layer", name, kNewLayerNameLength) != 0)
            return;
        // A new name becomes current through here again; an existing one only refreshes the control.
        if (const int count = layers.GetCount();
            cadAddLayer(engine, name, true) >= 0 && layers.GetCount() == count)
            RefreshLayerCombo(engine);
        return;
    }
    if (layers.GetCount() == 0)
        return;
    MakeCurrent(engine, std::min(layer, layers.GetCount() - 1));
    if (!LoadingBlockFile(engine))
        RefreshLayerCombo(engine);
}

// Returns the layer made current, or -1 if none was chosen. MakeCurrent runs here for typed names
// too, because cadAddLayer does not make an existing layer current.
int cadNewCurrentLayer(tDrawingDocument& engine) {
    int layer = cadChooseLayer(engine, "New current layer", true);
    tLayerTable& layers = engine.GetLayerTable();
    if (layer == -1 || layers.GetCount() == 0)
        return -1;
    layer = std::clamp(layer, 0, layers.GetCount() - 1);
    MakeCurrent(engine, layer);
    if (!LoadingBlockFile(engine))
        engine.ChangePatternMarks(0, 0);
    if (!MacroAnswers())
        RefreshLayerCombo(engine);
    return layer;
}

int cadChooseLayer(tDrawingDocument& engine, const char* prompt, bool mayNameNew) {
    tLayerTable& layers = engine.GetLayerTable();
    if (MacroAnswers()) {
        // The current layer's name is offered as the answer; accepted as it is, cadAddLayer finds
        // it and returns its index. A macro can name a new layer whatever mayNameNew says.
        const int current = layers.GetCurrentLayer();
        std::string name = current >= 0 && current < layers.GetCount()
                               ? layers.layers[static_cast<std::size_t>(current)].GetName()
                               : "";
        if (engine.Prompts().AskString("Enter new layer", name, kLayerAnswerLength) != 0)
            return -1;
        return cadAddLayer(engine, name, true);
    }
    CLayerSelectionDlg dialog(layers, prompt, cadLibrary().frame, mayNameNew);
    if (dialog.DoModal() != IDOK)
        return -1;
    // A name typed in the dialog goes where a typed answer goes.
    if (std::string name = dialog.GetNewName(); !name.empty())
        return cadAddLayer(engine, name, true);
    return dialog.GetChosen();
}

void cadRedrawLayer(tDrawingDocument& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || layer >= layers.GetCount())
        return;
    tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
    // The layer is shown for the walk and then gets its old state back, so a layer just hidden can
    // still be drawn, in erase mode, to remove it from the view.
    const int visibility = def.GetVisibility();
    def.SetVisibility(1);
    RedrawLayerWalk context;
    context.layer = layer;
    ViewExtents(engine, context.view);
    tPatternWalk walk;
    walk.useRectangle = 1;
    std::copy(context.view, context.view + 4, walk.rectangle);
    walk.data = &context;
    engine.ForEachPattern(RedrawLayerObject, &walk);
    def.SetVisibility(visibility);
    SetViewDirty(engine);
}

// Compares drawing lengths in view. Shown layers count on both sides, so the test comes down to
// hidden against unchanged: with 300 hidden, 200 shown and 800 visible after, 500 is below 800 and
// single layers are redrawn; with 450 visible after, everything is. Nothing in view gives 0 >= 0
// and a full redraw.
bool cadNeedsFullRedraw(tDrawingDocument& engine, const std::vector<std::int16_t>& before,
                        const std::vector<std::int16_t>& after) {
    WeightWalk context;
    context.before = &before;
    context.after = &after;
    ViewExtents(engine, context.view);
    tPatternWalk walk;
    walk.useRectangle = 1;
    std::copy(context.view, context.view + 4, walk.rectangle);
    walk.data = &context;
    engine.ForEachPattern(WeighObject, &walk);
    return context.hidden + context.shown >= context.visibleAfter;
}

void cadChooseVisibleLayers(tDrawingDocument& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    if (MacroAnswers()) {
        std::string selection;
        if (engine.Prompts().AskString("", selection, kLayerSelectionLength) != 0)
            return;
        // The current layer can be switched off here; cadShowLayers turns it on again afterwards.
        for (tLayerDef& layer : layers.layers)
            layer.SetVisibility(cadLayerInSelection(selection, layer.GetName()) ? 1 : 0);
    } else {
        CLayerMultiSelectionDlg dialog(engine, cadLibrary().frame);
        dialog.DoModal();
        RefreshLayerCombo(engine);
    }
    engine.SetDataDirty(true);
}

// The states before and after the choice decide between one full repaint and touching just the
// layers that changed.
void cadShowLayers(tDrawingDocument& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    std::vector<std::int16_t> before, after;
    try {
        before.assign(static_cast<std::size_t>(layers.GetCount()), 0);
        after.assign(static_cast<std::size_t>(layers.GetCount()), 0);
    } catch (const std::bad_alloc&) {
        cadErrorBox("Out of memory on showlayer");
        return;
    }
    for (int i = 0; i < layers.GetCount(); ++i)
        before[static_cast<std::size_t>(i)] = layers.IsVisible(i) ? 1 : 0;
    cadChooseVisibleLayers(engine);
    const int current = layers.GetCurrentLayer();
    if (current >= 0 && current < layers.GetCount())
        layers.layers[static_cast<std::size_t>(current)].SetVisibility(1);
    // A layer the macro added while choosing counts as hidden before.
    after.resize(static_cast<std::size_t>(layers.GetCount()), 0);
    before.resize(after.size(), 0);
    // Read after the current layer is switched on, so the loop below cannot erase it.
    for (int i = 0; i < layers.GetCount(); ++i)
        after[static_cast<std::size_t>(i)] = layers.IsVisible(i) ? 1 : 0;
    const bool full = cadNeedsFullRedraw(engine, before, after);
    SetViewDirty(engine);
    if (full) {
        if (CCadWindow* window = cadWindowOf(engine))
            window->Refresh();
        return;
    }
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (before[i] != 0 && after[i] == 0) {
            // Erasing draws the same objects in erase mode; normal mode must be back before a
            // newly shown layer is drawn.
            cadSetEraseMode();
            cadRedrawLayer(engine, static_cast<int>(i));
            cadSetNormalMode();
        } else if (before[i] == 0 && after[i] != 0) {
            cadRedrawLayer(engine, static_cast<int>(i));
        }
    }
}

// Passes on the index of the layer made current, or -1.
std::int32_t cadNewLayerCommand(tDrawingDocument& engine) {
    return cadNewCurrentLayer(engine);
}

std::int32_t cadShowLayerCommand(tDrawingDocument& engine) {
    cadShowLayers(engine);
    return 0;
}
