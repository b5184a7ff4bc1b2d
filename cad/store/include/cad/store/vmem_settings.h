#pragma once
// Library-wide limits of the drawing store and the settings of its temporary
// files: the maximum object length, the reserve kept free in the drawing in
// memory, the memory allowed for backing stores and the temporary folder.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"
#include "cad/base/max_pattern_size.h"

inline constexpr std::int32_t kWorkingBlockSize = 524000;
inline constexpr std::int32_t kUsableStreamSize = 523900;  // 100 bytes spare at the end

struct tVmemSettings {
    double memoryLimit = 32.0;    // megabytes for memory stores before files are used
    std::string tempFolder;       // where temporary drawing files go
    char prefix[5] = "{TC}";      // first four characters of this process's file names
    std::int16_t prefixAtom = 0;  // non-zero while the prefix is reserved
};

// The process's settings (one for the whole library).
CAD_EXPORT tVmemSettings& cadVmemSettings();

// The number of maximum-size objects kept free in the drawing in memory.
extern CAD_EXPORT std::int16_t cadKeepSpace;
// The temporary-file name counter shared by every window.
extern CAD_EXPORT std::int32_t cadTempFileCounter;
