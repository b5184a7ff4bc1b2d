#pragma once
// Image error codes and their texts: the names of the image objects' result
// codes (tImageErrorNames), and the message box of imaging-kit, MrSID and
// Mosaix statuses (cadReportImageError).

#include <string>

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

inline constexpr int kImageOk = 0, kImageClassNew = 1, kImageNullLoad = 2, kImageNullDraw = 3,
                     kImageNullReload = 4, kImageReload = 5, kImageLoadFailed = 6, kImageModeFailed = 7,
                     kImageReadHeader = 9, kImageNoMemory = 11, kImageNoResource = 19, kImageMustTile = 24,
                     kImageNotFound = 25;

class CAD_EXPORT tImageErrorNames {
public:
    // The name of a code; codes outside 0 to 27 read "Unknown error".
    static const char* Get(int code);
};

// The text of an imaging-kit, MrSID or Mosaix status.
CAD_EXPORT const char* cadImageStatusText(int status);
// "%s\nError: %d - " and the status's text, in a box with an OK button.
CAD_EXPORT void cadReportImageError(HWND owner, const char* path, const char* caption, int status);
// A failed device call, as a remark log line with the system's message.
CAD_EXPORT void cadLogSystemError(const char* text);
