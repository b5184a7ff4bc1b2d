/*
 * Registers open list files so that one call can flush them together, with a mutex guarding the
 * shared list between threads.
 */
#include "output/list_files.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

// The end of a session flushes from a thread of its own.
std::mutex& ListFilesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<FILE*>& ListFiles() {
    static std::vector<FILE*> files;
    return files;
}

}  // namespace

void outputListFileOpened(FILE* file) {
    if (file == nullptr)
        return;
    const std::lock_guard lock(ListFilesMutex());
    ListFiles().push_back(file);
}

// Call this before closing the stream: once it is off the list, no flush can touch it.
void outputListFileClosing(FILE* file) {
    const std::lock_guard lock(ListFilesMutex());
    std::erase(ListFiles(), file);
}

void outputFlushListFiles() {
    const std::lock_guard lock(ListFilesMutex());
    for (FILE* file : ListFiles())
        std::fflush(file);
}
