/*
 * Compares the screen and the physical memory with fixed minimums; the pure comparisons are kept
 * apart from the system queries.
 */
#include "shell/machine_checks.h"

#include <unistd.h>

#include "platform/ui/screen_info.h"
#include "platform/ui/wnd.h"

namespace {
// The comparison is strict, so the smallest accepted size is 32505856 bytes, exactly 31 MiB.
constexpr std::uint64_t kLargestRefusedMemory = 32505855;
}

bool ScreenMeetsMinimum(int width, int height, int bitsPerPixel) {
    return bitsPerPixel >= 8 && width >= 800 && height >= 600;
}

bool MemoryMeetsMinimum(std::uint64_t physicalBytes) {
    return physicalBytes > kLargestRefusedMemory;
}

bool CheckScreenResolution() {
    return ScreenMeetsMinimum(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                              GetScreenBitsPerPixel());
}

bool CheckPhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return true;  // unknown: let the program try
    // Widened before multiplying, so the product cannot overflow a 32-bit long.
    return MemoryMeetsMinimum(static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize));
}
