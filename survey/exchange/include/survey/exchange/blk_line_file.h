#pragma once
// The BLK import's line file: for every record of the walk, in walk order,
// the point it became and the sequence numbers of the records it links to,
// carried on disk between the point walk and the cross-referencing. Entry g
// lies at byte g x 12: a 32-bit point reference, then four 16-bit sequence
// numbers (0: none), little-endian. The file is the import's own in the
// swap folder and goes with the object.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "survey/exchange/blk_file.h"

inline constexpr std::size_t kBlkLineEntrySize = 12;

struct BlkLineEntry {
    std::uint32_t ref = 0;
    std::uint16_t links[kBlkLinks] = {};

    bool operator==(const BlkLineEntry&) const = default;
};

class BlkLineFile {
public:
    // Creates the file; IsOpen() tells whether it could be made.
    BlkLineFile();
    ~BlkLineFile();
    BlkLineFile(const BlkLineFile&) = delete;
    BlkLineFile& operator=(const BlkLineFile&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    const std::string& Path() const { return m_path; }

    // The next entry; false when it could not be written.
    bool Append(const BlkLineEntry& entry);
    // Ends the writing; false when the entries could not all be written out.
    bool Reopen();
    // Entry g (from 0); none past the entries written or when it cannot be read.
    std::optional<BlkLineEntry> At(long g) const;

private:
    std::string m_path;
    FILE* m_file = nullptr;
    long m_entries = 0;
};
