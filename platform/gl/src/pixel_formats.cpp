/*
 * The four pixel format calls, answered from the format list of TheGlSystem and the number stored
 * in the device. Each checks the device with LiveDevice first and answers 0 or FALSE when that
 * gives null. Format numbers start at 1, so 0 is free to mean both failure and no format set.
 */
#include <algorithm>
#include <cstring>

#include "device.h"
#include "format_match.h"
#include "gl_system.h"

int ChoosePixelFormat(HGLDC dc, const PIXELFORMATDESCRIPTOR* wanted) {
    if (tvgl::LiveDevice(dc) == nullptr || wanted == nullptr) {
        return 0;
    }
    return tvgl::ClosestPixelFormat(tvgl::TheGlSystem().formats, *wanted);
}

int DescribePixelFormat(HGLDC dc, int format, UINT size, PIXELFORMATDESCRIPTOR* description) {
    if (tvgl::LiveDevice(dc) == nullptr) {
        return 0;
    }
    const auto& formats = tvgl::TheGlSystem().formats;
    const int count = static_cast<int>(formats.size());
    // Asking for the count needs no valid format number, so this comes before the range check.
    if (description == nullptr) {
        return count;
    }
    if (format < 1 || format > count) {
        return 0;
    }
    // A caller with a smaller structure gets just its leading bytes; format 1 is read from
    // formats[0].
    std::memcpy(description, &formats[static_cast<std::size_t>(format) - 1],
                std::min<std::size_t>(size, sizeof(PIXELFORMATDESCRIPTOR)));
    return count;
}

BOOL SetPixelFormat(HGLDC dc, int format, const PIXELFORMATDESCRIPTOR* /*description*/) {
    if (tvgl::LiveDevice(dc) == nullptr) {
        return FALSE;
    }
    const auto& formats = tvgl::TheGlSystem().formats;
    if (format < 1 || format > static_cast<int>(formats.size())) {
        return FALSE;
    }
    // A device keeps the first format it was given.
    if (dc->pixelFormat != 0) {
        // With format 3 set, setting 3 again succeeds and setting 5 fails.
        return dc->pixelFormat == format ? TRUE : FALSE;
    }
    const DWORD needed = dc->window != nullptr ? PFD_DRAW_TO_WINDOW : PFD_DRAW_TO_BITMAP;
    if ((formats[static_cast<std::size_t>(format) - 1].dwFlags & needed) == 0) {
        return FALSE;
    }
    dc->pixelFormat = format;
    return TRUE;
}

int GetPixelFormat(HGLDC dc) {
    return tvgl::LiveDevice(dc) != nullptr ? dc->pixelFormat : 0;
}
