#pragma once
// CRC-32 (the IEEE 802.3 / zlib checksum) of buffers and files, used to verify
// stored drawings. A running register is preset to 0xFFFFFFFF by the caller,
// fed piece by piece and complemented once at the end.

#include <cstddef>
#include <cstdint>

#include "cad/base/cad_export.h"

inline constexpr std::uint32_t kCrc32Preset = 0xFFFFFFFFu;
inline constexpr int kCrc32ReadFault = 23;

// Has no data; its operations are the free functions below.
class CAD_EXPORT CCrc32Static {
public:
    virtual ~CCrc32Static() = default;
};

CAD_EXPORT std::uint32_t cadCrc32Byte(std::uint32_t crc, std::uint8_t byte);
// Feeds length bytes into the register (neither preset nor complemented).
CAD_EXPORT void cadCrc32Buffer(const void* data, std::size_t length, std::uint32_t& crc);
// The complemented checksum of a whole file, read in blocks of 16384 bytes.
// 0 on success; the system error code when it cannot be opened (result 0);
// 23 when a read failed (result: the bytes read before it).
CAD_EXPORT int cadCrc32File(const char* path, std::uint32_t& result);
// The checksum of the file's bytes from offset to the end followed by those
// before offset. Results as cadCrc32File.
CAD_EXPORT int cadCrc32FileFromOffset(const char* path, std::int64_t offset, std::uint32_t& result);
