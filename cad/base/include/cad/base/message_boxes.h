#pragma once
// The CAD library's message boxes: error (caption "Error", with the error
// beep, no owner), information ("Information", owned by the current CAD view,
// silent while a running macro answers messages), warning (no caption,
// warning icon) and the system-modal "Low on Memory" box; and its beeps.
// Texts are printf-style. Higher layers register what base cannot know: who
// answers messages and which window owns them.

#include <cstdarg>
#include <functional>
#include <string>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

// The printf-style text of the boxes, the frame caption and the remark log,
// whatever its length; empty for a null format.
CAD_EXPORT std::string cadFormatV(const char* format, va_list args);

// True, the answer taken, when a running macro answers the next message box
// (null: nothing answers).
CAD_EXPORT void cadSetMessageAnswerQuery(std::function<bool()> query);
// The window of the current CAD view, null when there is none (null query:
// no view).
CAD_EXPORT void cadSetMessageOwnerQuery(std::function<HWND()> query);

// The button chosen (IDOK).
CAD_EXPORT int cadErrorBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// IDOK, also when a macro answered and nothing was shown.
CAD_EXPORT int cadInfoBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Shows nothing and returns 1 when a running macro answers it; the text is cut
// at 1024 characters.
CAD_EXPORT int cadWarningBox(HWND owner, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Shows text as a system-modal error box captioned "Low on Memory".
CAD_EXPORT void cadLowMemoryBox(const char* text);

// Every beep of the library sounds through this (MessageBeep with the kind of
// box); tests put their own here.
extern CAD_EXPORT BOOL (*cadBeepSound)(UINT type);
// The system's default beep; tone and length are not used.
CAD_EXPORT void cadBeep(int tone = 0, int length = 0);
// The error beep (of an error box), without a box.
CAD_EXPORT void cadErrorBeep();
// Three default beeps in a row.
CAD_EXPORT void cadAlarm();
