/*
 * Loads, unloads and edits the seeds of fileblocks: data items inside a fileblock object that name
 * another drawing file and carry a state, unloaded or loaded, with a seed id. Loading marks the
 * item with a new id and reads the file into virtual drawings that bear this id, one level below
 * the parent; unloading resets the item and removes those drawings. Items are found by walks whose
 * step functions fill a tFileblockSearch. Both change which virtual drawing is selected, so
 * changed drawings are written out first and objects are looked up anew for each seed.
 */
#include "cad/store/fileblock_seeds.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

#include "cad/base/all_paths.h"
#include "cad/base/file_copy.h"
#include "cad/base/name_correction.h"
#include "cad/base/notices.h"
#include "cad/base/path_completion.h"
#include "cad/store/block_create.h"
#include "cad/store/block_expand.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drg_reader.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_def.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/selection_marks.h"

namespace {

bool IsFileblock(const std::uint8_t* object) {
    return object[PatternLayout::kObjectType] == kObjFileblock;
}

// The record type is tested first, so the flag bits are read from data items only.
bool IsSeedItem(const std::uint8_t* e, int kind) {
    return cadRecordType(e) == kRecDataItem && cadSeedKind(e) == kind;
}

// The first word of a seed's text is its name. When no blank follows, the count passed to substr
// is very large and is cut to the end of the text.
std::string FirstWord(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find(' ', start) - start);
}

std::string Upper(std::string text) {
    // The parameter is unsigned because toupper is undefined for negative values, which a plain
    // char above 127 may have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The separator stays on the folder, so a file name can be appended directly. A path without a
// folder gives an empty string.
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The entry of the drawing holding the object: for the object being built,
// the changeable drawing it goes into (made the one in memory).
const tDrawingEntry& EntryInMemory(tPatternWalk* walk) {
    tVirtualDrawing& vd = *walk->drawing;
    if (vd.IsCurrentObject(walk->object))
        vd.SelectChangeableDrawing();
    return vd.GetEntry(vd.GetCurrentDrawing());
}

// Seed search: the first seed item of the wanted kind and list in a fileblock
// of the wanted name, in a drawing of the wanted level and seed id.
void SeedStep(tPatternWalk* walk) {
    auto& s = *static_cast<tFileblockSearch*>(walk->data);
    const tDrawingEntry& entry = EntryInMemory(walk);
    std::uint8_t* object = walk->object;
    // A negative seed id or level and the name "*" each switch their own test off.
    if ((s.seedId >= 0 && entry.seedId != s.seedId) || (s.level >= 0 && entry.level != s.level) ||
        !IsFileblock(object) || (s.name != "*" && s.name != tPatternHeader(object).GetName()))
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!IsSeedItem(e, s.kind) || !cadSeedWanted(s.list, FirstWord(cadSeedItemText(e))))
            return true;
        s.object = object;
        s.item = e;
        // The code -1 ends the walk over the objects, and the false below ends the loop over this
        // object's elements. The first match therefore stands, and its drawing stays the selected
        // one.
        walk->continueCode = -1;
        return false;
    });
}

// Looks at no elements, so a fileblock without seeds is found as well and s.item stays null.
void FileblockStep(tPatternWalk* walk) {
    auto& s = *static_cast<tFileblockSearch*>(walk->data);
    std::uint8_t* object = walk->object;
    const tDrawingEntry& entry = EntryInMemory(walk);
    if ((s.level >= 0 && entry.level != s.level) || !IsFileblock(object) ||
        (s.name != "*" && s.name != tPatternHeader(object).GetName()))
        return;
    s.object = object;
    walk->continueCode = -1;
}

// The fileblock whose loaded seed has the seed id s.seedId.
void ParentStep(tPatternWalk* walk) {
    // Here seedId is compared with the value in the item, the id of the drawing loaded from it.
    // SeedStep compares it with the entry, the id of the drawing that holds the object. The seed's
    // name must pass s.list as well.
    auto& s = *static_cast<tFileblockSearch*>(walk->data);
    std::uint8_t* object = walk->object;
    if ((s.level >= 0 && EntryInMemory(walk).level != s.level) || !IsFileblock(object) ||
        (s.name != "*" && s.name != tPatternHeader(object).GetName()))
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!IsSeedItem(e, kSeedLoaded) || cadSeedValue(e) != s.seedId ||
            !cadSeedWanted(s.list, FirstWord(cadSeedItemText(e))))
            return true;
        s.object = object;
        s.item = e;
        walk->continueCode = -1;
        return false;
    });
}

// Names ending in two dashes are returned untouched. Others get the drawing folder and then an
// extension if they lack one.
std::string CompletedSeedFile(const std::string& file) {
    std::string path = file;
    if (cadIsDoubleDashFile(path))
        return path;
    cadMakePath(path, GetAllPaths()->drawingFolder.c_str());
    cadAddDrgExtension(path);
    return path;
}

