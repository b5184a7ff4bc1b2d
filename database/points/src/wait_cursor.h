#pragma once
// The CAD window's wait cursor for as long as a long step of the library runs.

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"

class tDbfWaitCursor {
public:
    tDbfWaitCursor() : m_cad(dbfCadWindow()) {
        if (m_cad != nullptr)
            m_cad->gsCursorWait(true);
    }
    ~tDbfWaitCursor() {
        if (m_cad != nullptr)
            m_cad->gsCursorWait(false);
    }
    tDbfWaitCursor(const tDbfWaitCursor&) = delete;
    tDbfWaitCursor& operator=(const tDbfWaitCursor&) = delete;

private:
    CCadWindow* m_cad;
};
