#include "site_roads_marks_plot.h"

#include <cmath>
#include <string>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/plane_functions.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "platform/proj/projection.h"
#include "site_escape_poll.h"
#include "site_roads_marks.h"
#include "site_text_size.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr short kNameJustification = 15;

short Tenths(double degrees) {
    return static_cast<short>(std::floor(degrees * 10 + 0.5));
}

// The drawing angle (from the horizontal axis towards the vertical) of the
// step from a to b.
double DrawingAngle(const CHGBASE& a, const CHGBASE& b) {
    return std::atan2(b.x - a.x, b.y - a.y);
}

// The mean of the directions into and out of the chainage, taken as vectors
// so that a bend through the west does not turn the tick half a turn.
double Direction(const tRoadView& road, int i) {
    const int before = road.PlainBefore(i), after = road.PlainAfter(i);
    const CHGBASE& c = road.Record(i);
    double dir = 0;
    if (before >= 0 && after >= 0) {
        const double a1 = DrawingAngle(road.Record(before), c), a2 = DrawingAngle(c, road.Record(after));
        dir = std::atan2(std::sin(a1) + std::sin(a2), std::cos(a1) + std::cos(a2));
    } else if (before >= 0) {
        dir = DrawingAngle(road.Record(before), c);
    } else if (after >= 0) {
        dir = DrawingAngle(c, road.Record(after));
    }
    return dir < -1e-12 ? dir + 2 * kPi : dir;
}

// The name stands at the marked multiples of its interval, or of the whole
// name chainage when the stretch is no longer than the interval.
struct NamePlacer {
    RoadNameStyle style;
    std::string text;
    double nameChainage;

    void Place(CCadWindow& cad, const CHGBASE& c, double theta, const char* layer) const {
        if (style.on == 0)
            return;
        const double d = style.interval != 0 ? style.interval : std::trunc(nameChainage);
        if (d == 0)
            return;
        const double t = c.chainage / d;
        if (std::fabs(t) <= 1e-12 || std::fabs(t - std::floor(t)) > coreTolerance(std::floor(t)))
            return;
        // Within a turn first: the tick's angle runs up to two and a half
        // turns, and a name on a road heading south-east read upside down.
        double g = std::fmod(theta * 180 / kPi + 90, 360);
        if (g < 0)
            g += 360;
        if (g > 90 + coreTolerance(90) && g < 270 - coreTolerance(270))
            g += 180;
        cad.gsDisplayText(text.c_str(), c.y, c.x, style.pen, kNameJustification, Tenths(g),
                          dbfSiteTextSize(cad, style.size), 0.0f, layer, false, false);
    }
};

double NameChainage(const tRoadView& road, const RoadPlotSettings& s) {
    if (s.names.on == 0)
        return 0;
    const int i = road.Find((s.range.end - s.range.start) / 2, true);
    return i >= 0 ? road.Record(i).chainage : 0;
}

}  // namespace

void dbfPlotRoadChainages(int& cancel, const tRoadView& road, int number, const std::string& layerName) {
    CCadWindow* cad = dbfCadWindow();
    const RoadPlotSettings& s = dbfRoadPlotSettings();
    const RoadTextStyle& t = s.text;
    if (cad == nullptr || t.pen == 0)
        return;
    const int horStart = dbfRoadHorStartIndex(number);
    RRect view;
    dbfGetViewRect(view);
    const char* layer = layerName.c_str();
    const short justification = static_cast<short>(dbfRoadLabelJustification(t.placement));
    const float labelSize = dbfSiteTextSize(*cad, t.textSize);
    NamePlacer names{s.names, dbfRoadNameText(number), NameChainage(road, s)};
    const double length = s.range.end - s.range.start;
    if (length - coreTolerance(length) <= names.style.interval)
        names.style.interval = 0;
    const bool turnLabels = projGetProjectionNumber() == 1 || projGetHemisphere() != 0;

    for (int i = road.Find(s.range.start, true);
         i >= 0 && dbfInRoadStretch(road.Record(i).chainage, s.range.start, s.range.end); i = road.Next(i, true)) {
        if (dbfPollEscape(cancel) != 0)
            return;
        const bool label = dbfRoadMarkDue(road, i, t.labelInterval, t);
        if (!label && !dbfRoadMarkDue(road, i, t.tickInterval, t))
            continue;
        const CHGBASE& c = road.Record(i);
        if (coreCheckInRect(PNT_2D_record{c.x, c.y}, view) == 0)
            continue;
        double dir = Direction(road, i);
        cad->gsDisplayPoint(c.y, c.x, t.pen, 0, -2.0f, layer);
        const bool skewed = dbfRoadMarkSkewed(c, t);
        if (skewed)
            dir -= c.skew * kPi / 180;
        const double theta = dir + kPi / 2;
        cad->gsDisplayLine(c.y - t.tickStart * std::cos(theta), c.x - t.tickStart * std::sin(theta),
                           c.y - t.tickEnd * std::cos(theta), c.x - t.tickEnd * std::sin(theta), t.pen, 1, 0.0f,
                           layer);
        names.Place(*cad, c, theta, layer);
        if (!label)
            continue;
        double p = turnLabels ? dir + kPi : dir;
        const bool aligned = t.aligned != 0 && (t.skews == 0 || c.skew != 0);
        const short angle = aligned ? Tenths(dbfUprightAngle(p) * 180 / kPi) : Tenths((p + kPi / 2) * 180 / kPi);
        const std::string text = dbfRoadMarkText(c, horStart, t, "\xC2\xB0");
        cad->gsDisplayText(text.c_str(), c.y - t.labelOffset * std::cos(theta), c.x - t.labelOffset * std::sin(theta),
                           t.pen, justification, angle, labelSize, 0.0f, layer,
                           t.framed != 0, t.framed != 0);
    }
}