// Takes the first unloaded seed on the list whose file exists. The name, kind and seedId of the
// search play no part here.
void LoadableStep(tPatternWalk* walk) {
    auto& s = *static_cast<tFileblockSearch*>(walk->data);
    std::uint8_t* object = walk->object;
    if ((s.level >= 0 && EntryInMemory(walk).level != s.level) || !IsFileblock(object))
        return;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (!IsSeedItem(e, kSeedUnloaded))
            return true;
        std::string name, file, layers;
        cadSplitSeedText(cadSeedItemText(e), name, file, layers);
        if (!cadSeedWanted(s.list, name))
            return true;
        std::string path = CompletedSeedFile(file);
        if (!cadFileExists(path.c_str()))
            return true;
        s.object = object;
        s.item = e;
        // Hands the completed path back, so the caller need not work it out again.
        s.path = path;
        walk->continueCode = -1;
        return false;
    });
}

// The results are cleared first, so that a hit from an earlier use of the same search cannot pass
// for a new one.
bool Walk(tDrawingDocument& engine, tFileblockSearch& search, tPatternCallback step) {
    search.object = nullptr;
    search.item = nullptr;
    tPatternWalk walk;
    walk.data = &search;
    engine.ForEachPattern(step, &walk);
    return search.object != nullptr;
}

// Drawings may have been removed since the number was noted. A number out of range leaves the
// present selection as it is.
void ReturnTo(tVirtualDrawing& vd, int n) {
    if (n >= 0 && n < vd.GetDrawingCount())
        vd.SelectDrawing(n);
}

}  // namespace

// Raised by cadLoadSeedDrawing just before a file is read and lowered once the read is finished,
// whether or not it succeeded.
bool cadReadingSeed = false;

int cadSeedKind(const std::uint8_t* item) {
    return cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags) & 0x1F;
}

// Only the low five bits, the kind, are replaced. Flags 0x65 with kind 2 become 0x62. The value is
// the seed id for a loaded seed and 0 for an unloaded one.
void cadSetSeedState(std::uint8_t* item, int kind, std::int32_t value) {
    const auto flags = cadGet<std::uint16_t>(item, DataItemLayout::kItemFlags);
    cadPut<std::uint16_t>(item, DataItemLayout::kItemFlags,
                          static_cast<std::uint16_t>((flags & ~0x1Fu) | (kind & 0x1F)));
    cadPut<std::int32_t>(item, DataItemLayout::kValue, value);
}

std::int32_t cadSeedValue(const std::uint8_t* item) {
    return cadGet<std::int32_t>(item, DataItemLayout::kValue);
}

std::string cadSeedItemText(const std::uint8_t* item) {
    // The text ends at its first zero byte or at the end of the record, so a record without a
    // closing zero is not read beyond its length.
    const std::int32_t room = cadRecordLength(item) - DataItemLayout::kText;
    if (room <= 0)
        return {};
    const char* text = reinterpret_cast<const char*>(item + DataItemLayout::kText);
    return std::string(text, strnlen(text, static_cast<std::size_t>(room)));
}

// The title, if wanted, is the name without folder and extension, and it is filled whatever the
// result. "parts/door--.drg" gives the title "door--" and returns 1.
int cadIsDoubleDashFile(const std::string& path, std::string* title) {
    std::string name = FileNameOf(path);
    std::size_t point = name.find_last_of('.');
    if (point != std::string::npos)
        name.resize(point);
    if (title)
        *title = name;
    return name.size() >= 2 && name.compare(name.size() - 2, 2, "--") == 0 ? 1 : 0;
}

// Splits "name : file layers". From "door : my parts/door.drg 1 2" come "door", "my
// parts/door.drg" and "1 2". Layers is written only if something follows the file; otherwise it
// keeps what the caller passed in.
void cadSplitSeedText(const std::string& text, std::string& name, std::string& file, std::string& layers) {
    std::size_t p = text.find_first_not_of(' ');
    if (p == std::string::npos) {
        name.clear();
        file.clear();
        return;
    }
    std::size_t end = text.find(' ', p);
    name = text.substr(p, end - p);
    p = end == std::string::npos ? text.size() : end;
    while (p < text.size() && (text[p] == ' ' || text[p] == ':'))
        ++p;
    const std::string rest = text.substr(p);
    std::size_t fileEnd;
    // A point lets blanks of folder names through: the file ends at the first blank after the last point.
    std::size_t point = rest.find_last_of('.');
    if (point != std::string::npos)
        fileEnd = rest.find(' ', point);
    else
        fileEnd = rest.find(' ');
    if (fileEnd == std::string::npos)
        fileEnd = rest.size();
    file = rest.substr(0, fileEnd);
    std::size_t after = rest.find_first_not_of(' ', fileEnd);
    if (after != std::string::npos)
        layers = rest.substr(after);
}

// Only a point four places from the end counts as an extension: "plan.abc" is left alone, while
// "plan" becomes "plan.DRG".
void cadAddDrgExtension(std::string& name) {
    if (name.size() < 4 || name[name.size() - 4] != '.')
        name += ".DRG";
}

