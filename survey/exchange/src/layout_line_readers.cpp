#include "survey/exchange/layout_line_readers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "core/string_functions.h"
#include "core/text_fields.h"
#include "core/utf8_text.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "platform/proj/projection.h"
#include "survey/conversions/lo_projection.h"
#include "survey/entry/dms_angle.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/point_limits_scan.h"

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

int IntegerWithoutBlanks(std::string_view text) {
    std::string digits;
    for (const char c : text)
        if (c != ' ')
            digits += c;
    return coreTextInteger(digits);
}

// The point database's name copy of the text, commas made blanks.
void CopyName(std::string_view text, char (&name)[17]) {
    // The copy takes 16 bytes after the blanks that lead the name, ending
    // between two characters so no half letter is stored.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    char cut[17] = "";
    coreUtf8Within(text, 16).copy(cut, 16);
    dbfNameCopy(name, cut);
    coreStripComma(name);
}

// A value the constants take beyond the numbers is no number either. A line
// that holds no point (a heading, a blank line) stays without one: added
// constants would make it a point of their own.
void ApplyConstants(SURVCOORD& rec) {
    if (!surveyImportState().options.constants || surveyIsZeroRecord(rec))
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
    rec.y = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutY, line, kWholeItem));
    rec.x = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutX, line, kWholeItem));
    rec.z = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutHeight, line, kWholeItem));
    rec.surface =
        static_cast<std::uint16_t>(coreTextInteger(ItemText(layout, kLayoutSurface, line, kWholeItem)));
    bool referenced = false;
    for (int i = 0; i < kLayoutLines; ++i) {
        const long long reference = coreTextInteger(ItemText(layout, kLayoutLine1 + i, line, kWholeItem));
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
    rec.y = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutY, line, kShortItem));
    rec.x = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutX, line, kShortItem));
    rec.z = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutHeight, line, kShortItem));
    const std::string_view markerText = ItemText(layout, kLayoutSurface, line, kWholeItem);
    marker = surveyImportState().options.delimited ? IntegerWithoutBlanks(markerText)
                                                   : coreTextInteger(markerText);
    ApplyConstants(rec);
    return 1;
}

int surveyReadLayoutGeoPoint(const ASCII_LAYOUT& layout, std::string_view line, SURVCOORD& rec) {
    rec = SURVCOORD{};
    CopyName(ItemText(layout, kLayoutName, line, kShortItem), rec.name);
    double longitude = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutY, line, kShortItem));
    double latitude = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutX, line, kShortItem));
    rec.z = coreTextNumberWithoutBlanks(ItemText(layout, kLayoutHeight, line, kShortItem));
    if (surveyImportState().dmmss) {
        longitude = DmsDegrees(longitude);
        latitude = DmsDegrees(latitude);
    }
    // A line without degrees or height (blanks, empty fields, zeros) holds no
    // point: projected, 0 and 0 degrees would be a place far off the LO.
    if (std::fabs(longitude) <= 1e-12 && std::fabs(latitude) <= 1e-12 && std::fabs(rec.z) <= 1e-12) {
        rec = SURVCOORD{};
        return 1;
    }
    // A project without a projection converts on the built-in LO: the layer
    // alone would pass the degrees through as the coordinates.
    surveyLatLongToProjectLO(latitude, longitude, projGetLO(), rec.y, rec.x);
    ApplyConstants(rec);
    return 1;
}
