#pragma once
// What the road window draws while a benchmark's work runs, recorded in the
// place of its own device at the size of its client area, and a reference
// image of that size for QPainter to draw the same in.

#include <memory>

#include "../cad/recorded_lines.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"

template <class Work>
tRecordedDrawing RecordedOnRoadWindow(CRoadWnd& road, Work&& work) {
    RECT client{};
    road.GetClientRect(&client);
    CRecordingDC recording(client.right, client.bottom);
    recording.ClearCalls();
    road.SetDrawingDevice(&recording);
    work();
    road.SetDrawingDevice(nullptr);
    return RecordedDrawingOf(recording.GetCalls());
}

inline std::unique_ptr<tReferenceLines> ReferenceImageOf(CRoadWnd& road) {
    RECT client{};
    road.GetClientRect(&client);
    return std::make_unique<tReferenceLines>(client.right, client.bottom);
}
