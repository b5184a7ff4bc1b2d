#include "database/points/lock_files.h"

#include <cstdio>
#include <string>

#include "core/file_names.h"
#include "core/lock_file.h"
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

    const LockFileMade made = coreMakeLockFile(lock, LockLine(self));
    if (made == LockFileMade::Held) {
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
    if (made == LockFileMade::Failed ||
        (made == LockFileMade::Held && !coreReplaceLockFile(lock, LockLine(self)))) {
        ErrorMessage("Unable to create lock file");
        return 0;
    }
    return 1;
}
