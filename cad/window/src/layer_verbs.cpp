/*
 * Carries out the layer commands: deleting, renaming, locking, highlighting, magnifying, moving
 * objects between layers and storing layers as drawings. Most commands ask for a layer through
 * PickLayer, then change the engine's layer table or walk its objects. The object mark is the
 * state they share: mark 1 is the selection, and transfers and stores work on whatever carries it.
 * Walk callbacks read their settings from a struct wrapped around the walk. The verb table at the
 * end ties macro words to these functions.
 */
#include "cad/window/layer_verbs.h"
#include "cad/store/layer_fields.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "cad/base/all_paths.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/name_correction.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_store.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_removal.h"
#include "cad/store/pattern_header.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "platform/ui/message_box.h"

namespace {

constexpr int kLayerNameLength = 31;
constexpr double kLeastMagnification = 0.01;
// A working mark no command leaves behind: the copies of a selection transfer.
constexpr int kTransferMark = 7;
constexpr std::size_t kLongestFileName = 256;

// The index is not checked here, so callers first pass it through InTable or PickLayer.
tLayerDef& Entry(tCadEngine& engine, int layer) {
    return engine.GetLayerTable().layers[static_cast<std::size_t>(layer)];
}

bool InTable(tCadEngine& engine, int layer) {
    return layer >= 0 && layer < engine.GetLayerTable().GetCount();
}

tMacroPrompts& Ask(tCadEngine& engine) {
    return engine.Commands().Prompts();
}

void RefreshLayerCombo(tCadEngine& engine) {
    engine.Commands().Host().UpdateLayerCombo();
}

// A layer picked by the layer question, -1 when cancelled or outside the table.
int PickLayer(tCadEngine& engine, const char* prompt) {
    const int layer = cadChooseLayer(engine, prompt);
    return InTable(engine, layer) ? layer : -1;
}

// The current layer may not be removed; layer 0 takes its place unless it is
// layer 0 itself or the only one. False when the removal must not go on.
bool LeaveCurrentLayer(tCadEngine& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    // Any layer but the current one can go without a switch.
    if (layer != layers.GetCurrentLayer())
        return true;
    if (layer == 0 || layers.GetCount() < 2)
        return false;
    // The switch comes before the removal, so the current index does not point at the entry being
    // removed.
    cadSetCurrentLayer(engine, 0);
    RefreshLayerCombo(engine);
    return true;
}

void DeleteAndRemove(tCadEngine& engine, int layer) {
    // This runs while the layer is still in the table, since the next call takes the entry out and
    // the index then no longer means the same layer.
    cadRedoBlockMaxMin(engine, layer);
    cadRemoveLayer(engine, layer);
    engine.SetDataDirty(true);
}

// The walk must stay the first member: ForEachPattern is handed its address, and MarkOnLayer casts
// that address back to the whole struct to reach the layer and mark.
struct MarkWalk {
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    int layer = 0;
    int mark = 0;
};

void MarkOnLayer(tPatternWalk* walk) {
    auto* w = reinterpret_cast<MarkWalk*>(walk);
    tPatternHeader h(walk->object);
    if (h.GetLayer() != w->layer)
        return;
    h.SetMark(static_cast<std::uint8_t>(w->mark));
    // The mark goes on the object's elements as well as its header, so both agree on what is
    // selected.
    cadMarkObjectElements(*w->engine, walk->object, w->mark);
    walk->drawing->SetChanged(true);
}

// The walk's kind filter only passes over drawings without the mark.
bool HasMark(const tPatternWalk* walk) {
    return tPatternHeader(walk->object).GetMark() == walk->kindFilter;
}

void DeleteMarked(tPatternWalk* walk) {
    // The drawing's current object is passed over even when it carries the mark.
    if (!HasMark(walk) || walk->drawing->IsCurrentObject(walk->object))
        return;
    // The object is erased from the view first, while its data can still be read; DeletePattern
    // follows.
    walk->document->EraseObject(walk->object);
    if (walk->drawing->DeletePattern(walk->object) == 0)
        walk->continueCode = 0;
}

// As with MarkWalk, the walk must come first, because PlaceCopy casts the walk pointer back to
// this struct.
struct PlaceWalk {
    tPatternWalk walk;
    int layer = 0;
    bool highlight = false;
};

// A copy is drawn where it stands, then given its layer.
void PlaceCopy(tPatternWalk* walk) {
    const auto* w = reinterpret_cast<PlaceWalk*>(walk);
    if (!HasMark(walk))
        return;
    if (w->highlight)
        cadSetXorMode();
    walk->document->DrawObject(walk->object);
    // Normal mode is set again after every copy, so XOR drawing does not carry over to whatever is
    // drawn next.
    cadSetNormalMode();
    tPatternHeader(walk->object).SetLayer(static_cast<std::int16_t>(w->layer));
    walk->drawing->SetChanged(true);
}

// Every object with the mark copied onto the layer; the originals deleted
// unless copying. The undo list is left empty and every mark cleared.
int MarkSelectionAs(tCadEngine& engine, int mark, int layer, bool copy) {
    engine.GetVirtualDrawing().addpat("_");
    int copies = 0;
    // The marked objects are counted before anything is copied or deleted, and this count is what
    // the function returns. The kindFilter field carries the mark that HasMark compares with, and
    // data points at the counter.
    tPatternWalk count;
    count.kindFilter = mark;
    count.data = &copies;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            if (HasMark(w))
                ++*static_cast<int*>(w->data);
        },
        &count);
    // The copies get a mark of their own, so the delete walk below, which looks for the original
    // mark, leaves them alone, and PlaceCopy finds only them.
    cadCopyMarkedObjects(engine, mark, kTransferMark);
    if (!copy) {
        tPatternWalk remove;
        remove.kindFilter = mark;
        engine.ForEachPattern(DeleteMarked, &remove);
    }
    tLayerTable& layers = engine.GetLayerTable();
    PlaceWalk place;
    place.walk.kindFilter = kTransferMark;
    place.layer = layer;
    // Copies are drawn in XOR mode when the target layer is hidden or highlighting is off. With a
    // visible target and Pen8 or Rainbow highlighting they are drawn normally.
    place.highlight = !layers.IsVisible(layer) || layers.GetHighlightMode() == kHighlightOff;
    engine.ForEachPattern(PlaceCopy, &place.walk);
    engine.ClearUndo();
    engine.UndoStack().undo.Clear();
    engine.ChangePatternMarks(0, 0);
    engine.GetVirtualDrawing().addpat("_");
    engine.SetDataDirty(true);
    return copies;
}

