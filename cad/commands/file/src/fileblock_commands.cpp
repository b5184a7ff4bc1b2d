/*
 * Places fileblocks, records whose seeds pull other drawings into this one, and loads, unloads,
 * refreshes, edits and deletes them by prompt, dialog or menu. The picking commands loop on
 * cadPickFileblock, which marks the fitting fileblocks and returns a pointer into the virtual
 * drawing. Unloading or rewriting can make such a pointer stale, so the code keeps the fileblock's
 * name and looks it up again. A loaded seed takes its number from vd.seedCounter, and its drawing
 * lies one level below the fileblock's own. FBLOAD can hand a fileblock's name over to target
 * editing through PendingTarget.
 */
#include "cad/file/fileblock_commands.h"

#include "cad/file/fileblock_dlg.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/generic_list_dlg.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/base/name_correction.h"
#include "cad/base/notices.h"
#include "cad/base/path_completion.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/fileblock_marker.h"
#include "cad/input/new_view.h"
#include "cad/input/point_sets.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/element_records.h"
#include "cad/store/fileblock_seeds.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/selection_marks.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"

namespace {

// With macro input pending, the commands ask through the engine's prompts, where the macro can
// answer, instead of opening their dialogs.
bool MacroInput() {
    return cadMacroState().InputPending();
}

// Used around loads, removals and rewrites, which may leave a different drawing selected. The
// count test keeps drawing 0 from being selected when there is none.
void ReturnToFirst(tVirtualDrawing& vd) {
    if (vd.GetDrawingCount() > 0)
        vd.SelectDrawing(0);
}

// State of one highlighting walk, handed to QualifyStep through the walk's untyped data pointer.
// In mode, the low two bits choose the seed state (1 unloaded, 2 loaded, 3 either) and bit 4
// limits the walk to level 0, so 7 means either state at the top level.
struct QualifyWalk {
    tDrawingDocument& engine;
    int mode;
    bool found = false;
};

// A fileblock without elements qualifies in each mode, so that an empty one can still be picked
// for editing or deletion. Otherwise it needs at least one data item of the wanted kind. Bit 4
// plays no part here; QualifyStep tests it. Mode 7, for example, gives 7 & 3 = 3, either state.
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
    // The walk selects the drawing that holds the object, so the current entry tells the object's
    // level.
    const tDrawingEntry& entry = walk->drawing->GetEntry(walk->drawing->GetCurrentDrawing());
    if ((q.mode & 4) && entry.level != 0)
        return;
    if (Qualifies(walk->object, q.mode)) {
        // The walk goes on after the first hit, because the other qualifying fileblocks need their
        // markers too.
        q.found = true;
        cadShowFileblockMarker(q.engine, walk->object);
    }
}

std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The names of the fileblock's seeds of a kind, each followed by a blank.
std::string SeedNames(std::uint8_t* object, int kind) {
    // Gives an empty string when no seed has the kind, which cadEditFileblock uses to tell that
    // nothing needs reloading. Two matches give, for example, "DOOR WINDOW " with the closing
    // blank.
    tFileblockSeeds seeds;
    cadCollectSeeds(object, seeds);
    std::string names;
    for (int i = 0; i < seeds.count; ++i)
        if (seeds.seed[i].kind == kind)
            names += seeds.seed[i].name + " ";
    return names;
}

// The wanted seeds out of list, the offered names each followed by a blank:
// typed with macro input, else chosen in the list dialog; false when cancelled.
bool ChooseSeeds(tCadEngine& engine, const std::string& question, const char* caption, std::string& list) {
    // list is both the offer and the answer. A negative result from AskString means cancelled; an
    // accepted answer replaces the offered names.
    if (MacroInput())
        return engine.Prompts().AskString(question.c_str(), list, 260) >= 0;
    CGenericListDlg dialog(caption, ' ');
    dialog.SetItems(list);
    if (dialog.DoModal() != IDOK)
        return false;
    list = dialog.GetResult();
    return true;
}

void Redraw(tDrawingDocument& engine) {
    cadRefreshView(engine);
}

}  // namespace

// Draws a marker on each fileblock that fits mode and tells whether there was one. The markers are
// what the user then aims at in cadPickFileblock.
bool cadHighlightFileblocks(tDrawingDocument& engine, int mode) {
    QualifyWalk q{engine, mode};
    tPatternWalk walk;
    walk.data = &q;
    // The walk changes the selected drawing, so the earlier selection is put back, provided its
    // index still exists.
    const int before = engine.GetVirtualDrawing().GetCurrentDrawing();
    engine.ForEachPattern(QualifyStep, &walk);
    if (before >= 0 && before < engine.GetVirtualDrawing().GetDrawingCount())
        engine.GetVirtualDrawing().SelectDrawing(before);
    return q.found;
}

// Returns the picked fileblock with its drawing selected, or nullptr when none fits, the user
// cancels or the pick hits nothing. Callers read the level and the changeable flag from the
// current drawing straight afterwards, so the selection is part of the result.
std::uint8_t* cadPickFileblock(tDrawingDocument& engine, const char* prompt, int mode, bool firstCall) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    cadClearSelectionMarks(engine);
    if (!cadHighlightFileblocks(engine, mode)) {
        // The message appears on a command's first round alone. Later, running out of fileblocks
        // is the normal end of the loop: after the last one is unloaded, for example, the command
        // just stops.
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
    // The element filter follows the same split as the markers, unloaded, loaded or either, so
    // that the pick matches what was highlighted.
    const int filter = (mode & 3) == 1 ? 44 : (mode & 3) == 2 ? 43 : 17;
    tElementPicks picks;
    if (cadNearestElement(engine, x, y, filter, picks) >= kNothingFound || !picks.first.found)
        return nullptr;
    // A hit in the current object is returned directly. For other hits the offset counts from the
    // start of the picked drawing, so that drawing must be selected before DrawingStart is asked.
    if (picks.first.inCurrentObject)
        return vd.CurrentObject();
    if (vd.GetCurrentDrawing() != picks.first.drawing && vd.SelectDrawing(picks.first.drawing) != 0)
        return nullptr;
    return vd.DrawingStart() + picks.first.objectOffset;
}

