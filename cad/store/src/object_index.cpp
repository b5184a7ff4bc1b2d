#include "cad/store/object_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kMaxCellsPerBox = 16;
constexpr int kMaxSide = 256;

bool Placeable(const tObjectBox& b) {
    return std::isfinite(b.minX) && std::isfinite(b.minY) && std::isfinite(b.maxX) && std::isfinite(b.maxY) &&
           b.minX <= b.maxX && b.minY <= b.maxY;
}

// The extents test of the object check, word for word.
bool Meets(const tObjectBox& b, const double* v) {
    return !(b.maxX < v[0] || b.maxY < v[1] || b.minX > v[2] || b.minY > v[3]);
}

}  // namespace

tObjectIndex::tObjectIndex(std::vector<tObjectBox> boxes, std::int32_t length, bool purgeable)
    : m_boxes(std::move(boxes)), m_length(length), m_purgeable(purgeable) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    std::size_t placed = 0;
    for (const tObjectBox& b : m_boxes) {
        if (!Placeable(b))
            continue;
        if (placed++ == 0) {
            minX = b.minX, minY = b.minY, maxX = b.maxX, maxY = b.maxY;
        } else {
            minX = std::min(minX, b.minX), minY = std::min(minY, b.minY);
            maxX = std::max(maxX, b.maxX), maxY = std::max(maxY, b.maxY);
        }
    }
    // About two objects a cell.
    const int side = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(placed) / 2.0)), 1, kMaxSide);
    m_columns = m_rows = side;
    m_x0 = minX;
    m_y0 = minY;
    m_cellWidth = (maxX - minX) / side;
    m_cellHeight = (maxY - minY) / side;
    if (!(m_cellWidth > 0) || !std::isfinite(m_cellWidth))
        m_cellWidth = 1, m_columns = 1;
    if (!(m_cellHeight > 0) || !std::isfinite(m_cellHeight))
        m_cellHeight = 1, m_rows = 1;
    std::vector<std::int32_t> counts(static_cast<std::size_t>(m_columns) * m_rows + 1, 0);
    auto forEachCell = [&](const tObjectBox& b, auto&& visit) {
        const int x1 = CellX(b.minX), x2 = CellX(b.maxX), y1 = CellY(b.minY), y2 = CellY(b.maxY);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                visit(static_cast<std::size_t>(y) * m_columns + x);
    };
    auto inGrid = [&](const tObjectBox& b) {
        if (!Placeable(b))
            return false;
        const long cells =
            static_cast<long>(CellX(b.maxX) - CellX(b.minX) + 1) * (CellY(b.maxY) - CellY(b.minY) + 1);
        return cells <= kMaxCellsPerBox;
    };
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (inGrid(m_boxes[i]))
            forEachCell(m_boxes[i], [&](std::size_t cell) { ++counts[cell + 1]; });
        else
            m_always.push_back(static_cast<std::int32_t>(i));
    }
    for (std::size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    m_cellStart = counts;
    m_cellItems.resize(static_cast<std::size_t>(counts.back()));
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (inGrid(m_boxes[i]))
            forEachCell(m_boxes[i], [&](std::size_t cell) {
                m_cellItems[static_cast<std::size_t>(counts[cell]++)] = static_cast<std::int32_t>(i);
            });
    }
}

// Monotone in x, so a box and a rectangle that meet share a cell.
int tObjectIndex::CellX(double x) const {
    const double cell = std::floor((x - m_x0) / m_cellWidth);
    return cell <= 0 ? 0 : cell >= m_columns - 1 ? m_columns - 1 : static_cast<int>(cell);
}

int tObjectIndex::CellY(double y) const {
    const double cell = std::floor((y - m_y0) / m_cellHeight);
    return cell <= 0 ? 0 : cell >= m_rows - 1 ? m_rows - 1 : static_cast<int>(cell);
}

void tObjectIndex::Query(const double rect[4], std::vector<std::int32_t>& offsets) const {
    const std::size_t first = offsets.size();
    // Not a rectangle the grid can cut (NaN or inverted), or one over half the
    // grid or more: every box is tested, in stream order, which is then cheaper.
    const bool cuttable = rect[0] <= rect[2] && rect[1] <= rect[3];
    const int x1 = cuttable ? CellX(rect[0]) : 0, x2 = cuttable ? CellX(rect[2]) : 0;
    const int y1 = cuttable ? CellY(rect[1]) : 0, y2 = cuttable ? CellY(rect[3]) : 0;
    const long covered = static_cast<long>(x2 - x1 + 1) * (y2 - y1 + 1);
    if (!cuttable || 2 * covered >= static_cast<long>(m_columns) * m_rows) {
        for (const tObjectBox& b : m_boxes)
            if (Meets(b, rect))
                offsets.push_back(b.offset);
        return;
    }
    for (std::int32_t i : m_always)
        if (Meets(m_boxes[static_cast<std::size_t>(i)], rect))
            offsets.push_back(m_boxes[static_cast<std::size_t>(i)].offset);
    if (!m_cellItems.empty()) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                const std::size_t cell = static_cast<std::size_t>(y) * m_columns + x;
                for (std::int32_t k = m_cellStart[cell]; k < m_cellStart[cell + 1]; ++k) {
                    const tObjectBox& b =
                        m_boxes[static_cast<std::size_t>(m_cellItems[static_cast<std::size_t>(k)])];
                    if (!Meets(b, rect))
                        continue;
                    // A box in several cells is reported from the first of them the rectangle covers.
                    if (std::max(CellX(b.minX), x1) == x && std::max(CellY(b.minY), y1) == y)
                        offsets.push_back(b.offset);
                }
            }
        }
    }
    std::sort(offsets.begin() + static_cast<std::ptrdiff_t>(first), offsets.end());
}
