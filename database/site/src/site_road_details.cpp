// A road's alignment details on the site: at each PI its label outside the
// bend and two tangent lines along the straights, inside each bend the curve
// label. The same walk draws into the CAD window or writes DXF entities.

#include "database/site/site_road_details.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>
#include <string_view>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "core/ui_list.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/site/site_dxf_writer.h"
#include "platform/win/paths.h"
#include "site_road_details_geometry.h"
#include "site_road_design_file.h"
#include "site_road_details_read.h"
#include "site_road_file_report.h"
#include "site_text_size.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPointsToDrawingUnits = 0.3527;
constexpr short kCentred = 15;
constexpr short kContinuous = 1;

struct LabelStyle {
    char labelTemplate[256] = {};
    double distance = 10;
    int size = 1;
    int colour = 1;
    bool framed = true;
    bool on = true;
};

struct DetailSettings {
    LabelStyle pi, curve;
    bool tangentLines = true;
    double tangentLength = 1.0;
};

LabelStyle ReadStyle(const char* line, int onField) {
    LabelStyle s;
    coreGetField(line, "", s.labelTemplate, sizeof s.labelTemplate, 1, ',');
    s.distance = coreGetFieldDouble(line, 10, 2, ',');
    s.size = coreGetFieldInt(line, 1, 3, ',');
    s.colour = coreGetFieldInt(line, 1, 4, ',');
    s.framed = coreGetFieldInt(line, 1, 5, ',') != 0;
    s.on = coreGetFieldInt(line, 1, onField, ',') != 0;
    return s;
}

DetailSettings ReadSettings() {
    DetailSettings s;
    char line[1024];
    coreGetJobDefault("Vazuv", "PIDetails", "", line, sizeof line);
    s.pi = ReadStyle(line, 7);
    s.tangentLines = coreGetFieldInt(line, 1, 6, ',') != 0;
    s.tangentLength = coreGetFieldDouble(line, 1.0, 8, ',');
    coreGetJobDefault("Vazuv", "CurveDetails", "", line, sizeof line);
    s.curve = ReadStyle(line, 6);
    return s;
}

struct Point {
    double x = 0, y = 0;
};

Point Polar(double x, double y, double bearing, double distance) {
    Point p;
    coreSurvPolar(y, x, bearing, distance, p.y, p.x);
    return p;
}

// A carriage return inside a name would end its DXF value early and put the
// rest where the reader expects a group code.
std::string OnOneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

// Where the details go: the CAD window, or the export's writer.
class DetailSink {
public:
    DetailSink(const char* layer, tSiteDxfWriter* out) : m_layer(layer ? layer : ""), m_out(out) {
        if (!m_out)
            m_cad = dbfCadWindow();
    }

    void Text(const std::string& text, Point at, const LabelStyle& style) const {
        if (!Finite(at))
            return;
        if (m_out)
            DxfText(text, at, style);
        else if (m_cad)
            m_cad->gsDisplayText(text.c_str(), at.y, at.x, style.colour, kCentred, 0,
                                 dbfSiteTextSize(*m_cad, style.size), 0.0f, m_layer, style.framed,
                                 style.framed);
    }

    void Line(Point from, Point to, int colour) const {
        if (!Finite(from) || !Finite(to))
            return;
        if (m_out) {
            m_out->Pair(0, "LINE");
            m_out->Pair(8, m_layer);
            m_out->Pair(6, "CONTINUOUS");
            m_out->Pair(62, colour);
            m_out->Position(from.x, from.y);
            m_out->PairReal(30, 0.0);
            m_out->Position(to.x, to.y, 11);
            m_out->PairReal(31, 0.0);
        } else if (m_cad) {
            m_cad->gsDisplayLine(from.y, from.x, to.y, to.x, colour, kContinuous, 0.0f, m_layer);
        }
    }

private:
    // A damaged design file's "nan" or overflowing number places nothing: no
    // DXF reader takes "nan" or "inf" for a coordinate.
    static bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

