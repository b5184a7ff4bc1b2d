#pragma once
// The installed font families, as the font enumeration of the device contexts
// reports them: one entry per family and character set it covers.

#include <string>
#include <vector>

#include "platform/win/windefs.h"

inline constexpr BYTE kEastEuropeCharset = 238;
inline constexpr BYTE kRussianCharset = 204;
inline constexpr BYTE kGreekCharset = 161;

struct InstalledFontFamily {
    std::string faceName;
    BYTE pitchAndFamily = 0;  // FIXED_PITCH or VARIABLE_PITCH with an FF_ family
    BYTE charSet = 0;
};

// Families covering charSet, or every family of every character set for
// DEFAULT_CHARSET, in the system's order.
std::vector<InstalledFontFamily> coreEnumFontFamilies(BYTE charSet);
