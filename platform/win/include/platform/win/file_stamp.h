#pragma once
// What tells one version of a file from another short of reading it: which
// file it is (device and inode), its size and its time of last change. A
// copy of a file's contents kept in memory keeps its stamp, to know when the
// file must be read again.

#include <sys/stat.h>

#include <string>

struct tFileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const tFileStamp& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

inline tFileStamp winFileStamp(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
}

// False when the path cannot be looked at.
inline bool winFileStampOf(const std::string& path, tFileStamp& stamp) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    stamp = winFileStamp(st);
    return true;
}
