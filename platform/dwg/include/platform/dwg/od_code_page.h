#pragma once
// The drawing's own texts are 8-bit, code page 1252.

#include <cstdint>

// The code page 1252 byte of a Unicode character; "?" for one it does not hold.
char odCodePage1252(std::uint32_t codePoint);
