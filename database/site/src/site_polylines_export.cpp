// The site DXF polylines: the vertices of segments that touch the view, one
// POLYLINE ... SEQEND a chain, begun at its first written vertex.

#include "core/plane_functions.h"
#include "database/points/site_display.h"
#include "database/site/site_dxf_writer.h"
#include "database/site/site_polyline_smoothing.h"
#include "database/site/site_polylines.h"
#include "site_escape_poll.h"
#include "site_segment_window.h"

namespace {

// One chain's POLYLINE: its header goes out with the first vertex, so a
// chain with no vertex in the view leaves nothing that readers refuse.
class tDxfChain {
public:
    tDxfChain(tSiteDxfWriter& out, int pen, int lineType, double elevation, const char* layer, bool header)
        : m_out(out),
          m_pen(pen),
          m_lineType(dbfDxfLineTypeName(lineType)),
          m_elevation(elevation),
          m_layer(layer != nullptr ? layer : ""),
          m_header(header) {}

    void Vertex(const PNT_2D_record& p, double z) {
        if (m_header && !m_started) {
            Entity("POLYLINE");
            m_out.Pair(66, 1);
            m_out.Position(0.0, 0.0);
            m_out.PairReal(30, m_elevation);
            m_out.Pair(70, 8);
        }
        m_started = true;
        Entity("VERTEX");
        m_out.Position(p.x, p.y);
        m_out.PairReal(30, z);
        m_out.Pair(70, 32);
    }
    void End() {
        if (m_header && m_started)
            m_out.Pair(0, "SEQEND");
    }
    // The vertices of the segments with an end in the view, each once; 1 on
    // Escape, the vertices before it written.
    template <class Point, class Height>
    int Segments(int count, const Point* points, Height height) {
        RRect view;
        dbfGetViewRect(view);
        int cancelled = 0;
        bool first = true;
        for (int i = 1; i < count; ++i) {
            if (dbfPollEscape(cancelled) != 0)
                return 1;
            const PNT_2D_record a{points[i - 1].x, points[i - 1].y};
            const PNT_2D_record b{points[i].x, points[i].y};
            if (coreCheckInRect(a, view) == 0 && coreCheckInRect(b, view) == 0 &&
                !dbfSegmentTouches(a, b, view))
                continue;
            if (first)
                Vertex(a, height(points[i - 1]));
            first = false;
            Vertex(b, height(points[i]));
        }
        return 0;
    }

private:
    void Entity(const char* name) {
        m_out.Pair(0, name);
        m_out.Pair(8, m_layer);
        m_out.Pair(6, m_lineType);
        m_out.Pair(62, m_pen);
    }

    tSiteDxfWriter& m_out;
    int m_pen;
    const char* m_lineType;
    double m_elevation;
    const char* m_layer;
    bool m_header;
    bool m_started = false;
};

}  // namespace

int dbfExportPolyline(int pen, int lineType, int count, const PNT_2D_record* points, double elevation,
                      int header, const char* layer, tSiteDxfWriter& out) {
    tDxfChain chain(out, pen, lineType, elevation, layer, header != 0);
    const int escaped =
        chain.Segments(count, points, [elevation](const PNT_2D_record&) { return elevation; });
    chain.End();
    return escaped;
}

int dbfExportSmoothPolyline(int pen, int lineType, int count, const PNT_2D_record* points, double elevation,
                            const char* layer, tSiteDxfWriter& out) {
    if (count < 4)
        return dbfExportPolyline(pen, lineType, count, points, elevation, 1, layer, out);
    tDxfChain chain(out, pen, lineType, elevation, layer, true);
    const int escaped = dbfRunSmoothing(count, points, [&](const CArray<PNT_2D_record>& span, int) {
        return chain.Segments(static_cast<int>(span.GetSize()), span.GetData(),
                              [elevation](const PNT_2D_record&) { return elevation; });
    });
    chain.End();
    return escaped;
}

int dbfExportPolyline3D(int pen, int lineType, int count, const PNT_3D_record* points, int header,
                        const char* layer, tSiteDxfWriter& out) {
    tDxfChain chain(out, pen, lineType, 0.0, layer, header != 0);
    const int escaped = chain.Segments(count, points, [](const PNT_3D_record& p) { return p.z; });
    chain.End();
    return escaped;
}