// Stores the objects of mark 1 under a name asked for; the marks are
// cleared again once stored, and kept when the question is cancelled.
std::int32_t StoreMarked(tCadEngine& engine, const char* title, std::string name, double x, double y,
                         bool askPoint) {
    std::string folder = GetAllPaths()->drawingFolder;
    int filterIndex = 1;
    // A cancelled question and an empty name both give -1 before anything is stored. The name
    // passed in is the one offered.
    if (Ask(engine).AskFileName(title, name, "DRG", folder, "Drawing Files (*.DRG)|*.DRG||", filterIndex,
                                false) != 0 ||
        name.empty())
        return -1;
    // The point is asked for only on request; otherwise the caller's x and y go to the store
    // unchanged.
    if (askPoint && cadAskDrawingPoint(engine, "Enter drawing reference point", x, y) != 0)
        return -1;
    const std::int32_t result = cadStoreDrawing(engine, name, x, y, 1);
    engine.ChangePatternMarks(0, 0);
    return result;
}

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Yes, No or Cancel; a macro or typed-ahead answer is the word.
int AskYesNoCancel(tCadEngine& engine, const char* question, const char* caption) {
    // A window, when there is one, asks the question itself. Without one, pending input is read as
    // a word, and a message box is the last resort.
    if (CCadWindow* window = cadWindowOf(engine))
        return window->AskYesNoCancel(question, caption);
    if (cadMacroState().InputPending()) {
        std::string answer;
        Ask(engine).AskString(question, answer, 255);
        const std::string word = Upper(answer);
        // Case is ignored but the whole word is needed: "yes" gives IDYES and "Cancel" gives
        // IDCANCEL, while "y" or an empty answer gives IDNO, so unclear input does not confirm a
        // deletion.
        return word == "YES" ? IDYES : word == "CANCEL" ? IDCANCEL : IDNO;
    }
    return MessageBox(nullptr, question, caption, MB_YESNOCANCEL | MB_ICONQUESTION);
}

}  // namespace

