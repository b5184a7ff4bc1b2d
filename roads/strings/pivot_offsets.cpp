// A dual road's pivots lie off the centre line by the widths of
// SuperElevation_Width: each vertex's offset interpolated between the lines
// either side of it, then the vertex moved across the string to it.

#include <cmath>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/road/chainage_names.h"
#include "database/points/database_utilities.h"
#include "database/strings/derived_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "shell/design_section.h"
#include "strings/road_strings.h"

namespace {

constexpr int kRowLimit = 16384;

struct WidthLine {
    double chainage, offset;
};

CVertexEle* Following(CVertexEle* vertex) {
    return static_cast<CVertexEle*>(vertex->UI_ELEMENT::Next());
}

}  // namespace

void CRoadStrings::ApplyPivotOffsets(INI_LIST& design, UI_LIST& target, int side) const {
    if (design.GetInt("Carriageways", "Dual", 0) == 0)
        return;
    std::vector<WidthLine> lines;
    roadReadDesignSection(&design, "SuperElevation_Width", kRowLimit, [&](int, const char* text) {
        const double chainage = coreGetFieldDouble(text, 0.0, 1, ',');
        const double offset = side == 1 ? coreGetFieldDouble(text, 0.0, 5, ',') : -coreGetFieldDouble(text, 0.0, 2, ',');
        if (std::isfinite(chainage) && std::isfinite(offset))
            lines.push_back({chainage, offset});
    });
    auto* from = static_cast<CVertexEle*>(target.First());
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const WidthLine& a = lines[i];
        const WidthLine& b = lines[i + 1];
        if (a.offset == 0 && b.offset == 0)
            continue;
        while (from && dbfCompareChainages(from->m_chainage, a.chainage) < 0)
            from = Following(from);
        // Linear along the road, as the edge widths are: in running chainages,
        // which an equation between the lines sets apart from those read.
        const double start = dbfChgEquation(a.chainage);
        const double run = dbfChgEquation(b.chainage) - start;
        for (CVertexEle* v = from; v && dbfCompareChainages(v->m_chainage, b.chainage) <= 0; v = Following(v)) {
            const double along = dbfChgEquation(v->m_chainage) - start;
            const double offset = std::fabs(run) < 1e-9 ? a.offset : a.offset + (b.offset - a.offset) * along / run;
            v->m_offset = static_cast<float>(offset);
        }
    }
    // The last width holds on to the end.
    CVertexEle* carried = nullptr;
    for (auto* v = static_cast<CVertexEle*>(target.First()); v; v = Following(v))
        if (v->m_offset != 0.0f)
            carried = v;
    if (carried)
        for (CVertexEle* v = Following(carried); v; v = Following(v))
            v->m_offset = carried->m_offset;
    // Each offset point from the unmoved neighbours, then all moved.
    std::vector<PNT_2D_record> moved;
    moved.reserve(static_cast<std::size_t>(target.Count()));
    for (auto* v = static_cast<CVertexEle*>(target.First()); v; v = Following(v))
        moved.push_back(v->m_offset == 0.0f ? PNT_2D_record{v->m_x, v->m_y}
                                            : dbfOffsetCoord(v, v->m_chainage, v->m_offset, v->m_chainage,
                                                             v->m_offset, v->m_code, 0.0, false));
    std::size_t i = 0;
    for (auto* v = static_cast<CVertexEle*>(target.First()); v; v = Following(v), ++i) {
        v->m_x = moved[i].x;
        v->m_y = moved[i].y;
    }
}
