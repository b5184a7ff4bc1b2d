/*
 * Formats in two passes, one to measure and one to write.
 */
#include "road_text_format.h"

#include <cstdarg>
#include <cstdio>

std::string RoadTextFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list sizing;
    // Measuring uses up its argument list, so it works on a copy.
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    // A failed measurement gives an empty text.
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}
