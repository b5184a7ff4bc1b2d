#include "survey/exchange/layout_line_readers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "platform/proj/projection.h"
#include "survey/entry/dms_angle.h"
#include "survey/exchange/import_state.h"

namespace {

// The items the breakline and geographic readers cut to.
constexpr std::size_t kShortItem = 40;
constexpr std::size_t kWholeItem = std::string_view::npos;

// The item's text: its delimited field, or its fixed columns cut at the
// line's end (a stop at the column limit reaching the end of any line).
std::string_view ItemText(const ASCII_LAYOUT& layout, int item, std::string_view line, std::size_t most) {
    const LAYOUT_ITEM& at = layout.items[static_cast<std::size_t>(item)];
    const ASCII_OPTIONS& o = surveyImportState().options;
    std::string_view text;
    if (o.delimited) {
        text = coreFindField(line, at.field, static_cast<char>(o.delimiter)).value_or(std::string_view());
    } else if (at.start >= 1 && static_cast<std::size_t>(at.start) <= line.size()) {
        const std::size_t first = static_cast<std::size_t>(at.start) - 1;
        const std::size_t stop =
            at.stop >= kLayoutColumnMax ? line.size() : static_cast<std::size_t>(std::max<int>(at.stop, 0));
        text = stop > first ? line.substr(first, stop - first) : std::string_view();
    }
    return text.substr(0, most);
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A number in the C library's form after the blanks are gone: "1 234.5" is
// 1234.5, "12abc" is 12; nothing readable, or a value that is no finite
// number, is 0.
double Number(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text)
        if (c != ' ')
            digits += c;
    std::size_t at = 0;
    while (at < digits.size() && IsSpace(digits[at]))
        ++at;
    if (at + 1 < digits.size() && digits[at] == '+' && digits[at + 1] != '-')
        ++at;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data() + at, digits.data() + digits.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

// An integer as the C library reads one: blanks before it, a sign, its
// digits; 0 when there is none or it passes the 32-bit range.
int Integer(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] != '-')
        ++at;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    return error == std::errc() && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

int IntegerWithoutBlanks(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c != ' ')
            digits += c;
    return Integer(digits);
}

// The point database's name copy of the text, commas made blanks.
void CopyName(std::string_view text, char (&name)[17]) {
    // The copy takes 16 characters after the blanks that lead the name.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    char cut[17] = "";
    text.copy(cut, 16);
    dbfNameCopy(name, cut);
    coreStripComma(name);
}

// A value the constants take beyond the numbers is no number either.
void ApplyConstants(SURVCOORD& rec) {
    if (!surveyImportState().options.constants)
        return;
    surveyApplyImportConstants(rec);
    for (double* value : {&rec.y, &rec.x, &rec.z})
        if (!std::isfinite(*value))
            *value = 0;
}

// An older surface word keeps its flags in bits 0x40 and 0x80.
void MoveOlderSurfaceFlags(SURVCOORD& rec) {
    if (rec.surface <= 20 || rec.surface >= 2049 || std::strlen(rec.name) < 3 || rec.name[1] != 'b' ||
        rec.name[2] != 'z')
        return;
    if ((rec.surface & 0x40) != 0)
        rec.surface = static_cast<std::uint16_t>((rec.surface & ~0x40) | 0x4000);
    else if ((rec.surface & 0x80) != 0)
        rec.surface = static_cast<std::uint16_t>((rec.surface & ~0x80) | 0x8000);
}

// Packed D.MMSS degrees as decimal degrees, the sign kept.
double DmsDegrees(double dms) {
    return surveyDmsToRadians(dms) * 180 / 3.141592653589793;
}

}  // namespace

int surveyReadLayoutPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec) {
    rec = SURVCOORD{};
    CopyName(ItemText(layout, kLayoutName, line, kWholeItem), rec.name);
    rec.y = Number(ItemText(layout, kLayoutY, line, kWholeItem));
    rec.x = Number(ItemText(layout, kLayoutX, line, kWholeItem));
    rec.z = Number(ItemText(layout, kLayoutHeight, line, kWholeItem));
    rec.surface = static_cast<std::uint16_t>(Integer(ItemText(layout, kLayoutSurface, line, kWholeItem)));
    bool referenced = false;
    for (int i = 0; i < kLayoutLines; ++i) {
        const long long reference = Integer(ItemText(layout, kLayoutLine1 + i, line, kWholeItem));
        if (reference < 0)
            rec.features = static_cast<std::uint8_t>(rec.features | (1u << i));
        rec.lines[i] = static_cast<std::uint32_t>(std::llabs(reference));
        referenced = referenced || reference != 0;
    }
    MoveOlderSurfaceFlags(rec);
    if (referenced)
        surveyImportState().lineReferences = true;
    ApplyConstants(rec);
    return 1;
}

int surveyReadLayoutBreakPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec,
                               int& marker) {
    rec = SURVCOORD{};
    CopyName(ItemText(layout, kLayoutName, line, kShortItem), rec.name);
    rec.y = Number(ItemText(layout, kLayoutY, line, kShortItem));
    rec.x = Number(ItemText(layout, kLayoutX, line, kShortItem));
    rec.z = Number(ItemText(layout, kLayoutHeight, line, kShortItem));
    const std::string_view markerText = ItemText(layout, kLayoutSurface, line, kWholeItem);
    marker = surveyImportState().options.delimited ? IntegerWithoutBlanks(markerText) : Integer(markerText);
    ApplyConstants(rec);
    return 1;
}

int surveyReadLayoutGeoPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec) {
    rec = SURVCOORD{};
    CopyName(ItemText(layout, kLayoutName, line, kShortItem), rec.name);
    double longitude = Number(ItemText(layout, kLayoutY, line, kShortItem));
    double latitude = Number(ItemText(layout, kLayoutX, line, kShortItem));
    rec.z = Number(ItemText(layout, kLayoutHeight, line, kShortItem));
    if (surveyImportState().dmmss) {
        longitude = DmsDegrees(longitude);
        latitude = DmsDegrees(latitude);
    }
    projLatLongToLO(latitude, longitude, projGetLO(), rec.y, rec.x);
    ApplyConstants(rec);
    return 1;
}
