#pragma once
// The map targets' per-user folder: the defaults folder "user/" of the
// process's private folder, the data source's folder "Source" below it, and
// each input written there as "Input.csv", where CCSVFile reads it as
// OpenForRead("Source", "Input").

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/data_folders.h"
#include "fuzz_support.h"

namespace tvfuzz {

// The input's path.
inline std::string WriteMapUserInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        std::filesystem::create_directories(Folder() / "user" / "Source");
        coreSetDefaultPath((Folder() / "user/").c_str(), FALSE);
        return true;
    }();
    (void)ready;
    return WriteInput("user/Source/Input.csv", data, size);
}

}  // namespace tvfuzz