// Compares whole words without regard to case. An empty word matches nothing, because the words
// cut from the list have at least one character.
int cadWordInList(const std::string& list, const std::string& word) {
    const std::string want = Upper(word);
    std::size_t p = 0;
    while ((p = list.find_first_not_of(' ', p)) != std::string::npos) {
        std::size_t end = list.find(' ', p);
        if (Upper(list.substr(p, end - p)) == want)
            return 1;
        if (end == std::string::npos)
            break;
        p = end;
    }
    return 0;
}

void cadRemoveWordFromList(std::string& list, const std::string& word) {
    const std::string want = Upper(word);
    std::size_t p = 0;
    while ((p = list.find_first_not_of(' ', p)) != std::string::npos) {
        std::size_t end = list.find(' ', p);
        if (end == std::string::npos)
            end = list.size();
        if (Upper(list.substr(p, end - p)) == want) {
            // The blanks after the word go with it, so "A B C" without B is "A C". Only the first
            // occurrence is removed.
            std::size_t next = list.find_first_not_of(' ', end);
            list.erase(p, (next == std::string::npos ? list.size() : next) - p);
            return;
        }
        p = end;
    }
}

// A list that begins with '@' or '*' takes every name; an empty list takes none.
bool cadSeedWanted(const std::string& list, const std::string& name) {
    return (!list.empty() && (list[0] == '@' || list[0] == '*')) || cadWordInList(list, name);
}

// The table is emptied first and holds at most kMaxSeeds entries; seeds beyond that are left out.
// Each item pointer refers into the object itself, so it is good only while the object stays where
// it is, whereas the texts are copies.
int cadCollectSeeds(std::uint8_t* object, tFileblockSeeds& table) {
    table = tFileblockSeeds{};
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (table.count >= kMaxSeeds)
            return false;
        if (!IsSeedItem(e, kSeedUnloaded) && !IsSeedItem(e, kSeedLoaded))
            return true;
        tFileblockSeed& seed = table.seed[table.count++];
        seed.kind = cadSeedKind(e);
        seed.item = e;
        seed.text = cadSeedItemText(e);
        cadSplitSeedText(seed.text, seed.name, seed.file, seed.layers);
        seed.x = cadGet<double>(e, DataItemLayout::kX);
        seed.y = cadGet<double>(e, DataItemLayout::kY);
        return true;
    });
    return table.count;
}

int cadCountDataItems(std::uint8_t* object, int mode) {
    int count = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        const bool unloaded = IsSeedItem(e, kSeedUnloaded), loaded = IsSeedItem(e, kSeedLoaded);
        // The low two bits of mode choose what counts: 1 for unloaded seeds, 2 for loaded ones, 0
        // or 3 for both.
        if ((mode & 3) == 1 ? unloaded : (mode & 3) == 2 ? loaded : unloaded || loaded)
            ++count;
        return true;
    });
    return count;
}

// Reads the header first and then the data items, which can override it. With several seeds in the
// object, file and seedItem end up as those of the last one.
void cadGetPatternInfo(std::uint8_t* object, tFileblockInfo& info) {
    tPatternHeader h(object);
    info = tFileblockInfo{};
    info.name = h.GetName();
    info.baseX = h.Get(PatternLayout::kHookX);
    info.baseY = h.Get(PatternLayout::kHookY);
    info.scale = cadGet<float>(object, PatternLayout::kScaleX);
    info.scaleY = cadGet<float>(object, PatternLayout::kScaleY);
    info.rotation = cadGet<float>(object, PatternLayout::kRotation);
    info.clipped = h.Flags().IsFileblock();
    if (info.clipped) {
        info.clip[0] = h.Get(PatternLayout::kMinX);
        info.clip[1] = h.Get(PatternLayout::kMinY);
        info.clip[2] = h.Get(PatternLayout::kMaxX);
        info.clip[3] = h.Get(PatternLayout::kMaxY);
    }
    int corner = 0;
    cadForEachElement(object, [&](std::uint8_t* e) {
        if (cadRecordType(e) != kRecDataItem)
            return true;
        // The first two corner items replace the clip box from the header, one corner each: the
        // first fills clip[0] and clip[1], the second clip[2] and clip[3]. They do not alter
        // info.clipped, which comes from the header flag.
        if (cadSeedKind(e) == kSeedClipCorner && corner < 2) {
            info.clip[corner * 2] = cadGet<double>(e, DataItemLayout::kX);
            info.clip[corner * 2 + 1] = cadGet<double>(e, DataItemLayout::kY);
            ++corner;
        } else if (cadSeedKind(e) == kSeedUnloaded || cadSeedKind(e) == kSeedLoaded) {
            std::string name;
            cadSplitSeedText(cadSeedItemText(e), name, info.file, info.layers);
            info.seedItem = e;
        }
        return true;
    });
}

// A number out of range gives 0 instead of reading a missing entry.
std::int16_t cadGetDrawingSeedId(tDrawingDocument& engine, int n) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    return n >= 0 && n < vd.GetDrawingCount() ? vd.GetEntry(n).seedId : 0;
}

// After a hit the drawing that holds it is selected; cadLoadSeeds relies on this to read the
// level.
bool cadFindSeed(tDrawingDocument& engine, tFileblockSearch& search) {
    return Walk(engine, search, SeedStep);
}

