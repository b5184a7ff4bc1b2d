/*
 * Keeps the import and export settings in the defaults as lists of values, each under a section
 * and a key. Where a reader has a writer here, the two agree only by position, counted from 1, so
 * a value added or dropped in one has to move in the other. The readers name a default for each
 * value and, for whole numbers, a range.
 */
#include "survey/exchange/ascii_layout_settings.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "core/defaults.h"
#include "survey/exchange/settings_list.h"

namespace {

// Text beyond 255 characters is cut off by snprintf.
std::string Format(const char* format, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

void ReadConstants(const SettingsList& setting, int first, ASCII_OPTIONS& options) {
    options.constantY = setting.Number(first, 0, kConstantYMax);
    options.constantX = setting.Number(first + 1, 0, kConstantXMax);
    options.constantZ = setting.Number(first + 2, 0, kConstantZMax);
}

// The range 0 to kLayoutColumnMax is the one NumberField sets for the pages' edits, 0 meaning that
// the item is ignored.
std::int16_t LayoutNumber(const SettingsList& list, int n, int defaultValue) {
    return static_cast<std::int16_t>(list.Integer(n, defaultValue, 0, kLayoutColumnMax));
}

}  // namespace

// Place 3 of Switch is skipped; surveyWriteImportOptions puts a 0 there. Place 7 belongs to
// surveyReadDmmssSwitch.
void surveyReadImportOptions(ASCII_OPTIONS& options, const char* section, bool delimitedDefault) {
    const SettingsList flags(section, "Switch");
    options.delimited = flags.Flag(1, delimitedDefault);
    options.filter = flags.Flag(2, false);
    options.constants = flags.Flag(4, false);
    options.skipLines = flags.Flag(5, false);
    options.add = flags.Flag(6, true);
    const SettingsList setting(section, "Setting");
    options.delimiter = setting.Integer(1, ',', 0, kDelimiterMax);
    options.skipCount = setting.Integer(2, 0, 0, kSkipCountMax);
    ReadConstants(setting, 3, options);
}

void surveyWriteImportOptions(const ASCII_OPTIONS& o, const char* section, std::optional<bool> dmmss) {
    // Without the fixed 0, constants, skipLines and add would each slip one place and be read
    // wrongly.
    std::string flags = Format("%d,%d,0,%d,%d,%d", o.delimited, o.filter, o.constants, o.skipLines, o.add);
    if (dmmss)
        flags += Format(",%d", *dmmss ? 1 : 0);
    coreSetDefault(section, "Switch", flags.c_str());
    coreSetDefault(
        section, "Setting",
        Format("%d,%d,%.3lf,%.3lf,%.3lf", o.delimiter, o.skipCount, o.constantY, o.constantX, o.constantZ)
            .c_str());
}

bool surveyReadDmmssSwitch(const char* section) {
    return SettingsList(section, "Switch").Flag(7, true);
}

// Not the import's order: the export has no line skipping, so add is at place 5 here and at 6
// there, and the decimals take place 1 of Setting.
void surveyReadExportOptions(ASCII_OPTIONS& options) {
    const SettingsList flags("SurveyExport", "Switch");
    options.delimited = flags.Flag(1, true);
    options.filter = flags.Flag(2, false);
    options.constants = flags.Flag(4, false);
    options.add = flags.Flag(5, false);
    const SettingsList setting("SurveyExport", "Setting");
    options.decimals = setting.Integer(1, 3, 0, kDecimalsMax);
    ReadConstants(setting, 2, options);
}

void surveyWriteExportOptions(const ASCII_OPTIONS& o) {
    coreSetDefault("SurveyExport", "Switch",
                   Format("%d,%d,0,%d,%d", o.delimited, o.filter, o.constants, o.add).c_str());
    coreSetDefault("SurveyExport", "Setting",
                   Format("%d,%.3f,%.3f,%.3f", o.decimals, o.constantY, o.constantX, o.constantZ).c_str());
}

void surveyReadLayoutFields(ASCII_LAYOUT& layout, const char* section, const char* key) {
    const SettingsList fields(section, key);
    // By default item i gets field i + 1, the layout's own order.
    for (int i = 0; i < kLayoutItems; ++i)
        layout.items[static_cast<std::size_t>(i)].field = LayoutNumber(fields, i + 1, i + 1);
}

void surveyWriteLayoutFields(const ASCII_LAYOUT& layout, const char* section, const char* key) {
    std::array<int, kLayoutItems> fields{};
    std::ranges::transform(layout.items, fields.begin(), [](const LAYOUT_ITEM& item) { return item.field; });
    coreSetDefault(section, key, surveyJoinSettings(fields).c_str());
}

// Each item starts two columns after the last one's stop, which leaves one blank between them: 1
// to 16, 18 to 27, 29 to 40, 42 to 50, then 52 to 56 and so on.
ASCII_LAYOUT surveyDefaultLayoutColumns() {
    // The name's 16 columns, then each value after a blank column.
    static constexpr int kWidths[kLayoutItems] = {16, 10, 12, 9, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    ASCII_LAYOUT layout;
    int start = 1;
    for (int i = 0; i < kLayoutItems; ++i) {
        LAYOUT_ITEM& item = layout.items[static_cast<std::size_t>(i)];
        item.start = static_cast<std::int16_t>(start);
        item.stop = static_cast<std::int16_t>(start + kWidths[i] - 1);
        start = item.stop + 2;
    }
    return layout;
}

void surveyReadLayoutColumns(ASCII_LAYOUT& layout, const char* section, const char* key) {
    const SettingsList columns(section, key);
    const ASCII_LAYOUT defaults = surveyDefaultLayoutColumns();
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        // Start and stop alternate: item 0 has places 1 and 2, item 3 has 7 and 8.
        const int n = static_cast<int>(2 * i) + 1;
        layout.items[i].start = LayoutNumber(columns, n, defaults.items[i].start);
        layout.items[i].stop = LayoutNumber(columns, n + 1, defaults.items[i].stop);
    }
}

void surveyWriteLayoutColumns(const ASCII_LAYOUT& layout, const char* section, const char* key) {
    std::vector<int> columns;
    for (const LAYOUT_ITEM& item : layout.items) {
        columns.push_back(item.start);
        columns.push_back(item.stop);
    }
    coreSetDefault(section, key, surveyJoinSettings(columns).c_str());
}

std::vector<int> surveyReadColumnBreaks(const char* section) {
    const SettingsList list(section, "ColumnBreaks");
    // A longer count takes the first breaks a wizard can hold.
    const int count = std::min(list.Integer(1, 0, 0, std::numeric_limits<int>::max()), kColumnBreaksMax);
    std::vector<int> breaks;
    for (int n = 2; n <= count + 1; ++n) {
        // The default 0 lies below the allowed range and so marks a place without a break. Repeats
        // are dropped as well: 3, 4, 9, 4 gives 4 and 9.
        const int column = list.Integer(n, 0, 1, kColumnBreakLast);
        if (column != 0 && std::ranges::find(breaks, column) == breaks.end())
            breaks.push_back(column);
    }
    return breaks;
}

// The count comes first, then the breaks. With allSlots, zeros pad the list to kColumnBreaksMax
// breaks; the count still gives the real number, so reading stops before them.
void surveyWriteColumnBreaks(const std::vector<int>& breaks, const char* section, bool allSlots) {
    std::vector<int> list{static_cast<int>(breaks.size())};
    list.insert(list.end(), breaks.begin(), breaks.end());
    if (allSlots)
        list.resize(1 + kColumnBreaksMax, 0);
    coreSetDefault(section, "ColumnBreaks", surveyJoinSettings(list).c_str());
}

std::vector<int> surveyReadColumnFields(int count, const char* section) {
    const SettingsList list(section, "ColumnFields");
    std::vector<int> columns;
    // The result has one entry for each of the count columns, with -1 as the default.
    for (int n = 1; n <= count; ++n)
        columns.push_back(list.Integer(n, -1, -1, kColumnFieldLast));
    return columns;
}

void surveyWriteColumnFields(const std::vector<int>& columns, const char* section) {
    coreSetDefault(section, "ColumnFields", surveyJoinSettings(columns).c_str());
}

std::array<std::uint16_t, 129> surveyReadSurfaceMap() {
    const SettingsList list("SurveyImport", "Surface");
    std::array<std::uint16_t, 129> map{};
    // Source surface 0 defaults to 1, since targets run from 1 to 128; the others default to
    // themselves. Surface 5 is read from place 6.
    for (int source = 0; source <= 128; ++source)
        map[static_cast<std::size_t>(source)] =
            static_cast<std::uint16_t>(list.Integer(source + 1, std::max(source, 1), 1, 128));
    return map;
}
