#pragma once
// Facts about the machine the library reports and sizes itself by.

#include <cstdint>

#include "cad/base/cad_export.h"

// Memory in bytes from the kernel's memory table: the memory still to be had
// (available physical memory plus free swap) and the most that can be
// committed in all (physical memory plus swap). False, both 0, when the
// table cannot be read.
CAD_EXPORT bool cadMemoryStatus(std::uint64_t& availableVirtual, std::uint64_t& totalPageFile,
                                const char* memInfoFile = "/proc/meminfo");
// Copies the host name into name (size characters with the terminator):
// 1, or 0 with an empty name when it cannot be read or does not fit.
CAD_EXPORT int cadGetHostName(char* name, int size);