// Deletes a layer the caller has already chosen. An index outside the table is ignored, the last
// remaining layer is refused with a warning, and anything but Yes leaves the table as it was.
void cadDeleteLayer(tCadEngine& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    if (!InTable(engine, layer))
        return;
    if (layers.GetCount() == 1) {
        cadWarningBox(nullptr, "Cannot delete: No other layers");
        return;
    }
    char question[128];
    std::snprintf(question, sizeof question, "Warning: About to delete layer '%s'. Are you sure?",
                  Entry(engine, layer).GetName());
    if (AskYesNoCancel(engine, question, "Warning: Layer Delete") != IDYES)
        return;
    // This comes after the confirmation, so a refused deletion does not change the current layer.
    if (!LeaveCurrentLayer(engine, layer))
        return;
    DeleteAndRemove(engine, layer);
}

// Asks for the layer itself, unlike cadDeleteLayer, and reports the outcome: 0 when removed, -1
// when cancelled, declined or refused.
std::int32_t cadRubOutLayer(tCadEngine& engine) {
    const int layer = PickLayer(engine, "What layer would you like to rubout");
    if (layer < 0)
        return -1;
    char question[128];
    std::snprintf(question, sizeof question, "Rub out all layer %s ... are you sure?",
                  Entry(engine, layer).GetName());
    if (AskYesNoCancel(engine, question, "Warning") != IDYES)
        return -1;
    if (!LeaveCurrentLayer(engine, layer))
        return -1;
    DeleteAndRemove(engine, layer);
    RefreshLayerCombo(engine);
    return 0;
}

std::int32_t cadNewLayerIndex(tCadEngine& engine) {
    // The current layer is offered, so a cancelled question changes nothing.
    std::int16_t index = static_cast<std::int16_t>(engine.GetLayerTable().GetCurrentLayer());
    Ask(engine).AskShort("Enter layer index to change to", index);
    cadSetCurrentLayer(engine, index);
    return 0;
}

std::int32_t cadRenameLayer(tCadEngine& engine) {
    const int layer = PickLayer(engine, "What layer would you like to rename");
    if (layer < 0)
        return -1;
    tLayerTable& layers = engine.GetLayerTable();
    std::string name;
    for (;;) {
        // The present name is offered afresh on each round, so a rejected entry is not carried
        // into the next question.
        name = Entry(engine, layer).GetName();
        if (Ask(engine).AskString("Enter new name for layer", name, kLayerNameLength) != 0)
            return -1;
        // A name is kept as the layer code keeps every name, so that no two
        // layers can be merged by the name lookups that ignore case.
        if (name.empty())
            continue;
        // The name is corrected before the duplicate check, so the comparison uses the corrected
        // form. Correction can leave nothing, hence the second test for an empty name.
        cadCorrectName(name, true);
        if (name.empty())
            continue;
        const int same = cadFindLayerNoCase(layers, name.c_str());
        // A match with the layer itself is allowed, so "walls" can become "Walls" on the same
        // layer.
        if (same >= 0 && same != layer) {
            cadErrorBox("Duplicate layer names not allowed");
            // With input still pending the command gives up with -1 instead of asking again, so a
            // macro does not have its next answers taken as names.
            if (cadMacroState().InputPending())
                return -1;
            continue;
        }
        break;
    }
    Entry(engine, layer).SetName(name.substr(0, kLayerNameLength).c_str());
    RefreshLayerCombo(engine);
    engine.SetDataDirty(true);
    return 0;
}

// Returns the earlier setting, 1 for all displayed layers and 0 for the current layer only, not
// the new one.
std::int32_t cadOperateOnLayers(tCadEngine& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    const std::int32_t previous = layers.AllLayersOpen() ? 1 : 0;
    const bool currentOnly =
        Ask(engine).AskYesNo("Would you like to operate on current layer only (else all displayed layers)",
                             1) == 1;
    layers.SetAllLayersOpen(!currentOnly);
    engine.SetDataDirty(true);
    return previous;
}