// Removes the seed drawings at a level, then marks their seed items unloaded in one pass, so that
// the fileblocks agree with the drawings still present. Entries with seedId 0 are not seeds and
// stay.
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
        // After a removal the entries behind move up, so n stays put to look at the new entry in
        // its place. With seeds at 1 and 2, removing 1 brings the other to 1. The count shows
        // whether anything went; without that test a failed removal would loop forever.
        const int count = vd.GetDrawingCount();
        cadRemoveSeedLevel(engine, id, level - 1);
        if (vd.GetDrawingCount() == count)
            ++n;  // nothing went: do not look at it again
    }
    cadMarkRemovedSeedsUnloaded(engine, removed);
    ReturnToFirst(vd);
}

// Loads the seeds held by fileblocks one level up: level 1 means the seeds of fileblocks in level
// 0 drawings. Returns -1 when the question is cancelled or the level is below 1, else 0, even if
// some seed files were missing.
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
        // The search starts afresh each round, because a load rewrites the drawing and the old
        // pointers no longer serve. It ends when no loadable seed is left at the level.
        if (!cadFindLoadableSeed(engine, search))
            break;
        std::string name, file, layers;
        cadSplitSeedText(cadSeedItemText(search.item), name, file, layers);
        tFileblockInfo info;
        cadGetPatternInfo(search.object, info);
        double px = cadGet<double>(search.item, DataItemLayout::kX);
        double py = cadGet<double>(search.item, DataItemLayout::kY);
        // An item position equal to the base point counts as no offset and is stored back as zero.
        // With the base at (100, 50) and the item at (100, 50), the seed lands at (100, 50);
        // without this it would land at (200, 100).
        if (px == info.baseX && py == info.baseY) {
            px = py = 0;
            cadPut(search.item, DataItemLayout::kX, px);
            cadPut(search.item, DataItemLayout::kY, py);
        }
        // The item gets its new number and the loaded state before the drawing is written out and
        // the seed read. This also keeps the next search from finding the same seed again, which
        // the loop needs in order to end.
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
    // Seeds still unloaded now could not be found. With macro input pending they are passed over
    // without a box.
    if (!MacroInput()) {
        tFileblockSearch search;
        search.kind = kSeedUnloaded;
        search.level = static_cast<std::int16_t>(level - 1);
        // Every seed still unloaded at the level, one box each.
        struct Missing {
            std::string fileblock, seed, file;
        };
        // The names are copied during the walk and shown after it, so no message box opens while
        // the walk is on its way through the drawings.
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
            // Only a fileblock in a level 0 drawing gets the advice to edit its seed; a deeper one
            // belongs to a loaded seed drawing, which the edit command does not offer.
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

// Asks for the level, as cadLoadFileblockLevel does, and returns -1 without touching the drawing
// when cancelled or below 1.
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
        // The name is taken while the pointer still holds, since cadUnloadSeeds finds the
        // fileblock by name.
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
            // With several loaded seeds the user chooses among them. Cancelling here returns to
            // picking and does not end the command.
            list = loaded;
            if (!ChooseSeeds(engine, "Which seeds in this fileblock would you like to unload?",
                             "Select Seeds to Unload", list))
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
        // The loaded seeds of the whole drawing are noted, not just those of the picked fileblock,
        // because unloading it also takes away what was loaded inside its seeds. names[i] and
        // lists[i] belong together: a fileblock and its loaded seeds.
        std::vector<std::string> names, lists;
        cadCollectLoadedSeeds(engine, names, lists);
        // "@" stands for all seeds of the fileblock.
        cadUnloadSeeds(engine, name, "@");
        for (std::size_t i = 0; i < names.size(); ++i)
            cadLoadSeeds(engine, names[i], lists[i]);
        Redraw(engine);
    }
    return 0;
}

std::int32_t cadRefreshAllFileblocks(tCadEngine& engine) {
    // The notes must be taken first: cadRemoveSeedLevels marks the removed seeds unloaded, after
    // which nothing tells which ones to bring back.
    std::vector<std::string> names, lists;
    cadCollectLoadedSeeds(engine, names, lists);
    // Level 1 goes, and with it every level inside.
    cadRemoveSeedLevels(engine, 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        cadLoadSeeds(engine, names[i], lists[i]);
    Redraw(engine);
    return 0;
}

// Offers level 0 fileblocks in either state (mode 7) until the user stops picking. A refusal or a
// locked drawing leads back to the pick.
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
        // Unloading rewrites the drawing, so the pointer from the pick is replaced by a fresh
        // lookup under the saved name.
        object = cadFindFileblock(engine, name);
        if (!object)
            continue;
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        // Earlier undo steps are dropped and the fileblock becomes the one to restore. PushUndo
        // has to come before DeletePattern, while the record still exists.
        engine.ClearUndo();
        engine.PushUndo(object);
        vd.DeletePattern(object);
    }
    Redraw(engine);
    return 0;
}

