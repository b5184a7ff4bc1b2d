#pragma once
// Legends drawn into a real CAD window (theme_draw_fixture.h) and read back
// through the gs list: every prim with the object it lies in and a text's
// font; the drawing's scale set so that a legend unit is a given length.

#include <memory>
#include <string>
#include <vector>

#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "theme_draw_fixture.h"
#include "theme_fixture.h"

struct tLegendPrim {
    int type = 0;
    std::string object;  // the object it lies in
    bool group = false;  // that object is a group
    int layer = 0;
    long pen = 0;
    int lineType = 0;
    float width = 0;
    long fill = 0;
    int closed = 0;
    double carried = 0;
    std::vector<double> xy;  // a polyline's vertices, a text's point
    std::string text;
    std::string face;
    long fontPen = 0;
    int justification = 0;
    float height = 0;
};

class LegendDrawTest : public ThemeDrawTest {
public:
    // A legend unit of u world units: the scale u over the divisor 100000;
    // mode and negated the drawing's mode word and direction flag.
    void SetLegendUnit(double u, long mode = 0, long negated = 0) {
        CCadWindow& w = Window();
        double scale = 0, factor = 0, ox = 0, oy = 0;
        long units = 0, paperUnits = 0, cartesian = 0, north = 0, reversed = 0;
        char paper[32] = {};
        w.gsGetDrawingParms(&scale, &units, &factor, paper, &paperUnits, &cartesian, &north, &ox, &oy,
                            &reversed);
        w.gsSetDrawingParmsEx(u, units, 100000, paper, paperUnits, mode, north, ox, oy, negated, 0);
    }
    std::vector<tLegendPrim> Prims() {
        std::vector<tLegendPrim> out;
        CCadWindow& w = Window();
        std::string object;
        bool group = false;
        const long list = w.gsGetListHandle(0, -1, 0, 0, 0, 0, 0, 0, 0);
        for (int kind = w.gsGetNextPrim(list); kind > 0; kind = w.gsGetNextPrim(list)) {
            if (kind == kRecPatternHeader) {
                char parent[32] = {}, name[32] = {};
                short isGroup = 0, state = 0, mark = 0, layer = 0;
                double x = 0, y = 0;
                float sx = 0, sy = 0, angle = 0;
                long hatch = 0;
                w.gsGetObject(parent, name, isGroup, x, y, sx, sy, angle, state, mark, layer, hatch);
                object = name;
                group = isGroup != 0;
                continue;
            }
            tLegendPrim p;
            p.type = kind;
            p.object = object;
            p.group = group;
            short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
            long id = 0;
            w.gsGetPrimHeader(type, id, mark, layer, p.pen, lineType, p.width, p.fill, symbol);
            p.layer = layer;
            p.lineType = lineType;
            if (kind == kRecPolyline) {
                short spline = 0, closed = 0, count = 0;
                long first = 0, second = 0;
                float width = 0;
                w.gsGetPolylineheader(spline, closed, first, second, width, p.carried, count);
                p.carried = cadGet<double>(w.PrimBuffer(), PolylineLayout::kCarried);
                p.closed = closed;
                for (short i = 0; i < count; ++i) {
                    double x = 0, y = 0;
                    float a = 0, b = 0, c = 0;
                    short vertexKind = 0;
                    w.gsGetPolyvertex(i, x, y, a, b, c, vertexKind);
                    p.xy.insert(p.xy.end(), {x, y});
                }
            } else if (kind == kRecText) {
                char face[64] = {}, text[256] = {};
                float textWidth = 0, spacing = 0;
                short angle = 0, justification = 0, style = 0, charset = 0;
                w.gsGetFont(face, p.fontPen, p.height, textWidth, angle, justification, spacing, style,
                            charset);
                double x = 0, y = 0;
                w.gsGetText(x, y, text, sizeof text);
                p.face = face;
                p.justification = justification;
                p.xy = {x, y};
                p.text = text;
            }
            out.push_back(std::move(p));
        }
        w.gsFreeListHandle(list);
        return out;
    }
    static std::vector<tLegendPrim> OfType(const std::vector<tLegendPrim>& all, int type) {
        std::vector<tLegendPrim> found;
        for (const tLegendPrim& p : all)
            if (p.type == type)
                found.push_back(p);
        return found;
    }
};

// An entry of fixed colours, every switch as given, appended to the legend.
inline CLegendSettings& AddEntry(CLegend& legend, COLORREF pen, COLORREF brush, const std::string& value,
                                 const std::string& pretty) {
    auto* e = new CLegendSettings;
    e->PenColor = pen;
    e->BrushColor = brush;
    e->FieldValue = value;
    e->PrettyClass = pretty;
    e->Width_Size = 0;
    legend.AddLegendSetting(e);
    return *e;
}

// A theme's legend classified into the classes given (value, label), its
// default entry's colours fixed; the classes' colours run from 1 up.
inline void Classify(CTheme& theme, const std::string& name, const std::string& type,
                     const std::vector<std::pair<std::string, std::string>>& classes) {
    CLegend& legend = *theme.Legend;
    FixedLook(theme);
    legend.RemoveRainbowColours();
    COLORREF c = 1;
    for (const auto& [value, pretty] : classes) {
        AddEntry(legend, RGB(c, 2 * c, 3 * c), RGB(200, c, 100), value, pretty);
        ++c;
    }
    legend.AttributeActive = 1;
    legend.RangeDescription = name;
    legend.LegendType = type;
}