std::int32_t cadLayerMagnification(tCadEngine& engine) {
    const int layer = PickLayer(engine, "What layers magnification would you like to change");
    if (layer < 0)
        return -1;
    tLayerDef& def = Entry(engine, layer);
    double magnification = def.GetMagX();
    Ask(engine).AskDouble("Enter new magnification for layer", magnification);
    // Written as a negated comparison so that NaN is caught too: 0, -2 and NaN all become 0.01,
    // while 0.5 is kept.
    if (!(magnification > kLeastMagnification))
        magnification = kLeastMagnification;
    cadSetLayerMagnification(def, static_cast<float>(magnification));
    engine.SetDataDirty(true);
    if (CCadWindow* window = cadWindowOf(engine))
        window->UpDateRuler();
    // The result is the layer index, so 0 means layer 0 was changed and -1 that none was picked.
    return layer;
}

std::int32_t cadLayerHighlight(tCadEngine& engine) {
    tLayerTable& layers = engine.GetLayerTable();
    const int previous = layers.GetHighlightMode();
    const int answer = Ask(engine).AskMenu("Non Current Layer highlighting: &Off, &Pen8, &Rainbow");
    // The menu answer may be a position from 1 to 3 or a letter. Only values above 3 are
    // upper-cased, so 'p' and 'P' both choose Pen8; any other answer keeps the previous mode.
    const int letter = answer > 3 ? std::toupper(answer) : answer;
    int mode = previous;
    if (letter == 1 || letter == 'O')
        mode = kHighlightOff;
    else if (letter == 2 || letter == 'P')
        mode = kHighlightPen8;
    else if (letter == 3 || letter == 'R')
        mode = kHighlightRainbow;
    if (mode == previous)
        return previous;
    layers.SetHighlightMode(mode);
    // Only visible layers other than the current one are redrawn, since the mode concerns
    // non-current layers. An unchanged mode has already returned without redrawing.
    for (int i = 0; i < layers.GetCount(); ++i)
        if (i != layers.GetCurrentLayer() && layers.IsVisible(i))
            cadRedrawLayer(engine, i);
    return previous;
}

std::int32_t cadLockLayer(tCadEngine& engine) {
    const int layer = PickLayer(engine, "Layer to lock");
    if (layer < 0)
        return -1;
    tLayerDef& def = Entry(engine, layer);
    std::int16_t lock = def.IsLocked() ? 1 : 0;
    Ask(engine).AskShort("Lock Status?", lock);
    // Only the lowest bit counts: 1 and 3 lock the layer, 0 and 2 unlock it.
    def.SetLock(lock & 1);
    engine.SetDataDirty(true);
    return 0;
}

// Objects on other layers keep the marks they had, so calls for several layers add up.
// cadStoreVisibleLayers relies on this to gather all visible layers under one mark.
void cadMarkLayerObjects(tCadEngine& engine, int layer, int mark) {
    MarkWalk w;
    w.engine = &engine;
    w.layer = layer;
    w.mark = mark;
    engine.ForEachPattern(MarkOnLayer, &w.walk);
    engine.GetVirtualDrawing().addpat("_");
}

std::int32_t cadLayerToSelection(tCadEngine& engine) {
    const int layer = PickLayer(engine, "Which layer to move to workspace?");
    if (layer < 0)
        return -1;
    // Earlier marks are not cleared here, so the layer's objects join an existing selection.
    cadMarkLayerObjects(engine, layer, 1);
    return 0;
}

std::int32_t cadTransferSelectionToLayer(tCadEngine& engine, bool copy) {
    if (!cadRequireSelection(engine))
        return -1;
    const int layer = PickLayer(engine, copy ? "Copy to layer?" : "Move to layer?");
    tLayerTable& layers = engine.GetLayerTable();
    // The current layer is accepted as target only when all layers are open, because otherwise
    // commands work on the current layer alone.
    if (layer < 0 || (layer == layers.GetCurrentLayer() && !layers.AllLayersOpen()))
        return -1;
    engine.ClearUndo();
    engine.GetVirtualDrawing().SetChanged(true);
    return MarkSelectionAs(engine, 1, layer, copy);
}

