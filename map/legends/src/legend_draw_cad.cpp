// The legend added to a drawing through the CAD window: the legend's and
// the theme's names, then per drawn entry a sample box, line or symbol and
// its label, one below the other in legend units of the drawing's scale.
#include <string>

#include "cad/window/cad_window.h"
#include "legend_draw_samples.h"
#include "map/themes/cad_colour_words.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

constexpr short kTextRecord = 6;
constexpr short kPolylineRecord = 36;
constexpr long kTextPen = 14;
constexpr const char* kTextFace = "Times New Roman";
constexpr float kTextHeight = 30;
constexpr short kBottomLeft = 1;
constexpr short kTopLeft = 3;
constexpr short kContinuous = 1;
// In legend units.
constexpr double kBoxWidth = 15;
constexpr double kBoxHeight = 5;
constexpr double kGap = 4;
constexpr double kLabelGap = 2;

// Places prims of one legend on its layer.
class tLegendPrims {
public:
    tLegendPrims(CCadWindow& window, int layer) : m_window(window), m_layer(static_cast<short>(layer)) {}

    void Text(long pen, const char* face, short justification, double x, double y, const std::string& text) {
        m_window.gsSetPrimHeader(kTextRecord, 0, 0, m_layer, pen, kContinuous, 0, 0, 0);
        m_window.gsSetFont(face, pen, kTextHeight, 0, 0, justification, 1.0f, 0, 0, 0);
        m_window.gsSetText(x, y, text.c_str());
        m_window.gsAddPrim();
    }
    void Polyline(const double* xy, int count, bool closed, long pen, float width, long fill,
                  double carried) {
        m_window.gsSetPrimHeader(kPolylineRecord, 0, 0, m_layer, pen, kContinuous, width, fill, 0);
        m_window.gsSetPolylineheader(0, closed ? 1 : 0, 0, 0, width, carried);
        m_window.gsSetPolyvertices(static_cast<short>(count), xy);
        m_window.gsAddPrim();
    }

private:
    CCadWindow& m_window;
    short m_layer;
};

// The legend unit, and the direction of the vertical steps: a drawing
// whose coordinates are negated (outside paper mode) grows them the other way.
struct tLegendScale {
    double unit = 0;
    double sign = 1;
};

tLegendScale ScaleOf(CCadWindow& window) {
    double scale = 0, divisor = 0, originX = 0, originY = 0;
    long units = 0, paperUnits = 0, mode = 0, northEast = 0, negated = 0;
    char paper[32] = {};
    window.gsGetDrawingParms(&scale, &units, &divisor, paper, &paperUnits, &mode, &northEast, &originX,
                             &originY, &negated);
    tLegendScale s;
    s.unit = divisor != 0 ? scale / divisor * 100000 : 0;
    s.sign = mode == 0 && negated != 0 ? -1 : 1;
    return s;
}

}  // namespace

void CLegend::DrawLegendinCadWindow(CCadWindow* window, CThemeWidgets*, _CadPt* point, int layer) {
    if (window == nullptr || point == nullptr || Visible == 0)
        return;
    const tLegendScale scale = ScaleOf(*window);
    const double u = scale.unit * scale.sign;
    tLegendPrims prims(*window, layer);
    const double x = point->x;
    double y = point->y;
    if (AttributeActive != 0)
        prims.Text(kTextPen, kTextFace, kTopLeft, x, y, RangeDescription);
    prims.Text(kTextPen, kTextFace, kBottomLeft, x, y, Theme != nullptr ? Theme->Name : std::string());
    y -= kTextHeight * scale.unit / 10 * 2 * scale.sign;

    const int kind = ThemeType();
    for (const tLegendSample& sample : mapLegendSamples(*this, kind)) {
        const CLegendSettings& entry = *sample.entry;
        const double x1 = x, x2 = x + kBoxWidth * u, y1 = y, y2 = y - kBoxHeight * u;
        const double box[8] = {x1, y1, x2, y1, x2, y2, x1, y2};
        const long pen = mapColourWord(entry.PenColor);
        if (sample.boxed) {
            const long outline = entry.PenDrawOn != 0 ? pen : 0;
            if (entry.BrushFillOn != 0)
                prims.Polyline(box, 4, true, outline, sample.width, mapColourWord(entry.BrushColor), 0);
            if (entry.HatchScreenOn != 0) {
                if (const int hatch = window->gsGetHatchIndexFromName(entry.HatchName.c_str()); hatch != -1)
                    prims.Polyline(box, 4, true, outline, 0,
                                   mapHatchWord(hatch, static_cast<short>(entry.HatchColor) == -1),
                                   mapHatchCarried(entry.HatchColor, entry.HatchScale));
            }
        }
        if (entry.PenDrawOn != 0) {
            if (sample.boxed) {
                prims.Polyline(box, 4, true, pen, sample.width, 0, 0);
            } else if (kind == kLineTheme) {
                const auto zigzag = mapLegendZigzag(x1, y1, x2, y2);
                prims.Polyline(zigzag.data(), 4, false, pen, sample.width, 0, 0);
            } else {
                // Without a symbol font the character takes the labels' face,
                // so every symbol hangs from its box's top as the others do.
                std::string face = kTextFace;
                BYTE charset = 0;
                entry.GetSymFontNameAndCharset(face, charset);
                prims.Text(pen, face.c_str(), kTopLeft, x1, y1,
                           std::string(1, static_cast<char>(entry.SymChar)));
            }
        }
        prims.Text(kTextPen, kTextFace, kTopLeft, x2 + kLabelGap * u, y1, sample.label);
        y -= (kBoxHeight + kGap) * u;
    }
    y -= kGap * u;
    point->y = y;
}
