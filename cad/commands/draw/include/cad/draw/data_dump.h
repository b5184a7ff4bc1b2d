#pragma once
// DUMPDATA: a text dump of the drawing's blocks and of the objects (and
// optionally their elements) chosen by layer and name, to a file or the CAD log.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/draw/object_listing.h"

class tCadEngine;

// What one data dump writes and which objects it takes.
struct tDumpWalk {
    tCadEngine* engine = nullptr;
    tListSink sink;
    std::string layers = "*";         // layer names separated by commas
    std::string objectNames = "* *";  // parent and object name patterns
    std::int16_t allElements = 0;     // else only object headers
    bool stopped = false;             // a user break ends the dump
};

// Each block's heading, its objects (as a dummy insert at 0,0 places them)
// and its end line.
CAD_EXPORT void cadDumpBlocks(tDumpWalk& walk, tCadEngine& engine);
// The number of lines offered, or -1 when cancelled or the file cannot be opened.
CAD_EXPORT std::int32_t cadDumpData(tCadEngine& engine);
