#include "pipes/pipes_from_drawing_texts.h"

#include <algorithm>
#include <cmath>

#include "cad/window/cad_window.h"

namespace {

constexpr double kReach = 1.0 - 2e-12;
// Cells are whole numbers of units; points beyond this are no drawing's.
constexpr double kFarthest = 1e15;

bool Binnable(double x, double y) {
    return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kFarthest && std::fabs(y) < kFarthest;
}

}  // namespace

NearestLevelTexts::NearestLevelTexts(CCadWindow& window) {
    constexpr int kText = 6;
    const long handle = window.gsGetListHandle(kText, -1, 1, 0, 0, 0, 0, 0, 0);
    for (int type; (type = window.gsGetNextPrim(handle)) > 0;) {
        if (type != kText)
            continue;
        DrawingLevelText text;
        char buffer[257] = {};
        window.gsGetText(text.x, text.y, buffer, sizeof buffer);
        text.text = buffer;
        m_texts.push_back(std::move(text));
    }
    window.gsFreeListHandle(handle);
    Bin();
}

NearestLevelTexts::NearestLevelTexts(std::vector<DrawingLevelText> texts) : m_texts(std::move(texts)) {
    Bin();
}

void NearestLevelTexts::Bin() {
    m_cells.reserve(m_texts.size());
    for (int i = 0; i < static_cast<int>(m_texts.size()); ++i) {
        const DrawingLevelText& t = m_texts[i];
        if (Binnable(t.x, t.y))
            m_cells.push_back({static_cast<std::int64_t>(std::floor(t.x)),
                               static_cast<std::int64_t>(std::floor(t.y)), i});
    }
    std::sort(m_cells.begin(), m_cells.end(), [](const Cell& a, const Cell& b) {
        return a.cx != b.cx ? a.cx < b.cx : a.cy != b.cy ? a.cy < b.cy : a.text < b.text;
    });
}

const std::string* NearestLevelTexts::Find(double x, double y) const {
    if (!Binnable(x, y))
        return nullptr;
    const auto cx = static_cast<std::int64_t>(std::floor(x));
    const auto cy = static_cast<std::int64_t>(std::floor(y));
    const auto before = [](const Cell& c, std::pair<std::int64_t, std::int64_t> key) {
        return c.cx != key.first ? c.cx < key.first : c.cy < key.second;
    };
    int best = -1;
    double bestDistance = kReach;
    for (std::int64_t column = cx - 1; column <= cx + 1; ++column) {
        auto at = std::lower_bound(m_cells.begin(), m_cells.end(), std::make_pair(column, cy - 1), before);
        for (; at != m_cells.end() && at->cx == column && at->cy <= cy + 1; ++at) {
            const DrawingLevelText& t = m_texts[at->text];
            const double distance = std::hypot(t.x - x, t.y - y);
            if (distance < bestDistance || (distance == bestDistance && best >= 0 && at->text < best)) {
                bestDistance = distance;
                best = at->text;
            }
        }
    }
    return best >= 0 ? &m_texts[best].text : nullptr;
}
