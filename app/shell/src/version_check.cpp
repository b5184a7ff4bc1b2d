/*
 * Asks a server for the current version on a detached worker thread and hands the answer to the UI
 * thread as a numbered reply. StartVersionCheck numbers the check and starts the worker, which
 * stores a good answer in the shared reply map and posts its key to a window; the receiver
 * collects the text with TakeVersionReply. One mutex guards the counters, the cancelled checks and
 * the replies. StartUpVersionCheck decides from the stored settings whether a check is due.
 */
#include "shell/version_check.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <ctime>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "core/defaults.h"
#include "platform/net/http_fetch.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "shell/ver_check_dlg.h"

namespace {

constexpr int kProbeTimeoutMs = 5000;
constexpr int kFetchTimeoutMs = 20000;
constexpr auto kExitWait = std::chrono::seconds(3);
constexpr std::size_t kLongestName = 127;

// What the workers and the UI thread share.
struct CheckState {
    std::mutex mutex;
    std::condition_variable ended;
    unsigned lastCheck = 0;
    int running = 0;
    bool exiting = false;
    std::set<unsigned> cancelled;
    LPARAM lastReply = 0;
    std::map<LPARAM, std::string> replies;
};

CheckState& State() {
    static CheckState state;
    return state;
}

bool Cancelled(unsigned check) {
    // Check 0, used by FetchVersionText, is never in the cancelled set, so only exiting can stop
    // it.
    CheckState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.exiting || state.cancelled.count(check) != 0;
}

std::string FetchUnless(const std::string& host, const std::string& file, unsigned check) {
    std::string line;
    if (!netFetchFirstLine(
            netParseServer(host), file, kFetchTimeoutMs, [check] { return Cancelled(check); }, line))
        return {};
    // Case matters: "version 6.50" is no answer.
    return line.rfind("Version ", 0) == 0 ? line.substr(8) : std::string();
}

void VersionCheckThread(unsigned check, int connection, HWND replyWindow, UINT message, std::string host,
                        std::string file) {
    // A modem checks as a direct connection: there is no dial-up to wait for.
    const int state = connection == 2 ? DetectConnection(host.c_str()) : 1;
    std::string text;
    if (state == 1 && !Cancelled(check))
        text = FetchUnless(host, file, check);
    CheckState& shared = State();
    std::lock_guard<std::mutex> lock(shared.mutex);
    // Cancellation is tested again under the lock, as it may have come after the fetch ended.
    if (!text.empty() && !shared.exiting && shared.cancelled.count(check) == 0) {
        const LPARAM reply = ++shared.lastReply;
        // Stored before the post, so the text is there when the message is handled. If posting
        // fails nobody will collect it, and the entry is removed.
        shared.replies[reply] = text;
        if (!PostMessage(replyWindow, message, 0, reply))
            shared.replies.erase(reply);
    }
    shared.cancelled.erase(check);
    --shared.running;
    shared.ended.notify_all();
}

}  // namespace

std::string VersionCheckServer() {
    char server[256] = "";
    coreGetDefault(kVersionSection, "Server", kDefaultVersionServer, server, sizeof server);
    return server;
}

unsigned StartVersionCheck(int connection, HWND replyWindow, UINT message, const char* host, const char* file,
                           bool /*wait*/) {
    CheckState& state = State();
    unsigned check = 0;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.exiting = false;
        check = ++state.lastCheck;
        // Counted here and not in the worker, so that EndVersionChecks also waits for a thread
        // that has not begun to run.
        ++state.running;
    }
    // Each worker keeps its own copies, at most 127 characters each.
    std::string hostName = std::string(host ? host : "").substr(0, kLongestName);
    std::string fileName = std::string(file ? file : "").substr(0, kLongestName);
    std::thread(VersionCheckThread, check, connection, replyWindow, message, std::move(hostName),
                std::move(fileName))
        .detach();
    return check;
}

void EndVersionChecks() {
    CheckState& state = State();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.exiting = true;
    // The wait releases the mutex, which workers need in order to finish. After three seconds it
    // returns even if some still run.
    state.ended.wait_for(lock, kExitWait, [&] { return state.running == 0; });
}

void EndVersionCheck(unsigned check) {
    CheckState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    // Ignores 0 and numbers not yet given out.
    if (check != 0 && check <= state.lastCheck)
        state.cancelled.insert(check);
}

// Removes the reply as it returns it; an unknown key, or one taken before, gives an empty string.
std::string TakeVersionReply(LPARAM reply) {
    CheckState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const auto found = state.replies.find(reply);
    if (found == state.replies.end())
        return {};
    std::string text = std::move(found->second);
    state.replies.erase(found);
    return text;
}

int DetectConnection(const char* host) {
    return netServerReachable(netParseServer(host ? host : ""), kProbeTimeoutMs) ? 1 : -1;
}

std::string FetchVersionText(const char* host, const char* file) {
    return FetchUnless(host ? host : "", file ? file : "", 0);
}

// Whole days since noon on 1 January 1980, local time: noon on 2 January gives 1, an hour earlier
// still 0.
long long VersionDayNumber() {
    std::tm start{};
    start.tm_year = 80;
    start.tm_mon = 0;
    start.tm_mday = 1;
    start.tm_hour = 12;
    start.tm_isdst = -1;
    const std::time_t from = std::mktime(&start);
    const std::time_t now = std::time(nullptr);
    return static_cast<long long>(std::floor(std::difftime(now, from) / 86400.0));
}

void StartUpVersionCheck(CWnd* mainFrame) {
    if (coreGetDefaultInt(kVersionSection, "Configured", 0) == 0) {
        CVerCheckDlg settings(mainFrame);
        settings.DoModal();
    }
    if (coreGetDefaultInt(kVersionSection, "Check", 0) == 0)
        return;
    const long long days = coreGetDefaultInt(kVersionSection, "Days", 30);
    const long long last = coreGetDefaultInt(kVersionSection, "LastCheck", 0);
    // With a last check on day 100 and 30 days between checks, day 130 returns here and day 131
    // goes on. LastCheck is written by VersionCheckReply, so a check that brings no reply is tried
    // again at the next start.
    if (VersionDayNumber() - last <= days)
        return;
    const std::string server = VersionCheckServer();
    StartVersionCheck(coreGetDefaultInt(kVersionSection, "Connection", 2),
                      mainFrame ? mainFrame->GetSafeHwnd() : nullptr, kVersionCheckReply, server.c_str(),
                      kVersionFile, true);
}
