/*
 * Converts a line of text from one column or field layout to another by way of a set of items. A
 * line is cut into items, tested against the name filter, numbered if asked, and built again for
 * the destination. Numbering replaces the text of an item, so a filter test made after it could
 * see the number instead of the name.
 */
#include "survey/exchange/file_conversion.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "database/points/name_filter.h"

namespace {

// Cut to the item's most, then trimmed as Core trims a field, so that no
// blank is left at a cut.
std::string CutAndTrimmed(const std::string& text) {
    std::vector<char> buffer(
        text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), kConvertItemMax)));
    buffer.push_back('\0');
    return coreTrimStr(buffer.data());
}

std::string FixedItem(const std::string& line, int start, int stop) {
    // Columns count from 1, so a start of 0 means that the line does not hold this item.
    if (start <= 0 || stop < start)
        return {};
    std::vector<char> buffer(line.size() + 1);
    return coreSubStr(line.c_str(), buffer.data(), start, stop);
}

std::string DelimitedItem(const std::string& line, int field, char delimiter) {
    if (field <= 0)
        return {};
    std::vector<char> buffer(line.size() + 1);
    coreGetField(line.c_str(), "", buffer.data(), static_cast<int>(buffer.size()), field, delimiter);
    return buffer.data();
}

char Delimiter(int code) {
    // Only the low byte counts: a code of 300 gives 44, a comma. A code of 0 gives a zero
    // character, which the builder takes as no delimiter.
    return static_cast<char>(code & 0xFF);
}

bool ItemInRange(int item) {
    return item >= 1 && item <= kConvertItems;
}

}  // namespace

ConvertItems surveyCutConvertItems(std::string_view line, const ConvertSide& source) {
    // Core's cutting stops at a zero byte, as the line's C text would.
    const std::string text(line.substr(0, line.find('\0')));
    ConvertItems items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const CONVERT_FORMAT& f = source.format;
        items[i] = CutAndTrimmed(source.delimited ? DelimitedItem(text, f.field[i], Delimiter(f.delimiter))
                                                  : FixedItem(text, f.start[i], f.stop[i]));
    }
    return items;
}

bool surveyConvertLineKept(const ConvertItems& items, const ConvertSide& source, const NAMEFILT& filter) {
    if (!source.itemSwitch)
        return true;
    // With the filter on, an item number outside the range drops every line.
    if (!ItemInRange(source.item))
        return false;
    // A copy, because the filter is given a writable buffer and the items are still needed
    // afterwards.
    std::string name = items[static_cast<std::size_t>(source.item - 1)];
    return dbfNameFilter(name.data(), filter.include[0]) != 0;
}

void surveyNumberConvertLine(ConvertItems& items, const ConvertSide& destination, long number) {
    if (destination.itemSwitch && ItemInRange(destination.item))
        items[static_cast<std::size_t>(destination.item - 1)] = std::to_string(number);
}

ConvertedLine surveyBuildConvertLine(const ConvertItems& items, const ConvertSide& destination) {
    const CONVERT_FORMAT& f = destination.format;
    ConvertedLine built;
    if (destination.delimited) {
        const char delimiter = Delimiter(f.delimiter);
        // Goes by output position, not by item: if the first two items have fields 2 and 1, A and
        // B come out as B,A, with a comma delimiter. A position without an item still gets its
        // delimiter, and so does the last. Where two items share a position, the first is written.
        for (int position = 1; position <= kConvertItems; ++position) {
            const auto sent = std::ranges::find(f.field, position);
            if (sent != f.field.end())
                built.text += items[static_cast<std::size_t>(sent - f.field.begin())];
            if (delimiter != '\0')
                built.text += delimiter;
        }
        built.cut = built.text.size() > kConvertLineMax;
        if (built.cut)
            built.text.resize(kConvertLineMax);
        return built;
    }
    // The fixed line starts as blanks at full width and keeps that length, so unused columns and
    // the end of the line stay blank.
    built.text.assign(kConvertLineMax, ' ');
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (f.start[i] < 1)
            continue;
        const std::size_t first = static_cast<std::size_t>(f.start[i]) - 1;
        // Start 6 and stop 10 give first 5 and last 10, five bytes. A negative stop is raised to 0
        // before the cast, which would otherwise turn it into a huge number.
        const std::size_t last = std::min(static_cast<std::size_t>(std::max(f.stop[i], 0)), kConvertLineMax);
        if (last <= first)
            continue;
        // Only whole letters: a column is a byte, and half a letter of
        // several is no text.
        const std::string kept = coreUtf8Within(items[i], last - first);
        // Replaces as many bytes as it inserts, so later columns do not shift. Where columns
        // overlap, the later item overwrites the earlier.
        built.text.replace(first, kept.size(), kept);
    }
    return built;
}
