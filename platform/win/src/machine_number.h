#pragma once
// The machine number that stands in for a volume serial number.

#include <string_view>

#include "platform/win/windefs.h"

// A 32-bit number from a machine's identity text (its machine id or host
// name); blanks and line breaks around the text do not count.
DWORD winMachineNumberOf(std::string_view identity);
