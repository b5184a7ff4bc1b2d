#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

AtomicFile::AtomicFile(std::string localPath) : m_path(std::move(localPath)) {}

AtomicFile::~AtomicFile() {
    if (m_stream)
        std::fclose(m_stream);
    if (m_stream || m_closed)
        ::unlink(m_tempPath.c_str());
}

FILE* AtomicFile::Open() {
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
    m_stream = ::fdopen(fd, "w");
    if (!m_stream) {
        ::close(fd);
        ::unlink(m_tempPath.c_str());
    }
    return m_stream;
}

bool AtomicFile::Close() {
    if (!m_stream)
        return false;
    bool good = std::fflush(m_stream) == 0 && !std::ferror(m_stream) && ::fsync(::fileno(m_stream)) == 0;
    int error = good ? 0 : errno;
    if (std::fclose(m_stream) != 0 && good) {
        good = false;
        error = errno;
    }
    m_stream = nullptr;
    m_closed = good;
    if (!good) {
        ::unlink(m_tempPath.c_str());
        errno = error;
    }
    return good;
}

bool AtomicFile::Commit() {
    if (!m_closed && !Close())
        return false;
    m_closed = false;
    if (::rename(m_tempPath.c_str(), m_path.c_str()) == 0)
        return true;
    const int error = errno;
    ::unlink(m_tempPath.c_str());
    errno = error;
    return false;
}
