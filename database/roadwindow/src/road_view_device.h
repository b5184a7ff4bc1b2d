#pragma once
// The device a road window primitive draws on: a client device context of
// the window, or the device put in its place (CRoadWnd::SetDrawingDevice),
// which each primitive leaves as it found it.

#include <optional>

#include "platform/ui/paint_dc.h"

class tRoadViewDevice {
public:
    tRoadViewDevice(CWnd* window, CDC* instead);
    ~tRoadViewDevice();
    tRoadViewDevice(const tRoadViewDevice&) = delete;
    tRoadViewDevice& operator=(const tRoadViewDevice&) = delete;

    CDC* operator->() const { return m_dc; }
    CDC& operator*() const { return *m_dc; }

private:
    std::optional<CClientDC> m_client;
    CDC* m_dc;
    int m_saved = 0;
};
