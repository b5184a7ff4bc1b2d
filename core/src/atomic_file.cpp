#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <utility>
#include <vector>

#include "platform/win/write_back.h"

namespace {

AtomicFileFault gFault = nullptr;

// The error a test asks this step to fail with, 0 to run it.
int Injected(AtomicFileStep step) {
    return gFault ? gFault(step) : 0;
}

// Leaves errno as the failure's: clean-up calls must not change it.
void RemoveQuietly(const std::string& path) {
    const int error = errno;
    ::unlink(path.c_str());
    errno = error;
}

// Where a file system cannot give a file a second name, a copy stands in.
bool LinksUnsupported(int error) {
    return error == EPERM || error == EMLINK || error == EXDEV || error == ENOTSUP || error == EOPNOTSUPP ||
           error == ENOSYS;
}

// A second, unused name beside backup for the file at path.
bool LinkAside(const std::string& path, const std::string& backup, std::string& aside) {
    if (const int error = Injected(AtomicFileStep::Link)) {
        errno = error;
        return false;
    }
    static std::minstd_rand serial{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        aside = backup + "." + std::to_string(::getpid()) + "." + std::to_string(serial() % 1000000);
        if (::link(path.c_str(), aside.c_str()) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A synced copy of the file at path under a fresh name beside backup.
bool CopyAside(const std::string& path, const std::string& backup, std::string& aside) {
    if (const int error = Injected(AtomicFileStep::Copy)) {
        errno = error;
        return false;
    }
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    aside = backup + ".XXXXXX";
    const int out = ::mkstemp(aside.data());
    if (out < 0) {
        const int error = errno;
        ::close(in);
        errno = error;
        return false;
    }
    struct stat old {};
    if (::fstat(in, &old) == 0)
        ::fchmod(out, old.st_mode & 07777);
    std::vector<char> buffer(1 << 20);
    bool good = true;
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n == 0)
            break;
        if (n < 0) {
            good = errno == EINTR;
            if (good)
                continue;
            break;
        }
        for (ssize_t done = 0; good && done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            good = w > 0 || (w < 0 && errno == EINTR);
            done += w > 0 ? w : 0;
        }
        if (!good)
            break;
    }
    good = good && ::fsync(out) == 0;
    const int error = good ? 0 : errno;
    ::close(in);
    if (::close(out) != 0 && good)
        return RemoveQuietly(aside), false;
    if (!good) {
        errno = error;
        RemoveQuietly(aside);
    }
    return good;
}

int RenameStep(AtomicFileStep step, const std::string& from, const std::string& to) {
    if (const int error = Injected(step)) {
        errno = error;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

}  // namespace

void SetAtomicFileFault(AtomicFileFault fault) {
    gFault = fault;
}

AtomicFile::AtomicFile(std::string localPath) : m_path(std::move(localPath)) {}

AtomicFile::~AtomicFile() {
    if (m_stream)
        std::fclose(m_stream);
    if (m_stream || m_closed)
        ::unlink(m_tempPath.c_str());
}

FILE* AtomicFile::Open() {
    // A target its owner made read-only is left alone, as the plain write
    // this stands in for would be refused.
    if (::access(m_path.c_str(), F_OK) == 0 && ::access(m_path.c_str(), W_OK) != 0)
        return nullptr;
    m_tempPath = m_path + ".XXXXXX";
    int fd = ::mkstemp(m_tempPath.data());
    if (fd < 0)
        return nullptr;
    // The new file gets the old one's permissions, or the usual ones.
    struct stat old {};
    if (::stat(m_path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    // Its bytes start for the disk as they are written, so the sync before
    // the rename waits only for the last of them.
    m_writeError = 0;
    m_stream = winOpenWriteBackStream(fd, &m_writeError);
    if (!m_stream) {
        ::close(fd);
        ::unlink(m_tempPath.c_str());
        return nullptr;
    }
    m_fd = fd;
    return m_stream;
}

bool AtomicFile::Fail(int error) {
    ::unlink(m_tempPath.c_str());
    errno = error;
    return false;
}

bool AtomicFile::Close() {
    if (!m_stream)
        return false;
    int error = Injected(AtomicFileStep::Sync);
    bool good = error == 0 && std::fflush(m_stream) == 0 && !std::ferror(m_stream) && ::fsync(m_fd) == 0;
    // A write that failed earlier is the cause, whatever errno holds now.
    if (!good && error == 0)
        error = m_writeError != 0 ? m_writeError : errno;
    if (std::fclose(m_stream) != 0 && good) {
        good = false;
        error = errno;
    }
    m_stream = nullptr;
    m_fd = -1;
    m_closed = good;
    return good || Fail(error);
}

bool AtomicFile::Commit() {
    if (!m_closed && !Close())
        return false;
    m_closed = false;
    if (RenameStep(AtomicFileStep::Replace, m_tempPath, m_path) == 0)
        return true;
    return Fail(errno);
}

bool AtomicFile::CommitWithBackup(const std::string& backupPath) {
    if (!m_closed && !Close())
        return false;
    struct stat old {};
    if (backupPath == m_path)
        return Commit();
    if (::lstat(m_path.c_str(), &old) != 0) {
        if (errno != ENOENT) {
            m_closed = false;
            return Fail(errno);
        }
        return Commit();  // nothing to keep
    }
    std::string aside;
    if (!LinkAside(m_path, backupPath, aside) &&
        (!LinksUnsupported(errno) || !CopyAside(m_path, backupPath, aside))) {
        m_closed = false;
        return Fail(errno);
    }
    if (RenameStep(AtomicFileStep::Backup, aside, backupPath) != 0) {
        RemoveQuietly(aside);
        m_closed = false;
        return Fail(errno);
    }
    // A backup that already was a name of the target leaves the second name.
    ::unlink(aside.c_str());
    return Commit();
}
