#pragma once
// The message for a 3D view file whose reading stopped at a damaged record.

#include <string>

#include "platform/win/windefs.h"

// Shows "The <kind> <path> is damaged at byte <offset>" in Core's error box.
void terrainReportDamagedFile(const char* kind, const std::string& path, long offset, HWND owner);
