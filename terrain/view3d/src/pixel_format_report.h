#pragma once
// The text of "PixelFormats.txt": the window's selected pixel format with
// its requested and obtained bits, then a box of attributes for every GL
// configuration of the device; and the acceleration a format reports.

#include <string>
#include <vector>

#include "platform/gl/wgl.h"

struct PixelFormatBits {
    int colour = 0;
    int depth = 0;
    int stencil = 0;
};

struct NumberedPixelFormat {
    int number = 0;
    PIXELFORMATDESCRIPTOR format;
};

// The file's lines (without line breaks), for the formats given (those
// supporting OpenGL, in their order).
std::vector<std::string> PixelFormatReportLines(int selected, const PixelFormatBits& requested,
                                                const PixelFormatBits& obtained,
                                                const std::vector<NumberedPixelFormat>& formats);
// "Not Accelerated (Software)", "Partially Accelerated (MCD)", "Fully
// Accelerated (ICD)" or "Unknown", by the generic flags.
const char* PixelFormatAcceleration(DWORD flags);