    // One TEXT a line of the label ("\N" breaks it), each below the one
    // before, up to the first empty line.
    void DxfText(std::string_view text, Point at, const LabelStyle& style) const {
        const double height = style.size * kPointsToDrawingUnits;
        const double o = m_out->Sign() != 0 ? -1.0 : 1.0;
        double dxfY = o * at.x;
        for (;;) {
            const std::size_t brk = text.find("\\N");
            const std::string_view line = text.substr(0, brk);
            if (line.empty())
                return;
            m_out->Pair(0, "TEXT");
            m_out->Pair(8, m_layer);
            m_out->Pair(62, style.colour);
            m_out->PairReal(10, o * at.y);
            m_out->PairReal(20, dxfY);
            m_out->PairReal(30, 0.0);
            m_out->PairReal(40, height);
            m_out->Pair(1, OnOneLine(line));
            m_out->Pair(72, 1);
            // The alignment point's code goes out unpadded, as readers of
            // these files have always had it.
            m_out->Text("11");
            m_out->Real(o * at.y);
            m_out->PairReal(21, dxfY);
            m_out->PairReal(31, 0.0);
            if (brk == std::string_view::npos)
                return;
            text.remove_prefix(brk + 2);
            dxfY -= 1.5 * height;
        }
    }

    const char* m_layer;
    tSiteDxfWriter* m_out;
    CCadWindow* m_cad = nullptr;
};

void Label(const DetailSink& sink, const LabelStyle& style, const RoadHorEle& e, Point at) {
    char text[256];
    dbfExpandRoadLabel(text, style.labelTemplate, e);
    if (text[0] != '\0')
        sink.Text(text, at, style);
}

void DrawElement(const DetailSink& sink, const DetailSettings& s, RoadHorEle& e) {
    const SiteRoadBend bend = SiteRoadElementBend(e);
    const RoadHorEle* next = e.NextElement();
    const bool inner = e.PreviousElement() != nullptr && next != nullptr;
    const Point pi{e.piX, e.piY};
    if (s.pi.on) {
        Label(sink, s.pi, e, Polar(e.piX, e.piY, bend.bisector + kPi, s.pi.distance));
        if (s.tangentLines && inner) {
            const double half = s.tangentLength / 2;
            // Half a turn added in radians: the file keeps a bearing's sign,
            // and 180 added to a negative D.MMSS value is no bearing.
            sink.Line(Polar(e.piX, e.piY, coreDmsRad(e.bearingIn) + kPi, half), pi, s.pi.colour);
            sink.Line(Polar(e.piX, e.piY, coreDmsRad(next->bearingIn), half), pi, s.pi.colour);
        }
    }
    if (s.curve.on && inner)
        Label(sink, s.curve, e, Polar(e.piX, e.piY, bend.bisector, bend.external + s.curve.distance));
}

// A repaint lists a design file it cannot open once, until it opens again;
// the export shows the open's box.
FILE* OpenOnScreen(const char* path) {
    static std::set<std::string> reported;
    FILE* file = std::fopen(winLocalPath(path).c_str(), "r");
    if (file != nullptr)
        reported.erase(path);
    else if (reported.insert(path).second)
        dbfReportUnopenedRoadFile(path);
    return file;
}

}  // namespace

void dbfPlotRoadDetails(int road, const char* layer, tSiteDxfWriter* out) {
    const DetailSettings settings = ReadSettings();
    const std::string path = dbfRoadDesignFile(road);
    if (path.empty())
        return;
    FILE* file = out != nullptr ? coreFileOpen(path.c_str(), "r") : OpenOnScreen(path.c_str());
    if (!file)
        return;
    UI_LIST elements;
    SiteReadRoadAlignment(file, elements);
    coreFileClose(file);
    const DetailSink sink(layer, out);
    for (UI_ELEMENT* e = elements.First(); e != nullptr; e = e->Next())
        DrawElement(sink, settings, *static_cast<RoadHorEle*>(e));
}
