#pragma once
// The fileblock commands: seeds loaded and unloaded fileblock by fileblock
// or level by level, refreshed from their files, fileblocks deleted; and the
// pick of a fileblock on the screen they stand on.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// Mode & 3: 1 fileblocks with an unloaded seed, 2 with a loaded seed, 3 any;
// bit 2 only those in drawings of level 0. The object picked (its drawing in
// memory), or null; "No ... fileblocks present." on the first call only.
CAD_EXPORT std::uint8_t* cadPickFileblock(tDrawingDocument& engine, const char* prompt, int mode,
                                          bool firstCall);
// True when at least one fileblock qualifies for the mode.
CAD_EXPORT bool cadHighlightFileblocks(tDrawingDocument& engine, int mode);

// A drawing file chosen in the open-file dialog: path and file name, both
// empty when cancelled or when the file does not exist ("The file %s cannot be found!").
CAD_EXPORT void cadBrowseDrawingFile(std::string& path, std::string& fileName);

// The verbs.
CAD_EXPORT std::int32_t cadCreateFileblock(tCadEngine& engine);       // FBCREATE
CAD_EXPORT std::int32_t cadLoadFileblock(tCadEngine& engine);         // FBLOAD
CAD_EXPORT std::int32_t cadEditFileblock(tCadEngine& engine);         // FBEDIT
CAD_EXPORT std::int32_t cadFileblockMenu(tCadEngine& engine);         // FBMENU
CAD_EXPORT std::int32_t cadLoadFileblockLevel(tCadEngine& engine);    // FBLOADLEVEL
CAD_EXPORT std::int32_t cadRemoveFileblockLevel(tCadEngine& engine);  // FBREMOVELEVEL
CAD_EXPORT std::int32_t cadUnloadFileblock(tCadEngine& engine);       // FBUNLOAD
CAD_EXPORT std::int32_t cadRefreshFileblock(tCadEngine& engine);      // FBREFRESH
CAD_EXPORT std::int32_t cadRefreshAllFileblocks(tCadEngine& engine);  // FBREFRESHALL
CAD_EXPORT std::int32_t cadDeleteFileblock(tCadEngine& engine);       // FBDELETE
CAD_EXPORT std::int32_t cadEditFileblockTarget(tCadEngine& engine);   // FBTARGETEDIT
// Removes every seed level of the level; the seeds that held them are marked unloaded.
CAD_EXPORT void cadRemoveSeedLevels(tDrawingDocument& engine, int level);
