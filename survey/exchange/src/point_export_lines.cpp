#include "survey/exchange/point_export_lines.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"

namespace {

// Room for any double with 16 decimals ("%.16lf" of 1e308 is 327 characters).
constexpr int kNumberRoom = 400;

// One item's text, formatted in place.
class ItemText {
public:
    std::string_view Number(double value, int decimals) {
        // As "%.*lf" writes it, without the locale's say.
        return Ended(std::to_chars(m_text, m_text + kNumberRoom, value, std::chars_format::fixed, decimals));
    }
    std::string_view Integer(long long value) {
        return Ended(std::to_chars(m_text, m_text + kNumberRoom, value));
    }

private:
    std::string_view Ended(std::to_chars_result result) {
        return {m_text, result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - m_text) : 0};
    }

    char m_text[kNumberRoom];
};

// Line k's number as a layout writes it: negative for a feature line.
long long SignedLine(const SURVCOORD& point, const unsigned numbers[kOwnLines], int k) {
    const long long number = numbers[k];
    return (point.features >> k & 1) != 0 ? -number : number;
}

// The point's name as a delimited or exchange file holds it: trimmed, at
// most 16 characters, its inner blanks kept.
std::string_view TrimmedName(const SURVCOORD& point, char (&name)[17]) {
    dbfNameCopy(name, point.name);
    return name;
}

// The text of a numeric item (Y, X, height, surface, lines).
std::string_view NumberItem(ItemText& text, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                            int item, int decimals) {
    switch (item) {
        case kLayoutY:
            return text.Number(point.y, decimals);
        case kLayoutX:
            return text.Number(point.x, decimals);
        case kLayoutHeight:
            return text.Number(point.z, decimals);
        case kLayoutSurface:
            return text.Integer(point.surface);
        default:
            return text.Integer(SignedLine(point, numbers, item - kLayoutLine1));
    }
}

}  // namespace

void FormatFixedLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                     const ASCII_LAYOUT& layout, int decimals) {
    line.assign(kFixedLineMost, ' ');
    int end = 1;
    ItemText text;
    for (int item = 0; item < kLayoutItems; ++item) {
        const LAYOUT_ITEM& at = layout.items[static_cast<std::size_t>(item)];
        if (at.start < 1 || at.stop <= at.start || at.start > kFixedLineMost)
            continue;
        end = std::max(end, std::min<int>(at.stop, kFixedLineMost));
        const int width = at.stop - at.start + 1;
        std::string name;
        std::string_view value;
        if (item == kLayoutName) {
            name = point.name;
            std::erase(name, ' ');
            value = name;
        } else {
            value = NumberItem(text, point, numbers, item, decimals);
        }
        // The name on the left of its columns, a number on the right; the
        // first width characters of the padded text in the columns, its
        // blanks over an earlier item's where their columns overlap.
        const int columns = std::min(width, kFixedLineMost - (at.start - 1));
        line.replace(static_cast<std::size_t>(at.start - 1), static_cast<std::size_t>(columns),
                     static_cast<std::size_t>(columns), ' ');
        const bool left = item == kLayoutName;
        const int pad = left ? 0 : std::max(0, width - static_cast<int>(value.size()));
        const int first = at.start - 1 + pad;
        const int room = std::min(width - pad, kFixedLineMost - first);
        if (room > 0)
            line.replace(static_cast<std::size_t>(first),
                         std::min(value.size(), static_cast<std::size_t>(room)),
                         value.substr(0, static_cast<std::size_t>(room)));
    }
    line.resize(static_cast<std::size_t>(end));
}

void FormatDelimitedLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                         const ASCII_LAYOUT& layout, char delimiter, int decimals) {
    // The items by field number, those of one field in item order: where
    // each field's items begin among them, then the items in their places.
    int begins[kLayoutItems + 2] = {};
    for (const LAYOUT_ITEM& at : layout.items)
        if (at.field >= 1 && at.field <= kLayoutItems)
            ++begins[at.field + 1];
    for (int field = 2; field <= kLayoutItems + 1; ++field)
        begins[field] += begins[field - 1];
    int order[kLayoutItems];
    for (int item = 0; item < kLayoutItems; ++item)
        if (const int field = layout.items[static_cast<std::size_t>(item)].field;
            field >= 1 && field <= kLayoutItems)
            order[begins[field]++] = item;
    line.clear();
    ItemText text;
    char name[17];
    for (int i = 0; i < begins[kLayoutItems]; ++i) {
        const int item = order[i];
        if (layout.items[static_cast<std::size_t>(item)].field > 1)
            line += delimiter;
        line +=
            item == kLayoutName ? TrimmedName(point, name) : NumberItem(text, point, numbers, item, decimals);
    }
}

void FormatExchangeLine(std::string& line, const SURVCOORD& point, const unsigned numbers[kOwnLines],
                        int decimals) {
    ItemText text;
    char name[17];
    line.assign(TrimmedName(point, name));
    for (const double value : {point.y, point.x, point.z}) {
        line += ',';
        line += text.Number(value, decimals);
    }
    line += ',';
    line += text.Integer(dbfStripSurfFlags(point.surface, nullptr));
    for (int k = 0; k < kOwnLines; ++k) {
        if (numbers[k] == 0)
            continue;
        line += ',';
        line += text.Integer(numbers[k]);
    }
}
