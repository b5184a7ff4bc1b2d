#include "database/network/pipe_db_style.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The first count values of a comma-separated text and the rest after them.
std::vector<std::string> Values(const std::string& text, std::size_t count, std::string& rest) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (values.size() < count && start != std::string::npos) {
        const std::size_t comma = text.find(',', start);
        values.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        start = comma == std::string::npos ? comma : comma + 1;
    }
    rest = start == std::string::npos ? "" : text.substr(start);
    return values;
}

// An empty value is left out as much as a missing one.
bool Given(const std::vector<std::string>& values, std::size_t i) {
    return i < values.size() && values[i].find_first_not_of(' ') != std::string::npos;
}

int IntOr(const std::vector<std::string>& values, std::size_t i, int absent) {
    return Given(values, i) ? std::atoi(values[i].c_str()) : absent;
}

}  // namespace

PipeDbStyle::PipeDbStyle(const char* symbol, const char* text) {
    std::string rest;
    if (symbol != nullptr) {
        const std::vector<std::string> values = Values(symbol, 3, rest);
        pen = IntOr(values, 0, 1);
        size = Given(values, 1) ? std::strtod(values[1].c_str(), nullptr) : 0.0;
        lineType = IntOr(values, 2, 1);
    }
    if (text != nullptr) {
        const std::vector<std::string> values = Values(text, 3, rest);
        textPen = IntOr(values, 0, 1);
        textHeight = IntOr(values, 1, 10);
        textBox = IntOr(values, 2, 0);
        const std::size_t length = std::min(rest.size(), sizeof labelTemplate - 1);
        std::memcpy(labelTemplate, rest.data(), length);
        labelTemplate[length] = '\0';
    }
}
