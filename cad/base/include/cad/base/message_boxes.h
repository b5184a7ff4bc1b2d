#pragma once
// The CAD library's message boxes: error (caption "Error", with a beep),
// information ("Information"), warning (no caption, warning icon) and the
// system-modal "Low on Memory" box. Texts are printf-style.

#include <cstdarg>
#include <string>

#include "platform/win/windefs.h"

// The printf-style text of the boxes, the frame caption and the remark log, whatever its length.
std::string cadFormatV(const char* format, va_list args);

int cadErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int cadInfoBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int cadWarningBox(HWND owner, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Shows text as a system-modal error box captioned "Low on Memory".
void cadLowMemoryBox(const char* text);
void cadBeep();
