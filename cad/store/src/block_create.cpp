/*
 * Gathers marked drawing elements into a block, takes an insert apart into drawing objects, and
 * loads other drawing files as blocks. cadCreateBlock adds the block header first and then walks
 * the drawing with Gather, which moves the matching elements through the virtual drawing's current
 * object, while Flush hands that object to the block. File loading reads the elements under a
 * raised load mark, so that the same gathering can tell them from the rest of the drawing. The
 * current object and the load mark are shared by these paths, so code that changes the load mark
 * has to put it back before going on.
 */
#include "cad/store/block_create.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/macro_state.h"
#include "cad/base/name_correction.h"
#include "cad/base/notices.h"
#include "cad/store/block_expand.h"
#include "cad/store/block_records.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/drg_repair.h"
#include "cad/store/drg_upgrades.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "platform/win/paths.h"

namespace {

constexpr std::uint8_t kBuildingMark = 7;  // the object mark of the block object being built
// Bytes that Gather keeps free below cadMaxPatternSize when it decides whether the next element
// still fits.
constexpr std::int32_t kFlushMargin = 500;
constexpr int kPlaceholderKind = 2;

// Fileblock seed and clip items stay where they are.
bool IsSeedItem(const std::uint8_t* e) {
    if (cadRecordType(e) != kRecDataItem)
        return false;
    // The kind is in the low five bits; the higher flag bits must not take part in the comparison.
    const int kind = cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F;
    return kind >= 3 && kind <= 5;
}

// The walk has to stay the first member, because Gather receives a pointer to it and casts that
// back to the whole struct.
struct tGatherWalk {
    tPatternWalk walk;
    std::int32_t key = 0;
    bool erase = true;
    int gatherMark = 1;
    bool loading = false;
};

// Makes the current object look like the source it collects from. The building mark lets Gather
// recognise and pass over an object under construction.
void PrepareCurrent(tVirtualDrawing& vd, const tPatternHeader& source, bool takeScale) {
    tPatternHeader c(vd.CurrentObject());
    c.SetMark(kBuildingMark);
    c.Flags().SetGroup(true);
    c.SetHatch(source.GetHatch());
    c.SetLayer(source.GetLayer());
    if (takeScale && source.GetHatch() != 0)
        std::memcpy(c.Bytes() + PatternLayout::kScaleX, source.Bytes() + PatternLayout::kScaleX,
                    sizeof(float));
}

// Moves the object being built into the block and starts it again.
void Flush(tGatherWalk& g, tDrawingDocument& engine, const tPatternHeader& source) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* current = vd.CurrentObject();
    tPatternHeader c(current);
    // The building mark is taken off before the object goes into the block, so the block's objects
    // do not carry it.
    c.SetMark(0);
    c.SetLayer(source.GetLayer());
    // The header gets the length up to the real end before the object is measured and added to the
    // block.
    c.SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - current));
    engine.UpdateObjectExtents(current);
    cadAddPatternToBlock(vd.GetBlocks(), current, g.key);
    if (g.erase)
        engine.EraseObject(current);
    // Collecting goes on in an empty object, which needs the mark, flags and layer again.
    vd.InitCurrentPattern("_");
    PrepareCurrent(vd, source, false);
}

bool MayGive(tDrawingDocument& engine, const tPatternHeader& h) {
    return engine.GetLayerTable().IsEditable(h.GetLayer());
}

