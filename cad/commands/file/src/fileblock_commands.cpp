#include "cad/file/fileblock_commands.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/point_sets.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"

namespace {

bool MacroInput() {
    return cadMacroState().InputPending();
}

void ReturnToFirst(tVirtualDrawing& vd) {
    if (vd.GetDrawingCount() > 0)
        vd.SelectDrawing(0);
}

struct QualifyWalk {
    int mode;
    bool found = false;
};

bool Qualifies(std::uint8_t* object, int mode) {
    if (tPatternHeader(object).GetObjectType() != kObjFileblock)
        return false;
    if (!tPatternHeader(object).HasElements())
        return true;
    const int kind = mode & 3;
    return cadCountDataItems(object, kind == 1 ? 1 : kind == 2 ? 2 : 3) > 0;
}

void QualifyStep(tPatternWalk* walk) {
    auto& q = *static_cast<QualifyWalk*>(walk->data);
    const tDrawingEntry& entry = walk->drawing->GetEntry(walk->drawing->GetCurrentDrawing());
    if ((q.mode & 4) && entry.level != 0)
        return;
    if (Qualifies(walk->object, q.mode)) {
        q.found = true;
        walk->continueCode = -1;
    }
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The names of the fileblock's seeds of a kind, each followed by a blank.
std::string SeedNames(std::uint8_t* object, int kind) {
    tFileblockSeeds seeds;
    cadCollectSeeds(object, seeds);
    std::string names;
    for (int i = 0; i < seeds.count; ++i)
        if (seeds.seed[i].kind == kind)
            names += seeds.seed[i].name + " ";
    return names;
}

void Redraw(tDrawingDocument& engine) {
    cadRefreshView(engine);
}

}  // namespace

bool cadHighlightFileblocks(tDrawingDocument& engine, int mode) {
    QualifyWalk q{mode};
    tPatternWalk walk;
    walk.data = &q;
    const int before = engine.GetVirtualDrawing().GetCurrentDrawing();
    engine.ForEachPattern(QualifyStep, &walk);
    if (before >= 0 && before < engine.GetVirtualDrawing().GetDrawingCount())
        engine.GetVirtualDrawing().SelectDrawing(before);
    return q.found;
}

std::uint8_t* cadPickFileblock(tDrawingDocument& engine, const char* prompt, int mode, bool firstCall) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (!cadHighlightFileblocks(engine, mode)) {
        if (firstCall)
            cadInfoBox("%s", (mode & 3) == 1   ? "No unloaded fileblocks present."
                             : (mode & 3) == 2 ? "No loaded fileblocks present."
                                               : "No fileblocks present.");
        return nullptr;
    }
    ReturnToFirst(vd);
    vd.setclip(0);
    double x = 0, y = 0;
    if (cadGetEntryPoint(engine, prompt, x, y) != 0) {
        Redraw(engine);
        return nullptr;
    }
    const int filter = (mode & 3) == 1 ? 44 : (mode & 3) == 2 ? 43 : 17;
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, filter, picks) >= kNothingFound || !picks.first.found)
        return nullptr;
    if (picks.first.inCurrentObject)
        return vd.CurrentObject();
    if (vd.GetCurrentDrawing() != picks.first.drawing && vd.SelectDrawing(picks.first.drawing) != 0)
        return nullptr;
    return vd.DrawingStart() + picks.first.objectOffset;
}

void cadRemoveSeedLevels(tDrawingDocument& engine, int level) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::vector<std::int16_t> removed;
    for (int n = 0; n < vd.GetDrawingCount();) {
        const tDrawingEntry& entry = vd.GetEntry(n);
        if (entry.seedId == 0 || entry.level != level) {
            ++n;
            continue;
        }
        const std::int16_t id = entry.seedId;
        removed.push_back(id);
        const int count = vd.GetDrawingCount();
        cadRemoveSeedLevel(engine, id, level - 1);
        if (vd.GetDrawingCount() == count)
            ++n;  // nothing went: do not look at it again
    }
    cadMarkRemovedSeedsUnloaded(engine, removed);
    ReturnToFirst(vd);
}

