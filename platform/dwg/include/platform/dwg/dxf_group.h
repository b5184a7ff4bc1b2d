#pragma once
// One group of a DXF file: its code, the kind of value the code carries, and
// the value. Which kind a code carries is fixed by the format; a code outside
// the known ranges is a fault of the file.

#include <cstdint>
#include <string_view>

enum class tDxfValueKind : std::uint8_t { kInvalid, kText, kReal, kInt16, kInt32, kInt64, kBool, kBinary };

// The kind of value of a group code; kInvalid for codes the format does not define.
tDxfValueKind dxfValueKind(int code);

struct tDxfGroup {
    int code = 0;
    tDxfValueKind kind = tDxfValueKind::kInvalid;
    double real = 0;           // kReal
    std::int64_t integer = 0;  // kInt16, kInt32, kInt64, kBool
    std::string_view text;     // kText and kBinary (hex digits in ASCII files); valid until the next group
    bool raw = false;          // kBinary: text holds the bytes themselves (binary files)
    std::int64_t line = 0;     // line of the code (ASCII) or byte offset of the group (binary)
};
