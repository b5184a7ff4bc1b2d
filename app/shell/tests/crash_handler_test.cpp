// A process that crashes writes the error log: what happened, the registers,
// the stack, a backtrace naming the crashing function and every module with
// its version; the crash-report program is started with the program's name;
// the next start offers the report.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ui/modal_answers.h"
#include "shell/crash_handler.h"
#include "shell/crash_report_offer.h"
#include "shell_fixture.h"

extern "C" __attribute__((noinline, visibility("default"))) void TvCrashingFunctionOnPurpose(
    volatile int* where) {
    *where = 42;
}

namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs crash in a child process with the handler installed; its wait status.
template <typename Crash>
int CrashChild(Crash crash) {
    const pid_t child = ::fork();
    if (child == 0) {
        InstallCrashHandler();
        crash();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

std::string ProgramFolder() {
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    path[length > 0 ? length : 0] = 0;
    const std::string program = path;
    return program.substr(0, program.rfind('/') + 1);
}

}  // namespace

TEST_F(ShellTest, ACrashWritesTheErrorLogAndStartsTheReportProgram) {
    const std::filesystem::path log = m_user / "ERRORLOG.TXT";
    int status = CrashChild([] { TvCrashingFunctionOnPurpose(reinterpret_cast<volatile int*>(16)); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);  // the process still dies of its signal
    const std::string text = ReadAll(log);
    EXPECT_NE(text.find(" caused an Access Violation (0xc0000005) \r\nin module "), std::string::npos)
        << text;
    EXPECT_NE(
        text.find("Exception handler called in ExceptionAttacher - CustomUnhandledExceptionFilter.\r\n"),
        std::string::npos);
    EXPECT_NE(text.find("Running Terravane 6.50 (Build 19).\r\n"), std::string::npos);
    EXPECT_NE(text.find("Write to location 0000000000000010 caused an access violation.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("Bytes at CS:EIP:\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nStack:\r\n0x"), std::string::npos);
    // The backtrace names the function that crashed.
    const std::size_t backtrace = text.find("Backtrace:\r\n");
    ASSERT_NE(backtrace, std::string::npos);
    EXPECT_NE(text.find("TvCrashingFunctionOnPurpose", backtrace), std::string::npos)
        << text.substr(backtrace, 2000);
    // Every mapped module, ours with its version block.
    EXPECT_NE(text.find("Module 1\r\n"), std::string::npos);
    const std::size_t core = text.find("/libCore.so\r\n");
    ASSERT_NE(core, std::string::npos);
    EXPECT_NE(text.find("   Company:    Vellmora Software\r\n", core), std::string::npos);
    EXPECT_NE(text.find("   FileVer:    6.5.0.0\r\n", core), std::string::npos);
    EXPECT_NE(text.find("/libc.so.6\r\n"), std::string::npos);
    const std::string end = "\r\n===== [end of ERRORLOG.TXT] =====\r\n";
    EXPECT_EQ(text.substr(text.size() - end.size()), end);

    // With a crash-report program beside the program it is started with the
    // program's name as its one argument.
    const std::string reporter = ProgramFolder() + "TV_XCrashReport";
    const std::filesystem::path said = m_folder / "reporter.txt";
    std::ofstream(reporter) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$TV_REPORT_OUT\"\n";
    std::filesystem::permissions(reporter, std::filesystem::perms::owner_all);
    ::setenv("TV_REPORT_OUT", said.c_str(), 1);
    status = CrashChild([] { std::abort(); });
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT);
    EXPECT_NE(ReadAll(log).find("caused a Noncontinuable Exception (0xc0000025)"), std::string::npos);
    // The report program runs on after the crashed process: its script stays
    // until it has answered, however slow a loaded machine starts it.
    for (int i = 0; i < 500 && ReadAll(said).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::filesystem::remove(reporter);
    EXPECT_EQ(ReadAll(said), "1|Shell_tests");
}

TEST_F(ShellTest, TheStartAfterACrashOffersTheReport) {
    const std::string modules = (m_user / "Modules.ver").string();
    std::ofstream(modules) << "Terravane.exe - 6.50 (Build 19)\r\n";
    EXPECT_FALSE(OfferCrashReport(modules, m_folder.string() + "/"));  // no log
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int status = CrashChild([] { std::raise(SIGFPE); });
    ASSERT_TRUE(WIFSIGNALED(status));
    uiQueueAnswer(IDNO);
    EXPECT_TRUE(OfferCrashReport(modules, m_folder.string() + "/"));
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_NE(uiModalRecords().back().text.find((m_user / "ERRORLOG.TXT").string()), std::string::npos);
    // Once the start has written "Modules.ver" again the report is old news.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ofstream(modules) << "Terravane.exe - 6.50 (Build 19)\r\n";
    EXPECT_FALSE(OfferCrashReport(modules, m_folder.string() + "/"));
}

TEST(CrashHandler, SignalsAreNamedAsTheFaultsTheyStandFor) {
    struct Case {
        int signal, code;
        const char* text;
    } cases[] = {
        {SIGFPE, FPE_INTDIV, "an Integer Divide by Zero"}, {SIGFPE, FPE_FLTOVF, "a Float Overflow"},
        {SIGILL, ILL_ILLOPC, "an Illegal Instruction"},    {SIGILL, ILL_PRVOPC, "a Privileged Instruction"},
        {SIGBUS, BUS_ADRALN, "a Datatype Misalignment"},   {SIGBUS, BUS_ADRERR, "an In Page Error"},
        {SIGSEGV, SEGV_ACCERR, "an Access Violation"},     {SIGABRT, SI_TKILL, "a Noncontinuable Exception"},
    };
    for (const Case& c : cases) {
        siginfo_t info{};
        info.si_code = c.code;
        EXPECT_STREQ(DescribeException(ExceptionCodeOf(c.signal, &info, nullptr)), c.text) << c.signal;
    }
    EXPECT_STREQ(DescribeException(0x12345678), "an Unknown exception type");
    EXPECT_STREQ(FileNamePart("/usr/lib/libc.so.6"), "libc.so.6");
    EXPECT_STREQ(FileNamePart("terravane"), "terravane");
}
