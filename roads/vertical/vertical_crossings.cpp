// The pipes and culverts of the project's networks that cross the road,
// shown in the long section by their cross-sectional shape and a label, so
// their cover can be seen while the grades are shaped.

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/road_state.h"
#include "vertical/crossing_shapes.h"
#include "vertical/vertical_alignment.h"

void CVerticalAlignment::LoadCrossingPipes(const char* designFile) {
    m_crossings.Destroy();
    char text[256] = "";
    coreGetJobDefault("LongSection", "VertAlignFlag", "", text, sizeof text);
    if (coreGetFieldInt(text, 0, 1, ',') == 0)
        return;
    m_crossingPen = coreGetFieldInt(text, 1, 2, ',');
    coreGetJobDefault("LongSection", "CrossingPipes", "", text, sizeof text);
    const long services = coreGetFieldInt(text, 0, 1, ',');
    if (services == 0)
        return;
    const int further = coreGetFieldInt(text, 0, 2, ',');
    // The road file as it stands now: the finder may run before the design
    // file is taken for the sheets.
    CPipeCrossing finder(dbfGetDesFile(), designFile ? designFile : "", roadState().frame, CPipeCrossing::kRoad);
    finder.CollectAlignment(&m_crossings, CPipeCrossing::kRoad, services, further, 0);
}

void CVerticalAlignment::DrawCrossingPipes() {
    const int pen = m_crossingPen;
    for (auto* e = static_cast<CrossEle*>(m_crossings.First()); e; e = static_cast<CrossEle*>(e->Next())) {
        DrawCrossingBarrels(pen, *e);
        char label[512];
        std::snprintf(label, sizeof label, "%s\nChg=%.3f IL=%.3f", CrossingLabelTitle(*e).c_str(), e->offset,
                      e->level);
        dbfRoadPlotText(label, e->offset, e->level - CrossingLabelDrop(*e), -12, 0, 270, pen, 2);
    }
}