// Both strings are emptied at the start and filled only for an existing file, so callers need test
// just path.empty() for a cancelled or failed choice.
void cadBrowseDrawingFile(std::string& path, std::string& fileName) {
    path.clear();
    fileName.clear();
    CFileDialog dialog(TRUE, "drg", nullptr, OFN_HIDEREADONLY, "Drawings (*.drg)|*.drg||");
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName();
    if (chosen.empty())
        return;
    if (!cadFileExists(chosen.c_str())) {
        cadErrorBox("The file %s cannot be found!", chosen.c_str());
        return;
    }
    path = chosen;
    // Either kind of slash ends the folder part: "C:\jobs\door.drg" gives the fileName "door.drg",
    // and a path without a slash is taken whole.
    const std::size_t slash = chosen.find_last_of("/\\");
    fileName = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
}

namespace {

// The fileblock target FBLOAD leaves for FBTARGETEDIT.
std::string& PendingTarget() {
    // Static, so the name outlives the command that set it. An empty name means that nothing is
    // pending.
    static std::string name;
    return name;
}

// For formats with one or two %s. With one, b stays unused, which printf formatting allows. Text
// beyond 1199 characters is cut off.
std::string Format(const char* format, const std::string& a, const std::string& b = {}) {
    char text[1200];
    std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
    return text;
}

int Ask(const std::string& text, UINT buttons) {
    return MessageBox(nullptr, text.c_str(), "", buttons | MB_ICONQUESTION);
}

// Loads one unloaded seed item of the fileblock in memory.
bool LoadSeedItem(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* item, const std::string& path,
                  const std::string& layers) {
    // The object must lie in the selected drawing, as its level is read from there. object and
    // item are used only up to WriteTempDrawing; what the load needs afterwards has been copied
    // into info, px and py. The result is true unless the load reports -1, so callers can add it
    // to a count.
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tFileblockInfo info;
    cadGetPatternInfo(object, info);
    const int level = vd.GetEntry(vd.GetCurrentDrawing()).level;
    double px = cadGet<double>(item, DataItemLayout::kX), py = cadGet<double>(item, DataItemLayout::kY);
    if (px == info.baseX && py == info.baseY) {
        px = py = 0;
        cadPut(item, DataItemLayout::kX, px);
        cadPut(item, DataItemLayout::kY, py);
    }
    // The state and number go into the record before it is written out, so that the stored drawing
    // already names the seed about to be loaded.
    ++vd.seedCounter;
    cadSetSeedState(item, kSeedLoaded, vd.seedCounter);
    vd.SetChanged(true);
    vd.WriteTempDrawing();
    Redraw(engine);
    // The offset is scaled along with the seed. With base x 100, offset 10 and scale 2, the seed
    // lands at x 120.
    const int result = cadLoadSeedDrawing(engine, path, info.clip, level, info.baseX + px * info.scale,
                                          info.baseY + py * info.scaleY, info.scale, info.rotation, layers);
    ReturnToFirst(vd);
    vd.WriteTempDrawing();
    return result != -1;
}

// Finds the fileblock's unloaded seed of the name again after a rewrite and loads it from path.
bool LoadRewrittenSeed(tDrawingDocument& engine, const std::string& fileblock, const std::string& seed,
                       const std::string& path, const std::string& layers) {
    // cadReplaceSeed changes the record, so the pointers of the caller's earlier search must not
    // be used again; name and seed find it anew.
    tFileblockSearch search;
    search.name = fileblock;
    search.list = seed;
    if (!cadFindSeed(engine, search))
        return false;
    return LoadSeedItem(engine, search.object, search.item, path, layers);
}

// A rewrite of the fileblock in memory: it becomes the current object first.
int Rewrite(tDrawingDocument& engine, const std::string& fileblock, const std::string& seed, const char* file,
            const std::string& layers) {
    // cadReplaceSeed takes no object and works on the current one, hence MakePatternCurrent.
    // Returns -1 when the fileblock is not found or cannot be made current, else the result of the
    // replacement, where callers take 1 as success. A null file removes the seed.
    std::uint8_t* object = cadFindFileblock(engine, fileblock);
    if (!object || engine.GetVirtualDrawing().MakePatternCurrent(object) != 0)
        return -1;
    const int result = cadReplaceSeed(engine, seed, file, layers);
    cadShowPendingNotices();
    return result;
}

}  // namespace

