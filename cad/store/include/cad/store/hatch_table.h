#pragma once
// The process's hatch pattern table, read from HATCH.PAT when the library
// starts. Hatch values with the top nibble 0xF name entry N of it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/notices.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_types.h"

struct HatchEntryLayout {
    static constexpr std::int32_t kNumber = 10;  // int32, index in the table
    static constexpr std::int32_t kInUse = 14;   // int32
    static constexpr std::int32_t kName = 22;    // char[32]
    static constexpr std::int32_t kNameSize = 32;
    // The description text and the pattern lines are owned by the entry in
    // memory; their 32-bit fields at 54 and 76 are always written as 0.
    static constexpr std::int32_t kDescription = 54;
    static constexpr std::int32_t kLineCount = 58;  // int16
    static constexpr std::int32_t kValue1 = 60;     // double
    static constexpr std::int32_t kValue2 = 68;     // double
    static constexpr std::int32_t kLines = 76;
};
static_assert(HatchEntryLayout::kName + HatchEntryLayout::kNameSize == HatchEntryLayout::kDescription);
static_assert(HatchEntryLayout::kLines + 4 == kHatchDataLength);

struct HatchLineLayout {
    static constexpr std::int32_t kInteger = 0;  // int32
    static constexpr std::int32_t kReal1 = 4;    // floats
    static constexpr std::int32_t kAngle = 8;
    static constexpr std::int32_t kSpacing = 12;
    static constexpr std::int32_t kOriginX = 16;
    static constexpr std::int32_t kOriginY = 20;
    static constexpr std::int32_t kReal5 = 24;
    static constexpr std::int32_t kContinuous = 28;  // int16
    static constexpr std::int32_t kDashSum = 30;     // float
    static constexpr std::int32_t kDashCount = 34;   // int16
    static constexpr std::int32_t kDashes = 36;      // 6 floats
    static constexpr std::int32_t kMaxDashes = 6;
    static constexpr std::int32_t kSize = 60;
};
static_assert(HatchLineLayout::kDashes + 4 * HatchLineLayout::kMaxDashes == HatchLineLayout::kSize);

struct tHatchLine {
    std::uint8_t bytes[HatchLineLayout::kSize] = {};
};

// One pattern: its 80-byte record (type 47) and what it owns.
struct tHatchPattern {
    std::uint8_t record[kHatchDataLength] = {};
    std::string description;
    std::vector<tHatchLine> lines;

    const char* GetName() const { return cadTextField(record, HatchEntryLayout::kName); }
};

class CAD_EXPORT tHatchTable {
public:
    tHatchTable();
    ~tHatchTable();

    void Free();

    std::int16_t count = 0;
    std::int32_t currentHatch = 0x0F000001;
    double scale = 1.0;
    std::int32_t spare[3] = {1, 1, 0};
    std::vector<tHatchPattern> patterns;
    // Slots of the images made for bitmap fills (count + 2 after a load).
    std::vector<void*> bitmaps;
};

// The process's table (null before the library started).
CAD_EXPORT tHatchTable* cadHatchTable();
// Reads HATCH.PAT of the user folder into the process's table. Faults come
// back as warnings for the caller to show; the patterns read before a faulty
// line stay.
CAD_EXPORT tNotices cadLoadHatchTable(const std::string& userFolder);
// Ends the process's table.
CAD_EXPORT void cadFreeHatchTable();