void Gather(tPatternWalk* walk) {
    auto& g = *reinterpret_cast<tGatherWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader source(object);
    PrepareCurrent(vd, source, true);
    // The object being built must not feed itself. Objects on layers that cannot be edited give
    // nothing, except during a file load, where the layer is not asked.
    if (vd.IsCurrentObject(object) || (!g.loading && !MayGive(engine, source)))
        return;
    if (source.GetMark() == kBuildingMark || source.GetMark() != g.gatherMark)
        return;
    bool moved = false;
    for (std::uint8_t* e = source.FirstElement(); e < source.End();) {
        // A length of 0 would keep the loop on the same record forever, so the walk through this
        // object ends there.
        const std::int32_t length = cadCheckedLength(e, source.End());
        if (length == 0)
            break;
        const int type = cadRecordType(e);
        // The position is not advanced after a removal, because the loop looks at the same place
        // again for the next record.
        if (type < kFirstElementType || type > kLastElementType) {
            vd.RemoveElement(object, e);
            continue;
        }
        // An object can hold elements with different marks; those that do not match stay in the
        // drawing.
        if (cadRecordMark(e) != g.gatherMark || IsSeedItem(e)) {
            e += length;
            continue;
        }
        // Tested before the element is added, so the current object is emptied into the block
        // while there is still room. One large source can therefore end up as several block
        // objects.
        if ((vd.CurrentObjectEnd() - vd.CurrentObject()) + length + kFlushMargin > cadMaxPatternSize)
            Flush(g, engine, source);
        std::vector<std::uint8_t> copy(e, e + length);
        tRecordFlags(copy.data()).SetSelection(0);
        // The load mark is 0 while the copy is added, as outside a load, and is put back at once
        // for the code that relies on it.
        const std::uint16_t loadMark = vd.GetLoadMark();
        vd.SetLoadMark(0);
        engine.AddRecord(copy.data());
        vd.SetLoadMark(loadMark);
        // Unlike the removal above, this leaves the record in its place: its selection is cleared
        // afterwards and the loop steps over it by its length.
        engine.DeleteElement(object, e);
        tRecordFlags(e).SetSelection(0);
        moved = true;
        e += length;
    }
    if (moved)
        engine.SetDataDirty(true);
    // A source without live elements is dropped as a whole. The code 0 tells the walk not to step
    // on, since this object is gone from its place.
    if (!cadHasLiveElements(object)) {
        vd.DeletePattern(object);
        walk->continueCode = 0;
    } else {
        engine.UpdateObjectExtents(object);
    }
    // More than a bare header means that something was collected. Flushing here keeps elements of
    // different sources in separate block objects.
    if (vd.CurrentObjectEnd() - vd.CurrentObject() > kPatternHeaderLength)
        Flush(g, engine, source);
}

// A placeholder data item at the base point, so that an empty block still has a body.
void AddPlaceholder(tDrawingDocument& engine, const tCreateBlockRequest& request) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const char* text = "PlaceHolder to give empty block some body";
    // Takes the fixed part of the prototype and appends the text with its terminator. The length
    // at the start of the record is then rewritten to match the new size.
    std::vector<std::uint8_t> item(engine.GetPrototype(kRecDataItem),
                                   engine.GetPrototype(kRecDataItem) + DataItemLayout::kText);
    item.insert(item.end(), text, text + std::strlen(text) + 1);
    cadPut(item.data(), 0, static_cast<std::int32_t>(item.size()));
    cadPut(item.data(), DataItemLayout::kX, request.baseX);
    cadPut(item.data(), DataItemLayout::kY, request.baseY);
    cadPut<std::int16_t>(item.data(), DataItemLayout::kItemFlags, kPlaceholderKind);
    const std::uint16_t loadMark = vd.GetLoadMark();
    // The item has to carry the gather mark, on itself and on its object, or Gather would pass it
    // by. Its kind, 2, lies outside the 3 to 5 that IsSeedItem holds back.
    vd.SetLoadMark(static_cast<std::uint16_t>(request.gatherMark));
    if (std::uint8_t* added = engine.AddRecord(item.data()))
        tRecordFlags(added).SetSelection(request.gatherMark);
    tPatternHeader(vd.CurrentObject()).SetMark(static_cast<std::uint8_t>(request.gatherMark));
    vd.SetLoadMark(loadMark);
    vd.addpat("_");
}

bool& ScaleWarned() {
    static bool warned = false;
    return warned;
}

}  // namespace

