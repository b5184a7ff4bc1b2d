#pragma once
// Fileblocks and their seed levels: a fileblock object names drawing files
// (its seeds) as data items; a loaded seed's file is read into a virtual
// drawing of its own (a seed level) that is never changed nor stored. The
// records, the seed-text conventions, the searches over every virtual
// drawing and the loading and removal of seed levels.

#include <cstdint>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"

class tDrawingDocument;

inline constexpr int kSeedUnloaded = 3;
inline constexpr int kSeedLoaded = 4;
inline constexpr int kSeedClipCorner = 5;
inline constexpr int kMaxSeeds = 20;
inline constexpr double kNoClip[4] = {-9.9e100, -9.9e100, 9.9e100, 9.9e100};

struct tFileblockSeed {
    int kind = kSeedUnloaded;
    std::uint8_t* item = nullptr;  // the data item in the object
    std::string text, name, file, layers;
    double x = 0, y = 0;  // offset from the base point (drawing units)
};

// The seeds of one fileblock, in the order of its data items.
struct tFileblockSeeds {
    std::int32_t count = 0;
    tFileblockSeed seed[kMaxSeeds];
};

// What cadGetPatternInfo reads of a fileblock.
struct tFileblockInfo {
    std::string name, file, layers;
    double baseX = 0, baseY = 0;
    float scale = 1, scaleY = 1, rotation = 0;
    bool clipped = false;
    double clip[4] = {-9.9e100, -9.9e100, 9.9e100, 9.9e100};
    std::uint8_t* seedItem = nullptr;  // the last seed item, null when none
};

// The record the fileblock searches walk with.
struct tFileblockSearch {
    std::int32_t continueFlag = 1;
    int kind = kSeedUnloaded;
    std::string name = "*";    // fileblock name, "*" any
    std::string list = "*";    // seed names, "*" any
    std::int16_t level = -1;   // level of the drawing holding the object, -1 any
    std::int16_t seedId = -1;  // seed id of that drawing (parent search: of the seed), -1 any
    std::uint8_t* object = nullptr;
    std::uint8_t* item = nullptr;
    std::string path;  // loadable-seed search: the completed file
};

// While a seed level's file is read: the readers ask nothing.
extern CAD_EXPORT bool cadReadingSeed;

// Data items of a fileblock.
CAD_EXPORT int cadSeedKind(const std::uint8_t* item);
CAD_EXPORT void cadSetSeedState(std::uint8_t* item, int kind, std::int32_t value);
CAD_EXPORT std::int32_t cadSeedValue(const std::uint8_t* item);
CAD_EXPORT std::string cadSeedItemText(const std::uint8_t* item);

// Texts and lists.
// 1 when the file title of path ends with "--"; the title copied out when asked.
CAD_EXPORT int cadIsDoubleDashFile(const std::string& path, std::string* title = nullptr);
// Name, file and layers of a seed text; layers is left as it was when the text has none.
CAD_EXPORT void cadSplitSeedText(const std::string& text, std::string& name, std::string& file,
                                 std::string& layers);
// Appends ".DRG" unless the fourth character from the end is a point.
CAD_EXPORT void cadAddDrgExtension(std::string& name);
// Whole blank-separated words, case-insensitive.
CAD_EXPORT int cadWordInList(const std::string& list, const std::string& word);
CAD_EXPORT void cadRemoveWordFromList(std::string& list, const std::string& word);
// A seed name in a seed list: "@" or "*" first means any.
CAD_EXPORT bool cadSeedWanted(const std::string& list, const std::string& name);

// Reading a fileblock object.
CAD_EXPORT int cadCollectSeeds(std::uint8_t* object, tFileblockSeeds& table);
// mode & 3: 1 unloaded only, 2 loaded only, else both.
CAD_EXPORT int cadCountDataItems(std::uint8_t* object, int mode);
CAD_EXPORT void cadGetPatternInfo(std::uint8_t* object, tFileblockInfo& info);
CAD_EXPORT std::int16_t cadGetDrawingSeedId(tDrawingDocument& engine, int n);

