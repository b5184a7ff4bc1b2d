#pragma once
// The seeds of the coord_cache corpus: cache files as the library's writer
// makes them (no rows, one point, objects of every kind with negative IDs
// and coordinates), beside damaged ones: a record cut short, the summary
// missing, a count above the rows, a record above the largest ID.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "map/themes/coord_cache.h"

namespace tvfuzz {

// keep(name, bytes) saves one seed; folder is where the writer's files go first.
inline bool MapCoordCacheSeeds(const std::string& folder,
                               const std::function<void(const std::string&, const std::string&)>& keep) {
    using Rows = std::vector<tCoordCacheRecord>;
    const struct {
        const char* name;
        Rows rows;
    } files[] = {
        {"empty", {}},
        {"point", {{7, 0, 18.4, -33.9, 0x0A0B0A0Bu}, {7, 1, 18.4, -33.9, 0x0A0B0A0Bu}}},
        {"objects",
         {{-3, 0, -0.5, 51.25, 0}, {-3, 1, -0.75, 51.0, 0}, {-3, 2, -0.25, 51.5, 0},
          {12, 0, 1e-9, -1e-9, 0x00010102u}, {12, 1, 0, 0, 0x00010102u}, {12, 2, 2.5, 3.5, 0x00010102u},
          {12, 3, 0, 0, 0x00010102u}, {9, 0, 179.99, -89.99, 0x270F270Fu}}},
    };
    bool written = true;
    std::string objects;
    for (const auto& f : files) {
        const std::string path = folder + "/{VlG}" + f.name + ".tmp";
        tCoordCacheWriter writer(path);
        written = written && writer.Open();
        for (const tCoordCacheRecord& r : f.rows)
            written = written && writer.Append(r);
        written = written && writer.Commit();
        std::string bytes;
        if (FILE* in = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
                bytes.append(buffer, n);
            std::fclose(in);
        }
        keep(std::string(f.name) + ".tmp", bytes);
        if (std::string(f.name) == "objects")
            objects = bytes;
    }
    if (objects.size() != 8 * kCoordCacheRecordSize + kCoordCacheSummarySize)
        return false;
    std::string cut = objects, countAbove = objects, idAbove = objects;
    cut.erase(30, 5);
    countAbove[countAbove.size() - 8] = 9;
    idAbove[2 * kCoordCacheRecordSize] = 13;  // the third row's ID above the largest, 12
    keep("cut_record.tmp", cut);
    keep("no_summary.tmp", objects.substr(0, objects.size() - kCoordCacheSummarySize));
    keep("count_above_rows.tmp", countAbove);
    keep("id_above_largest.tmp", idAbove);
    return written;
}

}  // namespace tvfuzz
