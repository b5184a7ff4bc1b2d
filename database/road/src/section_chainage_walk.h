#pragma once
// Finding and stepping along the chainage list of one section file, the
// cursor being the caller's: the open file's header image or a viewer's
// header copy. Every walk visits at most as many records as the reader's
// bound, so a loop of links ends.

#include <cstdint>

#include "section_open_file.h"
#include "section_reader.h"

// Chainages compared after rounding, within the tolerance of the second.
bool dbfSameChainage(double a, double b);
bool dbfChainageBelow(double a, double b);

class ChainageWalk {
public:
    ChainageWalk(const SectionReader& reader, std::uint32_t& cursor) : m_reader(reader), m_cursor(cursor) {}

    // The open file's rules; for a viewer a failed positioning gives the last
    // record visited (chainage kNoChainage) instead of 0. foundRecord, when
    // given, receives the record found as on disk, unless a switched-off
    // one made the search step on; with all, what was read is left there
    // when nothing is found.
    unsigned Find(double& chainage, int all, CHGBASE* foundRecord = nullptr);
    // Along next or previous links; 0 at the end, the cursor then unchanged.
    unsigned Step(SectionLink direction, double& chainage, int all);

private:
    // The record the wanted chainage positions on, read into record; 0 when
    // positioning fails.
    std::uint32_t Locate(double wanted, std::uint32_t& visited, CHGBASE& record);
    // Reads the cursor's record, checking it against the header's count.
    bool ReadCursor(CHGBASE& record) const;
    // Whether a walk of this many steps has gone round a loop (reported).
    bool Looped(std::uint32_t steps) const;

    const SectionReader& m_reader;
    std::uint32_t& m_cursor;
};
