#pragma once
// The 3D view's report of pending GL errors: one box per error, captioned
// with the stage that found it, OK for the next and Cancel for none more.

#include <functional>

#include "platform/win/windefs.h"

// nextError gives the pending errors one by one, 0 when none is left (GL's
// glGetError). 1 when the user cancelled (the rest are taken unseen), else 0.
int ReportGLErrors(HWND owner, const char* stage, const std::function<unsigned()>& nextError);