bool cadFindParentFileblock(tDrawingDocument& engine, tFileblockSearch& search) {
    return Walk(engine, search, ParentStep);
}

bool cadFindLoadableSeed(tDrawingDocument& engine, tFileblockSearch& search) {
    return Walk(engine, search, LoadableStep);
}

// Returns null if there is no such fileblock. The pointer lies in the drawing the walk left
// selected, and callers read that drawing's number or level straight afterwards.
std::uint8_t* cadFindFileblock(tDrawingDocument& engine, const std::string& name) {
    tFileblockSearch search;
    search.name = name;
    return Walk(engine, search, FileblockStep) ? search.object : nullptr;
}

// Tries the completed path, then the same file name in the folder of the open drawing. If neither
// exists, the name comes back as given and opening it is left to the reader.
std::string cadResolveSeedFile(tDrawingDocument& engine, const std::string& file) {
    if (cadIsDoubleDashFile(file))
        return file;
    std::string trial = CompletedSeedFile(file);
    if (cadFileExists(trial.c_str()))
        return trial;
    std::string beside = FolderOf(engine.GetDrawingPath()) + FileNameOf(trial);
    // Without a drawing path the folder would be empty and the name would be looked up in the
    // working directory, so that case is excluded.
    if (!engine.GetDrawingPath().empty() && cadFileExists(beside.c_str()))
        return beside;
    return file;
}

namespace {
// Reads seed files that are not ".DRG". While it is null, such a file makes cadLoadSeedDrawing
// return -1.
tSeedFileReader gSeedFileReader = nullptr;
}  // namespace

void cadSetSeedFileReader(tSeedFileReader reader) {
    gSeedFileReader = reader;
}

// Reads one file into a new virtual drawing and returns -1 on failure, otherwise the reader's
// result. The new drawing is left selected or the read may have moved on, so callers go back to
// their own drawing afterwards.
int cadLoadSeedDrawing(tDrawingDocument& engine, const std::string& path, const double clip[4],
                       int parentLevel, double x, double y, float scale, float rotation,
                       const std::string& layers) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tDrawingPlacement placement;
    std::copy(clip, clip + 4, placement.clip);
    placement.insertX = x;
    placement.insertY = y;
    placement.scale = scale;
    placement.rotation = rotation;
    // The counter is read here but not raised. The caller raises it and writes the same number
    // into the seed item, which is what ties the item to its drawings.
    placement.seedId = static_cast<std::int16_t>(vd.seedCounter);
    // The level counts the depth of nesting: seeds of a fileblock in a drawing of level 0 get
    // level 1. cadRemoveSeedLevel relies on this step of one.
    placement.level = static_cast<std::uint8_t>(parentLevel + 1);
    const int n = vd.adddrg(vd.GetDrawingCount(), false, path.substr(0, 8).c_str(), placement);
    if (n < 0)
        return -1;
    // A drawing that was added but cannot be selected is taken out again, so no unused entry stays
    // in the list.
    if (vd.SelectDrawing(n) != 0) {
        vd.removedrg(n);
        return -1;
    }
    // Changeable while the read fills it; the loop after the read clears the flag on all drawings
    // with this seed id and level.
    vd.Entry(n).changeable = 1;
    vd.setclip(n);
    vd.SetChanged(true);
    cadReadingSeed = true;
    // The last four characters decide the reader, in capitals so that ".drg" counts too. A path
    // shorter than that gives an empty extension and goes to the installed reader.
    std::string ext = path.size() >= 4 ? Upper(path.substr(path.size() - 4)) : std::string();
    int result = -1;
    if (ext == ".DRG") {
        tDrgLoadRequest request;
        request.path = path;
        request.newDrawing = 0;
        request.referenceX = x;
        request.referenceY = y;
        request.scale = scale;
        request.rotation = rotation;
        request.layers = layers.empty() ? std::string("@") : layers;
        result = cadLoadDrawingFile(engine, request);
    } else if (gSeedFileReader != nullptr) {
        result = gSeedFileReader(engine, path, x, y, layers);
    }
    // The drawing is written out before its changed flag is cleared; the other way round, the flag
    // would no longer tell that there is something to write.
    if (result != -1) {
        engine.GetViewPort().UpdateFromClient();
        vd.WriteTempDrawing();
        vd.SetChanged(false);
        cadClearSelectionMarks(engine);
    }
    // Every virtual drawing the read filled belongs to the seed level.
    for (int k = 0; k < vd.GetDrawingCount(); ++k) {
        if (vd.GetEntry(k).seedId == placement.seedId && vd.GetEntry(k).level == placement.level)
            vd.Entry(k).changeable = 0;
    }
    engine.GetViewPort().UpdateFromClient();
    cadReadingSeed = false;
    return result;
}

