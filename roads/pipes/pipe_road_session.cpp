/*
 * The destructor closes the road only if the constructor opened it, and clears the control's flag
 * either way.
 */
#include "pipes/pipe_road_session.h"

#include "database/road/road_opening.h"
#include "pipes/pipe_control.h"

PipeRoadSession::PipeRoadSession(CPipeControl& control) : m_control(control), m_open(dbfRoadOpen() != 0) {
    m_control.roadOpen = m_open;
}

PipeRoadSession::~PipeRoadSession() {
    if (m_open)
        dbfRoadClose();
    m_control.roadOpen = false;
}
