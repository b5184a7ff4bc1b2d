#pragma once
// Whether the file's pages hold together before anything of it is used or
// written: sizes, page headers and the chains of buckets.

#include <cstdint>
#include <vector>

#include "point_file_format.h"

class PointPageFile;

struct DbaseCheck {
    bool sound = true;
    std::uint64_t offset = 0;       // where the first fault lies
    std::vector<PageHeader> pages;  // of pages 1..N, when sound
};

DbaseCheck dbfCheckDbase(PointPageFile& file, const DbfHeader& header);
