// Start-up of the real program: from the process start until its main window
// is shown and the module versions are written ("Modules.ver", written right
// after the main frame shows), against starting a process that does nothing
// (the machine's own cost of a process), in alternating rounds.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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
    fs::path ModulesFile() const {
        return home / "share" / "Vellmora Software" / "Users" / "Guest" / "Modules.ver";
    }
};

pid_t Spawn(const std::vector<std::string>& command, const FreshUser& user) {
    std::vector<std::string> env = {"HOME=" + user.home.string(),
                                    "XDG_DATA_HOME=" + (user.home / "share").string(),
                                    "XDG_CONFIG_HOME=" + (user.home / "config").string(),
                                    "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin"};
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
double ProgramStart(const FreshUser& user) {
    fs::remove(user.ModulesFile());
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = Spawn({TV_PROGRAM}, user);
    if (pid < 0)
        return -1;
    while (!fs::exists(user.ModulesFile()) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return seconds;
}

double EmptyProcess(const FreshUser& user) {
    return Seconds([&] {
        const pid_t pid = Spawn({"/bin/true"}, user);
        ::waitpid(pid, nullptr, 0);
    });
}

void BM_ProgramStartToMainWindow(benchmark::State& state) {
    FreshUser user;
    std::vector<double> program, reference;
    for (auto _ : state) {
        program.push_back(ProgramStart(user));
        reference.push_back(EmptyProcess(user));
        state.SetIterationTime(program.back());
    }
    state.counters["start_ms"] = Median(program) * 1000;
    state.counters["empty_process_ms"] = Median(reference) * 1000;
    state.counters["ratio"] = Median(program) / Median(reference);
}
BENCHMARK(BM_ProgramStartToMainWindow)->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
