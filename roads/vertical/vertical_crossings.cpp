// The pipes and culverts of the project's networks that cross the road,
// shown in the long section by their cross-sectional shape and a label, so
// their cover can be seen while the grades are shaped.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/points/database_utilities.h"
#include "database/roadwindow/road_window_calls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/road_state.h"
#include "vertical/vertical_alignment.h"

namespace {

constexpr int kLineStyle = 1;

double Metres(std::int32_t millimetres) {
    return millimetres / 1000.0;
}

void Line(int pen, double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(pen, kLineStyle, x1, y1, x2, y2, 0);
}

// The rectangle from the bottom's left corner.
void Rectangle(int pen, double left, double bottom, double width, double height) {
    Line(pen, left, bottom, left + width, bottom);
    Line(pen, left + width, bottom, left + width, bottom + height);
    Line(pen, left + width, bottom + height, left, bottom + height);
    Line(pen, left, bottom + height, left, bottom);
}

// One barrel centred at x on the invert; the sizes in metres, s[3]..s[9].
void Barrel(int pen, const char* shape, double x, double invert, const double* s) {
    if (std::strcmp(shape, "Pipe") == 0) {
        const double centre = invert + s[6] / 2.0;
        const double lowest = centre - s[5] / 2.0;
        dbfRoadPlotArc(pen, kLineStyle, x, centre, x, lowest, x, lowest, 0);
    } else if (std::strcmp(shape, "Box") == 0) {
        Rectangle(pen, x - s[5] / 2.0, invert, s[5], s[7]);
    } else if (std::strcmp(shape, "Custom") == 0) {
        Rectangle(pen, x - s[5] / 2.0, invert - (s[7] - s[4]) / 2.0, s[5], s[7]);
    } else if (std::strcmp(shape, "Portal") == 0) {
        const double left = x - s[5] / 2.0;
        const double right = x + s[5] / 2.0;
        const double knee = invert + s[8];
        const double roof = invert + s[7];
        Line(pen, left, invert, right, invert);
        Line(pen, left, invert, left, knee);
        Line(pen, right, invert, right, knee);
        Line(pen, left, knee, left + s[9], roof);
        Line(pen, left + s[9], roof, right - s[9], roof);
        Line(pen, right - s[9], roof, right, knee);
    } else if (std::strcmp(shape, "Open Drain") == 0) {
        const double bottom = s[4];
        const double left = x - bottom / 2.0;
        const double right = x + bottom / 2.0;
        if (bottom > 0.0)
            Line(pen, left, invert, right, invert);
        Line(pen, left, invert, left - s[5], invert + s[3]);
        Line(pen, right, invert, right + s[7], invert + s[3]);
    }
}

}  // namespace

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
        const double s[10] = {0,
                              0,
                              0,
                              Metres(e->size1),
                              Metres(e->size2),
                              Metres(e->overallWidth),
                              Metres(e->insideHeight),
                              Metres(e->overallHeight),
                              Metres(e->kneeHeight),
                              Metres(e->kneeOffset)};
        const bool drain = std::strcmp(e->shape, "Open Drain") == 0;
        const double spacing = drain ? s[5] + s[7] + s[4] : s[5];
        const int barrels = e->count > 0 ? e->count : 1;
        double x = e->offset - barrels * spacing / 2.0 + spacing / 2.0;
        for (int n = 0; n < barrels; ++n, x += spacing)
            Barrel(pen, e->shape, x, e->level, s);

        double drop = 0.0;
        if (drain)
            drop = s[5] != 0.0 ? s[5] / 2.0 : s[7] / 2.0;
        else
            drop = s[7] != 0.0 ? s[7] / 2.0 : s[5] / 2.0;
        char label[512];
        if (std::strcmp(e->service, "Sewer") == 0 || std::strcmp(e->service, "Storm") == 0 ||
            std::strcmp(e->service, "Pipe") == 0)
            std::snprintf(label, sizeof label, "%s %s - %s\nChg=%.3f IL=%.3f", e->service, e->node, e->nextNode,
                          e->offset, e->level);
        else
            std::snprintf(label, sizeof label, "%s %s\nChg=%.3f IL=%.3f", e->service, e->name, e->offset,
                          e->level);
        dbfRoadPlotText(label, e->offset, e->level - drop, -12, 0, 270, pen, 2);
    }
}
