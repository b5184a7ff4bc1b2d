/*
 * Turns a fatal signal into a written log, then starts a report program and lets the process die
 * of the same signal. InstallCrashHandler runs first, in normal code: it copies paths, version and
 * user name into the shared facts, prepares a separate stack and registers ExceptionAttacher. When
 * a signal arrives, ExceptionAttacher calls RecordExceptionInfo, which builds the log path from
 * those facts, translates the signal into a Windows-style exception code and writes the sections
 * through the log buffer. CrashLogPath builds the log's path for ordinary callers by the same
 * folder rule.
 */
#include "shell/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <ctime>
#include <thread>

#include "cad/base/all_paths.h"
#include "crash_log.h"
#include "crash_sections.h"
#include "platform/win/system_info.h"
#include "shell/modules_file.h"

extern char** environ;

namespace {

// Each signal here has its own case in ExceptionCodeOf; one added without a case would be logged
// with code 0 as "an Unknown exception type".
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr char kLogName[] = "ERRORLOG.TXT";
constexpr char kReportProgram[] = "TV_XCrashReport";
constexpr std::size_t kAltStackSize = 256 * 1024;

// Admits a single report per process. If writing the report itself crashes with another of the
// signals, the nested call finds false here, returns at once and goes on to the default action
// instead of looping.
std::atomic<bool> gFirstCall{true};
// Static rather than local, so 32 KB of settings text doesn't burden the signal stack. Every
// DataFolder call overwrites it.
char gIniText[32768];

// The text carries its own article because the log puts it straight after "caused".
struct ExceptionName {
    unsigned code;
    const char* text;
};

constexpr ExceptionName kExceptionNames[] = {
    {0x40010005, "a Control-C"},
    {0x40010008, "a Control-Break"},
    {0x80000002, "a Datatype Misalignment"},
    {0x80000003, "a Breakpoint"},
    {0xC0000005, "an Access Violation"},
    {0xC0000006, "an In Page Error"},
    {0xC0000017, "a No Memory"},
    {0xC000001D, "an Illegal Instruction"},
    {0xC0000025, "a Noncontinuable Exception"},
    {0xC0000026, "an Invalid Disposition"},
    {0xC000008C, "a Array Bounds Exceeded"},
    {0xC000008D, "a Float Denormal Operand"},
    {0xC000008E, "a Float Divide by Zero"},
    {0xC000008F, "a Float Inexact Result"},
    {0xC0000090, "a Float Invalid Operation"},
    {0xC0000091, "a Float Overflow"},
    {0xC0000092, "a Float Stack Check"},
    {0xC0000093, "a Float Underflow"},
    {0xC0000094, "an Integer Divide by Zero"},
    {0xC0000095, "an Integer Overflow"},
    {0xC0000096, "a Privileged Instruction"},
    {0xC00000FD, "a Stack Overflow"},
    {0xC0000142, "a DLL Initialization Failed"},
    {0xE06D7363, "a Microsoft C++ Exception"},
};

// Uses write() directly, since stdio may hold a lock or be half updated at the moment of the
// crash.
void Trace(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

// Appends without allocating, which keeps it usable inside the handler. The target must already be
// terminated, and size counts the whole array including the terminator; text that doesn't fit is
// cut silently.
void Append(char* target, std::size_t size, const char* text) {
    std::size_t length = std::strlen(target);
    for (; *text && length + 1 < size; ++text)
        target[length++] = *text;
    target[length] = 0;
}

// The user's data folder: the users folder and [Logon] LastLogon of the
// maker's settings file (default "Guest"), ending in '/'.
void DataFolder(char* folder, std::size_t size, const char* usersFolder, const char* settingsFile) {
    // Guest stays in place when the settings file can't be read; a failed lookup or an empty name
    // brings it back below. With "/data/users" and LastLogon "anna" the result is
    // "/data/users/anna/".
    char user[260] = "Guest";
    if (crash::ReadSmallFile(settingsFile, gIniText, sizeof gIniText) >= 0 &&
        !crash::IniValue(gIniText, "Logon", "LastLogon", user, 259))
        std::strcpy(user, "Guest");
    if (!user[0])
        std::strcpy(user, "Guest");
    folder[0] = 0;
    Append(folder, size, usersFolder);
    // The first test guards the index: an empty users folder would otherwise read the byte before
    // the array. In that case the result is relative, such as "Guest/".
    if (folder[0] && folder[std::strlen(folder) - 1] != '/')
        Append(folder, size, "/");
    Append(folder, size, user);
    Append(folder, size, "/");
}

// Linux reports the tracing process on the TracerPid line, with 0 when there is none. An
// unreadable status file counts as no debugger.
bool DebuggerAttached() {
    static char status[8192];
    return crash::ReadSmallFile("/proc/self/status", status, sizeof status) > 0 &&
           crash::NumberAfter(status, "TracerPid:") != 0;
}

// Looks for the report program beside the running one: "/opt/tv/shell" gives the command
// "/opt/tv/TV_XCrashReport" with the argument "shell". True means that the child was started;
// nobody waits for it, so it can outlive this process.
bool StartReportProgram(const char* programPath) {
    char command[PATH_MAX] = "";
    const char* name = FileNamePart(programPath);
    // Copies the folder part with its slash, 8 characters for "/opt/tv/shell". A path without a
    // slash copies nothing, and posix_spawn then resolves the bare name in the current directory,
    // as it doesn't search PATH.
    std::strncat(command, programPath, static_cast<std::size_t>(name - programPath));
    Append(command, sizeof command, kReportProgram);
    // The program's own file name as its one argument, given as a word of
    // its own, so no shell ever reads it.
    char argument[NAME_MAX + 1] = "";
    Append(argument, sizeof argument, name);
    char* arguments[] = {command, argument, nullptr};
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0)
        return false;
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    pid_t child = 0;
    const bool started = ::posix_spawn(&child, command, &actions, nullptr, arguments, environ) == 0;
    ::posix_spawn_file_actions_destroy(&actions);
    return started;
}

}  // namespace

