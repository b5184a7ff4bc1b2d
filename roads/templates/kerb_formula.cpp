/*
 * Turns the text of a quantity formula into points on the kerb's outline and then into a number.
 * The outline is read from the grid as a list of running points, a formula picks points from that
 * list by edge number, and the evaluation measures them and applies the operator and operand. Each
 * step works on what the one before left in the members: after a change in the grid the outline
 * has to be built again and the formula set again, since the region holds copies of the points.
 */
#include "templates/kerb_formula.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/grid_window.h"
#include "core/string_functions.h"
#include "database/points/site_geometry.h"

namespace {

constexpr double kTolerance = 1e-12;
constexpr int kHorColumn = 1;
constexpr int kVerColumn = 2;

// An edge number as written; what is no number reads 0.
int EdgeNumber(const std::string& text) {
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

// The dash only separates numbers here, so no entry comes out negative. Text without a dash gives
// one entry, and an empty piece counts as 0.
std::vector<int> EdgeList(const std::string& text) {
    std::vector<int> edges;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = text.find('-', start);
        edges.push_back(
            EdgeNumber(text.substr(start, dash == std::string::npos ? std::string::npos : dash - start)));
        if (dash == std::string::npos)
            break;
        start = dash + 1;
    }
    // A region picked either way round gives the same points: every run
    // falling by one (7-6-5) is turned to rise (5-6-7).
    for (std::size_t i = 0; i < edges.size();) {
        // Takes the longest run falling by one from i. For 7-6-5-9 the run ends before the 9 and
        // the list becomes 5-6-7-9; rising edges form runs of one and stay as they are. The
        // difference is taken in long long because clamped values at both ends of int would
        // overflow.
        std::size_t end = i + 1;
        while (end < edges.size() && static_cast<long long>(edges[end - 1]) - edges[end] == 1)
            ++end;
        std::reverse(edges.begin() + static_cast<std::ptrdiff_t>(i),
                     edges.begin() + static_cast<std::ptrdiff_t>(end));
        i = end;
    }
    return edges;
}

}  // namespace

CKerbFormula::CKerbFormula(CGridWindow* grid, int sheet) : m_grid(grid), m_sheet(sheet) {}

CKerbFormula::~CKerbFormula() = default;

void CKerbFormula::AttachGrid(CGridWindow* grid, int sheet) {
    m_grid = grid;
    m_sheet = sheet;
}

void CKerbFormula::BuildOutline() {
    m_outline.clear();
    if (m_grid == nullptr)
        return;
    const int current = m_grid->GetSheetNumber();
    m_grid->SetSheetNumber(m_sheet, FALSE);
    const long rows = m_grid->GetMaxRow();
    PNT_2D_record p{0, 0};
    for (long row = 1;; ++row) {
        // The point is stored before its row is read, so the last point is kept when the zero row
        // or the end of the sheet stops the loop. Rows (0.1, 0), (0, 0.15), (0, 0) give (0, 0),
        // (0.1, 0), (0.1, 0.15), and the closing (0, 0) makes edge 3.
        m_outline.push_back(p);
        if (row > rows)
            break;
        const double dx = m_grid->GetNumberRC(row, kHorColumn);
        const double dy = m_grid->GetNumberRC(row, kVerColumn);
        if (std::fabs(dx) <= kTolerance && std::fabs(dy) <= kTolerance)
            break;
        p.x += dx;
        p.y += dy;
    }
    m_outline.push_back(m_outline.front());
    m_grid->SetSheetNumber(current, FALSE);
}

// Needs BuildOutline first: with an empty outline every edge number is out of range. Without a
// closed pair of braces the region stays empty, which Evaluate refuses.
int CKerbFormula::SetFormula(const char* text) {
    m_region.clear();
    m_operator = 0;
    m_operand = 0;
    if (m_grid == nullptr)
        return 0;
    const std::string formula = text != nullptr ? text : "";
    std::string scaling = formula;
    const std::size_t open = formula.find('{');
    const std::size_t close = open == std::string::npos ? std::string::npos : formula.find('}', open);
    if (close != std::string::npos) {
        scaling = formula.substr(close + 1);
        const long long points = static_cast<long long>(m_outline.size());
        // Lies more than one away from any valid edge, so the first edge also brings its starting
        // point. {2-3-6} gives the points 1, 2, 3, 5, 6; edge 0 has no point before it and adds
        // only point 0.
        int previous = -2;
        for (int k : EdgeList(formula.substr(open + 1, close - open - 1))) {
            if (k == -1)
                break;
            if (k < 0 || k >= points)
                return 0;
            // Edge k runs from point k - 1 to point k; a region that skips
            // edges starts its next run at that run's first point.
            if (std::llabs(static_cast<long long>(k) - previous) > 1 && k > 0)
                m_region.push_back(m_outline[static_cast<std::size_t>(k) - 1]);
            m_region.push_back(m_outline[static_cast<std::size_t>(k)]);
            previous = k;
        }
    }
    const std::string trimmed = coreTrimStr(scaling.data());
    scaling = trimmed;
    if (!scaling.empty()) {
        m_operator = scaling[0];
        m_operand = coreGetFieldDouble(scaling.c_str(), 0, 2, m_operator);
    }
    return 1;
}

// A linear quantity needs a region too, although its measure is just 1. When the scaling is
// refused, value already holds the unscaled measure, so callers must go by the result.
bool CKerbFormula::Evaluate(int type, double& value) const {
    value = 0;
    if (m_grid == nullptr || m_region.empty())
        return false;
    switch (type) {
        case 0: {
            CArray<PNT_2D_record> polygon;
            for (const PNT_2D_record& p : m_region)
                polygon.Add(p);
            // The region itself is left open; the area is taken over a polygon that ends on its
            // first point.
            polygon.Add(m_region.front());
            int sign = 0;
            value = dbfPolyArea(polygon, sign);
            break;
        }
        case 1:
            for (std::size_t i = 1; i < m_region.size(); ++i)
                value += std::hypot(m_region[i].x - m_region[i - 1].x, m_region[i].y - m_region[i - 1].y);
            break;
        case 2:
            value = 1;
            break;
        default:
            return false;
    }
    switch (m_operator) {
        case 0:
            return true;
        case '*':
            value *= m_operand;
            return true;
        case '+':
            value += m_operand;
            return true;
        case '-':
            value -= m_operand;
            return true;
        case '/':
            if (std::fabs(m_operand) <= kTolerance)
                return false;
            value /= m_operand;
            return true;
        default:
            return false;
    }
}

int CKerbFormula::NearestEdge(const PNT_2D_record& point) const {
    int nearest = 0;
    double best = 0;
    for (std::size_t i = 0; i + 1 < m_outline.size(); ++i) {
        PNT_2D_record foot;
        double side = 0;
        double t = 0;
        dbfDistToLine(m_outline[i], m_outline[i + 1], point, foot, side, t);
        // A foot beyond either end belongs to the line's extension and not to the edge. The
        // tolerance keeps feet that fall on a corner.
        if (t < -kTolerance || t > 1 + kTolerance)
            continue;
        const double distance = std::hypot(point.x - foot.x, point.y - foot.y);
        // A later edge must be closer by more than the tolerance, which leaves a tie with the
        // lower edge. The result is one more than the index of the edge's first point, the same
        // numbering SetFormula reads.
        if (nearest == 0 || distance < best - kTolerance) {
            nearest = static_cast<int>(i) + 1;
            best = distance;
        }
    }
    return nearest;
}
