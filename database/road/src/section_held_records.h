#pragma once
// Positioned writes of the open section file, and the records held back from
// them during a bulk run: whole images by number, written out in runs of
// neighbouring records when the run ends.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "database/road/road_records.h"

// Writes at record x 568 + within on the descriptor, without a seek; false
// (with "Error writing to file") when the system takes less.
bool dbfSectionWriteAt(FILE* file, std::uint32_t record, std::size_t within, const unsigned char* bytes,
                       std::size_t size);

class HeldRecords {
public:
    // A run writes out what it holds beyond this, to bound its memory.
    static constexpr std::size_t kMaxBytes = std::size_t{8} << 20;

    bool Empty() const { return m_records.empty(); }
    bool Full() const { return m_images.size() >= kMaxBytes; }
    // The held image of the record, nullptr when it is not held.
    const unsigned char* Find(std::uint32_t record) const;
    unsigned char* Find(std::uint32_t record);
    unsigned char* Add(std::uint32_t record, const unsigned char* image);
    // Records from `counted` on (not yet counted by the header on disk)
    // first, then the header's field bytes when given, then the counted
    // records, each part in file order, so that no counted record names one
    // the disk has not got. Everything held is dropped, written or not;
    // false when a write failed.
    bool WriteOut(FILE* file, std::uint32_t counted, const unsigned char* header, std::size_t headerBytes);

private:
    struct Placed {
        std::uint32_t record;
        std::uint32_t place;
    };
    bool WriteRuns(FILE* file, const Placed* from, const Placed* to);
    void Clear();

    // Found by number in one step, since a walk looks up each new record
    // several times.
    std::vector<std::uint32_t> m_placeOf;  // by record number: its image's place + 1, 0 when not held
    std::vector<std::uint32_t> m_records;  // by place
    std::vector<unsigned char> m_images;   // kRoadRecordSize bytes a place
};
