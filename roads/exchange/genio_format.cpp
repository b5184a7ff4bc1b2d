/*
 * Formats a number by measuring it first, so that a value too wide for its field lengthens the
 * text instead of being cut.
 */
#include "exchange/genio_format.h"

#include <cstdio>

std::string roadGenioFixed(double value, int decimals, int width) {
    const int size = std::snprintf(nullptr, 0, "%*.*f", width, decimals, value);
    // One character more than the text, for the null that snprintf writes and pop_back removes.
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%*.*f", width, decimals, value);
    text.pop_back();
    return text;
}
