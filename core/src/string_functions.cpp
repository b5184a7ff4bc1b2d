#include "core/string_functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

bool IsBlank(char c) {
    return c == ' ';
}

// The text of the field, or nothing when it is missing.
std::optional<std::string_view> FindField(std::string_view rest, int field, char delimiter,
                                          bool consecutive) {
    if (field < 1)
        return std::nullopt;
    for (int n = 1;; ++n) {
        if (rest.empty())
            return std::nullopt;
        std::size_t end = rest.find(delimiter);
        if (n == field)
            return rest.substr(0, end);
        if (end == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(end + 1);
        if (consecutive)
            while (!rest.empty() && rest.front() == delimiter)
                rest.remove_prefix(1);
    }
}

std::optional<std::string_view> FindField(const char* line, int field, char delimiter, bool consecutive) {
    if (!line)
        return std::nullopt;
    return FindField(std::string_view(line), field, delimiter, consecutive);
}

void CopyCut(std::string_view text, char* output, int size) {
    if (!output || size < 1)
        return;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    if (n > 0)
        std::memmove(output, text.data(), n);
    output[n] = '\0';
}

void GetField(const char* line, const char* defaultValue, char* output, int size, int field, char delimiter,
              bool consecutive) {
    auto text = FindField(line, field, delimiter, consecutive);
    CopyCut(text ? *text : std::string_view(defaultValue ? defaultValue : ""), output, size);
}

char GetFieldChar(const char* line, char defaultValue, int field, char delimiter, bool consecutive) {
    auto text = FindField(line, field, delimiter, consecutive);
    if (!text)
        return defaultValue;
    std::string copy(*text);
    return *coreTrimStr(copy.data());
}

int GetFieldInt(const char* line, int defaultValue, int field, char delimiter, bool consecutive) {
    auto text = FindField(line, field, delimiter, consecutive);
    return text ? std::atoi(std::string(*text).c_str()) : defaultValue;
}

double GetFieldDouble(const char* line, double defaultValue, int field, char delimiter, bool consecutive) {
    auto text = FindField(line, field, delimiter, consecutive);
    return text ? std::atof(std::string(*text).c_str()) : defaultValue;
}

bool Matches(const char* text, const char* pattern, int length) {
    while (*pattern) {
        if (*pattern == '*') {
            if (pattern[1] == '\0')
                return true;
            for (;; ++text, --length) {
                if (Matches(text, pattern + 1, length))
                    return true;
                if (*text == '\0' || length <= 0)
                    return false;
            }
        }
        if (*text == '\0' || length <= 0)
            return false;
        const bool same = *pattern == *text || *pattern == '?' ||
                          (*pattern == '#' && std::isdigit(static_cast<unsigned char>(*text)));
        if (!same)
            return false;
        ++pattern;
        ++text;
        --length;
    }
    return length <= 0 || *text == '\0';
}

}  // namespace

char* coreTrimFStr(char* text) {
    char* start = text;
    while (IsBlank(*start))
        ++start;
    if (start != text)
        std::memmove(text, start, std::strlen(start) + 1);
    return text;
}

char* coreTrimStr(char* text) {
    coreTrimFStr(text);
    std::size_t n = std::strlen(text);
    if (n == 1)
        return text;
    while (n > 0 && (IsBlank(text[n - 1]) || text[n - 1] == '\r' || text[n - 1] == '\n'))
        text[--n] = '\0';
    return text;
}

char* coreTrimRStr(char* text) {
    std::size_t n = std::strlen(text);
    if (n == 1)
        return text;
    while (n > 0 && IsBlank(text[n - 1]))
        text[--n] = '\0';
    return text;
}

char* coreTrimFZeroStr(char* text) {
    char* start = text;
    while (*start == '0')
        ++start;
    if (start != text)
        std::memmove(text, start, std::strlen(start) + 1);
    return text;
}

char* coreStripBlanks(char* text) {
    char* end = std::remove(text, text + std::strlen(text), ' ');
    *end = '\0';
    return text;
}

char* coreStripDelimiter(char* text, char delimiter) {
    if (!text)
        return nullptr;
    std::replace(text, text + std::strlen(text), delimiter, ' ');
    return text;
}

char* coreStripComma(char* text) {
    return coreStripDelimiter(text, ',');
}