// Returns the number of seeds read, or -1 if there is no such fileblock. The list is taken by
// value because words are struck off as their seeds are dealt with.
int cadLoadSeeds(tDrawingDocument& engine, const std::string& name, std::string list) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* found = cadFindFileblock(engine, name);
    if (!found)
        return -1;
    const int noted = vd.GetCurrentDrawing();
    tFileblockInfo info;
    // Position, scale and clip box are copied out before anything is loaded, since loading selects
    // other drawings and found must not be relied on after that.
    cadGetPatternInfo(found, info);
    const bool all = !list.empty() && list[0] == '@';
    int count = 0, passedOver = 0;
    // Each pass deals with one seed and then searches again, because the load changes the selected
    // drawing. Passing over kMaxSeeds unlisted seeds in total ends the work.
    for (bool loaded = true; loaded && passedOver < kMaxSeeds;) {
        loaded = false;
        tFileblockSearch search;
        search.kind = kSeedUnloaded;
        search.name = name;
        search.list = list;
        if (!cadFindSeed(engine, search))
            break;
        // The search left the holding drawing selected. Its level becomes the parent level of the
        // new drawing, and its number is needed to come back after the load.
        const int level = vd.GetEntry(vd.GetCurrentDrawing()).level;
        const int holding = vd.GetCurrentDrawing();
        cadForEachElement(search.object, [&](std::uint8_t* e) {
            if (!IsSeedItem(e, kSeedUnloaded))
                return true;
            std::string seed, file, layers;
            cadSplitSeedText(cadSeedItemText(e), seed, file, layers);
            if (!all && !cadWordInList(list, seed))
                return ++passedOver < kMaxSeeds;
            double px = cadGet<double>(e, DataItemLayout::kX), py = cadGet<double>(e, DataItemLayout::kY);
            // Seed positions are offsets from the base point and get scaled, so one stored as the
            // base point itself is turned into offset 0. With base 100 and scale 2, a seed at 100
            // would otherwise land at 100 + 100 * 2 = 300 instead of 100.
            if (px == info.baseX && py == info.baseY) {
                px = py = 0;
                cadPut(e, DataItemLayout::kX, px);
                cadPut(e, DataItemLayout::kY, py);
            }
            ++vd.seedCounter;
            // Marked and written out before the read, which switches drawings. As the item no
            // longer counts as unloaded, the next pass does not pick it again even when its file
            // could not be read.
            cadSetSeedState(e, kSeedLoaded, vd.seedCounter);
            vd.SetChanged(true);
            vd.WriteTempDrawing();
            const std::string path = cadResolveSeedFile(engine, file);
            if (cadLoadSeedDrawing(engine, path, info.clip, level, info.baseX + px * info.scale,

                                   info.baseY + py * info.scaleY, info.scale, info.rotation, layers) != -1)
                ++count;
            // Back to the drawing with the fileblock, whatever the read left selected.
            ReturnTo(vd, holding);
            vd.WriteTempDrawing();
            // A named seed is served once and struck off. With "@" the list stays, and the passes
            // end when the search finds no unloaded seed.
            if (!all)
                cadRemoveWordFromList(list, seed);
            loaded = true;
            return false;
        });
    }
    ReturnTo(vd, noted);
    ReturnTo(vd, 0);
    return count;
}

// Returns the number of seeds unloaded, or -1 if there is no such fileblock. Like cadLoadSeeds it
// works on its own copy of the list and ends with drawing 0 selected.
int cadUnloadSeeds(tDrawingDocument& engine, const std::string& name, std::string list) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (!cadFindFileblock(engine, name))
        return -1;
    const int noted = vd.GetCurrentDrawing();
    // The search has just selected the drawing with the fileblock, so its level is the parent
    // level of the drawings to be removed.
    const int parentLevel = vd.GetEntry(noted).level;
    const bool all = !list.empty() && list[0] == '@';
    int count = 0, passedOver = 0;
    for (bool unloaded = true; unloaded && passedOver < kMaxSeeds;) {
        unloaded = false;
        // Looked up again on each pass, since the removal at the end of the previous one changes
        // the list of drawings.
        std::uint8_t* object = cadFindFileblock(engine, name);
        if (!object)
            break;
        const int holding = vd.GetCurrentDrawing();
        std::int16_t seedId = 0;
        cadForEachElement(object, [&](std::uint8_t* e) {
            if (!IsSeedItem(e, kSeedLoaded))
                return true;
            const std::string seed = FirstWord(cadSeedItemText(e));
            if (!all && !cadWordInList(list, seed))
                return ++passedOver < kMaxSeeds;
            // The id has to be read before the next line resets it to 0; it is the only link to
            // the drawings to remove.
            seedId = static_cast<std::int16_t>(cadSeedValue(e));
            cadSetSeedState(e, kSeedUnloaded, 0);
            if (!all)
                cadRemoveWordFromList(list, seed);
            unloaded = true;
            return false;
        });
        if (!unloaded)
            break;
        // The changed item is written out before the removal, which may select other drawings.
        ReturnTo(vd, holding);
        vd.SetChanged(true);
        vd.WriteTempDrawing();
        cadRemoveSeedLevel(engine, seedId, parentLevel);
        vd.SetChanged(false);
        ++count;
    }
    ReturnTo(vd, 0);
    return count;
}

