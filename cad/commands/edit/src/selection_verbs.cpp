// The selection verbs.
#include <string>

#include "cad/base/macro_state.h"
#include "cad/edit/selection.h"
#include "cad/edit/selection_picks.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"

namespace {

// Pick mode handed to cadPickSelection, the counterpart of kPickWholeObject.
constexpr int kSingleEntity = 1;
constexpr int kMaxNameLength = 40;

}  // namespace

std::int32_t cadSelect(tCadEngine& engine) {
    return cadPickSelection(engine, nullptr, kSingleEntity);
}

std::int32_t cadSelectObject(tCadEngine& engine) {
    return cadPickSelection(engine, nullptr, kPickWholeObject);
}

// Returns -1 when no polygon is given, before the old selection is dropped. Otherwise the global
// crossing switch decides how elements are met, through the overload without a crossing argument.
std::int32_t cadSelectByPolygon(tCadEngine& engine) {
    std::vector<tPolygonPoint> polygon;
    if (engine.Commands().Prompts().GetPolygon("Enter polygon about elements to be selected", polygon) != 0)
        return -1;
    return cadSelectInPolygon(engine, polygon);
}

// A result of -1 means the question was not answered and 0 that nothing matched, so callers can
// tell the two apart. Only the second case sets a prompt.
std::int32_t cadSelectByName(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::string pattern = "* *";
    if (prompts.AskString("Enter name of objects to be selected", pattern, kMaxNameLength) == -1)
        return -1;
    const int matched = cadSelectByNamePattern(engine, pattern.c_str());
    if (matched == 0)
        prompts.SetPrompt("SelectByName: No entities selected");
    return matched;
}

// Adds the elements of one layer to the selection and returns how many were marked. Unlike the
// name pick it does not set visibleLayersOnly, and it skips the object-level layer and hatch
// filters; the element filter still applies.
int cadSelectLayerItems(tCadEngine& engine, int layer) {
    struct tLayerWalk {
        tPatternWalk walk;
        tCadEngine* engine;
        int layer;
        int marked = 0;
    } l{{}, &engine, layer};
    l.walk.changeableOnly = 1;
    l.walk.data = &l;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            auto& l = *static_cast<tLayerWalk*>(w->data);
            tCadEngine& engine = *l.engine;
            std::uint8_t* object = w->object;
            tPatternHeader header(object);
            const int type = header.GetObjectType();
            // The lock is asked about inside the walk, so a locked layer simply yields 0.
            if (header.GetLayer() != l.layer || type == kObjFileblock || type == kObjDeleted ||
                engine.GetLayerTable().IsLocked(l.layer))
                return;
            cadForEachElement(object, [&](std::uint8_t* e) {
                if (cadRecordType(e) != kRecDeleted &&
                    cadSelectionMatches(engine, e, object, nullptr, false)) {
                    cadMarkElement(engine, e, object, 1);
                    ++l.marked;
                }
                return true;
            });
        },
        &l.walk);
    cadUpdateHandles(engine, 1);
    return l.marked;
}

namespace {

// Null until an opener is set; until then SELECTDEF without pending input does nothing and returns
// 0.
tSelectSheetOpener gSelectSheetOpener = nullptr;

}  // namespace

void cadSetSelectSheetOpener(tSelectSheetOpener opener) {
    gSelectSheetOpener = opener;
}

// Without pending macro input the settings are left to the sheet. With it, ten numbers are read in
// a fixed order: three groups of three, then the inserts. Macros depend on that order, so a new
// setting belongs at the end.
std::int32_t cadSelectDef(tCadEngine& engine) {
    if (!cadMacroState().InputPending()) {
        if (gSelectSheetOpener != nullptr)
            gSelectSheetOpener(engine);
        return 0;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tSelectionDef& def = engine.SelectionDef();
    using S = tSelectionDef;
    const S::Value groups[3][3] = {{S::kLines, S::kArcs, S::kText},
                                   {S::kDims, S::kArrows, S::kDataItems},
                                   {S::kBitmaps, S::kPolylines, S::kPoints}};
    const char* questions[3] = {"Line arc text", "dims arrow data", "bitmaps polylines point"};
    for (int q = 0; q < 3; ++q) {
        // The present settings go into the question and whatever the variables hold afterwards is
        // written back, so a value the question leaves alone stays as it was.
        int a = def.Get(groups[q][0]), b = def.Get(groups[q][1]), c = def.Get(groups[q][2]);
        prompts.AskThreeInts(questions[q], a, b, c);
        def.Set(groups[q][0], a);
        def.Set(groups[q][1], b);
        def.Set(groups[q][2], c);
    }
    std::int32_t inserts = def.Get(S::kBlockInserts);
    prompts.AskInt("inserts", inserts);
    def.Set(S::kBlockInserts, inserts);
    return 0;
}

// Resets only the filter of what may be selected; elements already marked stay marked.
std::int32_t cadClearFilter(tCadEngine& engine) {
    engine.SelectionDef().Reset();
    return 0;
}

std::int32_t cadClearSelection(tCadEngine& engine) {
    return cadDeselectAll(engine);
}

// Returns -1 when there is no selection to work on, otherwise the count from cadDeleteMarked. The
// view is marked dirty before the refresh so that the deleted elements vanish at once.
std::int32_t cadDeleteSelection(tCadEngine& engine) {
    if (!cadRequireSelection(engine))
        return -1;
    const int deleted = cadDeleteMarked(engine, 1, true);
    if (tCadView* view = cadViewOf(engine)) {
        view->SetViewDirty();
        view->Refresh();
    }
    return deleted;
}

namespace {

// Constructed during static initialisation, which ties the verb names to their functions without a
// call from elsewhere. Each function listed must take just the engine and return a 32-bit integer;
// cadSelectLayerItems needs a layer too and so is not a verb.
const tVerbRegistration kSelectionVerbs{
    {"SELECT", cadSelect},           {"SELECTOBJ", cadSelectObject},    {"SELECTPOLY", cadSelectByPolygon},
    {"SELECTNAME", cadSelectByName}, {"SELECTDEF", cadSelectDef},       {"CLEARFILTER", cadClearFilter},
    {"CLEARSEL", cadClearSelection}, {"DELSELECT", cadDeleteSelection},
};

}  // namespace
