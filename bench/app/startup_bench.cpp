// Start-up of the real program on a virtual screen: from the process start
// until its main window is mapped (seen by xdotool; the splash is a window of
// another name and stays up for seconds after the frame shows), against
// starting a process that does nothing (the machine's own cost of a
// process), in alternating rounds.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../ratio_rounds.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A fresh user: the shared data folder as the installer lays it out, with
// the log-on question switched off so nothing waits for a person.
struct FreshUser {
    fs::path home = fs::temp_directory_path() / ("tv_startup_" + std::to_string(::getpid()));
    FreshUser() {
        fs::remove_all(home);
        const fs::path shared = home / "share";
        fs::create_directories(shared);
        fs::copy(fs::path(TV_SOURCE_DIR) / "data" / "Vellmora Software", shared / "Vellmora Software",
                 fs::copy_options::recursive);
        std::ofstream(shared / "Vellmora Software" / "vellmor.ini") << "[Logon]\nAskLogon=0\n";
    }
    ~FreshUser() { fs::remove_all(home); }
};

// A virtual screen of its own for the rounds, as the program tests use.
struct VirtualScreen {
    std::string display = ":" + std::to_string(90 + ::getpid() % 100);
    pid_t server = -1;
    VirtualScreen() {
        const std::string command[] = {"/usr/bin/Xvfb", display,     "-screen", "0",
                                       "1280x1024x24",  "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (const std::string& a : command)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn(&server, argv[0], nullptr, nullptr, argv.data(), environ);
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    ~VirtualScreen() {
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
    }
    // True once a visible window of that exact name is mapped.
    bool Shows(const char* name) const {
        const std::string command =
            "DISPLAY=" + display + " xdotool search --onlyvisible --name '^" + name + "' 2>/dev/null";
        std::FILE* pipe = ::popen(command.c_str(), "r");
        char line[64];
        const bool found = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        if (pipe != nullptr)
            ::pclose(pipe);
        return found;
    }
};

pid_t Spawn(const std::vector<std::string>& command, const FreshUser& user, const VirtualScreen& screen) {
    std::vector<std::string> env = {"HOME=" + user.home.string(),
                                    "XDG_DATA_HOME=" + (user.home / "share").string(),
                                    "XDG_CONFIG_HOME=" + (user.home / "config").string(),
                                    "QT_QPA_PLATFORM=xcb",
                                    "DISPLAY=" + screen.display,
                                    "PATH=/usr/bin:/bin"};
    std::vector<char*> argv, envp;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// Seconds from spawning the program until its main window is up.
double ProgramStart(const FreshUser& user, const VirtualScreen& screen) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({TV_PROGRAM}, user, screen);
    if (pid < 0)
        return -1;
    // The frame's caption carries the mode ("Terravane [Orvanta mode]"); the splash's does not.
    while (!screen.Shows("^Terravane( \\[.*)?$") &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return seconds;
}

double EmptyProcess(const FreshUser& user, const VirtualScreen& screen) {
    return Seconds([&] {
        const pid_t pid = Spawn({"/bin/true"}, user, screen);
        ::waitpid(pid, nullptr, 0);
    });
}

void BM_ProgramStartToMainWindow(benchmark::State& state) {
    FreshUser user;
    VirtualScreen screen;
    std::vector<double> program, reference;
    for (auto _ : state) {
        program.push_back(ProgramStart(user, screen));
        reference.push_back(EmptyProcess(user, screen));
        state.SetIterationTime(program.back());
    }
    state.counters["start_ms"] = Median(program) * 1000;
    state.counters["empty_process_ms"] = Median(reference) * 1000;
    state.counters["ratio"] = Median(program) / Median(reference);
}
BENCHMARK(BM_ProgramStartToMainWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
