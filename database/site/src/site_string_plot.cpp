// One string on the site: its segments (none into or out of a break vertex,
// none into a spot vertex but the last), dots at runs of spot vertices,
// vertex circles, labels, the closing segment of a closed file, and the bank
// symbol towards the string it derives from.

#include <algorithm>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/geometry_records.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/site/site_bank_settings.h"
#include "database/site/site_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "site_string_labels.h"

namespace {

constexpr int kDrawModeNormal = 13;
constexpr short kLabelAtLeft = 6, kLabelAtPoint = 0;
constexpr char kBreak = 'x';

// A name of 27 characters makes a layer of 31 and is kept whole; one of 28 makes 32 and is cut to
// 30. Long names alike in their first 26 characters therefore share a layer.
std::string LayerOf(const char* name) {
    std::string layer = std::string("STR_") + name;
    return layer.size() > 31 ? layer.substr(0, 30) : layer;
}

// The strings' own selection pen comes first, then the global default pen, then 255.
int SelectionPen() {
    return coreGetJobDefaultInt("TerrainStrings", "SelPen", coreGetDefaultInt("Global", "DefaultPen", 255));
}

double ViewSize() {
    RRect view;
    dbfGetViewRect(view);
    return std::max(view.SizeX(), view.SizeY());
}

// Needs a header before this string's and vertices under it; without either there is no bank and
// no highlight.
void PlotBankToParent(const char* name, FILE* file, UI_LIST& vertices) {
    STR_HEADER parent;
    UI_LIST parentVertices;
    const std::uint32_t position = dbfGetPreviousHeader(name, &parent, file);
    if (position == 0 || dbfGetStringData(position, &parentVertices, 1, 0, file) == 0)
        return;
    if (CCadWindow* cad = dbfCadWindow())
        cad->gsSetDrawMode(kDrawModeNormal);
    // Local on purpose of scope: an Escape here ends the bank symbol alone, and the caller is not
    // told of it.
    int escaped = 0;
    dbfPlotStringBank(parentVertices, vertices, escaped, dbfIsStringClosed(file));
    dbfHighlightString(file, parent.name, 0, 0, 1, dbfBankSettings().referencePen);
}

}  // namespace

void dbfPlotString(const char* name, FILE* file, const StringPlotSettings& settings) {
    CCadWindow* cad = dbfCadWindow();
    if (cad == nullptr || settings.draw == 0)
        return;
    const std::string layer = LayerOf(name);
    // The circle size is a fraction of the view's longer side: 0.01 in a view of 500 by 300 gives
    // a radius of 5.
    const double radius = settings.circleSize * ViewSize();
    STR_HEADER header;
    UI_LIST vertices;
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || dbfGetStringData(position, &vertices, 1, 0, file) == 0)
        return;
    // The selection pen is for the screen; a plot shows a selected string in its own pen. The
    // labels below use settings.pen in either case.
    const long pen = header.selected != 0 && !cad->gsIsPlotting() ? SelectionPen() : settings.pen;
    const auto lineType = static_cast<short>(settings.lineType);
    const SiteStringLabels labels = SiteReadStringLabels(*cad);
    const bool chainageLabels = settings.chainages != 0 && std::string_view(name).starts_with("CHG_");
    auto line = [&](const CVertexEle& a, double bx, double by) {
        cad->gsDisplayLine(a.m_y, a.m_x, by, bx, pen, lineType, settings.width, layer.c_str());
    };
    auto dot = [&](const CVertexEle& v) { line(v, v.m_x + 0.001, v.m_y + 0.001); };
    // A circle of no size shows nothing.
    auto circle = [&](const CVertexEle& v) {
        if (radius > 0)
            cad->gsDisplayCircle(v.m_y, v.m_x, radius, pen, lineType, settings.width, layer.c_str());
    };
    // Each turn handles the segment from v to n. Labels come before the end test, so the last
    // vertex, or a single one, still gets them.
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr;) {
        if (chainageLabels)
            labels.Draw(*cad, v->m_chainage, v->m_y, v->m_x, settings.pen, kLabelAtLeft, layer.c_str());
        if (settings.heights != 0)
            labels.Draw(*cad, v->m_z, v->m_y, v->m_x, settings.pen, kLabelAtPoint, layer.c_str());
        CVertexEle* n = v->Next(true);
        if (n == nullptr)
            break;
        // The labels of v are already drawn by now; the jump leaves out the segment and this
        // step's dots and circles.
        if (v->m_code == kBreak || n->m_code == kBreak) {
            v = n;
            continue;
        }
        const bool last = n->Next(true) == nullptr;
        // With m_gap 0, 1, 0 along three vertices the first segment is left out and the second
        // drawn. If the string ends at the middle one, the first segment is drawn after all,
        // because its start has no gap.
        if (n->m_gap == 0 || (last && v->m_gap == 0))
            line(*v, n->m_x, n->m_y);
        // In a run of spots each step marks only its start, so no dot is drawn twice; the final
        // vertex has no step of its own and is marked here.
        if (v->m_gap != 0 && n->m_gap != 0) {
            dot(*v);
            if (last)
                dot(*n);
        }
        // Circles follow the same rule as the dots: v at each step, n only at the end.
        circle(*v);
        if (last)
            circle(*n);
        cad->gsSetDrawMode(kDrawModeNormal);
        v = n;
    }
    // Whether the string is closed is asked of the file; the count keeps First and Last from being
    // null.
    if (dbfIsStringClosed(file) != 0 && vertices.Count() > 0) {
        const auto& first = *static_cast<CVertexEle*>(vertices.First());
        line(*static_cast<CVertexEle*>(vertices.Last()), first.m_x, first.m_y);
    }
    // Comes last, so the symbol and the parent's highlight are drawn after the string itself.
    if (settings.bank != 0)
        PlotBankToParent(name, file, vertices);
}
