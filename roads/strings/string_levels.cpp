// A carriageway's vertical list (the grade line's ends and each vertical
// curve's start and end) and the levels it gives the vertices along the road.

#include <cmath>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/road/chainage_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "shell/design_section.h"
#include "strings/road_strings.h"
#include "vertical/vertical_geometry.h"

namespace {

constexpr int kRowLimit = 16384;

struct Vpi {
    double chainage, level, curve;
};

double Grade(const Vpi& a, const Vpi& b) {
    const double run = b.chainage - a.chainage;
    return std::fabs(run) < 1e-9 ? 0.0 : (b.level - a.level) * 100.0 / run;
}

CVertexEle* Vertex(char code, double chainage, double level, double grade) {
    auto* vertex = new CVertexEle;
    vertex->m_code = code;
    vertex->m_chainage = chainage;
    vertex->m_z = level;
    vertex->m_grade = static_cast<float>(grade);
    return vertex;
}

// A curve's start and end in the vertical list keep what the curve's level
// needs at full precision (its grades as floats put the VPI a millimetre's
// fraction off, and a curve wholly after its VPI then before its start):
// the start the VPI's chainage and level in its plan fields, each its grade
// in the carried value.
void KeepCurve(CVertexEle& start, CVertexEle& end, const Vpi& vpi, double in, double out) {
    start.m_x = vpi.chainage;
    start.m_y = vpi.level;
    start.m_carried = in;
    end.m_carried = out;
}

// The curve from v to w at the target's chainage, as the vertical
// alignment gives it.
double CurveLevel(const CVertexEle& v, const CVertexEle& w, double chainage) {
    return verticalParabolaLevel(v.m_y, v.m_carried, w.m_carried, v.m_x - v.m_chainage, w.m_chainage - v.m_x,
                                 chainage - v.m_chainage);
}

bool Before(double a, double b) {
    return dbfCompareChainages(a, b) < 0;
}

}  // namespace

void CRoadStrings::ReadVerticalList(INI_LIST& design, int side) {
    UI_LIST& list = side == 1 ? m_rightVertical : m_leftVertical;
    list.Destroy();
    std::vector<Vpi> vpis;
    roadReadDesignSection(&design, side == 1 ? "RightVertAlignment" : "LeftVertAlignment", kRowLimit,
                          [&](int, const char* text) {
                              // The grades and curves run on running chainages.
                              const Vpi vpi{dbfChgEquation(coreGetFieldDouble(text, 0.0, 1, ',')),
                                            coreGetFieldDouble(text, 0.0, 2, ','),
                                            coreGetFieldDouble(text, 0.0, 3, ',')};
                              if (std::isfinite(vpi.chainage) && std::isfinite(vpi.level) &&
                                  std::isfinite(vpi.curve))
                                  vpis.push_back(vpi);
                          });
    if (vpis.empty())
        return;
    const std::size_t n = vpis.size();
    // The ends carry the grade beside them, which the levels run on.
    list.Add(nullptr, Vertex('s', vpis[0].chainage, vpis[0].level, n > 1 ? Grade(vpis[0], vpis[1]) : 0.0));
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Vpi& vpi = vpis[i];
        const double in = Grade(vpis[i - 1], vpi), out = Grade(vpi, vpis[i + 1]);
        double start = vpi.chainage - vpi.curve / 2.0, end = vpi.chainage + vpi.curve / 2.0;
        if (vpi.curve < 0) {
            // Unsymmetrical: the whole metres the length, the fraction the share before the VPI.
            const double total = std::floor(-vpi.curve), share = -vpi.curve - total;
            start = vpi.chainage - total * share;
            end = start + total;
        }
        CVertexEle* first = Vertex('b', start, vpi.level - in * (vpi.chainage - start) / 100.0, in);
        CVertexEle* last = Vertex('e', end, vpi.level + out * (end - vpi.chainage) / 100.0, out);
        KeepCurve(*first, *last, vpi, in, out);
        list.Add(nullptr, first);
        list.Add(nullptr, last);
    }
    if (n > 1)
        list.Add(nullptr, Vertex('s', vpis[n - 1].chainage, vpis[n - 1].level, Grade(vpis[n - 2], vpis[n - 1])));
}

void CRoadStrings::ApplyLevels(UI_LIST& target, int side) {
    UI_LIST& vertical = side == 1 ? m_rightVertical : m_leftVertical;
    auto* last = static_cast<CVertexEle*>(vertical.Last());
    const auto* end = static_cast<const CVertexEle*>(m_mainElements.Last());
    if (last == nullptr)
        return;
    // The last grade runs on to the end of the horizontal alignment.
    if (end && Before(last->m_chainage, dbfChgEquation(end->m_chainage)))
        last->m_chainage = dbfChgEquation(end->m_chainage);
    // The vertices keep the chainages read; the vertical list holds running ones.
    auto running = [](const CVertexEle* t) { return dbfChgEquation(t->m_chainage); };
    auto* t = static_cast<CVertexEle*>(target.First());
    for (auto* v = static_cast<CVertexEle*>(vertical.First()); v && v != last;
         v = static_cast<CVertexEle*>(v->UI_ELEMENT::Next())) {
        const auto& w = *static_cast<const CVertexEle*>(v->UI_ELEMENT::Next());
        const bool curve = v->m_code == 'b';
        const double grade = v->m_code == 's' ? w.m_grade : v->m_grade;
        while (t && Before(running(t), v->m_chainage))
            t = static_cast<CVertexEle*>(t->UI_ELEMENT::Next());
        // A curve's start keeps the level of the grade before it.
        CVertexEle* s = t;
        if (curve)
            while (s && dbfCompareChainages(running(s), v->m_chainage) == 0)
                s = static_cast<CVertexEle*>(s->UI_ELEMENT::Next());
        for (; s && !Before(w.m_chainage, running(s)); s = static_cast<CVertexEle*>(s->UI_ELEMENT::Next()))
            s->m_z = curve ? CurveLevel(*v, w, running(s)) : v->m_z + grade * (running(s) - v->m_chainage) / 100.0;
    }
    // The pivots hang from the main string, whose vertices lie at level 0:
    // the height change carries the level, so that the family recalculated
    // from the main string keeps it.
    for (auto* s = static_cast<CVertexEle*>(target.First()); s; s = static_cast<CVertexEle*>(s->UI_ELEMENT::Next()))
        s->m_heightChange = static_cast<float>(s->m_z);
}
