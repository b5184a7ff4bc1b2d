// What the command libraries register with the Database library: the
// spreadsheet type and close function of the current command window, and the
// water library's link-record hook; and the message pump of long work.

#include <chrono>

#include "cad/base/cad_library.h"
#include "database/points/database_app.h"
#include "platform/ui/win_app.h"

namespace {

char gSpreadType = ' ';
void (*gCloseCurrent)() = nullptr;
tLinkRecordHook gLinkRecordHook = nullptr;

// A key pressed is seen within this, well before a user notices a wait.
constexpr std::chrono::milliseconds kPacedPumpSpacing{4};
int gPacedPolls = 0;
std::chrono::steady_clock::time_point gLastPacedPump{};
int gLastPacedAnswer = 1;

}  // namespace

void dbfSetSpreadType(char type) {
    gSpreadType = type;
}

char dbfGetSpreadType() {
    return gSpreadType;
}

void dbfSetCurrentClass(void (*close)()) {
    gCloseCurrent = close;
    gSpreadType = ' ';
}

bool dbfKillCurrentClass() {
    gSpreadType = ' ';
    // The function unregisters itself; one that does not stays registered.
    if (gCloseCurrent != nullptr)
        gCloseCurrent();
    return gCloseCurrent == nullptr;
}

void dbfFlowmereSetDataHook(tLinkRecordHook hook) {
    gLinkRecordHook = hook;
}

bool dbfFlowmereGetRecord(void* element, LinkRecord& record, bool flag, char* text1, char* text2) {
    return gLinkRecordHook != nullptr && gLinkRecordHook(element, record, flag, text1, text2);
}

int dbfPumpMessages() {
    // The platform's pump posts the quit again, so the main loop ends too.
    const tPumpingResumed resumed;
    return PeekAndPump() ? 1 : 0;
}

CPacedMessagePolls::CPacedMessagePolls() {
    // The walk's first poll runs what waits, however recently others did.
    if (gPacedPolls++ == 0)
        gLastPacedPump = {};
}

CPacedMessagePolls::~CPacedMessagePolls() {
    --gPacedPolls;
}

int dbfPumpMessagesForPoll() {
    if (gPacedPolls == 0)
        return dbfPumpMessages();
    const auto now = std::chrono::steady_clock::now();
    if (now - gLastPacedPump >= kPacedPumpSpacing) {
        gLastPacedAnswer = dbfPumpMessages();
        gLastPacedPump = std::chrono::steady_clock::now();
    }
    return gLastPacedAnswer;
}
