#pragma once
// Facts about the installed fonts.

#include "platform/win/windefs.h"

// The pitch-and-family and character set of the first installed font family
// (of any character set) whose face name equals faceName ignoring case; both
// 0 when no installed font matches.
void coreGetFontPitchAndFamily(const char* faceName, BYTE& pitchAndFamily, BYTE& charSet);