// Returns the block's key, or -1 when a selection is required and not obtained. The request is a
// copy, so the name and key filled in on the way do not reach the caller.
std::int32_t cadCreateBlock(tDrawingDocument& engine, tCreateBlockRequest request) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (!request.noSelection && !engine.RequireSelection())
        return -1;
    vd.addpat("_");
    if (request.noSelection) {
        // Looks for at least one element with the gather mark. The callback captures nothing, so
        // the mark and the result travel as a pair through the walk's data pointer.
        std::pair<int, bool> find{request.gatherMark, false};
        tPatternWalk walk;
        walk.data = &find;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                auto& f = *static_cast<std::pair<int, bool>*>(w->data);
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    f.second = f.second || cadRecordMark(e) == f.first;
                    return !f.second;
                });
            },
            &walk);
        if (!find.second)
            AddPlaceholder(engine, request);
    }
    // Has to come before the walk: Flush adds objects by key, and for a request with key -1 this
    // call supplies the key. If the key is already in use, the existing header stays and receives
    // the objects.
    cadAddBlockHeader(engine, request.baseX, request.baseY, request.name,
                      request.fileName.empty() ? nullptr : request.fileName.c_str(), request.kind,
                      request.purged, request.key, request.rename);
    engine.ClearUndo();
    tGatherWalk g;
    g.key = request.key;
    g.erase = request.erase;
    g.gatherMark = request.gatherMark;
    g.loading = request.loading;
    engine.ForEachPattern(Gather, &g.walk);
    vd.addpat("_");
    engine.SetDataDirty(true);
    return request.key;
}

namespace {

struct tExplodeWalk {
    tPatternWalk walk;
};

// Each transformed block object becomes a new object of the drawing.
void CopyOut(tPatternWalk* walk) {
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    tPatternHeader copy(walk->object);
    vd.InitCurrentPattern("_");
    std::uint8_t* current = vd.CurrentObject();
    // A new object: undo empties it again.
    engine.PushUndo(current);
    // The header copy below would overwrite the new object's own sequence number, so it is saved
    // and set again.
    const std::int32_t sequence = tPatternHeader(current).GetSequence();
    std::memcpy(current, walk->object, kPatternHeaderLength);
    tPatternHeader h(current);
    h.SetSequence(sequence);
    // The copied header still states the length of the whole source; it goes back to the bare
    // header before elements are appended.
    h.SetObjectLength(kPatternHeaderLength);
    // During a load the new object and its elements get mark 1. Otherwise the marks stay as they
    // were copied.
    const int mark = vd.GetLoadMark() != 0 ? 1 : -1;
    if (mark > 0)
        h.SetMark(1);
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (std::uint8_t* added = vd.AppendElement(e); added && mark > 0)
            tRecordFlags(added).SetSelection(1);
        return true;
    });
    h.SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - current));
    engine.SetDataDirty(true);
    vd.SetChanged(true);
    vd.addpat("_");
}

}  // namespace

void cadExplodeInsert(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* insert,
                      bool newUndoStep) {
    // The insert is deleted before it is expanded, so the expansion works from this copy of the
    // record.
    std::vector<std::uint8_t> copy(insert, insert + cadRecordLength(insert));
    // One undo step: the current object and the object as it was, so that an
    // undo brings the insert back (a running macro keeps the step it has).
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (newUndoStep && !cadMacroState().InputPending()) {
        engine.ClearUndo();
        // The current object's length is brought up to date first, so that the undo entry covers
        // what it really holds.
        tPatternHeader(vd.CurrentObject())
            .SetObjectLength(static_cast<std::int32_t>(vd.CurrentObjectEnd() - vd.CurrentObject()));
        engine.PushUndo(vd.CurrentObject());
        engine.SetDataDirty(true);
    }
    engine.PushUndo(object);
    engine.DeleteElement(object, insert);
    engine.GetVirtualDrawing().addpat("_");
    tExplodeWalk walk;
    cadExpandBlockInsert(engine, copy.data(), CopyOut, &walk.walk);
}