const char* DescribeException(unsigned code) {
    for (const ExceptionName& name : kExceptionNames) {
        if (name.code == code)
            return name.text;
    }
    return "an Unknown exception type";
}

// Without info the detail code is 0, which matches none of the specific cases, so the general code
// for the signal is returned.
unsigned ExceptionCodeOf(int signal, const siginfo_t* info, const void* context) {
    const int code = info ? info->si_code : 0;
    switch (signal) {
        case SIGSEGV: {
            // A fault just below the stack pointer is the stack running out.
            const auto address = reinterpret_cast<std::uintptr_t>(info ? info->si_addr : nullptr);
            const std::uintptr_t sp = context ? crash::StackPointer(context) : 0;
            // The window reaches just under 64 KiB to either side of the stack pointer: with sp
            // 0x20000, a fault at 0x1fff8 counts as stack overflow and one at 0x8000 as access
            // violation. The bounds are written as sums because subtracting 65536 from a small
            // value would wrap. SEGV_MAPERR limits this to unmapped addresses; a protection fault
            // stays an access violation.
            if (code == SEGV_MAPERR && sp != 0 && address + 65536 > sp && address < sp + 65536)
                return 0xC00000FD;
            return 0xC0000005;
        }
        case SIGBUS:
            return code == BUS_ADRALN ? 0x80000002 : 0xC0000006;
        case SIGILL:
            return code == ILL_PRVOPC || code == ILL_PRVREG ? 0xC0000096 : 0xC000001D;
        case SIGFPE:
            switch (code) {
                case FPE_INTDIV:
                    return 0xC0000094;
                case FPE_INTOVF:
                    return 0xC0000095;
                case FPE_FLTDIV:
                    return 0xC000008E;
                case FPE_FLTOVF:
                    return 0xC0000091;
                case FPE_FLTUND:
                    return 0xC0000093;
                case FPE_FLTRES:
                    return 0xC000008F;
                case FPE_FLTSUB:
                    return 0xC000008C;
                // Takes FPE_FLTINV as well as any detail code not listed above.
                default:
                    return 0xC0000090;
            }
        case SIGABRT:
            return 0xC0000025;
        default:
            return 0;
    }
}

