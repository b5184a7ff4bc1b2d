// One point's marker and labels, drawn as the survey sees it: across is the
// survey y, up the survey x.

#include "site_points_draw.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"

namespace {

constexpr float kPointsToMillimetres = 3.527777778f;
constexpr int kBottomCentre = 0, kBottomLeft = 1, kTopCentre = 6, kBottomRight = 7;
constexpr const char* kNameSuffixes = "!@$%^&";

struct Label {
    CCadWindow& cad;
    const SURVCOORD& point;
    long pen;
    short angle;
    float size;

    void Draw(const char* text, short justification, const char* layer) const {
        // An empty part of a split height draws nothing at all.
        if (text[0])
            cad.gsDisplayText(text, point.y, point.x, pen, justification, angle, size, 0, layer, false,
                              false);
    }
};

// On screen a label may follow the zoom (a negative size); a plot or a print
// keeps the drawing's size.
float LabelSize(const CCadWindow& cad, const SitePointSettings& settings) {
    const float size = settings.fontSize * kPointsToMillimetres;
    const bool onScreen = !cad.gsIsPlotting() && !cad.gsIsPrinting();
    return onScreen && settings.screenSizeText ? -size : size;
}

// The height as "%.*lf" writes it: to_chars gives the same digits, rounded
// alike, without the formatting machinery that cost a tenth of a repaint.
void FormatHeight(char (&text)[64], int decimals, double z) {
    if (decimals >= 0 && std::isfinite(z)) {
        const auto [end, error] =
            std::to_chars(text, text + sizeof text - 1, z, std::chars_format::fixed, decimals);
        if (error == std::errc()) {
            *end = '\0';
            return;
        }
    }
    std::snprintf(text, sizeof text, "%.*lf", decimals, z);
}

void DrawHeight(const Label& label, const SitePointSettings& settings, const char* layer) {
    char text[64];
    FormatHeight(text, settings.decimals, label.point.z);
    if (!label.cad.gsIsPlotting() || settings.splitHeights != 1) {
        label.Draw(text, kBottomCentre, layer);
        return;
    }
    // The marker stands where the decimal point was.
    char before[sizeof text] = {}, after[sizeof text] = {};
    if (const char* dot = std::strchr(text, '.')) {
        std::snprintf(before, sizeof before, "%.*s", static_cast<int>(dot - text), text);
        std::snprintf(after, sizeof after, "%s", dot + 1);
    } else {
        std::snprintf(after, sizeof after, "%s", text);
    }
    label.Draw(before, kBottomRight, layer);
    label.Draw(after, kBottomLeft, layer);
}

void DrawName(const Label& label, const SitePointSettings& settings, const char* layer) {
    char name[32];
    dbfNameCopy(name, label.point.name);
    if (!settings.showSuffixes || label.cad.gsIsPlotting())
        name[std::strcspn(name, kNameSuffixes)] = '\0';
    label.Draw(name, kTopCentre, layer);
}

}  // namespace

void SiteDrawPointItems(CCadWindow& cad, const SitePointSettings& settings, const SURVCOORD& point,
                        const SitePointItems& items) {
    const int pen = items.pen > 0 ? items.pen : settings.defaultPen;
    const Label label{cad, point, pen, static_cast<short>(settings.fontAngle * 10), LabelSize(cad, settings)};
    if (items.height && std::fabs(point.z) > 1e-12)
        DrawHeight(label, settings, items.heightLayer);
    if (items.marker)
        cad.gsDisplayPoint(point.y, point.x, pen & 0xFF, 0, -2.0f, items.pointLayer);
    if (items.name)
        DrawName(label, settings, items.nameLayer);
}
