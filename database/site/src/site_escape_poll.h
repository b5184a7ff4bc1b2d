#pragma once
// Escape polled at every step of a long export. Reading the CAD window's
// Escape flag is cheap, but running the waiting messages costs more than
// writing a vertex, so they run (dbfCheckEscape) only every few hundred
// polls; a key pressed in between is seen at the next run.

#include "cad/window/cad_window.h"

// Polls left before the messages run next; counted across calls, so that
// many short chains pump no more than one long one.
inline int g_sitePollsBeforePump = 0;

// Whether the next poll runs the waiting messages: a pass that gathers what
// it draws draws it before them.
inline bool SitePollPumpsNext() {
    return g_sitePollsBeforePump <= 0;
}

// cancelled as dbfCheckEscape leaves it (sticky), and returned.
int dbfPollEscape(int& cancelled);

// The same for a pass that polls at every side it draws: between the runs
// of messages the window's flag is read in place, the window looked up
// again only after messages ran.
class tSiteEscapePoll {
public:
    tSiteEscapePoll();
    // As dbfPollEscape: one poll toward the next run of messages.
    int operator()(int& cancelled) {
        if (m_cad == nullptr || g_sitePollsBeforePump <= 0)
            return PollAfresh(cancelled);
        --g_sitePollsBeforePump;
        return Pressed(cancelled);
    }
    // The flag alone, for the polls within a step: a step may poll a dozen
    // times in less than a vertex takes, and a run of messages at every
    // 256th of those would cost more than the pass.
    int Pressed(int& cancelled) const {
        cancelled = cancelled != 0 || (m_cad != nullptr && m_cad->CCadWindow::GetAbortFlag()) ? 1 : 0;
        return cancelled;
    }

private:
    int PollAfresh(int& cancelled);
    CCadWindow* m_cad;
};
