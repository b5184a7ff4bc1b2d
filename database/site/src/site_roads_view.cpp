#include "site_roads_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/road/section_file.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool IsPlain(const CHGBASE& c) {
    return (c.labelKind == 0 || c.labelKind == 6) && c.switchedOff == 0;
}

// Survey bearings put the sine on y: from the x axis towards the y axis.
double Bearing(const CHGBASE& from, const CHGBASE& to) {
    double distance = 0, bearing = 0;
    coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
    return bearing;
}

}  // namespace

bool dbfInRoadStretch(double chainage, double lower, double upper) {
    const double c = dbfRoundChg(chainage), lo = dbfRoundChg(lower), hi = dbfRoundChg(upper);
    return c >= lo - coreTolerance(lo) && c <= hi + coreTolerance(hi);
}

tRoadView::~tRoadView() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool tRoadView::Load(std::unique_ptr<char[]> bytes, std::size_t size) {
    if (size < kRoadRecordSize)
        return false;
    m_bytes = std::move(bytes);
    m_size = size;
    dbfDecodeSecHead(reinterpret_cast<const unsigned char*>(m_bytes.get()), m_header);
    m_file = fmemopen(m_bytes.get(), m_size, "rb");
    if (m_file == nullptr)
        return false;
    ReadChainages();
    return true;
}

bool tRoadView::Holds(const char* bytes, std::size_t size) const {
    return size == m_size && std::memcmp(bytes, m_bytes.get(), size) == 0;
}

void tRoadView::ReadChainages() {
    double chainage = kFirstChainage;
    unsigned record = viewFindChainage(chainage, 1, m_file, m_header);
    CHGBASE c{};
    // A damaged chain that turns back on itself ends the list.
    while (record != 0 && chainage != kNoChainage && viewGrabChg(record, &c, m_file) != 0 &&
           (m_records.empty() || c.chainage > m_records.back().chainage)) {
        m_records.push_back(c);
        m_recordNumbers.push_back(record);
        record = viewNextChainage(chainage, 1, m_file, m_header);
    }
    Link();
}

void tRoadView::Link() {
    const int n = Count();
    m_plain.assign(n, {-1, -1});
    for (int i = 1, last = -1; i < n; ++i) {
        if (IsPlain(m_records[i - 1]))
            last = i - 1;
        m_plain[i].before = last;
    }
    for (int i = n - 2, next = -1; i >= 0; --i) {
        if (IsPlain(m_records[i + 1]))
            next = i + 1;
        m_plain[i].after = next;
    }
    m_right.assign(n, {});
    for (int i = 0; i < n; ++i) {
        double bearing = 0;
        if (m_plain[i].after >= 0)
            bearing = Bearing(m_records[i], m_records[m_plain[i].after]);
        else if (m_plain[i].before >= 0)
            bearing = Bearing(m_records[m_plain[i].before], m_records[i]);
        const double turn = (m_records[i].skew + 90.0) * kPi / 180.0;
        coreSurvPolar(0, 0, bearing + turn, 1, m_right[i].y, m_right[i].x);
    }
}

int tRoadView::Find(double from, bool all) const {
    const double wanted = dbfRoundChg(from);
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (dbfRoundChg(m_records[mid].chainage) < wanted - coreTolerance(wanted))
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < Count() && !all && m_records[lo].switchedOff != 0)
        return Next(lo, all);
    return lo < Count() ? lo : -1;
}

int tRoadView::Next(int i, bool all) const {
    for (++i; i < Count(); ++i)
        if (all || m_records[i].switchedOff == 0)
            return i;
    return -1;
}

PNT_2D_record tRoadView::OffsetPoint(int i, double offset) const {
    const CHGBASE& c = m_records[i];
    if (std::fabs(offset) <= 1e-12)
        return {c.x, c.y};
    return {c.x + offset * m_right[i].x, c.y + offset * m_right[i].y};
}

const XSECTION& tRoadView::Section(int i, int layer) {
    auto& sections = m_sections[layer];
    if (sections.empty())
        sections.resize(m_records.size());
    Kept& kept = sections[i];
    m_section.capacity = kSectionCapacity;
    if (kept.count < 0) {
        // The viewer reads the section of the chainage under its cursor.
        m_header.cursor = m_recordNumbers[i];
        if (viewGrabSect(m_records[i].chainage, static_cast<short>(layer), &m_section, m_file, m_header) == 0)
            m_section.count = 0;
        kept.count = m_section.count;
        kept.chainage = m_section.chainage;
        kept.points.assign(m_section.points, m_section.points + m_section.count);
        return m_section;
    }
    m_section.count = static_cast<std::int16_t>(kept.count);
    m_section.chainage = kept.chainage;
    std::copy(kept.points.begin(), kept.points.end(), m_section.points);
    return m_section;
}
