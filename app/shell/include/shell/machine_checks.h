#pragma once
// The least screen and memory the program starts on.

#include <cstdint>

// At least 800 x 600 pixels with 8 bits per pixel.
bool ScreenMeetsMinimum(int width, int height, int bitsPerPixel);
// More than 32,505,855 bytes (31 MiB).
bool MemoryMeetsMinimum(std::uint64_t physicalBytes);

// The same tests on this machine's primary screen and physical memory.
bool CheckScreenResolution();
bool CheckPhysicalMemory();
