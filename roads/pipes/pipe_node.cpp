#include "pipes/pipe_node.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/utf8_text.h"

namespace {

constexpr double kZero = 1e-12;

constexpr const char* kBlanks = " \t\r\n\v\f";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// A number as typed or stored; 0 for a text that is none, and for one too
// large to be a level or a chainage (infinite or not a number).
double Number(std::string_view text) {
    const std::string_view trimmed = Trimmed(text);
    double value = 0;
    // from_chars reads a long pipeline's numbers fast; what it does not take
    // as strtod does (a plus sign, hexadecimal, a number out of range) goes
    // to strtod.
    const bool plain = !trimmed.empty() && trimmed.front() != '+' && trimmed.find_first_of("xX") == std::string_view::npos;
    const auto read = plain ? std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value)
                            : std::from_chars_result{trimmed.data(), std::errc::invalid_argument};
    if (read.ec != std::errc()) {
        const std::string copy(trimmed);
        value = std::strtod(copy.c_str(), nullptr);
    }
    return std::isfinite(value) ? value : 0.0;
}

// ",%.3f" of the number, by to_chars (the same digits, rounded exactly).
void AppendFixed(std::string& text, double value) {
    char digits[400];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 3);
    text += ',';
    text.append(digits, written.ptr);
}

// The integer part, towards zero, within an int.
int WholePart(double value) {
    const double whole = std::trunc(value);
    if (whole >= INT_MAX)
        return INT_MAX;
    if (whole <= INT_MIN)
        return INT_MIN;
    return static_cast<int>(whole);
}

bool IsZero(double value) {
    return std::fabs(value) <= kZero;
}

// A manhole whose invert out was left at 0 has no drop.
void SettleInvertOut(PIPE_NODE& node) {
    if (!PipeIsManhole(node))
        node.invertOut = 0;
    else if (IsZero(node.invertOut))
        node.invertOut = node.invertIn;
}

std::vector<std::string_view> Fields(std::string_view value) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto comma = value.find(',', start);
        fields.push_back(value.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

}  // namespace

std::string PipeNodeName(std::string_view text) {
    // A comma would split the stored line and a line break end it: the name
    // is kept without them wherever it is read, so that the manhole data
    // keyed by it is found under the same name after a reload.
    std::string name;
    for (char c : Trimmed(text))
        if (c != ',')
            name += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
    return std::string(Trimmed(coreUtf8Within(Trimmed(name), kPipeNameLength)));
}

std::optional<PIPE_NODE> PipeNodeFromCells(const std::array<std::string, 5>& cells) {
    bool empty = true;
    for (const std::string& cell : cells)
        empty = empty && Trimmed(cell).empty();
    if (empty)
        return std::nullopt;
    PIPE_NODE node;
    node.name = PipeNodeName(cells[0]);
    node.chainage = Number(cells[1]);
    node.invertIn = Number(cells[2]);
    node.invertOut = Number(cells[3]);
    node.type = std::min(WholePart(Number(cells[4])), 1);
    SettleInvertOut(node);
    return node;
}

std::string PipeLongValue(const PIPE_NODE& node) {
    std::string name = PipeNodeName(node.name);
    AppendFixed(name, node.chainage);
    AppendFixed(name, node.invertIn);
    name += ',' + std::to_string(node.type);
    AppendFixed(name, node.invertOut);
    return name;
}

std::optional<PIPE_NODE> PipeNodeFromPipeLong(std::string_view value) {
    if (Trimmed(value).empty())
        return std::nullopt;
    const std::vector<std::string_view> fields = Fields(value);
    const auto field = [&](std::size_t n) -> std::optional<std::string_view> {
        if (n > fields.size())
            return std::nullopt;
        return fields[n - 1];
    };
    PIPE_NODE node;
    node.name = PipeNodeName(*field(1));
    node.chainage = field(2) ? Number(*field(2)) : 0.0;
    node.invertIn = field(3) ? Number(*field(3)) : 0.0;
    node.type = field(4) ? WholePart(Number(*field(4))) : 0;
    node.invertOut = field(5) ? Number(*field(5)) : node.invertIn;
    return node;
}
