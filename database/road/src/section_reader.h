#pragma once
// Records of one section file read by number. The records a walk may visit
// are bounded (by the header's count for the open file, by the file's length
// for a viewer), so that damaged links end every walk.

#include <cstdint>
#include <cstdio>

#include "database/road/road_records.h"

class HeldRecords;

constexpr char kRoadDataCorrupt[] = "Corruption detected in road file data";

class SectionReader {
public:
    // reports: corruption is shown to the user (the open file); a viewer's
    // reader stays silent and also ends a chain at a link to itself.
    // unbuffered: the stream holds no data of its own (the open file), so
    // records are read by position from its descriptor, without a seek.
    // held: records written but not yet on disk, read before the file.
    SectionReader(FILE* file, std::uint32_t records, bool reports, bool unbuffered = false,
                  const HeldRecords* held = nullptr);

    // False for record 0 or one beyond the bound ("Corruption detected in
    // road file data" when reporting), or when the file cannot be read.
    bool Read(std::uint32_t record, unsigned char* image) const;
    // Records first onwards, at most records of them, read in one go from
    // an unbuffered file into images (back to back); how many came whole,
    // each as Read gives it. Silent: what it could not read is left to Read,
    // which reports it.
    std::uint32_t ReadAhead(std::uint32_t first, std::uint32_t records, unsigned char* images) const;
    // The record as it lies on disk (coordinates in geographic form).
    bool ReadChainage(std::uint32_t record, CHGBASE& chainage) const;

    bool Holds(std::uint32_t record) const { return record != 0 && record < m_records; }
    std::uint32_t Records() const { return m_records; }
    bool Reports() const { return m_reports; }
    // Whether a chain's link ends it: 0, or the record itself for a viewer.
    bool EndsChain(std::uint32_t record, std::uint32_t link) const {
        return link == 0 || (!m_reports && link == record);
    }
    void ReportCorruption() const;

private:
    // The record's held image, nullptr when it is not held.
    const unsigned char* Held(std::uint32_t record) const;

    FILE* m_file;
    std::uint32_t m_records;
    bool m_reports;
    bool m_unbuffered;
    const HeldRecords* m_held;
};
