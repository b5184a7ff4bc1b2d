/*
 * Cuts one token off the front of a text and returns where the next call should go on, so a line
 * is read by feeding each result back in until it returns null.
 */
#include "cad/macro/next_token.h"

#include <cctype>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

const char* cadNextToken(const char* source, char* token, int n, std::int16_t* quoted) {
    if (token != nullptr && n > 0)
        token[0] = '\0';
    if (source == nullptr)
        return nullptr;
    while (IsBlank(*source))
        ++source;
    if (*source == '\0')
        return nullptr;

    int length = 0;
    // With a null token the characters are still counted, so a token can be skipped under the same
    // length limit.
    const auto put = [&](char c) {
        if (token != nullptr)
            token[length] = c;
        ++length;
    };
    if (*source == '"') {
        if (quoted != nullptr)
            *quoted = 1;
        ++source;
        while (*source != '\0' && *source != '"' && length < n - 1) {
            // Inside quotes \? stands for a quote mark: "a\?b" gives a"b.
            if (source[0] == '\\' && source[1] == '?') {
                put('"');
                source += 2;
            } else {
                put(*source++);
            }
        }
        if (*source == '"')
            ++source;
    } else {
        if (quoted != nullptr)
            *quoted = 0;
        while (*source != '\0' && !std::isspace(static_cast<unsigned char>(*source)) && *source != ',' &&
               length < n - 1) {
            put(*source++);
        }
    }
    if (token != nullptr && n > 0)
        token[length] = '\0';
    // One comma at most is taken, so a,,b gives a, then an empty token, then b.
    if (*source == ',')
        ++source;
    while (IsBlank(*source))
        ++source;
    return source;
}