// Returns the number of seeds loaded, or -1 when the user chose to edit the target drawing
// instead. cadFileblockMenu relies on that -1 to go on to cadEditFileblockTarget.
std::int32_t cadLoadFileblock(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    int count = 0;
    for (bool first = true;; first = false) {
        std::uint8_t* object = cadPickFileblock(engine, "Select a fileblock to load", 1, first);
        if (!object)
            break;
        const std::string name = tPatternHeader(object).GetName();
        tFileblockSeeds seeds;
        if (cadCollectSeeds(object, seeds) == 0)
            continue;
        std::string list;
        // A single seed needs no question; with more, the unloaded ones are offered and cancelling
        // leads back to the pick.
        if (seeds.count == 1) {
            list = seeds.seed[0].name;
        } else {
            list = SeedNames(object, kSeedUnloaded);
            if (!ChooseSeeds(engine, Format("Which seeds in fileblock '%s' would you like to load?", name),
                             "Select Seeds to Load", list))
                continue;
        }
        list = Upper(list);
        ReturnToFirst(vd);
        vd.WriteTempDrawing();
        for (;;) {
            tFileblockSearch search;
            search.name = name;
            search.list = list;
            if (list.empty() || !cadFindSeed(engine, search))
                break;
            std::string seed, file, layers;
            cadSplitSeedText(cadSeedItemText(search.item), seed, file, layers);
            // The seed leaves the list before its file is even looked for. So each one is tried
            // once, whether it loads, is skipped or fails, and the loop ends when the list is
            // empty or nothing in it is found.
            cadRemoveWordFromList(list, seed);
            std::string path = file;
            // An ordinary name is completed with the drawing folder and the DRG extension. A
            // double-dash file is passed on as it stands, without the test for existence.
            if (!cadIsDoubleDashFile(file)) {
                path = file;
                cadMakePath(path, GetAllPaths()->drawingFolder.c_str());
                cadAddDrgExtension(path);
            }
            if (cadIsDoubleDashFile(file) || cadFileExists(path.c_str())) {
                count += LoadSeedItem(engine, search.object, search.item, path, layers);
                continue;
            }
            const int level = vd.GetEntry(vd.GetCurrentDrawing()).level;
            // The missing file's name in the folder of the open drawing. With "C:\jobs\plan.drg"
            // open and "D:\lib\door.drg" missing, beside is "C:\jobs\door.drg".
            const std::string own = engine.GetDrawingPath();
            const std::size_t slash = path.find_last_of("/\\");
            const std::string beside = own.substr(0, own.find_last_of("/\\") + 1) +
                                       (slash == std::string::npos ? path : path.substr(slash + 1));
            // The fileblock lies inside a loaded seed drawing, so its seed is not rewritten here.
            // The user can open that drawing instead.
            if (level > 0) {
                if (Ask(Format("Fileblock drawing %s cannot be found! \nDo you want to edit the target "
                               "drawing ?",
                               path),
                        MB_YESNO) == IDYES) {
                    // The fileblock to edit is the one that brought in the current drawing: it
                    // lies one level up and owns the seed with this drawing's seedId. Its name is
                    // left in PendingTarget, and -1 ends the command.
                    tFileblockSearch parent;
                    parent.level = static_cast<std::int16_t>(level - 1);
                    parent.seedId = vd.GetEntry(vd.GetCurrentDrawing()).seedId;
                    if (cadFindParentFileblock(engine, parent)) {
                        PendingTarget() = tPatternHeader(parent.object).GetName();
                        ReturnToFirst(vd);
                        vd.WriteTempDrawing();
                        return -1;
                    }
                }
                continue;
            }
            // A file of the same name beside the drawing is offered before browsing. Its path is
            // written into the seed first, then the seed is found again and loaded. Answering No
            // just skips the seed.
            if (!own.empty() && cadFileExists(beside.c_str())) {
                if (Ask(Format("Fileblock drawing %s cannot be found! \nDo you want to use %s ? ", file,
                               beside),
                        MB_YESNO) == IDYES &&
                    Rewrite(engine, name, seed, beside.c_str(), layers) == 1)
                    count += LoadRewrittenSeed(engine, name, seed, beside, layers);
                continue;
            }
            const int answer =
                Ask(Format("Fileblock drawing %s cannot be found!\nDo you want to browse for it?\n"
                           "Press 'Yes' to browse, 'No' to remove this fileblock seed, or 'Cancel' to "
                           "skip it.  ",
                           path),
                    MB_YESNOCANCEL);
            // Yes rewrites the seed with the chosen file and loads it, No removes the seed from
            // the fileblock, and Cancel leaves it unloaded.
            if (answer == IDYES) {
                std::string chosen, chosenName;
                cadBrowseDrawingFile(chosen, chosenName);
                if (!chosen.empty() && Rewrite(engine, name, seed, chosen.c_str(), layers) == 1)
                    count += LoadRewrittenSeed(engine, name, seed, chosen, layers);
            } else if (answer == IDNO) {
                Rewrite(engine, name, seed, nullptr, layers);
            }
        }
    }
    ReturnToFirst(vd);
    return count;
}

namespace {

// The fileblock's name, scale, rotation and seeds taken in the dialog; each
// seed loaded at once at the base point plus its offset. False when cancelled
// or left without seeds.
bool CreateInDialog(tCadEngine& engine, int level, tFileblockInfo& info, std::vector<tFileblockSeed>& seeds,
                    std::vector<std::int32_t>& ids) {
    // seeds and ids grow in step: ids[i] is the number under which seeds[i] was loaded. The caller
    // needs the pairs to fill the record and to set clips. info.baseX and info.baseY must already
    // be set.
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tFileblockSeeds table;
    CFileblockDlg dialog(engine, nullptr, 1, 0, table, cadParentWindow(cadViewOf(engine)));
    if (dialog.DoModal() != IDOK || table.count == 0)
        return false;
    std::string name = dialog.GetName();
    cadCorrectName(name, true);
    // Names are corrected first and cut after that, so the stored name has at most 15 characters.
    info.name = name.substr(0, 15);
    info.scale = info.scaleY = static_cast<float>(dialog.GetScale());
    info.rotation = static_cast<float>(dialog.GetRotation());
    for (int i = 0; i < table.count; ++i) {
        tFileblockSeed seed = table.seed[i];
        cadCorrectName(seed.name, true);
        char text[600];
        // The item text pads the name to nine places before the colon; a longer name is not cut by
        // this.
        std::snprintf(text, sizeof text, "%-9s : %s %s", seed.name.c_str(), seed.file.c_str(),
                      seed.layers.c_str());
        seed.text = text;
        // The dialog gives offsets in world lengths, while the base point and the record use
        // drawing lengths.
        seed.x = engine.WorldToDrawingLength(seed.x);
        seed.y = engine.WorldToDrawingLength(seed.y);
        ++vd.seedCounter;
        ids.push_back(vd.seedCounter);
        cadLoadSeedDrawing(engine, seed.file, kNoClip, level, info.baseX + seed.x, info.baseY + seed.y,
                           info.scale, info.rotation, seed.layers);
        ReturnToFirst(vd);
        seeds.push_back(seed);
    }
    return true;
}

}  // namespace

