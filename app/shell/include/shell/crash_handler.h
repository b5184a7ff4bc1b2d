#pragma once
// The crash handler: on a fatal signal (SIGSEGV, SIGBUS, SIGILL, SIGFPE,
// SIGABRT) it writes "ERRORLOG.TXT" into the user's data folder (what
// happened, the machine, the registers, the bytes at the faulting
// instruction, a raw stack dump, a backtrace and every mapped module with its
// version), then starts the crash-report program "TV_XCrashReport" from the
// program's folder and lets the process die of the signal. It runs once per
// process, on the faulting thread, with async-signal-safe calls only. There
// is no minidump on this system.

#include <csignal>
#include <string>

// Installs ExceptionAttacher for the fatal signals, with a stack of its own
// so that a stack overflow is reported too. Takes what the handler cannot
// find out safely later (the users folder, the maker's settings file, the
// program's version, the user).
void InstallCrashHandler();

// The signal handler.
void ExceptionAttacher(int signal, siginfo_t* info, void* context);
// Writes the report; 1 when the crash-report program was started, else 0
// (also on every call after the first).
int RecordExceptionInfo(int signal, siginfo_t* info, void* context, const char* caller);

// The text of a fault code of the table ("an Access Violation"), or "an
// Unknown exception type"; the code a signal stands for.
const char* DescribeException(unsigned code);
unsigned ExceptionCodeOf(int signal, const siginfo_t* info, const void* context);

// The text after the last '/', or the whole path; the last c in text or null.
const char* FileNamePart(const char* path);
const char* FindLastChar(const char* text, char c);

// "ERRORLOG.TXT" of the folder the handler writes to, for the user logged on
// now (the maker's settings file [Logon] LastLogon, default "Guest").
std::string CrashLogPath();
