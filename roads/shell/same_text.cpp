/*
 * Wraps strcmp with a null check, so null and empty text differ.
 */
#include "shell/same_text.h"

#include <cstring>

int SameText(const char* text, const char* string) {
    if (text == nullptr || string == nullptr)
        return text == string ? 1 : 0;
    return std::strcmp(text, string) == 0 ? 1 : 0;
}
