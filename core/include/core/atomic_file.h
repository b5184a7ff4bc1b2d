#pragma once
// Writing a file whole or not at all: the text goes to a temporary file beside
// the target, which replaces the target only when complete, so a failure or
// crash mid-way leaves the old file as it was.

#include <cstdio>
#include <string>

// The steps of writing and replacing that can fail.
enum class AtomicFileStep {
    Sync,     // the bytes reach the disk (flush and sync): a full disk fails here
    Link,     // the old target gets a second name, to become the backup
    Copy,     // where it cannot: the old target is copied instead
    Backup,   // that name is renamed over the backup
    Replace,  // the new file is renamed over the target
};

// Tests make a step fail as the system would: the hook returns the error
// (errno) to fail that step with, 0 to let it run. Null: no faults.
using AtomicFileFault = int (*)(AtomicFileStep step);
void SetAtomicFileFault(AtomicFileFault fault);

class AtomicFile {
public:
    // localPath: the target on this system.
    explicit AtomicFile(std::string localPath);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The stream to write to, or null when the target may not be written
    // (errno EACCES or EROFS) or no temporary file could be made.
    FILE* Open();
    // Flushes, syncs and closes the temporary file without replacing the
    // target, so that the caller can check what was written first; false
    // (temporary removed) on any failure, errno telling why.
    bool Close();
    // The temporary's descriptor while open, -1 otherwise: the kernel may copy
    // into it directly while the stream holds nothing unwritten.
    int Descriptor() const { return m_fd; }
    // Where the text is written until Commit.
    const std::string& TemporaryPath() const { return m_tempPath; }
    // Closes (unless Close did) and renames over the target; false
    // (temporary removed) on any failure, errno telling why.
    bool Commit();
    // As Commit, but an existing target first becomes backupPath: it is
    // linked (or, where the file system has no links, copied) to a temporary
    // name that is renamed over the backup, and only then is the new file
    // renamed over the target. The target always names a whole file, the old
    // or the new, and the backup is replaced only by the old target. False
    // on any failure (temporary removed, the target as it was), errno telling
    // why; a failure of the last rename leaves the backup already refreshed.
    bool CommitWithBackup(const std::string& backupPath);

private:
    bool Fail(int error);

    std::string m_path;
    std::string m_tempPath;
    FILE* m_stream = nullptr;
    int m_fd = -1;
    int m_writeError = 0;  // the first failed write's errno, for Close to report
    bool m_closed = false;
};
