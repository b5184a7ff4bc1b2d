#include "road_view_device.h"

tRoadViewDevice::tRoadViewDevice(CWnd* window, CDC* instead) {
    if (instead != nullptr) {
        // The pens, brushes and fonts a primitive makes go with it, so the
        // device must not keep them selected.
        m_dc = instead;
        m_saved = instead->SaveDC();
    } else {
        m_dc = &m_client.emplace(window);
    }
}

tRoadViewDevice::~tRoadViewDevice() {
    if (!m_client)
        m_dc->RestoreDC(m_saved);
}
