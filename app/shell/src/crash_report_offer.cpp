/*
 * Asks the user, after a run that left an error log newer than the modules file, whether to look
 * at the report, and opens it in the report program or, failing that, through the shell.
 */
#include "shell/crash_report_offer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/ui/message_box.h"
#include "platform/win/programs.h"
#include "shell/crash_handler.h"

namespace {

bool ModifiedAt(const std::string& path, timespec& when) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    when = status.st_mtim;
    return true;
}

bool Later(const timespec& a, const timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

std::string ProgramName() {
    char path[4096];
    // readlink writes no closing zero, so one byte is kept free for it.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "terravane";
    path[length] = 0;
    return FileNamePart(path);
}

}  // namespace

bool OfferCrashReport(const std::string& modulesFile, const std::string& programFolder) {
    const std::string log = CrashLogPath();
    timespec logTime{}, modulesTime{};
    // Without a modules file any log is offered; with one, an equal time is not enough.
    if (!ModifiedAt(log, logTime) || (ModifiedAt(modulesFile, modulesTime) && !Later(logTime, modulesTime)))
        return false;
    const std::string question =
        "Terravane ended unexpectedly the last time it ran.\nAn error report was written to\n" + log +
        "\n\nDo you want to look at the report now?";
    // A refusal still returns true: the result says that the question was put.
    if (MessageBox(nullptr, question.c_str(), "Terravane Error Report",
                   MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return true;
    const std::string reporter = programFolder + "TV_XCrashReport";
    // As with WinExec, a result up to 31 means the start failed.
    if (::access(reporter.c_str(), X_OK) != 0 || winExecArguments({reporter, ProgramName()}) <= 31)
        winShellOpen(log.c_str(), nullptr, nullptr);
    return true;
}
