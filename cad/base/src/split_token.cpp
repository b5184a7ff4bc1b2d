#include "cad/base/split_token.h"

#include <cstring>

const char* cadSplitToken(const char* source, char* destination, std::int16_t size, const char* delimiters) {
    if (size < 1)
        return source;
    int copied = 0;
    if (source != nullptr) {
        while (*source != '\0' && copied < size - 1 &&
               (delimiters == nullptr || std::strchr(delimiters, *source) == nullptr))
            destination[copied++] = *source++;
    }
    destination[copied] = '\0';
    return source;
}