// "/opt/tv/shell" gives "shell", a path without a slash comes back whole and one ending in a slash
// gives an empty string. The result points into the argument and lives as long as it does.
const char* FileNamePart(const char* path) {
    const char* slash = FindLastChar(path, '/');
    return slash ? slash + 1 : path;
}

// A null text is treated as empty and gives null, as does a character that isn't found.
const char* FindLastChar(const char* text, char c) {
    const char* last = nullptr;
    for (; text && *text; ++text) {
        if (*text == c)
            last = text;
    }
    return last;
}

// Reads the current paths, whereas the handler uses the copies made at installation, so the two
// agree as long as the paths and LastLogon haven't changed in between. It builds strings and is
// meant for normal code, not for the handler.
std::string CrashLogPath() {
    char folder[PATH_MAX];
    DataFolder(folder, sizeof folder, GetAllPaths()->usersFolder.c_str(),
               GetAllPaths()->sharedSettingsFile.c_str());
    return std::string(folder) + kLogName;
}

// Returns 1 when the report program was started, and 0 for a repeated call, a log that can't be
// created, an attached debugger or a failed start.
int RecordExceptionInfo(int signal, siginfo_t* info, void* context, const char* caller) {
    Trace("RecordExceptionInfo: start\n");
    if (!gFirstCall.exchange(false))
        return 0;

    char programPath[PATH_MAX] = "Unknown";
    // readlink doesn't terminate its result, so one byte is held back for the zero written below.
    const ssize_t length = ::readlink("/proc/self/exe", programPath, sizeof programPath - 1);
    if (length > 0)
        programPath[length] = 0;
    else
        std::strcpy(programPath, "Unknown");
    char programName[NAME_MAX + 1] = "";
    Append(programName, sizeof programName, FileNamePart(programPath));
    // Cuts the extension at the last dot: "shell.bin" is logged as "shell". The cast is sound
    // because the pointer leads into the writable local array.
    if (char* dot = const_cast<char*>(FindLastChar(programName, '.')))
        *dot = 0;

    Trace("RecordExceptionInfo: data folder\n");
    static char logPath[PATH_MAX];
    // The facts were copied at installation, so nothing here has to go through the path objects
    // while the process is in an unknown state.
    const crash::Facts& facts = crash::InstalledFacts();
    DataFolder(logPath, sizeof logPath, facts.usersFolder, facts.settingsFile);
    Append(logPath, sizeof logPath, kLogName);
    // Memory bytes and the stack may hold the user's data: the log is theirs alone.
    const int fd = ::open(logPath, O_WRONLY | O_CREAT | O_TRUNC | O_SYNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Trace("RecordExceptionInfo: error creating exception report\n");
        return 0;
    }

    const std::uintptr_t pc = context ? crash::ProgramCounter(context) : 0;
    const std::uintptr_t sp = context ? crash::StackPointer(context) : 0;
    crash::Mapping module{};
    static char modulePath[PATH_MAX];
    // Mappings whose name doesn't start with '/', such as "[vdso]", aren't files and are logged as
    // Unknown.
    const char* moduleName =
        crash::MappingOf(pc, module, modulePath, sizeof modulePath) && modulePath[0] == '/'
            ? FileNamePart(modulePath)
            : "Unknown";
    const unsigned code = ExceptionCodeOf(signal, info, context);
    Trace("RecordExceptionInfo: writing the log\n");
    // The text goes through the project's own formatter, so formats here must keep to the
    // conversions that FormatText knows; any other ends the text at that point.
    WriteLogText(fd, "%s caused %s (0x%08x) \r\nin module %s at %04x:%016lx.\r\n\r\n", programName,
                 DescribeException(code), code, moduleName, context ? crash::CodeSegment(context) : 0,
                 static_cast<unsigned long>(pc));
    WriteLogText(fd, "Exception handler called in %s.\r\n", caller);
    crash::WriteSystemInfo(fd);
    if (signal == SIGSEGV && info && context)
        WriteLogText(fd, "%s location %016lx caused an access violation.\r\n",
                     crash::FaultWasWrite(context) ? "Write to" : "Read from",
                     reinterpret_cast<unsigned long>(info->si_addr));
    if (context) {
        crash::WriteRegisters(fd, context);
        crash::WriteCodeBytes(fd, pc);
        crash::WriteStackDump(fd, sp);
    }
    crash::WriteBacktrace(fd);
    WriteLogText(fd, "Modules:\r\n\r\n");
    crash::WriteModuleList(fd);
    WriteLogText(fd, "\r\n===== [end of %s] =====\r\n", kLogName);
    // Log text is held in memory until a flush, so closing first would lose the end of the log.
    FlushLogText(fd);
    ::close(fd);

    // Checked after the log is complete, so a debugged process still leaves one and merely skips
    // the report program.
    if (DebuggerAttached()) {
        Trace("RecordExceptionInfo: debugger is present - continue search\n");
        return 0;
    }
    Trace("RecordExceptionInfo: starting the crash report program\n");
    return StartReportProgram(programPath) ? 1 : 0;
}

