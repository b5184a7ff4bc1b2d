// Pipe label templates: placeholders in braces replaced by a pipe's values.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "database/site/site_pipe_dbs.h"

namespace {

constexpr int kDefaultDecimals = 3;
constexpr int kMostDecimals = 20;  // more would only pad the label

bool StartsWith(const std::string& key, const char* word) {
    for (std::size_t i = 0; word[i] != '\0'; ++i)
        if (i >= key.size() || std::toupper(static_cast<unsigned char>(key[i])) != word[i])
            return false;
    return true;
}

std::string Fixed(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*lf", decimals, value);
    return text;
}

std::string Size(const PipeDbRecord& pipe) {
    char text[400];
    const bool round = std::fabs(pipe.outsideSize2) <= 1e-12;
    if (pipe.count < 2) {
        if (round)
            std::snprintf(text, sizeof text, "%.0f", pipe.outsideSize1);
        else
            std::snprintf(text, sizeof text, "%.0f x %.0f", pipe.outsideSize1, pipe.outsideSize2);
    } else if (round) {
        std::snprintf(text, sizeof text, "%d x %.0f", pipe.count, pipe.outsideSize1);
    } else {
        std::snprintf(text, sizeof text, "%d x %.0f x %.0f", pipe.count, pipe.outsideSize1,
                      pipe.outsideSize2);
    }
    return text;
}

// The key up to its point, and the decimals after it.
std::string Value(const std::string& placeholder, const PipeDbRecord& pipe, bool first) {
    int decimals = kDefaultDecimals;
    if (const std::size_t point = placeholder.find('.'); point != std::string::npos)
        decimals = std::clamp(std::atoi(placeholder.c_str() + point + 1), 0, kMostDecimals);
    if (StartsWith(placeholder, "YCOORD"))
        return Fixed(first ? pipe.y1 : pipe.y2, decimals);
    if (StartsWith(placeholder, "XCOORD"))
        return Fixed(first ? pipe.x1 : pipe.x2, decimals);
    if (StartsWith(placeholder, "INVERT"))
        return Fixed(first ? pipe.invert1 : pipe.invert2, decimals);
    if (StartsWith(placeholder, "NAME"))
        return pipe.name;
    if (StartsWith(placeholder, "TYPE"))
        return pipe.type;
    if (StartsWith(placeholder, "SIZE"))
        return Size(pipe);
    return "";
}

}  // namespace

void dbfExpandPipeLabel(std::string& text, const PipeDbRecord& pipe, int firstNode) {
    // The search goes on behind each replacement: a pipe's name or type may
    // hold braces itself, and expanding them again need never end.
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open + 1);
        if (close == std::string::npos) {
            text.erase(open);
            return;
        }
        const std::string value = Value(text.substr(open + 1, close - open - 1), pipe, firstNode == 1);
        text.replace(open, close - open + 1, value);
        open += value.size();
    }
}