// Places fileblocks in a loop until the point question is cancelled, which returns 1. An empty
// drawing, a cancelled dialog or a macro round without seeds returns 0. Seeds are loaded while
// being defined, and the record that owns them is written at the end of the round.
std::int32_t cadCreateFileblock(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The level is read after selecting a changeable drawing, because the new record goes there
    // and the seeds are loaded relative to that level.
    vd.SelectChangeableDrawing();
    const int level = vd.GetEntry(vd.GetCurrentDrawing()).level;
    vd.addpat("");
    if (vd.DrawingIsEmpty()) {
        cadInfoBox("You cannot add file blocks to an empty drawing. Please draw something first.");
        return 0;
    }
    vd.WriteTempDrawing();
    tCadPrompts& prompts = engine.Prompts();
    for (;;) {
        tFileblockInfo info;
        if (cadGetEntryPoint(engine,
                             "Click on the point to place the Fileblock (SPACE for no more fileblocks):",
                             info.baseX, info.baseY) != 0)
            return 1;
        std::vector<tFileblockSeed> seeds;
        std::vector<std::int32_t> ids;
        if (!MacroInput()) {
            if (!CreateInDialog(engine, level, info, seeds, ids))
                return 0;
        } else {
            double scale = 1, rotation = 0;
            prompts.AskTwoDoubles("Enter the scale and rotation for the fileblock:", scale, rotation);
            info.scale = info.scaleY = static_cast<float>(scale);
            info.rotation = static_cast<float>(rotation);
            std::string title, previous;
            bool direct = false;
            // One round per seed, up to kMaxSeeds. A double-dash file sets direct and ends the
            // loop after its own seed.
            while (seeds.size() < static_cast<std::size_t>(kMaxSeeds) && !direct) {
                const bool firstSeed = seeds.empty() && previous.empty();
                prompts.SetPrompt(firstSeed ? "Select first seed drawing. Press Cancel to exit."
                                            : "Select next seed drawing. Press Cancel to exit.");
                std::string path, fileName;
                cadBrowseDrawingFile(path, fileName);
                if (path.empty())
                    break;
                std::string answer = "@";
                // Offers the next layer after the one just used, so a row of seeds can be
                // confirmed quickly: "A" leads to "B" and "1" to "2". "@" and names of several
                // characters are offered again unchanged.
                if (!previous.empty()) {
                    answer = previous.substr(0, previous.find(' '));
                    if (answer.size() == 1 && answer != "@")
                        answer[0] = static_cast<char>(answer[0] + 1);
                }
                if (prompts.AskString(
                        firstSeed
                            ? "First seed: enter layers wanted? (\"@\" for all layers)"
                            : "Next seed: enter layers wanted? (\"@\" for all layers) (blank when done)",
                        answer, 260) < 0 ||
                    answer.empty() || answer[0] == ' ')
                    break;
                previous = answer;
                std::string seedName = fileName;
                direct = cadIsDoubleDashFile(path) != 0;
                if (!direct) {
                    seedName = fileName;
                    if (prompts.AskString("Enter a name for this seed (blank for no more seeds):", seedName,
                                          80) < 0)
                        break;
                    cadCorrectName(seedName, true);
                    if (seedName.empty())
                        break;
                }
                // The first seed's path serves as the suggested title.
                if (seeds.empty())
                    title = path;
                char text[600];
                std::snprintf(text, sizeof text, "%-9s : %s %s", seedName.c_str(), path.c_str(),
                              answer.c_str());
                ++vd.seedCounter;
                const std::int32_t id = vd.seedCounter;
                // Layers are loaded up to the first blank of the answer, while the seed keeps the
                // full text: "A B" loads "A" here and stores "A B".
                const std::string firstLayers = answer.substr(0, answer.find(' '));
                cadLoadSeedDrawing(engine, path, kNoClip, level, info.baseX, info.baseY, info.scale,
                                   info.rotation, firstLayers);
                ReturnToFirst(vd);
                tFileblockSeed seed;
                seed.name = seedName;
                seed.file = path;
                seed.layers = answer;
                seed.text = text;
                if (prompts.Confirm("Do you want to move the seed?")) {
                    double fx = 0, fy = 0, tx = 0, ty = 0;
                    if (cadGetEntryPoint(engine, "Click on the point on the seed that must move.", fx, fy) !=
                            0 ||
                        cadGetEntryPoint(engine, "Click on the point that it should move to.", tx, ty) != 0)
                        continue;
                    // Moving means removing the seed drawing and loading it again at the shifted
                    // place. cadLoadSeedDrawing is given no number, so the counter is set back to
                    // id for the reload and then restored. Otherwise the seed would lose its
                    // number, or the next seed would receive one already in use.
                    cadRemoveSeedLevel(engine, static_cast<std::int16_t>(id), level);
                    const std::int32_t counter = vd.seedCounter;
                    vd.seedCounter = id;
                    cadLoadSeedDrawing(engine, path, kNoClip, level, info.baseX + tx - fx,
                                       info.baseY + ty - fy, info.scale, info.rotation, firstLayers);
                    vd.seedCounter = counter;
                    ReturnToFirst(vd);
                    // The offset is the way from the first point to the second: from (10, 5) to
                    // (25, 5) stores (15, 0).
                    seed.x = tx - fx;
                    seed.y = ty - fy;
                }
                seeds.push_back(seed);
                ids.push_back(id);
            }
            if (seeds.empty())
                return 0;
            // For a double-dash file the title is the path without its last two characters, and no
            // question is asked. A path of two characters or fewer is kept whole.
            if (direct) {
                title = title.size() > 2 ? title.substr(0, title.size() - 2) : title;
            } else if (prompts.AskString("Enter the title of this fileblock (pattern name):", title, 16) <
                       0) {
                title.clear();
            }
            cadCorrectName(title, true);
            info.name = title.substr(0, 15);
        }
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // cadGetRectangle gives 0 when a rectangle was entered; other results leave the fileblock
        // unclipped.
        info.clipped =
            cadGetRectangle(engine,
                            "Specify the clipping rectangle for this fileblock (SPACE for no clipping):", x1,
                            y1, x2, y2) == 0;
        if (info.clipped) {
            info.clip[0] = x1;
            info.clip[1] = y1;
            info.clip[2] = x2;
            info.clip[3] = y2;
        }
        // Loading the seeds went back to drawing 0, so the changeable drawing is selected again
        // before the record is written into it.
        vd.SelectChangeableDrawing();
        vd.addpat("");
        cadFillFileblock(engine, info, seeds, ids);
        // The seeds were loaded with kNoClip, before the rectangle was known, so the clip is now
        // set on each of them by number. The redraw below then shows the clipped result.
        if (info.clipped)
            for (std::int32_t id : ids)
                cadSetSeedClip(engine, static_cast<std::int16_t>(id), info.clip);
        cadShowFileblockMarker(engine, vd.CurrentObject());
        vd.addpat("");
        vd.WriteTempDrawing();
        if (info.clipped)
            Redraw(engine);
    }
}

