/*
 * Turns GENIO text into key and data lines and reads numbers out of their comma fields.
 * roadReadGenioFile loads the whole file and passes it to roadGenioLines; callers then pick a
 * field with roadGenioField and hand the result to one of the number readers. These take an
 * optional, so a missing field needs no test in between.
 */
#include "exchange/genio_lines.h"

#include <fstream>
#include <iterator>

#include "core/string_functions.h"
#include "core/text_fields.h"
#include "platform/win/paths.h"

std::vector<GenioLine> roadGenioLines(std::string_view text) {
    std::vector<GenioLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Text after the last line break is still a line; the rest is then set empty, which ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // Only the test uses the trimmed text; the line is stored with its blanks.
        if (coreTrimmedText(line).empty())
            continue;
        // Later signs stay in the data: "A=B=C" gives key "A" and data "B=C".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            lines.push_back({std::string(line), std::nullopt});
        else
            lines.push_back({std::string(line.substr(0, equals)), std::string(line.substr(equals + 1))});
    }
    return lines;
}

std::optional<std::vector<GenioLine>> roadReadGenioFile(const std::string& path) {
    // Binary mode leaves line ends as they are in the file; roadGenioLines takes off the "\r".
    std::ifstream file(winLocalPath(path), std::ios::binary);
    if (!file)
        return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return std::nullopt;
    return roadGenioLines(text);
}

// The result is a view into the text passed in, which must live as long as the field is used.
std::optional<std::string_view> roadGenioField(std::string_view text, int field) {
    const std::optional<std::string_view> found = coreFindField(text, field, ',');
    if (!found)
        return std::nullopt;
    return coreTrimmedText(*found);
}

double roadGenioNumber(std::optional<std::string_view> field) {
    return field ? coreTextNumber(*field) : 0.0;
}

double roadGenioValue(std::optional<std::string_view> field) {
    if (!field)
        return 0.0;
    const std::size_t equals = field->find('=');
    return equals == std::string_view::npos ? 0.0 : coreTextNumber(field->substr(equals + 1));
}

// Unlike roadGenioNumber, this lets the caller tell a damaged field from a real 0.
std::optional<double> roadGenioReadNumber(std::optional<std::string_view> field) {
    return field ? coreTextWholeNumber(*field) : std::nullopt;
}

std::optional<double> roadGenioReadValue(std::optional<std::string_view> field) {
    // A missing field is treated like one without "=", so the next line looks into the field only
    // when it exists.
    const std::size_t equals = field ? field->find('=') : std::string_view::npos;
    return equals == std::string_view::npos ? std::nullopt : coreTextWholeNumber(field->substr(equals + 1));
}

bool roadGenioFirstFieldIs(std::string_view text, std::string_view word) {
    // A missing field is an empty optional and so equals no word, not even an empty one.
    return roadGenioField(text, 1) == word;
}