// Searches over every object of every virtual drawing; the drawing holding the
// object found stays the one in memory.
CAD_EXPORT bool cadFindSeed(tDrawingDocument& engine, tFileblockSearch& search);
CAD_EXPORT bool cadFindParentFileblock(tDrawingDocument& engine, tFileblockSearch& search);
// The first unloaded seed of a fileblock at search.level whose file exists.
CAD_EXPORT bool cadFindLoadableSeed(tDrawingDocument& engine, tFileblockSearch& search);
// The fileblock named name ("*" any) at any level; the drawing current before stays current.
CAD_EXPORT std::uint8_t* cadFindFileblock(tDrawingDocument& engine, const std::string& name);

// The seed file to read: the file in the drawing folder with ".DRG", else the
// file's name beside the drawing's own file, else the file as written.
CAD_EXPORT std::string cadResolveSeedFile(tDrawingDocument& engine, const std::string& file);

// Seed levels. A DRG seed is read by the store; a seed file of another kind
// by the reader the window registers (the readers of the other formats live
// above the store), into the seed level made current: the reader's result,
// -1 failed. Without one such seeds fail.
using tSeedFileReader = int (*)(tDrawingDocument& engine, const std::string& path, double x, double y,
                                const std::string& layers);
CAD_EXPORT void cadSetSeedFileReader(tSeedFileReader reader);
CAD_EXPORT int cadLoadSeedDrawing(tDrawingDocument& engine, const std::string& path, const double clip[4],
                                  int parentLevel, double x, double y, float scale, float rotation,
                                  const std::string& layers);
// -1 when no fileblock has the name; else the seeds loaded (unloaded).
CAD_EXPORT int cadLoadSeeds(tDrawingDocument& engine, const std::string& name, std::string list);
CAD_EXPORT int cadUnloadSeeds(tDrawingDocument& engine, const std::string& name, std::string list);
CAD_EXPORT void cadRemoveSeedLevel(tDrawingDocument& engine, std::int16_t seedId, int parentLevel);
CAD_EXPORT void cadMarkRemovedSeedsUnloaded(tDrawingDocument& engine, const std::vector<std::int16_t>& ids);
CAD_EXPORT void cadSetSeedClip(tDrawingDocument& engine, std::int16_t seedId, const double clip[4]);
CAD_EXPORT void cadSetSeedChangeable(tDrawingDocument& engine, std::int16_t seedId, int flag);
// Every fileblock with a loaded seed: its name and its loaded seeds' names, each followed by a blank.
CAD_EXPORT void cadCollectLoadedSeeds(tDrawingDocument& engine, std::vector<std::string>& names,
                                      std::vector<std::string>& lists);

// The layer names of a drawing file, each followed by a comma; the count.
CAD_EXPORT int cadReadDrawingLayerNames(tDrawingDocument& engine, const std::string& path,
                                        std::string& names);
// Layer names of a drawing file's bytes (the reader of cadReadDrawingLayerNames).
CAD_EXPORT int cadLayerNamesOfBytes(const std::uint8_t* bytes, std::size_t size, std::string& names);

// A loaded seed turned into an external-reference block: its objects go into
// a new block named after the file, its levels at depth are removed; the
// block's position in the block list.
CAD_EXPORT int cadAddFileblockBlock(tDrawingDocument& engine, std::int16_t seedId, const std::string& path,
                                    int depth);

// Fills the current object as a fileblock: object type 1, name, base point,
// scale, rotation, the clipping rectangle in the extents (the base point
// twice when not clipped) with the clip bit and two clip corners when
// clipped, then one data item per seed of the kind given (value: its seed
// id when loaded, else 0) at its offset with its text, cut to 148 characters.
CAD_EXPORT void cadFillFileblock(tDrawingDocument& engine, const tFileblockInfo& info,
                                 const std::vector<tFileblockSeed>& seeds,
                                 const std::vector<std::int32_t>& values);
// Rewrites the fileblock made the current object with one seed's file and
// layers replaced (file given) or the seed dropped (none); its seeds and
// every other fileblock's loaded seeds are loaded again. 1, or -1 (with the
// warning) when the only seed would go.
CAD_EXPORT int cadReplaceSeed(tDrawingDocument& engine, const std::string& seedName, const char* file,
                              const std::string& layers);
