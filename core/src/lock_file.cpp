#include "core/lock_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

bool WriteAll(int fd, const std::string& text) {
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// The text in a new file beside the lock, so that the lock itself is never
// seen empty: a lock without a holder is one a crash left.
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

}  // namespace

LockFileMade coreMakeLockFile(const std::string& lockPath, const std::string& text) {
    const std::string temporary = WrittenBeside(lockPath, text);
    if (temporary.empty())
        return LockFileMade::Failed;
    const bool linked = ::link(temporary.c_str(), lockPath.c_str()) == 0;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked)
        return LockFileMade::Made;
    if (linkError == EEXIST)
        return LockFileMade::Held;
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP)
        return LockFileMade::Failed;
    // A file system without hard links: the lock is made empty and written after.
    const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return errno == EEXIST ? LockFileMade::Held : LockFileMade::Failed;
    if (!WriteAll(fd, text)) {
        // A lock made here but left empty would be taken for a crash's.
        ::unlink(lockPath.c_str());
        return LockFileMade::Failed;
    }
    return LockFileMade::Made;
}

bool coreReplaceLockFile(const std::string& lockPath, const std::string& text) {
    const std::string temporary = WrittenBeside(lockPath, text);
    if (temporary.empty())
        return false;
    if (::rename(temporary.c_str(), lockPath.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