// Removes the virtual drawings with this seed id at the level below parentLevel, together with
// seeds loaded inside them. The seed item that named them is not touched; callers reset it first.
void cadRemoveSeedLevel(tDrawingDocument& engine, std::int16_t seedId, int parentLevel) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount();) {
        const tDrawingEntry& entry = vd.GetEntry(n);
        if (entry.seedId != seedId || entry.level != parentLevel + 1) {
            // The index moves on only when a drawing is kept. After a removal the same place is
            // examined again, as the next drawing has moved into it.
            ++n;
            continue;
        }
        // Seeds loaded inside the level go first, depth first.
        while (vd.GetEntry(n).holdsFileblocks) {
            tFileblockSearch search;
            search.kind = kSeedLoaded;
            search.level = static_cast<std::int16_t>(parentLevel + 1);
            search.seedId = seedId;
            if (!cadFindSeed(engine, search))
                break;
            // Read before the item is reset, as the recursion needs the id. Resetting the item
            // also makes progress certain: the next search cannot find the same seed.
            const auto inner = static_cast<std::int16_t>(cadSeedValue(search.item));
            cadSetSeedState(search.item, kSeedUnloaded, 0);
            vd.SetChanged(true);
            vd.WriteTempDrawing();
            // One level deeper: when drawings of level 1 are being removed, parentLevel is 0 and
            // the inner call gets 1, so it removes those of level 2.
            cadRemoveSeedLevel(engine, inner, parentLevel + 1);
            vd.SetChanged(false);
        }
        vd.removedrg(n);
    }
}

// Resets the items of seeds whose ids are listed, in all drawings that can be selected. It changes
// items only and removes no drawing, so it suits seeds whose drawings are already gone. Drawing 0
// is selected at the end.
void cadMarkRemovedSeedsUnloaded(tDrawingDocument& engine, const std::vector<std::int16_t>& ids) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount(); ++n) {
        if (vd.SelectDrawing(n) != 0)
            continue;
        bool changed = false;
        for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();) {
            const std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
            // A length of 0 would keep p in place for ever, so the rest of this drawing is given
            // up.
            if (length == 0)
                break;
            if (IsFileblock(p))
                cadForEachElement(p, [&](std::uint8_t* e) {
                    if (IsSeedItem(e, kSeedLoaded) &&
                        std::find(ids.begin(), ids.end(), cadSeedValue(e)) != ids.end()) {
                        cadSetSeedState(e, kSeedUnloaded, 0);
                        changed = true;
                    }
                    return true;
                });
            p += length;
        }
        // Written out before the loop selects the next drawing; drawings without a changed item
        // are not rewritten.
        if (changed) {
            vd.SetChanged(true);
            vd.WriteTempDrawing();
        }
    }
    ReturnTo(vd, 0);
}

// One seed can fill several virtual drawings, so the loop runs on after a match and sets every
// entry with the id.
void cadSetSeedClip(tDrawingDocument& engine, std::int16_t seedId, const double clip[4]) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount(); ++n)
        if (vd.GetEntry(n).seedId == seedId)
            std::copy(clip, clip + 4, vd.Entry(n).clip);
}

void cadSetSeedChangeable(tDrawingDocument& engine, std::int16_t seedId, int flag) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (int n = 0; n < vd.GetDrawingCount(); ++n)
        if (vd.GetEntry(n).seedId == seedId)
            vd.Entry(n).changeable = static_cast<std::uint8_t>(flag);
}

namespace {

// Points to the caller's two vectors, which are filled in step: lists[i] holds the loaded seeds of
// the fileblock names[i].
struct LoadedSeedLists {
    std::vector<std::string>* names;
    std::vector<std::string>* lists;
};

void LoadedSeedsStep(tPatternWalk* walk) {
    auto& out = *static_cast<LoadedSeedLists*>(walk->data);
    if (!IsFileblock(walk->object))
        return;
    std::string seeds;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        // Each name is followed by a blank, the last one too, which cadWordInList skips. Two
        // loaded seeds A and B give "A B ".
        if (IsSeedItem(e, kSeedLoaded))
            seeds += FirstWord(cadSeedItemText(e)) + " ";
        return true;
    });
    if (seeds.empty())
        return;
    out.names->push_back(tPatternHeader(walk->object).GetName());
    out.lists->push_back(seeds);
}

}  // namespace

// The pairs can be given to cadLoadSeeds later to load the same seeds again, as cadReplaceSeed
// does. The walk may select other drawings, so the earlier one is selected again.
void cadCollectLoadedSeeds(tDrawingDocument& engine, std::vector<std::string>& names,
                           std::vector<std::string>& lists) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    const int before = vd.GetCurrentDrawing();
    names.clear();
    lists.clear();
    LoadedSeedLists out{&names, &lists};
    tPatternWalk walk;
    walk.data = &out;
    engine.ForEachPattern(LoadedSeedsStep, &walk);
    ReturnTo(vd, before);
}