namespace {

// The clipping box (for an unclipped fileblock the whole view) and base square of the fileblock in edit.
void ShowEditedFileblock(tDrawingDocument& engine, const tFileblockInfo& info) {
    // Does nothing for an engine without a view.
    tCadView* view = cadViewOf(engine);
    if (view == nullptr)
        return;
    cadDrawFileblockClip(*view, info.clip);
    cadDrawFileblockBase(*view, info.baseX, info.baseY);
}

// The seeds of an edit asked one by one: kept, renamed, re-filed, moved or dropped.
void EditSeedsByQuestion(tCadEngine& engine, const tFileblockInfo& info, std::vector<tFileblockSeed>& seeds) {
    tCadPrompts& prompts = engine.Prompts();
    std::vector<tFileblockSeed> kept;
    // Works on a copy of each seed, so the original list stays whole until kept replaces it. The
    // redraw removes the previous seed's marker, and the markers shown are the fileblock's base
    // and this seed's own place.
    for (tFileblockSeed seed : seeds) {
        Redraw(engine);
        ShowEditedFileblock(engine, info);
        if (tCadView* view = cadViewOf(engine)) {
            cadDrawFileblockBase(*view, info.baseX + seed.x, info.baseY + seed.y);
            cadDrawFileblockLabel(*view, info.baseX + seed.x, info.baseY + seed.y, seed.name);
        }
        std::string answer = seed.name + " " + seed.file + " " + seed.layers;
        // Cancelling puts the old text back and so keeps the seed, whereas a blank answer leaves
        // the name empty and drops it.
        if (prompts.AskString("Edit the NAME  FILENAME  LAYERS for this seed (or blank to delete)", answer,
                              260) < 0)
            answer = seed.name + " " + seed.file + " " + seed.layers;
        std::string name, file = seed.file, layers = seed.layers;
        cadSplitSeedText(answer, name, file, layers);
        // A name typed alone keeps the old file, so a seed can be renamed without typing its path
        // again.
        if (file.empty())
            file = seed.file;
        if (name.empty())
            continue;
        seed.name = name;
        seed.file = file;
        seed.layers = layers;
        if (prompts.Confirm("Move this seed?")) {
            double x = 0, y = 0;
            if (cadGetEntryPoint(engine, "Enter new hook point for this seed", x, y) == 0) {
                // The offset is kept relative to the base: a hook at (130, 45) with the base at
                // (100, 50) gives (30, -5).
                seed.x = x - info.baseX;
                seed.y = y - info.baseY;
            }
        }
        kept.push_back(seed);
    }
    seeds = kept;
    Redraw(engine);
    ShowEditedFileblock(engine, info);
    while (prompts.Confirm("Do you want to add a seed?") &&
           seeds.size() < static_cast<std::size_t>(kMaxSeeds)) {
        std::string name;
        if (prompts.AskString("Enter a NAME for the new seed (or blank to escape)", name, 80) < 0)
            break;
        cadCorrectName(name, true);
        if (name.empty())
            break;
        prompts.SetPrompt("Browse for seed target drawing");
        std::string path, fileName;
        cadBrowseDrawingFile(path, fileName);
        if (path.empty())
            break;
        // "@" stays in place when the layers question is cancelled, so the new seed then takes all
        // layers.
        std::string layers = "@";
        prompts.AskString("Which layers do you want? (\"@\" for all layers)", layers, 260);
        tFileblockSeed seed;
        seed.name = name;
        seed.file = path;
        seed.layers = layers;
        seeds.push_back(seed);
    }
}

// Name, scale, rotation and seeds edited in the dialog, the offsets in world
// lengths there. False, all unchanged, when cancelled.
bool EditInDialog(tCadEngine& engine, tFileblockInfo& info, std::vector<tFileblockSeed>& seeds) {
    // The dialog works on this table, so a cancel leaves info and seeds as they were. The table
    // has room for kMaxSeeds entries, and copying stops there.
    tFileblockSeeds table;
    for (const tFileblockSeed& seed : seeds) {
        if (table.count == kMaxSeeds)
            break;
        tFileblockSeed& copy = table.seed[table.count++];
        copy = seed;
        copy.x = engine.DrawingToWorldLength(seed.x);
        copy.y = engine.DrawingToWorldLength(seed.y);
    }
    CFileblockDlg dialog(engine, info.name.c_str(), info.scale, info.rotation, table,
                         cadParentWindow(cadViewOf(engine)));
    if (dialog.DoModal() != IDOK)
        return false;
    std::string name = dialog.GetName();
    cadCorrectName(name, true);
    info.name = name.substr(0, 15);
    info.scale = info.scaleY = static_cast<float>(dialog.GetScale());
    info.rotation = static_cast<float>(dialog.GetRotation());
    // Takes over the table as the dialog left it, including added or removed seeds, and turns the
    // offsets back into drawing lengths.
    seeds.assign(table.seed, table.seed + table.count);
    for (tFileblockSeed& seed : seeds) {
        seed.x = engine.WorldToDrawingLength(seed.x);
        seed.y = engine.WorldToDrawingLength(seed.y);
    }
    return true;
}

}  // namespace

