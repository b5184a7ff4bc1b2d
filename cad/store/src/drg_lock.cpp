#include "cad/store/drg_lock.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>

#include "cad/base/all_paths.h"
#include "core/lock_file.h"
#include "platform/win/system_info.h"

namespace {

constexpr const char* kMachineWord = " on Machine ";

// The library's login name names the holder, as everywhere else in the suite.
std::string LockLine() {
    const std::string user = GetAllPaths()->loginName;
    char computer[256] = {};
    DWORD size = sizeof computer;
    GetComputerName(computer, &size);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char line[700];
    std::snprintf(line, sizeof line, "%s on Machine %X (%s) at %2d-%02d-%02d %2d:%02d\n", user.c_str(),
                  static_cast<unsigned>(winMachineSerialNumber()), computer, local.tm_year % 100,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min);
    return line;
}

// The lock files this process made or took over and has not let go, for an
// end that runs no window's clean-up.
struct tHeldLocks {
    std::mutex mutex;
    std::set<std::string> paths;
    bool ended = false;  // let go for the program's end: no lock is made after
};
tHeldLocks& HeldLocks() {
    static tHeldLocks* held = new tHeldLocks;  // outlives every static that unlocks
    return *held;
}

void ListHeld(const std::string& lock) {
    tHeldLocks& held = HeldLocks();
    std::lock_guard<std::mutex> listing(held.mutex);
    held.paths.insert(lock);
}

}  // namespace

std::string cadLockPath(const std::string& drawingPath) {
    std::filesystem::path path(drawingPath);
    std::string stem = path.stem().string();
    std::string extension = path.extension().string();
    if (strcasecmp(stem.c_str(), "Untitled") == 0 || strcasecmp(stem.c_str(), "Startup") == 0 ||
        strcasecmp(extension.c_str(), ".drg") != 0)
        return {};
    return path.replace_extension(".LOK").string();
}

bool cadParseLockLine(const std::string& line, unsigned long& machine) {
    std::size_t at = line.rfind(kMachineWord);
    if (at == std::string::npos)
        return false;
    const char* number = line.c_str() + at + std::strlen(kMachineWord);
    char* end = nullptr;
    machine = std::strtoul(number, &end, 16);
    return end != number;
}

int cadCheckDrawingLock(const char* path, char* holder, std::size_t size, bool create, int* own) {
    if (own)
        *own = 0;
    if (holder && size)
        holder[0] = 0;
    std::string lock = cadLockPath(path);
    if (lock.empty())
        return 0;
    if (create) {
        // Made and listed as one step: the end letting the locks go cannot
        // fall between them and leave the new one behind.
        const std::string line = LockLine();
        tHeldLocks& held = HeldLocks();
        std::unique_lock<std::mutex> listing(held.mutex);
        if (held.ended)
            return 0;
        const LockFileMade made = coreMakeLockFile(lock, line);
        if (made == LockFileMade::Made)
            held.paths.insert(lock);
        if (made != LockFileMade::Held)
            return 0;
    }
    std::ifstream in(lock);
    if (!in)
        return 0;
    std::string line;
    std::getline(in, line);
    if (holder && size) {
        std::strncpy(holder, line.c_str(), size - 1);
        holder[size - 1] = 0;
    }
    // A lock that names nobody was left by a crash before its holder was written.
    if (line.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
        if (create && coreReplaceLockFile(lock, LockLine()))
            ListHeld(lock);
        return 0;
    }
    unsigned long machine = 0;
    if (cadParseLockLine(line, machine) && machine == winMachineSerialNumber()) {
        if (own)
            *own = 1;
        if (create)
            ListHeld(lock);
        return 0;
    }
    return 1;
}

void cadUnlockDrawing(const char* path) {
    std::string lock = cadLockPath(path);
    if (lock.empty())
        return;
    tHeldLocks& held = HeldLocks();
    std::lock_guard<std::mutex> listing(held.mutex);
    held.paths.erase(lock);
    std::remove(lock.c_str());
}

void cadLetHeldLocksGo() {
    tHeldLocks& held = HeldLocks();
    std::lock_guard<std::mutex> listing(held.mutex);
    for (const std::string& lock : held.paths)
        std::remove(lock.c_str());
    held.paths.clear();
    held.ended = true;
}