// Lists the layer names of a drawing held in memory without loading it. The data must begin with a
// header record, followed by a record of type -1 whose first value after the head is 1; anything
// else gives 0 and no names.
int cadLayerNamesOfBytes(const std::uint8_t* bytes, std::size_t size, std::string& names) {
    names.clear();
    constexpr std::size_t kHead = 6;  // int32 length, int16 type
    if (size < kHead || cadGet<std::int16_t>(bytes, 4) != kRecDrgHeader)
        return 0;
    // Read as unsigned, so that a negative length becomes a very large offset and not one in front
    // of the buffer.
    std::size_t p = static_cast<std::uint32_t>(cadGet<std::int32_t>(bytes, 0));
    if (p < kHead || p + kHead + 4 > size || cadGet<std::int16_t>(bytes + p, 4) != -1 ||
        cadGet<std::int32_t>(bytes + p, kHead) != 1)
        return 0;
    int count = 0;
    // Starts behind the second record. The condition makes sure that the length and type of the
    // next record lie inside the data before they are read.
    for (p += static_cast<std::uint32_t>(cadGet<std::int32_t>(bytes + p, 0)); p + kHead <= size;) {
        const std::int32_t length = cadGet<std::int32_t>(bytes + p, 0);
        const std::int16_t type = cadGet<std::int16_t>(bytes + p, 4);
        // A length below the head size could stop the loop from advancing, and one beyond the rest
        // of the data would lead outside it. Either ends the list, and the names found so far are
        // kept.
        if (type == -2 || length < static_cast<std::int32_t>(kHead) ||
            static_cast<std::size_t>(length) > size - p)
            break;
        if (type == kRecLayerDef) {
            // The copy is limited to the size of the definition, so a longer record does not
            // overrun it; the name is limited by its field, as it may lack a closing zero.
            tLayerDef def;
            std::memcpy(def.bytes, bytes + p,
                        std::min<std::size_t>(static_cast<std::size_t>(length), kLayerDefLength));
            std::string name(reinterpret_cast<const char*>(def.bytes + LayerDefLayout::kName),
                             strnlen(reinterpret_cast<const char*>(def.bytes + LayerDefLayout::kName),
                                     LayerDefLayout::kNameSize));
            if (static_cast<std::size_t>(length) < LayerDefLayout::kName)
                name.clear();
            cadCorrectName(name, true);
            // Each name is followed by a comma, the last one too: two layers A and B give "A,B,".
            names += name + ",";
            ++count;
        }
        p += static_cast<std::size_t>(length);
    }
    return count;
}

// Tries the path as given and then the same file name beside the open drawing. A file that cannot
// be opened gives 0 and an empty list.
int cadReadDrawingLayerNames(tDrawingDocument& engine, const std::string& path, std::string& names) {
    names.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        const std::string beside = FolderOf(engine.GetDrawingPath()) + FileNameOf(path);
        in.open(beside, std::ios::binary);
        // A successful open clears the failure left by the first attempt, so the stream's state
        // now speaks for the second file alone.
        if (engine.GetDrawingPath().empty() || !in)
            return 0;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return cadLayerNamesOfBytes(bytes.data(), bytes.size(), names);
}

// Turns a loaded seed into a block named after its file, without folder and extension. The seed's
// contents must be collected before its level is removed, because the removal drops the drawings
// that hold them. The depth is the parent's level, one above the seed's own.
int cadAddFileblockBlock(tDrawingDocument& engine, std::int16_t seedId, const std::string& path, int depth) {
    std::string title;
    cadIsDoubleDashFile(path, &title);
    std::int32_t key = -1;
    cadAddBlockHeader(engine, 0, 0, title, path.c_str(), 4, 0, key, true);
    cadCollectSeedIntoBlock(engine, seedId, key);
    cadRemoveSeedLevel(engine, seedId, depth);
    engine.GetVirtualDrawing().SetChanged(true);
    engine.SetDataDirty(true);
    return engine.GetVirtualDrawing().GetBlocks().FindByName(title.c_str());
}

