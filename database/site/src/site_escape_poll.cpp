#include "site_escape_poll.h"

#include "database/points/database_app.h"
#include "database/points/site_display.h"

namespace {

constexpr int kPollsPerPump = 256;

}  // namespace

int dbfPollEscape(int& cancelled) {
    if (g_sitePollsBeforePump-- <= 0) {
        g_sitePollsBeforePump = kPollsPerPump - 1;
        return dbfCheckEscape(cancelled, 0);
    }
    int pressed = 0;
    if (CCadWindow* cad = dbfCadWindow())
        cad->CheckEscapePressed(pressed, 0);
    cancelled = cancelled != 0 || pressed != 0 ? 1 : 0;
    return cancelled;
}

tSiteEscapePoll::tSiteEscapePoll() : m_cad(dbfCadWindow()) {}

int tSiteEscapePoll::PollAfresh(int& cancelled) {
    const int result = dbfPollEscape(cancelled);
    m_cad = dbfCadWindow();
    return result;
}
