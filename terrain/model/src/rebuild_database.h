#pragma once
// The rebuild of a damaged point database file: its header read and checked
// against the file's length, every readable record of its pages converted to
// the local system into a work file of 150-byte records (the old point number
// and the record), and an ASCII restore file written from those with the
// lines turned into line numbers of the same file.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/proj/projection.h"

class RescaleWorkFile;

inline constexpr std::uint64_t kRebuildPageSize = 73016;
inline constexpr std::size_t kRebuildHeaderSize = 396;
inline constexpr std::size_t kRebuildPageHeaderSize = 16;
inline constexpr std::size_t kRebuildRecordSize = 150;
inline constexpr int kRebuildBucketPoints = 500;

// What the rebuild takes from the file's header.
struct RebuildHeader {
    std::int16_t version = 0;
    std::uint16_t datum = 0;
    std::uint32_t buckets = 0;  // the size of the bucket list
    std::uint32_t pages = 0;    // pages on disc
    short projection = 0;
    double scaleFactor = 0;
    double latitudeOrigin = 0;
    double falseEasting = 0;
    double falseNorthing = 0;
    std::uint32_t southern = 0;
    std::int32_t centralMeridian = 0;
};

// The header of the file (length bytes long), or the message that refuses
// it: not a version 6 file, a version it does not know, or a bucket list
// larger than the file can hold, named with the file and the offset.
bool terrainReadRebuildHeader(std::FILE* file, const std::string& path, std::int64_t length,
                              RebuildHeader& header, std::string& refusal);

// What the user is asked during a rebuild; each false cancels it.
struct RebuildQuestions {
    // The projection of a file that records none.
    std::function<bool(LOLATCONST&)> projection;
    // The restore file's name.
    std::function<bool(std::string&)> restoreFile;
};

// The constants a file converts with: its datum's, and its own projection
// where it records one; false when the version is unknown or the user cancels.
bool terrainRebuildConstants(const RebuildHeader& header, const RebuildQuestions& ask, LOLATCONST& constants);

enum class SalvageEnd { kComplete, kEscaped, kFailed };

// The salvage: the records of each page converted and, when in range,
// appended to work; table[bucket] is where the bucket's records start. A file
// that ends inside a page gives the points before, with a message.
struct Salvage {
    std::vector<std::uint32_t> table;
    long count = 0;
};
SalvageEnd terrainSalvagePoints(std::FILE* damaged, const std::string& path, std::int64_t length,
                                const RebuildHeader& header, LOLATCONST& constants, RescaleWorkFile& work,
                                Salvage& salvage);

// The restore file from the work file, whole or not at all; false when it
// was stopped (Escape, a failed read or write).
bool terrainWriteRestoreFile(std::FILE* work, const Salvage& salvage, const std::string& path);

// The whole rebuild of the damaged file with the questions given.
void terrainRebuildFile(const std::string& damaged, const RebuildQuestions& ask);
