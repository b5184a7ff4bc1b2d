#include "database/points/lock_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/file_names.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "platform/win/paths.h"
#include "platform/win/system_info.h"

namespace {

struct Holder {
    std::string user;
    std::string machine;  // "0" in a lock that names only its user
};

Holder ThisHolder() {
    Holder holder;
    char user[256] = {};
    DWORD size = sizeof user;
    if (GetUserName(user, &size)) {
        holder.user = user;
    } else {
        ErrorMessage("Unable to open User Name for reading");
        holder.user = "Unknown User";
    }
    char machine[16];
    std::snprintf(machine, sizeof machine, "%X", static_cast<unsigned>(winMachineSerialNumber()));
    holder.machine = machine;
    return holder;
}

std::string LockLine(const Holder& holder) {
    return holder.user + "," + holder.machine + "\n";
}

bool WriteAll(int fd, const std::string& text) {
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// The holder's line in a new file beside the lock, so that the lock itself is
// never seen empty: a lock without a holder is one a crash left.
std::string WrittenBeside(const std::string& lock, const std::string& text) {
    std::string temporary = lock + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return {};
    ::fchmod(fd, 0644);
    if (!WriteAll(fd, text)) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

enum class Made { Yes, There, Failed };

// Made only when missing, so of two users racing for it one alone wins.
Made MakeLock(const std::string& lock, const std::string& text) {
    const std::string temporary = WrittenBeside(lock, text);
    if (temporary.empty())
        return Made::Failed;
    const bool linked = ::link(temporary.c_str(), lock.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked)
        return Made::Yes;
    if (linkError == EEXIST)
        return Made::There;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP)
        return Made::Failed;
    // A file system without hard links: the lock is made empty and written after.
    const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return errno == EEXIST ? Made::There : Made::Failed;
    if (!WriteAll(fd, text)) {
        // A lock made here but left empty would be taken for a crash's.
        ::unlink(lock.c_str());
        return Made::Failed;
    }
    return Made::Yes;
}

// The lock replaced whole, so it never goes and nobody else can take it meanwhile.
bool ReplaceLock(const std::string& lock, const std::string& text) {
    const std::string temporary = WrittenBeside(lock, text);
    if (temporary.empty())
        return false;
    if (::rename(temporary.c_str(), lock.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool ReadHolder(const std::string& lock, Holder& holder) {
    FILE* in = std::fopen(lock.c_str(), "r");
    if (in == nullptr)
        return false;
    char line[512] = {};
    const bool read = std::fgets(line, sizeof line, in) != nullptr || !std::ferror(in);
    std::fclose(in);
    if (!read)
        return false;
    coreTrimStr(line);
    char field[256];
    coreGetField(line, "", field, sizeof field, 1, ',');
    holder.user = field;
    // Blanks alone name nobody.
    if (holder.user.find_first_not_of(" \t\r\n") == std::string::npos)
        holder.user.clear();
    coreGetField(line, "0", field, sizeof field, 2, ',');
    holder.machine = field;
    return true;
}

// Only a lock of this user, on this machine or on none named, is ours to take
// over; any other holder keeps it.
bool IsOurs(const Holder& holder, const Holder& self) {
    return holder.user == self.user && (holder.machine == "0" || holder.machine == self.machine);
}

}  // namespace

int dbfCheckLockStatus(const char* path, const char* lockExtension) {
    const Holder self = ThisHolder();
    char lockName[MAX_PATH] = {};
    coreStrncpy(lockName, path, sizeof lockName);
    coreChangeFileExt(lockName, lockExtension);
    const std::string lock = winLocalPath(lockName);

    const Made made = MakeLock(lock, LockLine(self));
    if (made == Made::There) {
        Holder holder;
        if (!ReadHolder(lock, holder)) {
            ErrorMessage("Unable to read lock file");
            return 0;
        }
        // A lock that names nobody was left by a crash before its holder was written.
        if (!holder.user.empty() && !IsOurs(holder, self)) {
            const std::string text =
                std::string("Data file ") + path + "\nis marked as read-only.\nIn use by " + holder.user;
            ErrorMessage(text.c_str());
            return 0;
        }
    }
    if (made == Made::Failed || (made == Made::There && !ReplaceLock(lock, LockLine(self)))) {
        ErrorMessage("Unable to create lock file");
        return 0;
    }
    return 1;
}
