#include "database/road/long_section.h"

#include <algorithm>
#include <cmath>

#include "database/strings/level_line.h"

namespace {

// Chainage order, points within the tolerance of each other counting equal.
int compareChainages(double a, double b) {
    if (a < b - coreTolerance(b))
        return -1;
    return a > b + coreTolerance(b) ? 1 : 0;
}

int byChainage(void* listed, void* other) {
    return compareChainages(static_cast<LSECTION*>(listed)->chainage, static_cast<LSECTION*>(other)->chainage);
}

LSECTION* point(UI_ELEMENT* element) {
    return static_cast<LSECTION*>(element);
}

}  // namespace

LSECTION::~LSECTION() = default;

LongSection::LongSection() : m_list(byChainage) {}

LongSection::~LongSection() = default;

LSECTION* LongSection::AddOffsetElevation(double chainage, double elevation, short code) {
    auto* added = new LSECTION;
    added->chainage = chainage;
    added->elevation = elevation;
    added->code = code;
    return Add(added);
}

void LongSection::AddOffsetElevations(const std::vector<std::pair<double, double>>& points) {
    // Into an empty section, points of which no two compare equal (either
    // way round) end in plain chainage order, however they come; so taken
    // sorted each is appended at the end with no search. Otherwise each
    // finds its place in turn, ties falling as the order given leaves them.
    bool distinct = m_list.Count() == 0 &&
                    std::all_of(points.begin(), points.end(), [](const auto& p) { return std::isfinite(p.first); });
    std::vector<std::pair<double, double>> sorted;
    if (distinct) {
        sorted = points;
        // Equal chainages compare equal below, so their order here is of no account.
        std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; distinct && i < sorted.size(); ++i)
            distinct = compareChainages(sorted[i - 1].first, sorted[i].first) < 0 &&
                       compareChainages(sorted[i].first, sorted[i - 1].first) > 0;
    }
    for (const auto& [chainage, elevation] : distinct ? sorted : points)
        AddOffsetElevation(chainage, elevation, 0);
}

LSECTION* LongSection::Add(LSECTION* added) {
    return point(m_list.Add(added));
}

LSECTION* LongSection::Add(LSECTION* reference, LSECTION* added) {
    return point(m_list.Add(reference, added));
}

int LongSection::Count() const {
    return m_list.Count();
}

LSECTION* LongSection::First() const {
    return point(m_list.First());
}

LSECTION* LongSection::Last() const {
    return point(m_list.Last());
}

LSECTION* LongSection::Current() const {
    return point(m_list.Current());
}

void LongSection::SetCurrent(LSECTION* current) {
    m_list.SetCurrent(current);
}

LSECTION* LongSection::Get(int index) const {
    return point(m_list.Get(index));
}

LSECTION* LongSection::Get(UI_COMPARE match, void* key) const {
    return point(m_list.Get(match, key));
}

int LongSection::Index(const LSECTION* listed) const {
    return m_list.Index(listed);
}

LSECTION* LongSection::Subtract(LSECTION* listed) {
    return point(m_list.Subtract(listed));
}

void LongSection::Sort() {
    m_list.Sort();
}

void LongSection::Destroy() {
    m_list.Destroy();
}
