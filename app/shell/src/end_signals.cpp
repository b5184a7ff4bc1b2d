#include "shell/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "cad/store/drg_lock.h"
#include "output/list_files.h"

namespace {

// SIGINT: Ctrl+C in the terminal the program was started from.
constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};
int gSignalPipe[2] = {-1, -1};
pid_t gProgram = 0;  // a child forked from the program holds none of its locks

void DieOf(int signal) {
    struct sigaction original {};
    original.sa_handler = SIG_DFL;
    ::sigemptyset(&original.sa_mask);
    ::sigaction(signal, &original, nullptr);
    ::kill(::getpid(), signal);
}

// The handler only tells the thread: letting the locks go takes a lock of
// their list, which a handler may not.
void OnEndSignal(int signal) {
    if (::getpid() != gProgram) {
        DieOf(signal);
        return;
    }
    const int saved = errno;
    const unsigned char code = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(gSignalPipe[1], &code, 1);
    errno = saved;
}

void LetLocksGoAtExit() {
    if (::getpid() == gProgram)
        cadLetHeldLocksGo();
}

void LetLocksGoThenEnd() {
    unsigned char code = 0;
    for (;;) {
        const ssize_t got = ::read(gSignalPipe[0], &code, 1);
        if (got == 1)
            break;
        if (got < 0 && errno == EINTR)
            continue;
        return;
    }
    outputFlushListFiles();
    cadLetHeldLocksGo();
    DieOf(code);
}

}  // namespace

void InstallEndSignalHandler() {
    if (gSignalPipe[0] >= 0 || ::pipe2(gSignalPipe, O_CLOEXEC) != 0)
        return;
    gProgram = ::getpid();
    // An end through exit() (the display's connection lost) lets them go too.
    std::atexit(LetLocksGoAtExit);
    std::thread(LetLocksGoThenEnd).detach();
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kEndSignals) {
        // A signal the program was started to ignore (nohup, a script's
        // background job) stays ignored.
        struct sigaction given {};
        if (::sigaction(signal, nullptr, &given) == 0 && given.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}
