// A program ended by a signal that asks it to end lets its drawings' locks
// go and dies of the signal; a signal it was started to ignore (nohup) stays
// ignored; a lock being made as the signal comes is not left behind.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "cad/store/drg_lock.h"
#include "output/list_files.h"
#include "shell/end_signals.h"
#include "shell_fixture.h"

namespace {

// A child with the handler installed, the signal set to `before` first,
// running work; its pid.
template <typename Work>
pid_t EndSignalChild(int signal, void (*before)(int), Work work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (before != nullptr)
            std::signal(signal, before);
        InstallEndSignalHandler();
        work();
        ::_exit(0);
    }
    return child;
}

bool AppearsWithin(const std::filesystem::path& path, int milliseconds) {
    for (int i = 0; i < milliseconds; ++i) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::filesystem::exists(path);
}

}  // namespace

TEST_F(ShellTest, AnEndSignalLetsTheLocksGoAndAnIgnoredOneStaysIgnored) {
    const struct {
        int signal;
        void (*before)(int);
        bool survives;
    } cases[] = {
        {SIGTERM, nullptr, false},
        {SIGHUP, nullptr, false},
        {SIGINT, nullptr, false},   // Ctrl+C in the terminal the program runs from
        {SIGHUP, SIG_IGN, true},    // started with nohup
        {SIGINT, SIG_IGN, true},    // started in the background of a script
    };
    const std::string drawing = (m_folder / "Site.drg").string();
    const std::filesystem::path lock = m_folder / "Site.LOK";
    for (const auto& c : cases) {
        const std::string label = std::string(strsignal(c.signal)) + (c.before ? " ignored" : "");
        const pid_t child = EndSignalChild(c.signal, c.before, [&] {
            cadCheckDrawingLock(drawing.c_str(), nullptr, 0, true, nullptr);
            for (;;)
                ::pause();
        });
        if (!AppearsWithin(lock, 5000)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            FAIL() << label << ": the child made no lock";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(child, c.signal);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int status = 0;
        const bool ended = ::waitpid(child, &status, WNOHANG) == child;
        if (c.survives) {
            EXPECT_FALSE(ended) << label << ": the program ended";
            EXPECT_TRUE(std::filesystem::exists(lock)) << label << ": the running program's lock went";
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        } else {
            if (!ended) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
            EXPECT_TRUE(ended) << label << ": the program did not end";
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << label;
            EXPECT_FALSE(std::filesystem::exists(lock)) << label << ": the lock stays";
        }
        std::filesystem::remove(lock);
    }
}

// A report's list file holds lines it has not passed on yet when the
// session ends: they reach the file before the program dies.
TEST_F(ShellTest, AnEndSignalPassesOnTheLinesAListFileHolds) {
    const std::filesystem::path list = m_folder / "List.txt";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = EndSignalChild(SIGTERM, nullptr, [&] {
        FILE* file = std::fopen(list.c_str(), "w");
        outputListFileOpened(file);
        std::fputs("  12 points listed\n", file);
        [[maybe_unused]] const ssize_t told = ::write(ready[1], "!", 1);
        for (;;)
            ::pause();
    });
    ::close(ready[1]);
    char told = 0;
    ASSERT_EQ(::read(ready[0], &told, 1), 1) << "the child wrote no line";
    ::close(ready[0]);
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    std::ifstream in(list);
    std::string line;
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "  12 points listed");
}

// Drawings opened and closed over and over, the session ending at a moment
// of its own: whatever was being made then, no lock stays.
TEST_F(ShellTest, NoLockStaysWhenTheEndComesAsALockIsMade) {
    const std::string drawing = (m_folder / "Busy.drg").string();
    const std::filesystem::path lock = m_folder / "Busy.LOK";
    int left = 0;
    for (int run = 0; run < 60; ++run) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = EndSignalChild(SIGTERM, nullptr, [&] {
            for (bool first = true;; first = false) {
                cadCheckDrawingLock(drawing.c_str(), nullptr, 0, true, nullptr);
                if (first && std::filesystem::exists(lock)) {
                    [[maybe_unused]] const ssize_t told = ::write(started[1], "!", 1);
                }
                cadUnlockDrawing(drawing.c_str());
            }
        });
        ::close(started[1]);
        char told = 0;
        const ssize_t got = ::read(started[0], &told, 1);
        ::close(started[0]);
        ASSERT_EQ(got, 1) << "the child made no lock";
        std::this_thread::sleep_for(std::chrono::microseconds(200 + 97 * run));
        ::kill(child, SIGTERM);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "run " << run;
        if (std::filesystem::exists(lock)) {
            ++left;
            std::filesystem::remove(lock);
        }
    }
    EXPECT_EQ(left, 0) << "runs that left the lock";
}
