// The pie or bar chart of one object: its legend's entries 1 ... E - 1 name
// the numeric fields, their colours the wedges or bars.

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "map/database/map_field_names.h"
#include "map/database/recordset_generic.h"
#include "map/themes/cad_colour_words.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_draw_kinds.h"
#include "theme_draw_look.h"
#include "theme_draw_prims.h"

namespace {

constexpr double kNothing = 1e-12;
constexpr double kWedgeStep = 10;  // degrees between a wedge's arc vertices

// The entry's outline and fill words; 0 for what it leaves off.
void EntryColours(const CLegendSettings& entry, long& outline, long& fill) {
    outline = entry.PenDrawOn != 0 ? mapColourWord(entry.PenColor) : 0;
    fill = entry.BrushFillOn != 0 ? mapColourWord(entry.BrushColor) : 0;
}

// A closed polyline of the entry's colours, painted or added.
void ChartPolygon(const CTheme& theme, int layer, const std::string& paintLayer, int i,
                  const std::vector<double>& xy) {
    long outline = 0, fill = 0;
    EntryColours(*theme.Legend->Entries[static_cast<std::size_t>(i)], outline, fill);
    tThemePrims prims(mapDrawWindow(), layer, 0, paintLayer);
    prims.Polyline(static_cast<int>(xy.size() / 2), xy.data(), true, outline, 1, 0, fill, 0);
}

// The real value of the named column of the current row, names compared as
// users see them (the set quotes reserved words); 0 when none.
double ColumnValue(const CVLTableGeneric& set, const std::string& name) {
    const std::string wanted = mapDisplayFieldName(name);
    for (int c = 0; c < set.GetFieldCount(); ++c) {
        if (strcasecmp(mapDisplayFieldName(set.GetFieldName(c)).c_str(), wanted.c_str()) == 0)
            return std::strtod(set.GetFieldValue(c).c_str(), nullptr);
    }
    return 0;
}

}  // namespace

void CTheme::DrawPieOrBar(int layer, int id, CVLTableGeneric* attributes, int pie, const std::string& paintLayer) {
    if (!Legend || attributes == nullptr)
        return;
    const int fields = Legend->GetColourArraySize() - 1;
    if (fields < 1)
        return;
    attributes->m_strFilter = KeyName + " = " + std::to_string(id);
    attributes->m_strSort.clear();
    if (attributes->Requery() == 0 || attributes->IsEOF() != 0)
        return;
    std::vector<double> v(static_cast<std::size_t>(fields) + 1, 0);
    double sum = 0, largest = 0;
    for (int i = 1; i <= fields; ++i) {
        v[i] = ColumnValue(*attributes, Legend->Entries[static_cast<std::size_t>(i)]->FieldValue);
        sum += v[i];
        largest = std::max(largest, std::fabs(v[i]));
    }
    if (std::fabs(sum) <= kNothing)
        return;
    const double cx = DrawRefPoint.x, cy = DrawRefPoint.y;
    const double size = Legend->Entries[1]->Width_Size;
    if (pie != 0) {
        // The pie's area follows the sum.
        const double radius = std::sqrt(std::fabs(sum) / std::numbers::pi) * size;
        double start = 0;
        for (int i = 1; i <= fields; ++i) {
            if (std::fabs(v[i]) <= kNothing)
                continue;
            const double sweep = v[i] / sum * 360;
            FillWedge(layer, paintLayer, i, start, start + sweep, cx, cy, radius, fields);
            start += sweep;
        }
        return;
    }
    // The tallest bar is entry 2's size; a single field has none and its bar
    // stands as tall as its value.
    const double tallest = fields > 1 ? Legend->Entries[2]->Width_Size : largest;
    double x = cx + fields * size / 2;
    for (int i = 1; i <= fields; ++i) {
        FillBarGraph(layer, paintLayer, i, x, cy, v[i] / largest * tallest, size, 0, 1);
        x -= size;
    }
}

void CTheme::FillWedge(int layer, const std::string& paintLayer, int entry, double from, double to, double cx,
                       double cy, double r, int fields) {
    std::vector<double> xy;
    const auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        xy.insert(xy.end(), {cx + r * std::cos(a), cy + r * std::sin(a)});
    };
    // Fields of both signs whose sum nearly cancels sweep many turns: more
    // than one covers nothing more, and would take an arc vertex for every
    // ten degrees of them.
    to = std::min(to, from + 360);
    if (fields > 1)
        xy.insert(xy.end(), {cx, cy});
    at(from);
    for (double a = from + kWedgeStep; a < to; a += kWedgeStep)
        at(a);
    at(to);
    if (fields > 1)
        xy.insert(xy.end(), {cx, cy});
    ChartPolygon(*this, layer, paintLayer, entry, xy);
}

void CTheme::FillBarGraph(int layer, const std::string& paintLayer, int entry, double x, double y, double h,
                          double w, double s, double c) {
    ChartPolygon(*this, layer, paintLayer, entry,
                 {x, y, x + s * h, y - c * h, x + s * h - c * w, y - c * h + s * w, x - c * w, y + s * w});
}

void mapDrawCharts(CTheme& theme, int layer, int id, CVLTableGeneric* attributes) {
    if (attributes == nullptr || !theme.Legend || theme.Legend->AttributeIsActive() == 0 ||
        theme.Legend->IsPieBarLegend() == 0)
        return;
    const bool pie = strcasecmp(theme.Legend->LegendType.c_str(), "PieChart") == 0;
    theme.DrawPieOrBar(layer, id, attributes, pie ? 1 : 0, mapPaintLayerName(theme, layer));
}
