// A Quorvale road file read as ROADIMPORTRD reads it: the header, the chain
// of chainages found from its first and walked to its end, every chainage
// read whole with its name, layers and points. Every walk ends within the
// file's records; a refused file is told with its name and a record of it;
// what is read is finite, no name is longer than its record's 67 bytes, no
// point record gives more than 6 points and no layer more than 200. The same
// bytes read as the old design file: the new text starts with its version,
// and is lines of text that open no section by accident.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/road/road_records.h"
#include "exchange/old_design_file.h"
#include "exchange/old_road_file.h"
#include "fuzz_support.h"

namespace {

bool Finite(double v) {
    return std::isfinite(v);
}

void CheckChainage(const OldChainage& c) {
    if (!(c.record.chainage > kFirstChainage && c.record.chainage < kNoChainage) || !Finite(c.record.x) ||
        !Finite(c.record.y))
        std::abort();
    if (c.name && c.name->size() > kOldNameLength)
        std::abort();
    int last = 0;
    for (const OldLayer& layer : c.layers) {
        if (layer.layer <= last || layer.layer > kOldLayers)
            std::abort();
        last = layer.layer;
        for (const float v : layer.record.values)
            if (!Finite(v))
                std::abort();
        for (const float v : layer.record.results)
            if (!Finite(v))
                std::abort();
        if (layer.points && layer.points->size() > static_cast<std::size_t>(OldRoadFile::kMostPoints))
            std::abort();
        if (layer.points)
            for (const OldPoint& p : *layer.points)
                if (!Finite(p.offset) || !Finite(p.elevation))
                    std::abort();
    }
}

void ReadRoad(const std::string& path, std::size_t size) {
    OldRoadFile file;
    if (!file.Open(path))
        std::abort();
    const std::size_t records = size / kOldRecordSize;
    std::size_t walked = 0;
    double chainage = 0;
    for (unsigned r = file.ReadHeader() ? file.FindOldChainage(kFirstChainage, chainage) : 0; r != 0;
         r = file.NextOldChainage(chainage)) {
        if (++walked > records || r >= records)
            std::abort();
        const std::optional<OldChainage> read = file.ReadOldChainage();
        if (read)
            CheckChainage(*read);
        else if (file.Fault().empty())
            std::abort();
    }
    const std::string& fault = file.Fault();
    if (!fault.empty() && fault.rfind("Error reading old road file\n" + path + ", record ", 0) != 0)
        std::abort();
}

void ReadDesign(const std::string& path) {
    std::FILE* old = std::fopen(path.c_str(), "rb");
    if (old == nullptr)
        std::abort();
    const OldDesignText design = ConvertOldDesign(old, {1000, -2000, 10});
    std::fclose(old);
    if (design.text.rfind("[Global]\nVersion=6.0\n\n", 0) != 0 || design.text.back() != '\n')
        std::abort();
    // A header starts with "[" after an empty line or the version; a row
    // never does.
    bool afterGap = true;
    for (std::size_t at = 0; at < design.text.size();) {
        const std::size_t end = design.text.find('\n', at);
        const std::string line = design.text.substr(at, end - at);
        if (!line.empty() && line.front() == '[' && !afterGap)
            std::abort();
        afterGap = line.empty() || line.front() == '[' ? line.empty() : false;
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Old.r01", data, size);
    ReadRoad(path, size);
    ReadDesign(path);
    return 0;
}
