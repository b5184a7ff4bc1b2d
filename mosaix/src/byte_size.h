#pragma once
// A byte count as the progress dialog shows it: "1.000 KB", "1023.000 bytes".

#include <cstdint>
#include <string>

std::string FormatByteSize(std::uint64_t bytes);
