#pragma once
// The open point database's file unreadable for a while, as a drive gone for
// a moment: while the object lives, the file's descriptor in this process
// names /dev/null, so every read of a page the cache does not hold fails.
// With more buckets than a cache of the fewest slots ([Global] DTMRamCap 1)
// holds, the opening's scan of the site's limits leaves the first buckets out
// of the cache.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "database/points/database_utilities.h"
#include "database/points/point_database.h"

class tUnreadablePointFile {
public:
    tUnreadablePointFile() : m_file(Descriptor()) {
        EXPECT_GE(m_file, 0) << "the work copy is not open";
        if (m_file < 0)
            return;
        m_saved = ::dup(m_file);
        m_empty = ::open("/dev/null", O_RDONLY);
        EXPECT_EQ(::dup2(m_empty, m_file), m_file);
    }
    ~tUnreadablePointFile() {
        if (m_file < 0)
            return;
        EXPECT_EQ(::dup2(m_saved, m_file), m_file);
        ::close(m_saved);
        ::close(m_empty);
    }
    tUnreadablePointFile(const tUnreadablePointFile&) = delete;
    tUnreadablePointFile& operator=(const tUnreadablePointFile&) = delete;

    bool Held() const { return m_file >= 0; }

    // The work copy stored and opened again, the cache emptied; false when it
    // did not open.
    static bool ReopenWorkCopy() {
        const std::string work = WorkCopy();
        dbfCloseDbase();
        return dbfOpenDbase(work.c_str(), 0) == 1;
    }

private:
    static std::string WorkCopy() {
        char work[512] = "";
        dbfWorkFileName(work, kWorkPointDatabase);
        return work;
    }
    // The work copy's descriptor in this process, -1 when it is not open.
    static int Descriptor() {
        std::error_code error;
        const std::filesystem::path wanted = std::filesystem::canonical(WorkCopy(), error);
        if (error)
            return -1;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
            if (std::filesystem::read_symlink(entry.path(), error) == wanted)
                return std::stoi(entry.path().filename().string());
        return -1;
    }

    int m_file;
    int m_saved = -1;
    int m_empty = -1;
};
