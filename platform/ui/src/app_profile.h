#pragma once
// The program's registry profile, with or without an application object:
// HKEY_CURRENT_USER\Software\<registry key>\<program>\<section>. The
// layer's bars keep their state here.

#include <string>

#include "platform/win/windefs.h"

namespace tvui {

int ProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
std::string ProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue);
bool WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
bool WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);

}  // namespace tvui