// Scales the block's contents about its base point, which stays where it is. A block without
// objects still counts as success; only an unknown key gives false, with one warning per run of
// the program.
bool cadScaleBlock(tDrawingDocument& engine, std::int32_t key, double factor) {
    const std::uint8_t* header = engine.GetVirtualDrawing().GetBlocks().GetByHandle(key);
    if (!header) {
        if (!ScaleWarned()) {
            ScaleWarned() = true;
            cadReport(tNoticeKind::Warning, "Scale block: block key %d not found in drawing", key);
        }
        return false;
    }
    const double bx = cadGet<double>(header, BlockHeaderLayout::kBaseX);
    const double by = cadGet<double>(header, BlockHeaderLayout::kBaseY);
    tPatList* objects = cadBlockObjects(header);
    for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
        engine.TransformPattern(cadPatListGet(objects, k), 0, 0, bx, by, 1, 0, factor, factor, false);
    return true;
}

// Adds the objects of each drawing loaded with this seed id to the block and returns how many were
// accepted. Drawings that cannot be selected are passed over.
int cadCollectSeedIntoBlock(tDrawingDocument& engine, std::int16_t seedId, std::int32_t key) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const int before = vd.GetCurrentDrawing();
    int appended = 0;
    for (int n = 0; n < vd.GetDrawingCount(); ++n) {
        if (vd.GetEntry(n).seedId != seedId || vd.SelectDrawing(n) != 0)
            continue;
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();) {
            const std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
            if (length == 0)
                break;
            if (cadAddPatternToBlock(vd.GetBlocks(), p, key))
                ++appended;
            p += length;
        }
    }
    // The loop changed the selected drawing; the earlier one is selected again if there was one.
    if (before >= 0)
        vd.SelectDrawing(before);
    return appended;
}

namespace {

std::string Upper(std::string text) {
    // The characters go through unsigned char, because toupper is undefined for negative values
    // such as accented letters in a signed char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Reads a drawing file into the drawing under a raised mark and gathers its
// elements into a block (an external reference to fileName); the block's key,
// or -1 (warned with failure, which names the path) when the read fails.
std::int32_t LoadFileIntoBlock(tDrawingDocument& engine, const std::string& path,
                               const std::string& blockName, const std::string& fileName, std::int32_t key,
                               const char* failure) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // The file's elements carry a mark of their own, which the block gathers.
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() + 1));
    // The depth is raised only during the read. cadLoadXrefs compares it with the nesting limit,
    // and cadAddBlockHeader flags blocks made while it is not 0.
    ++vd.loadDepth;
    tDrgLoadRequest request;
    request.path = path;
    request.newDrawing = 0;
    const std::int16_t loaded = cadLoadDrawingFile(engine, request);
    --vd.loadDepth;
    vd.SetLoadMark(static_cast<std::uint16_t>(vd.GetLoadMark() - 1));
    if (loaded != 1) {
        cadReport(tNoticeKind::Warning, failure, path.c_str());
        return -1;
    }
    tCreateBlockRequest block;
    block.name = blockName.substr(0, 31);
    cadCorrectName(block.name, true);
    block.fileName = fileName;
    block.noSelection = true;
    block.kind = 4;
    block.key = key;
    // The load mark is already lowered again, so one more is the mark the file was read under:
    // from 0 the file is read under 1, the mark returns to 0, and 1 is gathered.
    block.gatherMark = vd.GetLoadMark() + 1;
    block.loading = true;
    const std::int32_t made = cadCreateBlock(engine, block);
    // The key is read from the entry that now bears the name. If there is none, for instance
    // because a block with the given key existed under another name, the key from cadCreateBlock
    // is returned.
    const std::int32_t named = vd.GetBlocks().FindByName(block.name.c_str());
    return named >= 0 ? cadGet<std::int32_t>(vd.GetBlocks().GetStyle(named), RecordHeaderLayout::kKey) : made;
}

// True when the path names a file; a stored path (either separator, any
// case) becomes the local one.
bool IsFile(std::filesystem::path& path) {
    path = winLocalPath(path.string());
    return cadFileExists(path.c_str());
}

}  // namespace

