#pragma once
// The operating-system record of the library: platform, version and the
// version code the suite's libraries test. On this system the running kernel
// supplies the numbers; the platform and code are those of the newest family.

#include <cstdint>

#include "cad/base/cad_export.h"

struct CAD_EXPORT tOperatingSystem {
    std::int32_t platform = 2;  // 2 the old consumer family, 3 the current family
    std::int32_t constant = 1;
    std::int32_t major = 4;
    std::int32_t minor = 0;
    std::int32_t reserved1 = 0;
    std::int32_t reserved2 = 0;
    std::int32_t build = 0;
    std::int32_t versionCode = 4;

    // Fills the record from the running system.
    tOperatingSystem();
};

// The version code of a platform and version (4 to 11, 0 for others).
CAD_EXPORT std::int32_t cadOsVersionCode(std::int32_t platform, std::int32_t major, std::int32_t minor);

// Made by initCadAPI; before that an error box "OSInfo not yet initialized" and null.
CAD_EXPORT tOperatingSystem* GetOSInfo();
// Makes the record (initCadAPI).
CAD_EXPORT void cadMakeOsInfo();