std::int32_t cadSendObjectsToLayer(tCadEngine& engine) {
    const int layer = PickLayer(engine, "What layer do you want to send objects to");
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || (layer == layers.GetCurrentLayer() && !layers.AllLayersOpen()))
        return -1;
    engine.ClearUndo();
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t moved = 0;
    double x = 0, y = 0;
    // The loop runs until the point question returns nonzero. Misses, protected patterns and
    // declined objects lead back to the question without being counted.
    while (cadAskDrawingPoint(engine, "Select object which will switch layers", x, y) == 0) {
        tElementPicks picks;
        if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound || vd.IsProtectedPattern())
            continue;
        std::uint8_t* object = vd.foundObject;
        cadHighlightObject(engine, object);
        if (!Ask(engine).Confirm("Correct object ?")) {
            // The declined object is drawn again to take the highlight off.
            engine.DrawObject(object);
            continue;
        }
        // The object is saved for undo before its layer changes, so the saved state still holds
        // the old layer.
        engine.PushUndo(object);
        tPatternHeader(object).SetLayer(static_cast<std::int16_t>(layer));
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        ++moved;
        if (layers.GetHighlightMode() != kHighlightOff)
            engine.DrawObject(object);
    }
    vd.addpat("_");
    return moved;
}

// Builds the file name offered for a stored layer: "plans/house.DRG" with layer "walls" gives
// "plans/house-Layer-walls.DRG". An empty path or one whose stem is "untitled" in any case uses
// the drawing folder, no stem and ".DRG", giving "-Layer-walls.DRG".
std::string cadMakeLayerFileName(const std::string& drawingPath, const char* layerName) {
    namespace fs = std::filesystem;
    fs::path folder, extension(".DRG");
    std::string stem;
    const fs::path path(drawingPath);
    if (drawingPath.empty() || Upper(path.stem().string()) == "UNTITLED") {
        folder = GetAllPaths()->drawingFolder;
    } else {
        folder = path.parent_path();
        stem = path.stem().string();
        extension = path.extension();
    }
    std::string suffix = std::string("-Layer-") + layerName;
    if (stem.size() + suffix.size() >= kLongestFileName)
        suffix.resize(kLongestFileName - 3 > stem.size() ? kLongestFileName - 3 - stem.size() : 0);
    return (folder / (stem + suffix + extension.string())).string();
}

std::int32_t cadStoreLayer(tCadEngine& engine) {
    const int layer = PickLayer(engine, "Layer to save ?");
    if (layer < 0)
        return -1;
    // Old marks are cleared first, because StoreMarked writes everything with mark 1 and a
    // leftover selection would end up in the file. That selection is lost even if the file
    // question is cancelled.
    engine.ChangePatternMarks(0, 0);
    cadMarkLayerObjects(engine, layer, 1);
    // A drawing without a path falls back to its name.
    const std::string path =
        engine.GetDrawingPath().empty() ? engine.GetDrawingName() : engine.GetDrawingPath();
    return StoreMarked(engine, "Save Layer As..", cadMakeLayerFileName(path, Entry(engine, layer).GetName()),
                       0, 0, false);
}

std::int32_t cadStoreVisibleLayers(tCadEngine& engine) {
    engine.ChangePatternMarks(0, 0);
    tLayerTable& layers = engine.GetLayerTable();
    for (int i = 0; i < layers.GetCount(); ++i)
        if (layers.IsVisible(i))
            cadMarkLayerObjects(engine, i, 1);
    // A nonzero origin switch makes StoreMarked ask for a reference point; with zero the drawing
    // is stored with 0, 0.
    const bool plainCoordinates = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                                       DrawingDefaultsLayout::kOriginSwitch) != 0;
    return StoreMarked(engine, "Enter filename for all visible layers", "", 0, 0, plainCoordinates);
}

namespace {

// The table's handlers take only the engine, so this function and the next fix the copy flag.
std::int32_t MoveSelectionToLayer(tCadEngine& engine) {
    return cadTransferSelectionToLayer(engine, false);
}

std::int32_t CopySelectionToLayer(tCadEngine& engine) {
    return cadTransferSelectionToLayer(engine, true);
}

const tVerbRegistration kLayerVerbs{
    {"DELLAYER", cadRubOutLayer},        {"NEWLAYERINDEX", cadNewLayerIndex},
    {"LAYNAME", cadRenameLayer},         {"ALLLAYER", cadOperateOnLayers},
    {"LAYERMAG", cadLayerMagnification}, {"LAYHIGHL", cadLayerHighlight},
    {"LOCKLAYER", cadLockLayer},         {"LAYTOWS", cadLayerToSelection},
    {"WSNEWLAY", MoveSelectionToLayer},  {"COPYTOLAYER", CopySelectionToLayer},
    {"PATNWLAY", cadSendObjectsToLayer}, {"STORELAY", cadStoreLayer},
    {"STOREVIS", cadStoreVisibleLayers},
};

}  // namespace