// Writes into the current object, so the caller must have begun a new one. The values run parallel
// to the seeds: a nonzero value makes the seed loaded with that id, while 0 or a missing value
// makes it unloaded.
void cadFillFileblock(tDrawingDocument& engine, const tFileblockInfo& info,
                      const std::vector<tFileblockSeed>& seeds, const std::vector<std::int32_t>& values) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* object = vd.CurrentObject();
    tPatternHeader h(object);
    h.SetObjectType(kObjFileblock);
    // Cut one short of the field size to leave room for the closing zero.
    h.SetName(info.name.substr(0, PatternLayout::kNameSize - 1).c_str());
    h.Set(PatternLayout::kHookX, info.baseX);
    h.Set(PatternLayout::kHookY, info.baseY);
    cadPut(object, PatternLayout::kScaleX, info.scale);
    cadPut(object, PatternLayout::kScaleY, info.scale);
    cadPut(object, PatternLayout::kRotation, info.rotation);
    // Without a clip box the object's box shrinks to the base point, with minimum equal to
    // maximum.
    const double* box = info.clipped ? info.clip : nullptr;
    h.Set(PatternLayout::kMinX, box ? box[0] : info.baseX);
    h.Set(PatternLayout::kMinY, box ? box[1] : info.baseY);
    h.Set(PatternLayout::kMaxX, box ? box[2] : info.baseX);
    h.Set(PatternLayout::kMaxY, box ? box[3] : info.baseY);
    h.Flags().SetFileblock(info.clipped);
    // Builds a data item from the engine's prototype, which must be kDataItemMaxLength bytes long,
    // and adds it to the drawing. Text beyond kAddedMaxText is cut off.
    auto add = [&](double x, double y, int kind, std::int32_t value, const std::string& text) {
        const std::uint8_t* prototype = engine.GetDrawingState().GetDataItemPrototype();
        std::vector<std::uint8_t> item(prototype, prototype + kDataItemMaxLength);
        const std::size_t length = std::min<std::size_t>(text.size(), DataItemLayout::kAddedMaxText);
        cadPut(item.data(), DataItemLayout::kX, x);
        cadPut(item.data(), DataItemLayout::kY, y);
        // Clears the low six bits, one more than the kind takes up, so nothing of the prototype's
        // state is left there when cadSetSeedState writes the kind.
        cadPut<std::uint16_t>(item.data(), DataItemLayout::kItemFlags,
                              static_cast<std::uint16_t>(
                                  cadGet<std::uint16_t>(item.data(), DataItemLayout::kItemFlags) & ~0x3Fu));
        cadSetSeedState(item.data(), kind, value);
        // The whole text area is zeroed first, so nothing of the prototype's text remains behind a
        // shorter one.
        std::fill(item.begin() + DataItemLayout::kText, item.end(), 0);
        std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length),
                  item.begin() + DataItemLayout::kText);
        // Record lengths are kept even: 4 characters give 39, rounded up to 40, and 5 give 40
        // directly.
        std::int32_t recordLength = 35 + static_cast<std::int32_t>(length);
        recordLength += recordLength % 2;
        cadPut(item.data(), 0, recordLength);
        engine.AddRecord(item.data());
    };
    // The minimum corner goes first and the maximum second, the order in which cadGetPatternInfo
    // reads them back into clip.
    if (info.clipped) {
        add(info.clip[0], info.clip[1], kSeedClipCorner, 0, "FILEBLOCK_CLIP");
        add(info.clip[2], info.clip[3], kSeedClipCorner, 0, "FILEBLOCK_CLIP");
    }
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        const std::int32_t value = i < values.size() ? values[i] : 0;
        add(seeds[i].x, seeds[i].y, value != 0 ? kSeedLoaded : kSeedUnloaded, value, seeds[i].text);
    }
}

// Gives a seed of the current object a new file and layers, or deletes it when file is null, and
// then builds the fileblock anew. Returns 1, or -1 when the last seed would be deleted. The name
// must match exactly, including case; if no seed matches, the fileblock is rebuilt with the seeds
// it had.
int cadReplaceSeed(tDrawingDocument& engine, const std::string& seedName, const char* file,
                   const std::string& layers) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t* object = vd.CurrentObject();
    vd.SetChanged(true);
    engine.SetDataDirty(true);
    tFileblockInfo info;
    // Header values and seeds are copied out here, because the object is emptied and rebuilt
    // below.
    cadGetPatternInfo(object, info);
    tFileblockSeeds table;
    cadCollectSeeds(object, table);
    std::vector<tFileblockSeed> seeds(table.seed, table.seed + table.count);
    auto it =
        std::find_if(seeds.begin(), seeds.end(), [&](const tFileblockSeed& s) { return s.name == seedName; });
    if (file) {
        if (it != seeds.end()) {
            it->file = file;
            it->layers = layers;
        }
    } else {
        // Counted before the name is looked at, so a fileblock with a single seed refuses any
        // deletion.
        if (seeds.size() < 2) {
            cadReport(tNoticeKind::Warning,
                      "Cannot delete the last seed from a fileblock. You must delete the fileblock instead!");
            return -1;
        }
        if (it != seeds.end())
            seeds.erase(it);
    }
    // Must be noted before the unloading, which resets the very states these lists are made from.
    std::vector<std::string> names, lists;
    cadCollectLoadedSeeds(engine, names, lists);
    const std::string name = info.name;
    cadUnloadSeeds(engine, name, "@");
    vd.InitCurrentPattern(name.c_str());
    vd.WriteTempDrawing();
    vd.SelectChangeableDrawing();
    vd.addpat("");
    // Puts the text back into the form cadSplitSeedText reads, such as "door : door.drg 1 2", as
    // cadFillFileblock stores only the text and position of a seed.
    for (tFileblockSeed& s : seeds)
        s.text = s.name + " : " + s.file + " " + s.layers;
    // With no values every seed is written as unloaded, the state cadLoadSeeds looks for when it
    // loads them again below.
    cadFillFileblock(engine, info, seeds, {});
    vd.addpat("");
    vd.WriteTempDrawing();
    // Comes after the rebuilt fileblock is written out, since loading selects other drawings. The
    // name of a deleted seed may still be on its list, but it no longer matches an item and loads
    // nothing.
    for (std::size_t i = 0; i < names.size(); ++i)
        cadLoadSeeds(engine, names[i], lists[i]);
    return 1;
}
