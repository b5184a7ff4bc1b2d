// What the command libraries register with the Database library: the
// spreadsheet type and close function of the current command window, and the
// water library's link-record hook; and the message pump of long work.

#include "cad/base/cad_library.h"
#include "database/points/database_app.h"
#include "paced_pump.h"
#include "platform/ui/win_app.h"

namespace {

char gSpreadType = ' ';
void (*gCloseCurrent)() = nullptr;
tLinkRecordHook gLinkRecordHook = nullptr;

int gPacedPolls = 0;
// A key pressed is seen within this, well before a user notices a wait.
tPacedPump gPollPump{4};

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

tCloseCurrentClass dbfCurrentClass() {
    return gCloseCurrent;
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
        gPollPump.Restart();
}

CPacedMessagePolls::~CPacedMessagePolls() {
    --gPacedPolls;
}

int dbfPumpMessagesForPoll() {
    if (gPacedPolls == 0)
        return dbfPumpMessages();
    return gPollPump.Pump();
}

int tPacedPump::Pump() {
    if (m_pacer.Due()) {
        m_lastAnswer = dbfPumpMessages();
        m_pacer.Passed();
    }
    return m_lastAnswer;
}
