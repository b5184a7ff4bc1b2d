#include "platform/win/programs.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace {

// Windows' results of a started program.
constexpr UINT kExecStarted = 33;
constexpr int kShellStarted = 42;

// Starts args[0] with its arguments in folder (when given); false when it
// could not be started. A thread reaps the child so it leaves no zombie.
bool Spawn(const std::vector<std::string>& args, const char* folder) {
    if (args.empty())
        return false;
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
    if (failed != 0)
        return false;
    std::thread([child] {
        int ended = 0;
        waitpid(child, &ended, 0);
    }).detach();
    return true;
}

bool IsProgram(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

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
    if (file == nullptr || *file == '\0')
        return static_cast<int>(kProgramNotFound);
    std::vector<std::string> args{file};
    if (IsProgram(file)) {
        for (std::string& word : winSplitCommandLine(parameters))
            args.push_back(std::move(word));
    } else {
        args.insert(args.begin(), "xdg-open");
    }
    return Spawn(args, folder) ? kShellStarted : static_cast<int>(kProgramNotFound);
}