void ExceptionAttacher(int signal, siginfo_t* info, void* context) {
    Trace("ExceptionAttacher: intercepted exception\n");
    RecordExceptionInfo(signal, info, context, "ExceptionAttacher - CustomUnhandledExceptionFilter");
    // Whatever the report did, the process dies of the signal as it would have.
    struct sigaction original {};
    // The signal stays blocked while its handler runs, so the raise below is held pending and the
    // default action takes effect when this function returns.
    original.sa_handler = SIG_DFL;
    ::sigemptyset(&original.sa_mask);
    ::sigaction(signal, &original, nullptr);
    ::raise(signal);
}

// Does the work that isn't fit for a signal handler, such as allocation, time zone lookup and user
// name lookup. The handlers are registered last, so any signal they catch finds the facts filled
// in.
void InstallCrashHandler() {
    crash::Facts& facts = crash::InstalledFacts();
    facts.usersFolder[0] = 0;
    Append(facts.usersFolder, sizeof facts.usersFolder, GetAllPaths()->usersFolder.c_str());
    facts.settingsFile[0] = 0;
    Append(facts.settingsFile, sizeof facts.settingsFile, GetAllPaths()->sharedSettingsFile.c_str());
    facts.version[0] = 0;
    Append(facts.version, sizeof facts.version, GetProgramVersion().c_str());
    DWORD size = sizeof facts.userName;
    if (!GetUserName(facts.userName, &size))
        facts.userName[0] = 0;
    facts.processors = static_cast<int>(std::thread::hardware_concurrency());
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Seconds east of UTC at installation; a later change of daylight saving time isn't followed.
    facts.utcOffset = local.tm_gmtoff;

    // The backtrace's unwinder is loaded now, not while a signal is handled.
    void* frame[1];
    ::backtrace(frame, 1);

    // A handler for an exhausted stack can't run on that same stack. The block is allocated once
    // and kept for the life of the process, because the kernel goes on using it after this
    // function returns.
    static char* alternateStack = new char[kAltStackSize];
    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = kAltStackSize;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = ExceptionAttacher;
    // SA_SIGINFO passes the fault details and registers to the handler, and SA_ONSTACK moves it to
    // the alternate stack.
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals)
        ::sigaction(signal, &action, nullptr);
}