// The file is read from the local path, but the block keeps the path as given, in upper case. A
// missing file gives -1 without a notice; a failed read is reported.
std::int32_t cadLoadBlockFromFile(tDrawingDocument& engine, const std::string& path,
                                  const std::string& blockName, std::int32_t key) {
    std::filesystem::path local(path);
    if (!IsFile(local))
        return -1;
    return LoadFileIntoBlock(engine, local.string(), blockName, Upper(path), key,
                             "LoadBlockFromFile: LoadAnyFileWithClear on %s failed\n");
}

// A name without a folder is looked for in the symbol folder, and the block is named after the
// file without its extension.
std::int32_t cadAttemptToLoadBlockDrg(tDrawingDocument& engine, const std::string& name, std::int32_t key) {
    std::filesystem::path path(name);
    if (!path.has_parent_path())
        path = std::filesystem::path(GetAllPaths()->symbolFolder) / path;
    if (!IsFile(path))
        return -1;
    return LoadFileIntoBlock(engine, path.string(), path.stem().string(), Upper(name), key,
                             "AttemptToLoadBlockDrg: LoadAnyFileWithClear on %s failed\n");
}

void cadLoadXrefs(tDrawingDocument& engine, std::int32_t first, const std::string& readingPath) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // A drawing that refers back to itself through its references stops at the nesting limit.
    if (cadRepairOf(engine) || vd.loadDepth > kMaxBlockNesting)
        return;
    StyleListbyHandle& blocks = vd.GetBlocks();
    bool loaded = false;
    // The count is asked again on each pass, because loading a reference can add blocks to this
    // same list.
    for (std::int32_t i = std::max(first, 0); i < blocks.GetCount(); ++i) {
        std::uint8_t* header = blocks.GetStyle(i);
        if (!header)
            continue;
        cadPutTextField(header, BlockHeaderLayout::kName, BlockHeaderLayout::kNameSize, blocks.GetName(i));
        const std::uint32_t flags = cadBlockFlags(header);
        // Passes over ordinary blocks and references that are already being loaded or have been
        // loaded.
        if (!(flags & kBlockXref) || (flags & kBlockXrefLoading))
            continue;
        const std::string stored = cadTextField(header, BlockHeaderLayout::kFileName);
        std::string slashed = stored;  // a name stored on Windows
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        const std::filesystem::path named(slashed);
        // The places are tried in order: the stored path, the drawing folder, then the folders of
        // the two drawing paths. After the first only the file name is used.
        std::filesystem::path found = named;
        if (!IsFile(found))
            found = std::filesystem::path(GetAllPaths()->drawingFolder) / named.filename();
        // Beside the drawing that names it (during a first load the window has no path yet).
        for (const std::string& beside : {readingPath, engine.GetDrawingPath()})
            if (!IsFile(found) && !beside.empty())
                found = std::filesystem::path(beside).parent_path() / named.filename();
        if (!IsFile(found)) {
            cadReport(tNoticeKind::Warning, "Unable to find xref file %s", stored.c_str());
            continue;
        }
        const std::int32_t key = cadGet<std::int32_t>(header, RecordHeaderLayout::kKey);
        // Set before the load, so that a nested call going through the same list does not start
        // this reference again.
        cadSetBlockFlags(header, flags | kBlockXrefLoading);
        const std::int32_t result = cadAttemptToLoadBlockDrg(engine, found.string(), key);
        loaded = true;
        // The header is looked up again by key, since the load may have changed the list. The flag
        // stays after a success and is cleared after a failure, so that a later call can try
        // again.
        if (std::uint8_t* after = blocks.GetByHandle(key); after && result == -1)
            cadSetBlockFlags(after, cadBlockFlags(after) & ~kBlockXrefLoading);
    }
    // Each reference's own load cleared the new marks of the blocks read so
    // far; every block of this list still names its blocks by the file's keys.
    if (loaded) {
        for (std::int32_t i = 0; i < blocks.GetCount(); ++i) {
            tPatList* objects = cadBlockObjects(blocks.GetStyle(i));
            for (std::int32_t k = 0; objects && k < cadPatListCount(objects); ++k)
                cadMarkBlockReferences(cadPatListGet(objects, k));
        }
    }
}