// Edits level 0 fileblocks until the user stops picking. The record is taken apart into info and
// seeds, unloaded, changed in memory and then written anew.
std::int32_t cadEditFileblock(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tCadPrompts& prompts = engine.Prompts();
    for (bool first = true;; first = false) {
        ReturnToFirst(vd);
        std::uint8_t* object = cadPickFileblock(engine, "Please select a fileblock to edit", 7, first);
        if (!object)
            break;
        cadShowFileblockMarker(engine, object);
        if (!vd.GetEntry(vd.GetCurrentDrawing()).changeable) {
            cadErrorBox("The fileblock must be in an active drawing to be edited!");
            continue;
        }
        if (vd.MakePatternCurrent(object) != 0)
            break;
        // MakePatternCurrent may move the record, so the pointer is fetched again.
        object = vd.CurrentObject();
        vd.SetChanged(true);
        engine.SetDataDirty(true);
        tFileblockInfo info;
        cadGetPatternInfo(object, info);
        // An empty fileblock has no seeds to edit. It is given one made from its own name and "@",
        // after which it can be picked again and edited.
        if (!tPatternHeader(object).HasElements()) {
            tFileblockSeed seed;
            seed.text = info.name + " @";
            info.clipped = false;
            cadFillFileblock(engine, info, {seed}, {});
            cadShowFileblockMarker(engine, vd.CurrentObject());
            vd.addpat("");
            continue;
        }
        tFileblockSeeds table;
        // Seeds and the names of the loaded ones are copied out before the next steps unload them
        // and start the record afresh. From here on these copies are the only source for rewriting
        // the fileblock, so the code must reach cadFillFileblock even when the edit is cancelled.
        cadCollectSeeds(object, table);
        std::vector<tFileblockSeed> seeds(table.seed, table.seed + table.count);
        const std::string wasLoaded = SeedNames(object, kSeedLoaded);
        cadUnloadSeeds(engine, info.name, "@");
        vd.InitCurrentPattern(info.name.c_str());
        vd.WriteTempDrawing();

        bool edited = false;
        if (!MacroInput()) {
            edited = EditInDialog(engine, info, seeds);
        } else {
            std::string name = info.name;
            edited = prompts.AskString("Edit the name of this fileblock", name, 16) >= 0;
            if (edited) {
                // A fileblock is found by its name, so a blank answer is replaced and not stored.
                if (name.empty())
                    name = "NONAME";
                cadCorrectName(name, true);
                double scale = info.scale, rotation = info.rotation;
                prompts.AskTwoDoubles("Edit the scale and rotation for this fileblock", scale, rotation);
                if (prompts.Confirm("Do you want to edit the seed info?"))
                    EditSeedsByQuestion(engine, info, seeds);
                info.name = name.substr(0, 15);
                info.scale = info.scaleY = static_cast<float>(scale);
                info.rotation = static_cast<float>(rotation);
            }
        }
        if (edited) {
            if (prompts.Confirm("Move this fileblock ?")) {
                double fx = 0, fy = 0, tx = 0, ty = 0;
                if (cadGetEntryPoint(engine, "Enter point that must move", fx, fy) == 0 &&
                    cadGetEntryPoint(engine, "Enter point it should move to", tx, ty) == 0) {
                    info.baseX += tx - fx;
                    info.baseY += ty - fy;
                    // The clip box is held in absolute coordinates and has to move with the base:
                    // entries 0 and 2 are x, 1 and 3 are y. Seed offsets are relative to the base
                    // and need no change.
                    if (info.clipped) {
                        info.clip[0] += tx - fx;
                        info.clip[2] += tx - fx;
                        info.clip[1] += ty - fy;
                        info.clip[3] += ty - fy;
                    }
                    vd.WriteTempDrawing();
                    Redraw(engine);
                }
            }
            if (prompts.Confirm("Specify a new clipping rectangle?")) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                info.clipped =
                    cadGetRectangle(engine,
                                    "Enter new clipping rectangle for this fileblock (spacebar for no clip)",
                                    x1, y1, x2, y2) == 0;
                const double box[4] = {x1, y1, x2, y2};
                // Without a rectangle, kNoClip replaces the old box, so no former limits stay
                // behind in info.
                std::copy(info.clipped ? box : kNoClip, (info.clipped ? box : kNoClip) + 4, info.clip);
            }
        }
        ReturnToFirst(vd);
        vd.SelectChangeableDrawing();
        vd.addpat("");
        std::vector<tFileblockSeed> kept;
        for (tFileblockSeed& seed : seeds) {
            // Seeds left without a name are dropped here. The others get their item text built
            // again from the edited parts, cut to 259 characters.
            if (seed.name.empty())
                continue;
            seed.text = (seed.name + " : " + seed.file + " " + seed.layers).substr(0, 259);
            kept.push_back(seed);
        }
        // No numbers are passed, because the seeds were all unloaded above; loading them again
        // gives them new ones.
        cadFillFileblock(engine, info, kept, {});
        cadShowFileblockMarker(engine, vd.CurrentObject());
        vd.addpat("");
        vd.WriteTempDrawing();
        if (info.clipped)
            Redraw(engine);
        ReturnToFirst(vd);
        // Brings back the seeds that were loaded before the edit, looked up under the possibly new
        // fileblock name.
        if (!wasLoaded.empty()) {
            cadLoadSeeds(engine, info.name, wasLoaded);
            Redraw(engine);
        }
    }
    return 0;
}

