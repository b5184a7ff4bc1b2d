/*
 * Hands out names for temporary files in one folder, each starting with a four-character prefix
 * that a running process holds exclusively. The prefix is reserved on the first request for a
 * name, by locking a file and checking how old the files already bearing that prefix are. Folder
 * and prefix live in the shared settings, the lock descriptor stays here, and a nonzero prefixAtom
 * says that the reservation stands. cadDeleteTempFiles ends the reservation, so a later request
 * for a name reserves again.
 */
#include "cad/store/temp_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "cad/base/notices.h"
#include "cad/store/vmem_settings.h"

namespace fs = std::filesystem;

namespace {

constexpr int kReclaimDays = 3;
int gPrefixLock = -1;  // the open, locked reservation file while the prefix is held

std::string Prefix() {
    return std::string(cadVmemSettings().prefix, 4);
}

std::string Folder() {
    tVmemSettings& settings = cadVmemSettings();
    // The folder is resolved once and then kept in the settings; the empty argument leaves only
    // the environment and the system default to choose from.
    if (settings.tempFolder.empty())
        settings.tempFolder = cadResolveTempFolder("");
    return settings.tempFolder;
}

// The reservation stands in for a global atom: an exclusive lock on a hidden
// file of the temporary folder, which the system drops when the process ends.
std::string LockPath(const std::string& prefix) {
    return Folder() + "/.tvatom" + prefix;
}

bool Lock(const std::string& prefix) {
    // Close-on-exec matters: a started program that inherited the descriptor would keep the lock
    // alive after this process ended.
    int fd = ::open(LockPath(prefix).c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Without LOCK_NB the call would wait for the holder instead of letting the search go on to
    // the next prefix.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    gPrefixLock = fd;
    return true;
}

// The reservation file stays: removing it while another process opens it
// would let two processes lock different files of one name.
void Unlock() {
    if (gPrefixLock < 0)
        return;
    ::close(gPrefixLock);
    gPrefixLock = -1;
}

void Step(char* prefix) {
    if (++prefix[2] > 'Z') {
        prefix[2] = 'A';
        ++prefix[1];
    }
}

// Whole days since the youngest file of the prefix was written; -1 when none.
long YoungestFileAgeDays(const std::string& prefix) {
    std::error_code ec;
    bool any = false;
    fs::file_time_type youngest{};
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        fs::file_time_type written = entry.last_write_time(ec);
        if (!any || written > youngest)
            youngest = written;
        any = true;
    }
    if (!any)
        return -1;
    auto age = fs::file_time_type::clock::now() - youngest;
    // Full days only: 71 hours give 2 and keep the files, 72 hours give 3 and reach kReclaimDays.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::hours>(age).count() / 24);
}

void DeletePrefixFiles(const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder(), ec)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            fs::remove(entry.path(), ec);
    }
}

}  // namespace

std::string cadResolveTempFolder(const std::string& configured) {
    std::error_code ec;
    if (!configured.empty() && fs::is_directory(configured, ec))
        return configured;
    for (const char* variable : {"TEMP", "TMP"}) {
        const char* value = std::getenv(variable);
        if (value && *value && fs::is_directory(value, ec))
            return value;
    }
    return fs::temp_directory_path(ec).string();
}

std::string cadTempFilePath(const std::string& name) {
    return Folder() + "/" + name;
}

std::string cadNewTempFileName() {
    if (cadVmemSettings().prefixAtom == 0)
        cadReserveTempPrefix();
    const std::string prefix = Prefix();
    std::error_code ec;
    for (;;) {
        char name[32];
        // The counter is split into two hexadecimal parts, so 4097 gives 0001.001 after the
        // prefix.
        std::snprintf(name, sizeof name, "%4s%04lx.%03lx", prefix.c_str(),
                      static_cast<unsigned long>(cadTempFileCounter / 4096),
                      static_cast<unsigned long>(cadTempFileCounter % 4096));
        ++cadTempFileCounter;
        if (cadTempFileCounter > kMaxTempFiles) {
            cadReport(tNoticeKind::Warning, "Max Number of Temp files (268435456) exceeded");
            return name;
        }
        if (!fs::exists(cadTempFilePath(name), ec))
            return name;
    }
}

bool cadReserveTempPrefix() {
    tVmemSettings& settings = cadVmemSettings();
    if (settings.prefixAtom != 0)
        return true;
    for (int attempt = 0; attempt < 26 * 26; ++attempt, Step(settings.prefix)) {
        const std::string prefix = Prefix();
        if (!Lock(prefix))
            continue;  // held by a running process
        long age = YoungestFileAgeDays(prefix);
        if (age >= kReclaimDays)
            DeletePrefixFiles(prefix);
        // Files younger than the limit rule the prefix out even though its lock was free, so what
        // a process left behind when it ended abruptly survives for a while.
        if (age < 0 || age >= kReclaimDays) {
            settings.prefixAtom = 1;
            return true;
        }
        Unlock();
    }
    return false;
}

void cadDeleteTempFiles() {
    tVmemSettings& settings = cadVmemSettings();
    Unlock();
    settings.prefixAtom = 0;
    DeletePrefixFiles(Prefix());
}