std::int32_t cadLoadFileblockLevel(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int16_t level = 1;
    if (engine.Prompts().AskShort("Enter fileblock level that you wish to load ", level) != 0 || level < 1) {
        return -1;
    }
    ReturnToFirst(vd);
    for (;;) {
        tFileblockSearch search;
        search.level = static_cast<std::int16_t>(level - 1);
        if (!cadFindLoadableSeed(engine, search))
            break;
        std::string name, file, layers;
        cadSplitSeedText(cadSeedItemText(search.item), name, file, layers);
        tFileblockInfo info;
        cadGetPatternInfo(search.object, info);
        double px = cadGet<double>(search.item, DataItemLayout::kX);
        double py = cadGet<double>(search.item, DataItemLayout::kY);
        if (px == info.baseX && py == info.baseY) {
            px = py = 0;
            cadPut(search.item, DataItemLayout::kX, px);
            cadPut(search.item, DataItemLayout::kY, py);
        }
        ++vd.seedCounter;
        cadSetSeedState(search.item, kSeedLoaded, vd.seedCounter);
        vd.SetChanged(true);
        vd.addpat("");
        vd.WriteTempDrawing();
        cadLoadSeedDrawing(engine, search.path, info.clip, level - 1, info.baseX + px, info.baseY + py,
                           info.scale, info.rotation, layers);
        ReturnToFirst(vd);
        vd.WriteTempDrawing();
    }
    if (!MacroInput()) {
        tFileblockSearch search;
        search.kind = kSeedUnloaded;
        search.level = static_cast<std::int16_t>(level - 1);
        // Every seed still unloaded at the level, one box each.
        struct Missing {
            std::string fileblock, seed, file;
        };
        std::vector<Missing> missing;
        tPatternWalk walk;
        struct Gather {
            int level;
            std::vector<Missing>* out;
        } gather{level - 1, &missing};
        walk.data = &gather;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                auto& g = *static_cast<Gather*>(w->data);
                if (w->drawing->GetEntry(w->drawing->GetCurrentDrawing()).level != g.level ||
                    tPatternHeader(w->object).GetObjectType() != kObjFileblock)
                    return;
                tFileblockSeeds seeds;
                cadCollectSeeds(w->object, seeds);
                for (int i = 0; i < seeds.count; ++i)
                    if (seeds.seed[i].kind == kSeedUnloaded)
                        g.out->push_back(
                            {tPatternHeader(w->object).GetName(), seeds.seed[i].name, seeds.seed[i].file});
            },
            &walk);
        for (const Missing& m : missing) {
            if (level - 1 != 0)
                cadErrorBox("Fileblock drawing \"%s\" not found!", m.file.c_str());
            else
                cadErrorBox(
                    "Fileblock drawing \"%s\" not found! \nPlease Edit Seed \"%s\" in Fileblock \"%s\"",
                    m.file.c_str(), m.seed.c_str(), m.fileblock.c_str());
        }
    }
    ReturnToFirst(vd);
    return 0;
}

std::int32_t cadRemoveFileblockLevel(tCadEngine& engine) {
    std::int16_t level = 1;
    if (engine.Prompts().AskShort("Enter fileblock level that you wish to remove", level) != 0 || level < 1) {
        return -1;
    }
    cadRemoveSeedLevels(engine, level);
    Redraw(engine);
    return 0;
}

std::int32_t cadUnloadFileblock(tCadEngine& engine) {
    for (bool first = true;; first = false) {
        std::uint8_t* object = cadPickFileblock(engine, "Select a fileblock to unload", 2, first);
        if (!object)
            break;
        const std::string name = tPatternHeader(object).GetName();
        tFileblockSeeds seeds;
        cadCollectSeeds(object, seeds);
        std::string loaded = SeedNames(object, kSeedLoaded);
        std::string list;
        int count = 0;
        for (int i = 0; i < seeds.count; ++i)
            count += seeds.seed[i].kind == kSeedLoaded;
        if (count == 0) {
            cadErrorBox("No seeds in this fileblock are loaded!");
        } else if (count == 1) {
            list = loaded;
        } else {
            list = loaded;
            if (engine.Prompts().AskString("Which seeds in this fileblock would you like to unload?", list,
                                           260) < 0)
                continue;
        }
        cadUnloadSeeds(engine, name, list);
        Redraw(engine);
    }
    return 0;
}

std::int32_t cadRefreshFileblock(tCadEngine& engine) {
    for (bool first = true;; first = false) {
        std::uint8_t* object = cadPickFileblock(engine, "Select a fileblock to refresh", 2, first);
        if (!object)
            break;
        const std::string name = tPatternHeader(object).GetName();
        std::vector<std::string> names, lists;
        cadCollectLoadedSeeds(engine, names, lists);
        cadUnloadSeeds(engine, name, "@");
        for (std::size_t i = 0; i < names.size(); ++i)
            cadLoadSeeds(engine, names[i], lists[i]);
        Redraw(engine);
    }
    return 0;
}

std::int32_t cadRefreshAllFileblocks(tCadEngine& engine) {
    std::vector<std::string> names, lists;
    cadCollectLoadedSeeds(engine, names, lists);
    // Level 1 goes, and with it every level inside.
    cadRemoveSeedLevels(engine, 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        cadLoadSeeds(engine, names[i], lists[i]);
    Redraw(engine);
    return 0;
}

std::int32_t cadDeleteFileblock(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (bool first = true;; first = false) {
        ReturnToFirst(vd);
        std::uint8_t* object = cadPickFileblock(engine, "Select the fileblock to delete", 7, first);
        if (!object)
            break;
        if (!vd.GetEntry(vd.GetCurrentDrawing()).changeable) {
            cadErrorBox("The fileblock must be in an active drawing to be deleted!");
            continue;
        }
        const std::string name = tPatternHeader(object).GetName();
        const std::string question = "Are you sure that you want to delete fileblock '" + name + "'?";
        if (!engine.Prompts().Confirm(question.c_str()))
            continue;
        cadUnloadSeeds(engine, name, "@");
        object = cadFindFileblock(engine, name);
        if (!object)
            continue;
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        engine.ClearUndo();
        engine.PushUndo(object);
        vd.DeletePattern(object);
    }
    Redraw(engine);
    return 0;
}

namespace {

const tVerbRegistration kFileblockVerbs{
    {"FBLOADLEVEL", cadVerb<cadLoadFileblockLevel>},    {"FBREMOVELEVEL", cadVerb<cadRemoveFileblockLevel>},
    {"FBUNLOAD", cadVerb<cadUnloadFileblock>},          {"FBREFRESH", cadVerb<cadRefreshFileblock>},
    {"FBREFRESHALL", cadVerb<cadRefreshAllFileblocks>}, {"FBDELETE", cadVerb<cadDeleteFileblock>},
};

}  // namespace