// Opens a seed's drawing in a new view, leaving the current drawing as it is. Returns 0 once the
// load was requested and -1 when nothing was chosen, no seed or file is there, or no view could be
// made.
std::int32_t cadEditFileblockTarget(tCadEngine& engine) {
    std::uint8_t* object = nullptr;
    if (!PendingTarget().empty()) {
        object = cadFindFileblock(engine, PendingTarget());
        // Cleared as soon as it is used, so the next call asks for a fileblock again, even if this
        // one finds none under the name.
        PendingTarget().clear();
    } else {
        object = cadPickFileblock(engine, "Select a fileblock for target editing", 3, true);
    }
    if (object == nullptr)
        return -1;
    const std::string name = tPatternHeader(object).GetName();
    tFileblockSeeds seeds;
    if (cadCollectSeeds(object, seeds) == 0) {
        cadErrorBox("No seeds found in fileblock '%s' !", name.c_str());
        return -1;
    }
    int chosen = 0;
    if (seeds.count > 1) {
        std::string menu;
        for (int i = 0; i < seeds.count; ++i)
            menu += (i > 0 ? ", " : "") + seeds.seed[i].name;
        engine.Prompts().SetPrompt("Select a seed drawing to edit");
        const int answer = engine.Prompts().AskMenu(menu.c_str());
        // Menu answers count from 1, so answer 2 chooses seed[1]; below 1 means cancelled.
        if (answer < 1)
            return -1;
        // A macro's character answer keeps the first seed.
        if (answer <= seeds.count)
            chosen = answer - 1;
    }
    const std::string& file = seeds.seed[chosen].file;
    if (file.empty())
        return -1;
    // Resolved with the engine the fileblock belongs to, before the new view and its own engine
    // come into play.
    const std::string path = cadIsDoubleDashFile(file) ? file : cadResolveSeedFile(engine, file);
    tCadView* view = cadRequestNewView();
    if (view == nullptr) {
        cadErrorBox("Unable to create a new CAD window !");
        return -1;
    }
    tDrgLoadRequest request;
    request.path = path;
    cadLoadDrawingFile(view->Engine(), request);
    return 0;
}

// Shows the menu again after each command until the user leaves it or goes on to target editing.
// The results of the other commands are not looked at.
std::int32_t cadFileblockMenu(tCadEngine& engine) {
    // One letter per menu entry in the same order, so a change to the menu text must be matched
    // here and in the switch below.
    static const char kKeys[] = "LVUNRFCETD";
    for (;;) {
        const int answer = engine.Prompts().AskMenu(
            "&Load Fileblock, Load Le&vel,#, &Unload Fileblock, U&nload Level,#, &Refresh Fileblock, "
            "Re&fresh All,#, "
            "&Create Fileblock, &Edit Fileblock, Edit &Target, &Delete Fileblock");
        // An answer from 1 to 10 is a position: 4 gives 'N', unload level. Larger ones are taken
        // as a typed character, so 'n' arrives at the same case through toupper.
        int key = answer >= 1 && answer <= 10 ? kKeys[answer - 1] : answer;
        // Letters start at 65, so zero, negative answers, digits and the like leave the menu. A
        // letter without a case shows it again.
        if (key <= 64)
            return 0;
        switch (std::toupper(key)) {
            case 'L':
                // -1 means the user asked to edit the target drawing, whose fileblock name is now
                // pending. The menu ends afterwards, since the work goes on in the new view.
                if (cadLoadFileblock(engine) == -1) {
                    cadEditFileblockTarget(engine);
                    return 0;
                }
                break;
            case 'V':
                cadLoadFileblockLevel(engine);
                break;
            case 'U':
                cadUnloadFileblock(engine);
                break;
            case 'N':
                cadRemoveFileblockLevel(engine);
                break;
            case 'R':
                cadRefreshFileblock(engine);
                break;
            case 'F':
                cadRefreshAllFileblocks(engine);
                break;
            case 'C':
                cadCreateFileblock(engine);
                break;
            case 'E':
                cadEditFileblock(engine);
                break;
            case 'T':
                cadEditFileblockTarget(engine);
                return 0;
            case 'D':
                cadDeleteFileblock(engine);
                break;
            default:
                break;
        }
    }
}

namespace {

// Registered when the program's static objects are built. The verbs lead to the same functions as
// the menu, so a macro can call them singly; FBTARGETEDIT run after an FBLOAD that returned -1
// takes up the fileblock left pending.
const tVerbRegistration kFileblockVerbs{
    {"FBLOADLEVEL", cadVerb<cadLoadFileblockLevel>},
    {"FBREMOVELEVEL", cadVerb<cadRemoveFileblockLevel>},
    {"FBUNLOAD", cadVerb<cadUnloadFileblock>},
    {"FBREFRESH", cadVerb<cadRefreshFileblock>},
    {"FBREFRESHALL", cadVerb<cadRefreshAllFileblocks>},
    {"FBLOAD", cadVerb<cadLoadFileblock>},
    {"FBCREATE", cadVerb<cadCreateFileblock>},
    {"FBMENU", cadVerb<cadFileblockMenu>},
    {"FBEDIT", cadVerb<cadEditFileblock>},
    {"FBDELETE", cadVerb<cadDeleteFileblock>},
    {"FBTARGETEDIT", cadVerb<cadEditFileblockTarget>},
};

}  // namespace
