#include "platform/win/programs.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

extern char** environ;

namespace {

// Windows' results of a started program.
constexpr UINT kExecStarted = 33;
constexpr int kShellStarted = 42;

// Starts args[0] with its arguments in folder (when given); the child, or
// none when it could not be started, the reason (an errno) in failure.
std::optional<pid_t> Start(const std::vector<std::string>& args, const char* folder, int* failure = nullptr) {
    if (args.empty())
        return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& word : args)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (folder != nullptr && *folder != '\0')
        posix_spawn_file_actions_addchdir_np(&actions, folder);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The C library reports a program that cannot be run here, not by the child.
    if (failed != 0) {
        if (failure != nullptr)
            *failure = failed;
        return std::nullopt;
    }
    return child;
}

// A thread reaps the child so it leaves no zombie.
void Release(pid_t child) {
    std::thread([child] {
        int ended = 0;
        waitpid(child, &ended, 0);
    }).detach();
}

bool Spawn(const std::vector<std::string>& args, const char* folder) {
    const std::optional<pid_t> child = Start(args, folder);
    if (child)
        Release(*child);
    return child.has_value();
}

// xdg-open's exit status when it ended within moments: 2 the file is
// missing, 3 no tool to open with, 4 no program took it. Still running, it
// is showing the file.
constexpr auto kOpenerAnswerTime = std::chrono::milliseconds(2000);

int OpenWithDesktop(const std::string& target, const char* folder) {
    const std::optional<pid_t> opener = Start({"xdg-open", target}, folder);
    if (!opener)
        return kShellNoAssociation;
    const auto until = std::chrono::steady_clock::now() + kOpenerAnswerTime;
    while (std::chrono::steady_clock::now() < until) {
        int ended = 0;
        if (waitpid(*opener, &ended, WNOHANG) == *opener) {
            const int code = WIFEXITED(ended) ? WEXITSTATUS(ended) : -1;
            if (code == 0)
                return kShellStarted;
            return code == 2 ? kShellFileNotFound : kShellNoAssociation;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Release(*opener);
    return kShellStarted;
}

bool IsProgram(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool winIsAddress(const std::string& target) {
    const auto colon = target.find(':');
    if (colon == std::string::npos || colon < 2 || !std::isalpha(static_cast<unsigned char>(target[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = target[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::vector<std::string> winSplitCommandLine(const char* commandLine) {
    std::vector<std::string> words;
    if (commandLine == nullptr)
        return words;
    std::string word;
    bool inWord = false, quoted = false;
    for (const char* p = commandLine; *p != '\0'; ++p) {
        if (*p == '\\' && p[1] == '"') {
            word += '"';
            inWord = true;
            ++p;
        } else if (*p == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((*p == ' ' || *p == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *p;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    return words;
}

UINT WinExec(LPCSTR commandLine, UINT /*showMode*/) {
    return Spawn(winSplitCommandLine(commandLine), nullptr) ? kExecStarted : kProgramNotFound;
}

UINT winExecArguments(const std::vector<std::string>& words) {
    return Spawn(words, nullptr) ? kExecStarted : kProgramNotFound;
}

int winShellOpen(const char* file, const char* parameters, const char* folder) {
    return winShellOpenArguments(file, winSplitCommandLine(parameters), folder);
}

int winShellOpenArguments(const char* file, const std::vector<std::string>& arguments, const char* folder) {
    namespace fs = std::filesystem;
    if (file == nullptr || *file == '\0')
        return kShellFileNotFound;
    if (winIsAddress(file))
        return OpenWithDesktop(file, folder);
    fs::path path(file);
    if (path.is_relative() && folder != nullptr && *folder != '\0')
        path = fs::path(folder) / path;
    std::error_code error;
    if (path.has_parent_path() && !fs::is_directory(path.parent_path(), error))
        return kShellPathNotFound;
    if (!fs::exists(path, error))
        return kShellFileNotFound;
    if (!IsProgram(path.string()))
        return OpenWithDesktop(file, folder);
    // The program checked, not one of its name found on PATH.
    std::vector<std::string> args{fs::absolute(path, error).string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    int failure = 0;
    if (const std::optional<pid_t> child = Start(args, folder, &failure)) {
        Release(*child);
        return kShellStarted;
    }
    // Marked executable but no program the system runs (every file of a
    // Windows share is): a document for the opener.
    return failure == ENOEXEC ? OpenWithDesktop(file, folder) : kShellFileNotFound;
}
