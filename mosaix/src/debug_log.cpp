/*
 * Appends timed lines for one operation to a log file while the debug switch is on. A log object
 * opens its file as it is made, and without an open file Line does nothing, so callers need no
 * test of the switch. End writes the closing line and closes the file; the destructor closes it
 * for a run that left without End.
 */
#include "debug_log.h"

#include <cstdarg>
#include <ctime>
#include <string>

#include "core/data_folders.h"
#include "platform/win/profile.h"

namespace {

std::string Now() {
    char text[128];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (std::strftime(text, sizeof text, "%H:%M:%S %d/%m/%Y", &local) == 0)
        return {};
    return text;
}

}  // namespace

int& mosaixDebugSwitch() {
    // The initialiser runs at the first call only, so a later edit of the settings has no effect
    // in this process.
    static int on = [] {
        char base[MAX_PATH * 4] = {};
        coreGetVLPath(base);
        return static_cast<int>(
            GetPrivateProfileInt("Debugging", "Mosaix", 0, (std::string(base) + "vellmor.ini").c_str()));
    }();
    return on;
}

tMosaixLog::tMosaixLog(const char* operation) {
    if (mosaixDebugSwitch() == 0)
        return;
    char users[MAX_PATH * 4] = {};
    coreGetVLUserPath(users);
    m_file = std::fopen((std::string(users) + "/Mosaix.dbg").c_str(), "a+");
    if (m_file == nullptr) {
        mosaixDebugSwitch() = 0;
        return;
    }
    Line("%s: Debugging run started at %s\n", operation, Now().c_str());
}

tMosaixLog::~tMosaixLog() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

void tMosaixLog::Line(const char* format, ...) {
    if (m_file == nullptr)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_file, format, args);
    va_end(args);
    // Handed to the system at once, so a crash in the kit leaves the log's lines.
    std::fflush(m_file);
}

int tMosaixLog::End(int status) {
    // Only 1 counts as success, so a status of 0 is logged as an error too.
    if (status == 1)
        Line("Debugging run ended at %s\n", Now().c_str());
    else
        Line("Debugging run ended with an error at %s\n", Now().c_str());
    if (m_file != nullptr)
        std::fclose(m_file);
    // Cleared so that the destructor does not close the file a second time and later lines are
    // dropped.
    m_file = nullptr;
    return status;
}
