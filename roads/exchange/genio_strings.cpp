/*
 * Gathers the points of successive cross sections into strings that run along the road, and writes
 * a string as GENIO lines. AddSection must be called in chainage order, because it compares the
 * IDs of each section with those of the one before to see where a string breaks off. The breaks
 * are kept as flags on the points, which roadGenioStringLines later turns into negated
 * coordinates.
 */
#include "exchange/genio_strings.h"

#include <cmath>
#include <cstddef>

#include "exchange/genio_format.h"

namespace {

// Width and decimals match the FORMAT(3F12.3) record in the header lines and must change with it.
// A value such as -1234567.891 just fills its column.
std::string Columns(double x, double y, double level) {
    return roadGenioFixed(x, 3, 12) + roadGenioFixed(y, 3, 12) + roadGenioFixed(level, 3, 12);
}

genio_ele Element(const GenioSectionPoint& p) {
    return {0, p.y, p.x, p.level};
}

}  // namespace

// No ID counts as found before the first section, so the first point of an ID's string starts a
// piece.
GenioStrings::GenioStrings(std::vector<double> ids)
    : m_ids(std::move(ids)), m_idStrings(m_ids.size()), m_foundBefore(m_ids.size(), 0) {}

void GenioStrings::AddSection(const std::vector<GenioSectionPoint>& points) {
    std::vector<char> found(m_ids.size(), 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const GenioSectionPoint& p = points[i];
        // Tested before the first point, so the point of a one-point section goes to the last
        // points only.
        if (i + 1 == points.size()) {
            m_further[kGenioLastPoints].push_back(Element(p));
            continue;
        }
        if (i == 0) {
            m_further[kGenioFirstPoints].push_back(Element(p));
            continue;
        }
        if (std::fabs(p.offset) <= 1e-12) {
            m_further[kGenioCentrePoints].push_back(Element(p));
            continue;
        }
        bool breakPoint = false;
        // The index serves both the codes and m_further, so the break strings must keep the first
        // four places there.
        for (std::size_t c = 0; c < kGenioBreakCodes.size() && !breakPoint; ++c)
            if (p.code == kGenioBreakCodes[c]) {
                m_further[c].push_back(Element(p));
                breakPoint = true;
            }
        if (breakPoint)
            continue;
        // Doesn't stop at a match: an ID listed twice gets the point in both its strings. The
        // values are compared exactly, without a tolerance.
        for (std::size_t id = 0; id < m_ids.size(); ++id)
            if (p.value == m_ids[id]) {
                m_idStrings[id].push_back(Element(p));
                found[id] = 1;
            }
    }
    // An ID found at chainages 0 and 10, missing at 20 and found again at 30 gets its flag at 0
    // and 30. A found ID has at least one point in its string, so back() is valid.
    for (std::size_t id = 0; id < m_ids.size(); ++id)
        if (found[id] != 0 && m_foundBefore[id] == 0)
            m_idStrings[id].back().flag = 1;
    m_foundBefore = std::move(found);
}

std::optional<std::string> roadNextGenioLabel(const std::string& label) {
    if (label.size() != 2)
        return std::nullopt;
    if (label[1] < '9')
        return std::string{label[0], static_cast<char>(label[1] + 1)};
    // Must come before the general step, which would follow Z with "[".
    if (label[0] == 'Z')
        return std::string("a0");
    if (label[0] >= '~')
        return std::nullopt;
    return std::string{static_cast<char>(label[0] + 1), '0'};
}

std::vector<std::string> roadGenioStringsHeader(const std::string& roadName) {
    return {"MOSS", "GENIO," + roadName, "017,NORM", "001FORMAT(3F12.3)", "003,ORDR,4=1,1,2,3"};
}

std::vector<std::string> roadGenioStringLines(const std::string& label, const GenioString& points) {
    std::vector<std::string> lines{"080,TV" + label + ",7=3"};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const genio_ele& p = points[i];
        // With flags 1, 0, 1 the first point has its Y negated, the second its X and the third its
        // Y. The further strings are never flagged, so their coordinates keep their signs.
        const bool nextStarts = i + 1 < points.size() && points[i + 1].flag != 0;
        lines.push_back(Columns(nextStarts ? -p.x : p.x, p.flag != 0 ? -p.y : p.y, p.level));
    }
    // A string without points has no last level to repeat, so it is its "080" record alone.
    if (!points.empty())
        lines.push_back(Columns(0.0, 0.0, points.back().level));
    return lines;
}
