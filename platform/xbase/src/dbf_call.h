#pragma once
// A run of shapelib calls on one table file. shapelib builds its own file
// names (".dbf" and a code-page file beside it); its hooks here open exactly
// the table's path and no code-page file, catch short writes and failed
// flushes and closes (after which the run writes nothing more), make what a
// handle wrote durable at its close (fsync),
// and keep the messages shapelib reports.

#include <cstddef>
#include <string>

#include <shapefil.h>

#include "platform/win/file_stamp.h"

namespace tvxbase {

class DbfCall {
public:
    explicit DbfCall(const std::string& path);
    ~DbfCall();
    DbfCall(const DbfCall&) = delete;
    DbfCall& operator=(const DbfCall&) = delete;

    bool Failed() const { return m_failed; }
    const std::string& Message() const { return m_message; }
    static SAHooks* Hooks();
    // The stamp of the file a handle opened through the hooks holds, read
    // from its descriptor; false when it cannot be read.
    static bool FileStamp(DBFHandle dbf, tFileStamp& stamp);
    // Reads up to size bytes at offset of the file a handle opened through
    // the hooks, past its stream (which holds nothing unwritten between the
    // layer's calls); the bytes read, -1 when the read fails.
    static long ReadAt(DBFHandle dbf, long offset, char* bytes, std::size_t size);
    // Writes the bytes at offset through the hooks, so that a failure is
    // the run's; false when it fails.
    static bool WriteAt(DBFHandle dbf, long offset, const char* bytes, std::size_t size);
    // Cuts the file after its first size bytes, what its stream buffered
    // written first; false when it fails.
    static bool CutAt(DBFHandle dbf, long size);
    // Starts writing to disk the bytes the file took at offset, so that the
    // sync at the handle's close finds little left to write; a failure is
    // the sync's to report.
    static void StartWriteBack(DBFHandle dbf, long offset, std::size_t size);

private:
    friend struct HookAccess;
    std::string m_path;
    bool m_failed = false;
    std::string m_message;
    DbfCall* m_outer;
};

}  // namespace tvxbase
