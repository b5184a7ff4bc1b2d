#pragma once
// The drawing of the DRG benchmarks, a grid of 1,000,000 short lines, 50 to an
// object, and a temporary folder for its stores and files.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/store/element_records.h"
#include "cad/store/temp_files.h"
#include "cad/store/vmem_settings.h"

namespace bench {

inline constexpr long kMillionLines = 1000000;
inline constexpr int kLinesPerObject = 50;

// A folder of the process's own, where the drawing's temporary stores go; memory
// stores for up to 512 MB, so that a million lines stay in memory.
struct DrawingFolder {
    std::filesystem::path path;
    explicit DrawingFolder(const std::string& name) {
        path = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        cadVmemSettings().tempFolder = path.string();
        cadVmemSettings().memoryLimit = 512.0;
    }
    ~DrawingFolder() {
        cadDeleteTempFiles();
        std::filesystem::remove_all(path);
    }
};

// linesPerObject lines go to an object.
inline void BuildMillionLines(tCadEngine& engine, int linesPerObject = kLinesPerObject) {
    std::uint8_t* proto = engine.GetPrototype(kRecLine);
    std::vector<std::uint8_t> line(proto, proto + cadRecordLength(proto));
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    for (long i = 0; i < kMillionLines; ++i) {
        const double x = static_cast<double>(i % 1000) * 1000.0, y = static_cast<double>(i / 1000) * 1000.0;
        cadPut(line.data(), LineLayout::kX1, x);
        cadPut(line.data(), LineLayout::kY1, y);
        cadPut(line.data(), LineLayout::kX2, x + 500);
        cadPut(line.data(), LineLayout::kY2, y + 500);
        engine.AddRecord(line.data());
        if (i % linesPerObject == linesPerObject - 1)
            vd.addpat("_");
    }
}

}  // namespace bench
