#pragma once
// Themes drawn into a real CAD window (cad/window/tests/fixtures): one world
// unit a pixel of a 400 by 300 window, (0, 0) at pixel (200, 150). Objects
// go into the map's vertex buffer as the walk leaves them; what a paint
// draws is read from the recorder of device calls, what is added from the
// drawing's records.

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cad/render/draw_modes.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/hatch_table.h"
#include "cad/store/record_header.h"
#include "cad/store/record_types.h"
#include "map/database/map_state.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/gdi/recording_dc.h"
#include "recorded_calls.h"
#include "window_fixture.h"

// A record read back from the drawing.
struct tDrawnPrim {
    int type = 0;
    long id = 0;
    int layer = 0;
    long pen = 0;
    int lineType = 0;
    float width = 0;
    long fill = 0;
    int closed = 0;
    double carried = 0;
    std::vector<double> xy;  // polyline vertices, a line's ends, an arc's start, centre and end
    std::string text;
    // A text's font.
    std::string face;
    long fontPen = 0;
    int justification = 0;
    float height = 0;
    // The object it lies in, and whether that is a group.
    std::string object;
    bool group = false;
};

class ThemeDrawTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        UnitView();
        cadPut(Window().Engine().GetDrawingState().GetViewDefaults(), ViewSettingsLayout::kHatchDisplay,
               std::int16_t{1});
        std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                                 "*LINES\n1.0,0\n7,0,0,0,0.5,0,1\n";
        cadLoadHatchTable(m_folder.string());
        mapState().cad = &Window();
        mapState().display = MapDisplaySettings{};
        s_test = this;
    }
    void TearDown() override {
        Window().MapPaintHook(nullptr);
        mapState().cad = nullptr;
        mapState().display = MapDisplaySettings{};
        cadFreeHatchTable();
        cadSetNormalMode();
        s_test = nullptr;
        WindowTest::TearDown();
    }

    // The object's vertices (x, y pairs) in the buffer; their count.
    static int Buffer(const std::vector<double>& xy) {
        const int count = static_cast<int>(xy.size() / 2);
        EXPECT_TRUE(mapVertexBuffer().Fit(count));
        std::copy(xy.begin(), xy.end(), mapVertexBuffer().Slots());
        return count;
    }
    // A repaint of the window with the drawing done from the map's paint hook.
    void Paint(std::function<void()> drawing) {
        m_drawing = std::move(drawing);
        Window().MapPaintHook([](_bsRECT*) { s_test->m_drawing(); });
        m_dc.ClearCalls();
        Window().DrawOn(m_dc);
        Window().MapPaintHook(nullptr);
    }
    std::vector<std::string> Calls(const std::string& prefix) const { return RecordedCalls(m_dc, prefix); }
    COLORREF Pixel(double x, double y) const {
        return m_dc.GetPixel(static_cast<int>(200 + x), static_cast<int>(150 - y));
    }
    // Every element record of the drawing, in stored order, as the gs list reads it, with its object.
    std::vector<tDrawnPrim> Drawn() {
        std::vector<tDrawnPrim> out;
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
            tDrawnPrim p;
            p.object = object;
            p.group = group;
            short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
            w.gsGetPrimHeader(type, p.id, mark, layer, p.pen, lineType, p.width, p.fill, symbol);
            p.type = kind;
            p.layer = layer;
            p.lineType = lineType;
            if (type == kRecPolyline) {
                short spline = 0, closed = 0, count = 0;
                long first = 0, second = 0;
                float width = 0;
                w.gsGetPolylineheader(spline, closed, first, second, width, p.carried, count);
                // The call reports no carried word: read from the record.
                p.carried = cadGet<double>(w.PrimBuffer(), PolylineLayout::kCarried);
                p.closed = closed;
                for (short i = 0; i < count; ++i) {
                    double x = 0, y = 0;
                    float a = 0, b = 0, c = 0;
                    short kind = 0;
                    w.gsGetPolyvertex(i, x, y, a, b, c, kind);
                    p.xy.insert(p.xy.end(), {x, y});
                }
            } else if (type == kRecLine) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                w.gsGetLine(x1, y1, x2, y2);
                p.xy = {x1, y1, x2, y2};
            } else if (type == kRecArc) {
                double sx = 0, sy = 0, cx = 0, cy = 0, ex = 0, ey = 0;
                short reverse = 0;
                float ratio = 0, rotation = 0;
                w.gsGetArc(sx, sy, cx, cy, ex, ey, reverse, ratio, rotation);
                p.xy = {sx, sy, cx, cy, ex, ey};
            } else if (type == kRecText) {
                double x = 0, y = 0;
                char text[64] = {}, face[64] = {};
                w.gsGetText(x, y, text, sizeof text);
                p.xy = {x, y};
                p.text = text;
                float textWidth = 0, spacing = 0;
                short angle = 0, justification = 0, style = 0, charset = 0;
                w.gsGetFont(face, p.fontPen, p.height, textWidth, angle, justification, spacing, style,
                            charset);
                p.face = face;
                p.justification = justification;
            }
            out.push_back(std::move(p));
        }
        w.gsFreeListHandle(list);
        return out;
    }
    // The visibility of the layer of that name; -1 when there is none.
    int LayerVisibility(const char* name) {
        const int layer = Window().gsGetLayerIndexFromName(name);
        if (layer < 0)
            return -1;
        char layerName[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        Window().gsGetLayerDefIndex(static_cast<short>(layer), layerName, &visibility, &lock, &pen, &lineType,
                                    &width, &magnification, &second);
        return visibility != 0 ? 1 : 0;
    }
    // A layer of the drawing to add to.
    int Layer(const char* name = "THEME_TEST") { return Window().gsAddLayer(name); }
    // An empty drawing again, with its layer to add to.
    int Fresh() {
        Window().ClearToNewDrawing(false);
        return Layer();
    }

    CRecordingDC m_dc{400, 300};
    std::function<void()> m_drawing;
    static inline ThemeDrawTest* s_test = nullptr;
};

// The default entry of a theme's legend with fixed colours.
inline CLegendSettings& FixedLook(CTheme& theme) {
    CLegendSettings& e = *theme.Legend->GetDefaultColour();
    e.PenColor = RGB(10, 20, 200);
    e.BrushColor = RGB(200, 40, 30);
    e.PenDrawOn = 1;
    e.BrushFillOn = 1;
    e.Width_Size = 0;
    e.Linetype = 1;
    e.HatchScreenOn = 0;
    e.HatchPlotOn = 0;
    return e;
}

inline constexpr long kRgbFlag = 0x10000000;
