#pragma once
// A file's bytes synced to the disk beside its writer, a large piece at a
// time, so that the writer's own sync before the rename finds little left.
// The syncs go through a second opening of the file: the system reports a
// failed write-out once to each opening, so these syncs never take the
// answer the writer's own sync has to give.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class tBackgroundSync {
public:
    // Null when the file cannot be opened again or no thread started: the
    // writer's own sync then does it all, as without this.
    static std::unique_ptr<tBackgroundSync> For(int fd);
    // Waits for a sync under way.
    ~tBackgroundSync();
    tBackgroundSync(const tBackgroundSync&) = delete;
    tBackgroundSync& operator=(const tBackgroundSync&) = delete;

    // A sync of all written so far, once the one under way (if any) is done.
    void Request();

private:
    explicit tBackgroundSync(int second);
    void Run();

    int m_fd;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_wanted = false;
    bool m_ending = false;
    std::thread m_thread;  // last, started once the rest is ready
};
