#include "section_chainage_walk.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "database/road/section_file.h"

namespace {

std::uint32_t LinkOf(const CHGBASE& record, SectionLink direction) {
    return direction == SectionLink::kNext ? record.next : record.previous;
}

}  // namespace

double dbfRoundChg(double chainage) {
    return std::floor(chainage * 1000 + 0.5) / 1000;
}

bool dbfSameChainage(double a, double b) {
    // An infinite tolerance would match anything.
    const double roundedB = dbfRoundChg(b);
    return std::isfinite(roundedB) && std::fabs(dbfRoundChg(a) - roundedB) <= coreTolerance(roundedB);
}

bool dbfChainageBelow(double a, double b) {
    // Beyond rounding (infinite once rounded) a tolerance of its own size
    // would put nothing below it.
    const double roundedB = dbfRoundChg(b);
    const double tolerance = std::isfinite(roundedB) ? coreTolerance(roundedB) : 0;
    return dbfRoundChg(a) < roundedB - tolerance;
}

bool ChainageWalk::ReadCursor(CHGBASE& record) const {
    if (m_reader.Reports() && m_cursor >= m_reader.Records()) {
        ErrorMessage("Corruption detected in road file header");
        return false;
    }
    return m_reader.ReadChainage(m_cursor, record);
}

bool ChainageWalk::Looped(std::uint32_t steps) const {
    if (steps < m_reader.Records())
        return false;
    m_reader.ReportCorruption();
    return true;
}

std::uint32_t ChainageWalk::Locate(double wanted, std::uint32_t& visited, CHGBASE& record) {
    if (m_cursor == 0 || !ReadCursor(record))
        return 0;
    visited = m_cursor;
    if (dbfSameChainage(record.chainage, wanted))
        return m_cursor;
    // Upwards to the first chainage not below the wanted one; downwards to
    // the lowest one not below it. Off either end the last one reached.
    const bool upwards = dbfChainageBelow(record.chainage, wanted);
    const SectionLink direction = upwards ? SectionLink::kNext : SectionLink::kPrevious;
    std::uint32_t current = m_cursor;
    CHGBASE reached;  // each step reads it whole
    for (std::uint32_t steps = 0;; ++steps) {
        const std::uint32_t link = LinkOf(record, direction);
        if (m_reader.EndsChain(current, link))
            return current;
        if (Looped(steps) || !m_reader.ReadChainage(link, reached))
            return 0;
        visited = link;
        const bool below = dbfChainageBelow(reached.chainage, wanted);
        if (!upwards && below)
            return current;
        record = reached;
        if (upwards && !below)
            return link;
        current = link;
    }
}

unsigned ChainageWalk::Find(double& chainage, int all, CHGBASE* foundRecord) {
    std::uint32_t visited = 0;
    // With all the record found is the one given back, so it is read there.
    CHGBASE own;  // read whole when a record is found
    CHGBASE& record = all && foundRecord != nullptr ? *foundRecord : own;
    const std::uint32_t found = Locate(dbfRoundChg(chainage), visited, record);
    if (found == 0) {
        chainage = kNoChainage;
        return m_reader.Reports() ? 0 : visited;
    }
    chainage = dbfRoundChg(record.chainage);
    m_cursor = found;
    if (all || !record.switchedOff) {
        if (foundRecord != nullptr && foundRecord != &record)
            *foundRecord = record;
        return found;
    }
    unsigned result = Step(SectionLink::kNext, chainage, 0);
    if (result == 0) {
        chainage = dbfRoundChg(record.chainage);
        result = Step(SectionLink::kPrevious, chainage, 0);
    }
    if (result == 0)
        chainage = kNoChainage;
    return result;
}

unsigned ChainageWalk::Step(SectionLink direction, double& chainage, int all) {
    CHGBASE record{};
    if (m_cursor == 0 || !ReadCursor(record))
        return 0;
    std::uint32_t current = m_cursor;
    for (std::uint32_t steps = 0;; ++steps) {
        const std::uint32_t link = LinkOf(record, direction);
        if (m_reader.EndsChain(current, link) || Looped(steps) || !m_reader.ReadChainage(link, record))
            return 0;
        if (all || !record.switchedOff) {
            chainage = dbfRoundChg(record.chainage);
            m_cursor = link;
            return link;
        }
        current = link;
    }
}
