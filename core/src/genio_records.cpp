#include "core/genio_records.h"

#include <cmath>

#include "core/text_fields.h"
#include "core/utf8_text.h"

namespace {

// The leading digits of text as a number, at most limit + 1 (enough to tell
// one beyond the limit); 0 without digits.
int LeadingNumber(std::string_view text, int limit) {
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > limit)
            return limit + 1;
    }
    return value;
}

std::string_view Field(std::string_view line, std::size_t offset, std::size_t width) {
    return offset < line.size() ? line.substr(offset, width) : std::string_view();
}

}  // namespace

GenioRecord coreGenioRecordKind(std::string_view line) {
    const std::string_view code = line.substr(0, 3);
    if (code == "001")
        return GenioRecord::kFormat;
    if (code == "080")
        return GenioRecord::kString;
    if (code == "999")
        return GenioRecord::kEnd;
    return GenioRecord::kOther;
}

bool coreGenioRecordInData(std::string_view line) {
    if (coreGenioRecordKind(line) == GenioRecord::kOther)
        return false;
    return line.size() == 3 || !((line[3] >= '0' && line[3] <= '9') || line[3] == '.');
}

GenioFormatRead coreReadGenioFormat(std::string_view line, GenioFormat& format) {
    const std::size_t paren = line.find('(');
    if (paren == std::string_view::npos)
        return GenioFormatRead::kKept;
    const std::string_view after = line.substr(paren + 1);
    // A count of more values than any line holds fields for reads as many.
    const int count = LeadingNumber(after, 3 * kGenioWidestField);
    // The width follows the count's digits and the type letter after them.
    std::size_t letter = 0;
    while (letter < after.size() && after[letter] >= '0' && after[letter] <= '9')
        ++letter;
    const int width = letter + 1 < after.size() ? LeadingNumber(after.substr(letter + 1), kGenioWidestField) : 0;
    if (count / 3 < 1 || width < 1 || width > kGenioWidestField)
        return GenioFormatRead::kDamaged;
    format = {count / 3, width};
    return GenioFormatRead::kSet;
}

std::string coreGenioLabel(std::string_view line) {
    // Characters 4 to 14, ending between two characters: a letter of several
    // bytes at the end of the columns goes whole.
    const std::string columns = line.size() > 3 ? coreUtf8Within(line.substr(3), 11) : std::string();
    std::string_view label = columns;
    if (!label.empty() && label.front() == ',')
        label.remove_prefix(1);
    label = label.substr(0, label.find(','));
    return std::string(coreTrimmedText(label));
}

int coreReadMossValues(double values[3], std::string_view line, std::size_t offset, int width) {
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    for (std::size_t i = 0; i < 3; ++i)
        values[i] = w == 0 ? 0 : coreTextNumber(Field(line, offset + i * w, w));
    return std::fabs(values[0]) <= 1e-12 && std::fabs(values[1]) <= 1e-12 ? 0 : 1;
}