std::string coreStripComma(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

char* coreRptStr(char* buffer, char character, int count) {
    int n = std::max(count, 0);
    std::memset(buffer, character, static_cast<std::size_t>(n));
    buffer[n] = '\0';
    return buffer;
}

char* coreSubStr(const char* text, char* output, int first, int last) {
    const int length = static_cast<int>(std::strlen(text));
    first = std::max(first, 1);
    last = std::min(last, length);
    if (first > length + 1 || last < first) {
        output[0] = '\0';
        return output;
    }
    const int n = last - first + 1;
    std::memmove(output, text + first - 1, static_cast<std::size_t>(n));
    output[n] = '\0';
    return output;
}

int corePosStr(const char* text, const char* pattern) {
    if (!text || !pattern || !*text)
        return 0;
    const char* found = std::strstr(text, pattern);
    return found ? static_cast<int>(found - text) + 1 : 0;
}

int corePosBinStr(const char* buffer, const char* pattern, std::size_t length) {
    if (!buffer || !pattern)
        return 0;
    std::string_view haystack(buffer, length);
    std::size_t at = haystack.find(pattern);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void coreStrncpy(char* destination, const char* source, std::size_t size) {
    if (!destination || size == 0)
        return;
    CopyCut(source ? source : "", destination, static_cast<int>(std::min<std::size_t>(size, 0x7fffffff)));
}

int coreSnprintf(char* buffer, std::size_t size, const char* format, ...) {
    if (!buffer || !format || size == 0)
        return -1;
    va_list arguments;
    va_start(arguments, format);
    int written = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    buffer[size - 1] = '\0';
    return written < 0 || static_cast<std::size_t>(written) >= size ? -1 : written;
}

int coreIsNumeric(const char* text) {
    if (!text)
        return 0;
    std::string_view t(text);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
        t.remove_prefix(1);
    while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back())))
        t.remove_suffix(1);
    if (t.empty())
        return 0;
    if (t.front() == '+' || t.front() == '-')
        t.remove_prefix(1);
    if (t.empty())
        return 1;
    auto numeric = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; };
    return numeric(t.front()) && numeric(t.back()) ? 1 : 0;
}

int coreMatching(const char* text, const char* pattern, int length) {
    return text && pattern && Matches(text, pattern, length) ? 1 : 0;
}

void coreGetField(const char* line, const char* defaultValue, char* output, int size, int field,
                  char delimiter) {
    GetField(line, defaultValue, output, size, field, delimiter, false);
}

char coreGetFieldChar(const char* line, char defaultValue, int field, char delimiter) {
    return GetFieldChar(line, defaultValue, field, delimiter, false);
}

int coreGetFieldInt(const char* line, int defaultValue, int field, char delimiter) {
    return GetFieldInt(line, defaultValue, field, delimiter, false);
}

double coreGetFieldDouble(const char* line, double defaultValue, int field, char delimiter) {
    return GetFieldDouble(line, defaultValue, field, delimiter, false);
}

void coreGetFieldConsDelim(const char* line, const char* defaultValue, char* output, int size, int field,
                           char delimiter) {
    GetField(line, defaultValue, output, size, field, delimiter, true);
}

char coreGetFieldCharConsDelim(const char* line, char defaultValue, int field, char delimiter) {
    return GetFieldChar(line, defaultValue, field, delimiter, true);
}

int coreGetFieldIntConsDelim(const char* line, int defaultValue, int field, char delimiter) {
    return GetFieldInt(line, defaultValue, field, delimiter, true);
}

double coreGetFieldDoubleConsDelim(const char* line, double defaultValue, int field, char delimiter) {
    return GetFieldDouble(line, defaultValue, field, delimiter, true);
}

std::optional<std::string_view> coreFindField(std::string_view line, int field, char delimiter) {
    return FindField(line, field, delimiter, false);
}

char* coreStripStr(char* output, const char* text, int field, char delimiter, int maxLength) {
    auto found = FindField(text, field, delimiter, false);
    CopyCut(found ? *found : std::string_view(), output, std::max(maxLength, 0) + 1);
    return output;
}

char* coreRandomString(char* buffer, int length) {
    const int r = std::rand();
    for (int i = 0; i < length; ++i) {
        const int s = i % 2 == 0 ? 1 : -1;
        buffer[i] = static_cast<char>(30 + r % 5 + i % 8 + s * (i / 10));
    }
    return buffer;
}

char* coreFtoa(char* output, int decimals, double value) {
    const double rounded = std::floor(value * 100000.0 + 0.5) / 100000.0;
    // '#' keeps the point even with no decimals.
    std::sprintf(output, "%#.*f", std::max(decimals, 0), rounded == 0.0 ? 0.0 : rounded);
    return output;
}
