#pragma once
// A plot copy window that keeps what the CAD window paints as elements on
// their layers, read back here, beside a fixture of the library (by default a
// site with its point database open).

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/window/cad_window.h"
#include "points_fixture.h"

// One painted element: a line (a marker is a line of no length), an arc, a
// text or a polyline.
struct tPlotted {
    int type;
    std::string layer;
    int pen;
    int lineType;           // lines and arcs
    double x1, y1, x2, y2;  // an arc's centre, then its start
    double x3, y3;          // an arc's end
    int reverse;            // an arc's direction flag as drawn
    std::string text;       // texts
    int justification;
    int angle;
    float height;
    int frame;                                        // texts: 1 framed, 2 filled
    double elevation;                                 // polylines
    std::vector<std::pair<double, double>> vertices;  // polylines: across, up
};

template <class Base>
class SitePlotCopyTest : public Base {
public:
    void TearDown() override {
        this->m_cad->gsSetDisplayToCopy(nullptr);
        m_copy.reset();
        Base::TearDown();
    }

protected:
    void StartPlotting() {
        m_copy = std::make_unique<CCadWindow>(nullptr);
        ASSERT_TRUE(m_copy->CreateView(200, 200));
        this->m_cad->gsSetDisplayToCopy(m_copy.get());
    }
    // What the plot copy holds, in painted order.
    std::vector<tPlotted> Plotted() {
        // Layers are the copy's, positions read as the site's window reads them.
        struct Walk {
            tCadEngine* copy;
            tCadEngine* site;
            std::vector<tPlotted> found;
        } walk{&m_copy->Engine(), &this->m_cad->Engine(), {}};
        tPatternWalk pattern;
        pattern.data = &walk;
        m_copy->Engine().ForEachPattern(
            [](tPatternWalk* w) {
                auto& out = *static_cast<Walk*>(w->data);
                const int layer = tPatternHeader(w->object).GetLayer();
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    out.found.push_back(Read(*out.copy, *out.site, e, layer));
                    return true;
                });
            },
            &pattern);
        return walk.found;
    }
    // What the plot copy holds of one record type, in painted order.
    std::vector<tPlotted> PlottedOf(int type) {
        std::vector<tPlotted> found;
        for (const tPlotted& p : Plotted())
            if (p.type == type)
                found.push_back(p);
        return found;
    }

private:
    static std::string LayerName(tCadEngine& engine, int index) {
        const tLayerTable& table = engine.GetLayerTable();
        return index >= 0 && index < table.GetCount() ? table.layers[index].GetName() : "?";
    }
    // Pen, line type and two points, each an x followed by its y.
    template <class Layout>
    static void ReadStroke(tCadEngine& engine, const std::uint8_t* e, int first, int second, tPlotted& p) {
        p.pen = cadGet<std::int32_t>(e, Layout::kPen);
        p.lineType = e[Layout::kLineType];
        p.x1 = cadGet<double>(e, first), p.y1 = cadGet<double>(e, first + 8);
        p.x2 = cadGet<double>(e, second), p.y2 = cadGet<double>(e, second + 8);
        engine.DrawingToWorld(p.x1, p.y1);
        engine.DrawingToWorld(p.x2, p.y2);
    }
    static tPlotted Read(tCadEngine& copy, tCadEngine& engine, const std::uint8_t* e, int layer) {
        tPlotted p{};
        p.type = cadRecordType(e);
        p.layer = LayerName(copy, layer);
        if (p.type == kRecLine) {
            ReadStroke<LineLayout>(engine, e, LineLayout::kX1, LineLayout::kX2, p);
        } else if (p.type == kRecText) {
            p.pen = cadGet<std::int32_t>(e, TextLayout::kPen);
            p.x1 = cadGet<double>(e, TextLayout::kX), p.y1 = cadGet<double>(e, TextLayout::kY);
            engine.DrawingToWorld(p.x1, p.y1);
            p.text = reinterpret_cast<const char*>(e + TextLayout::kText);
            p.justification = e[TextLayout::kLorg];
            p.angle = cadGet<std::int16_t>(e, TextLayout::kAngle);
            p.height = cadGet<float>(e, TextLayout::kHeight);
            p.frame = e[TextLayout::kCharsetFrame + 1];
        } else if (p.type == kRecArc) {
            ReadStroke<ArcLayout>(engine, e, ArcLayout::kCentreX, ArcLayout::kStartX, p);
            p.x3 = cadGet<double>(e, ArcLayout::kEndX), p.y3 = cadGet<double>(e, ArcLayout::kEndY);
            engine.DrawingToWorld(p.x3, p.y3);
            p.reverse = cadGet<std::int16_t>(e, ArcLayout::kCw);
        } else if (p.type == kRecPolyline) {
            p.pen = cadGet<std::int32_t>(e, PolylineLayout::kPen);
            p.lineType = e[PolylineLayout::kLineType];
            p.elevation = cadGet<double>(e, PolylineLayout::kCarried);
            const int count = cadGet<std::int16_t>(e, PolylineLayout::kCount);
            for (int i = 0; i < count; ++i) {
                const std::uint8_t* v = e + PolylineLayout::kVertices + PolylineLayout::kVertexSize * i;
                double x = cadGet<double>(v, PolylineLayout::kVx), y = cadGet<double>(v, PolylineLayout::kVy);
                engine.DrawingToWorld(x, y);
                p.vertices.emplace_back(x, y);
            }
        }
        return p;
    }

    std::unique_ptr<CCadWindow> m_copy;
};

using SitePointsTest = SitePlotCopyTest<PointsTest>;
