#pragma once
// CRC-32 of long buffers by carry-less multiplication (the folding method of
// the processor makers' papers), where the processor has it.

#include <cstddef>
#include <cstdint>

// True when the processor multiplies without carry (PCLMULQDQ with SSE4.1).
bool cadFoldingCrcAvailable();
// Takes the register (not complemented) over a multiple of 16 bytes, at least 64.
std::uint32_t cadFoldCrc32(const std::uint8_t* data, std::size_t length, std::uint32_t crc);
