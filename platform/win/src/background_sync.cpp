#include "background_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

std::unique_ptr<tBackgroundSync> tBackgroundSync::For(int fd) {
    // Only a file on disk: a second opening of a pipe would hold a reader of
    // its own, and the writer would wait for ever once the real one left.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;
    // On the stack: the writer is called inside the C library's stream, where
    // a failed allocation could not pass.
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    const int second = ::open(path, O_RDONLY | O_CLOEXEC);
    if (second < 0)
        return nullptr;
    try {
        return std::unique_ptr<tBackgroundSync>(new tBackgroundSync(second));
    } catch (const std::exception&) {
        ::close(second);
        return nullptr;
    }
}

tBackgroundSync::tBackgroundSync(int second) : m_fd(second), m_thread([this] { Run(); }) {}

tBackgroundSync::~tBackgroundSync() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_one();
    m_thread.join();
    ::close(m_fd);
}

void tBackgroundSync::Request() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_wanted = true;
    }
    m_wake.notify_one();
}

void tBackgroundSync::Run() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_wanted || m_ending; });
        if (m_ending)
            return;
        m_wanted = false;
        lock.unlock();
        // Its answer is the writer's own sync's to give.
        ::fdatasync(m_fd);
        lock.lock();
    }
}
