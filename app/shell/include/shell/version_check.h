#pragma once
// The version check: a worker fetches "Tevan65Ver.txt" from the maker's web
// server, and the reply (message 11023, lParam naming the text) is compared
// on the UI thread with the program's own version. Settings live in section
// "Version Check" of the program defaults: Configured, Check, Days,
// Connection (0 modem, 1 LAN, 2 auto-detect) and LastCheck, and Server, the
// host (with ":port" when not 80). Dial-up connections have no counterpart
// here: "Modem" checks as a direct connection does.

#include <string>

#include "platform/win/windefs.h"

class CWnd;

inline constexpr UINT kVersionCheckReply = WM_USER + 9999;  // 11023
inline constexpr char kVersionSection[] = "Version Check";
inline constexpr char kVersionFile[] = "Tevan65Ver.txt";
inline constexpr char kDefaultVersionServer[] = "www.vellmora.com";
inline constexpr char kUpdatePage[] = "https://www.vellmora.com/downloads";

// The server setting ("Server", default the maker's host).
std::string VersionCheckServer();

// Starts a worker that checks and posts message with the reply's number as
// lParam to replyWindow; returns at once with the check's number. The wait
// flag asked the worker to wait for a dial-up connection; there is none here.
unsigned StartVersionCheck(int connection, HWND replyWindow, UINT message, const char* host, const char* file,
                           bool wait);
// The exit event: ends every running check (or only the numbered one) and,
// for all, waits a moment for the workers to let go of the network.
void EndVersionChecks();
void EndVersionCheck(unsigned check);
// The text a reply names; each reply carries its own, taken once.
std::string TakeVersionReply(LPARAM reply);

// 1 connected (the server resolves and takes a connection on its port), -1
// not connected; there is no remote access to fall back on.
int DetectConnection(const char* host);
// The version text after "Version " of the file's first line; empty on any failure.
std::string FetchVersionText(const char* host, const char* file);

// Whole days from 1 January 1980, 12:00 local time, to now.
long long VersionDayNumber();

// A version text "6.50 BETA (Build 19)" as the check reads it.
struct ParsedVersion {
    int major = 0;
    int minor = 0;  // a minor below 10 counts tenfold: 6.5 is 6.50
    bool beta = false;
    int build = 0;
};
// False when the text has no ".".
bool ParseVersionText(const std::string& text, ParsedVersion& version);
enum class VersionNews { kUpToDate, kNewRelease, kUpdate };
VersionNews CompareVersions(const ParsedVersion& own, const ParsedVersion& received);

// The reply on the UI thread: notes the day of the check, compares and shows
// the new-release message or the update notice. 1 up to date, else 0.
int VersionCheckReply(CWnd* owner, const std::string& received);

// Start-up's part: the settings dialog on a first run, then the check when
// one is due.
void StartUpVersionCheck(CWnd* mainFrame);
