// A drawing's lock file (.LOK) as another machine may have left it: the
// holder's line read into its buffer and its machine number parsed. The line
// given back stays within its buffer, and the lock is neither taken nor
// removed by looking at it.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "cad/store/drg_lock.h"
#include "cad_fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    const std::string drawing = tvfuzz::PathOf("held.drg");
    if (!std::filesystem::exists(drawing))
        std::ofstream(drawing) << "";
    const std::string lock = cadLockPath(drawing);
    tvfuzz::WriteInput(std::filesystem::path(lock).filename().string(), data, size);
    char holder[64];
    std::memset(holder, 'x', sizeof holder);
    int own = 0;
    cadCheckDrawingLock(drawing.c_str(), holder, sizeof holder, false, &own);
    if (std::memchr(holder, 0, sizeof holder) == nullptr)
        std::abort();
    unsigned long machine = 0;
    cadParseLockLine(holder, machine);
    if (!std::filesystem::exists(lock))
        std::abort();
    tvfuzz::ForgetLastRun();
    return 0;
}
