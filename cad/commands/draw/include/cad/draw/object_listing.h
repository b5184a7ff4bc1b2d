#pragma once
// LISTPAT and MAKEMRP: the drawing's objects grouped by parent and object
// name with quantities, areas and perimeters, written to a text file or the
// CAD log; MAKEMRP as fixed-width material records.

#include <cstdint>
#include <cstdio>

#include "cad/base/cad_export.h"

class tCadEngine;

// Where cadListLine writes: a file, the CAD log, or nowhere.
struct tListSink {
    std::FILE* file = nullptr;
    bool log = false;
};

// Counts every line offered, written or not.
CAD_EXPORT std::int32_t& cadListLineCount();
// Writes text and a line end to the sink.
CAD_EXPORT void cadListLine(const tListSink& sink, const char* text);

// The number of objects listed, or -1 when cancelled or failed.
CAD_EXPORT std::int32_t cadListObjects(tCadEngine& engine, bool mrp);

// GEOMDUMP: the geometry lines and circles of the drawing written to out
// (the verb writes to standard output). 0.
CAD_EXPORT std::int32_t cadDumpGeometry(tCadEngine& engine, std::FILE* out);
