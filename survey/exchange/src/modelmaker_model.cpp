/*
 * Turns text lines into survey points or triangle corners, and scans a file for its extent and
 * point count. A line is split at blanks and the number of items decides whether it is accepted;
 * the fields are then found by counting back from the last item. The scan uses the same point
 * reader, so it counts just the lines that reader takes as points.
 */
#include "survey/exchange/modelmaker_model.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/file_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/text_lines.h"

namespace {

// The most items a line is looked at for: a triangle line has at most 9.
constexpr std::size_t kMostItems = 10;

struct Items {
    // Views into the line given to SplitItems: they hold only while that text lives unchanged.
    std::array<std::string_view, kMostItems> item;
    // All the line's items, counted past the ones kept.
    std::size_t count = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

Items SplitItems(std::string_view line) {
    Items items;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            break;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
        if (items.count < kMostItems)
            items.item[items.count] = line.substr(start, at - start);
        ++items.count;
    }
    return items;
}

// std::from_chars takes no leading plus. "+5" becomes "5", while "+-5" keeps its plus and so reads
// as 0.
std::string_view WithoutPlus(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    return text;
}

// "12.5abc" is 12.5; nothing readable, or no finite number, is 0.
double Number(std::string_view text) {
    text = WithoutPlus(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

// "12abc" and "12.7" are 12; nothing readable is 0; past the long numbers,
// the largest or the least long.
long PointNumber(std::string_view text) {
    text = WithoutPlus(text);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range means digits were read, so the text is not empty and front() is valid.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? LONG_MIN : LONG_MAX;
    return error == std::errc() ? value : 0;
}

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

}  // namespace

int surveyReadModelMakerPoint(std::string_view line, SURVCOORD& rec) {
    rec = SURVCOORD{};
    const Items items = SplitItems(line);
    if (items.count < 3 || items.count > 5)
        return kModelMakerNoPoint;
    // With 4 items the name is item 0; with 5 it is item 1 and item 0 is ignored.
    const std::size_t first = items.count - 3;
    if (items.count > 3)
        dbfCutNameCopy(rec.name, items.item[first - 1]);
    rec.y = Number(items.item[first]);
    rec.x = Number(items.item[first + 1]);
    rec.z = Number(items.item[first + 2]);
    // Tested before the constants are applied, as a shifted zero point would no longer be
    // recognised.
    if (IsZero(rec.y) && IsZero(rec.x) && IsZero(rec.z))
        return kModelMakerZeroPoint;
    if (surveyImportState().options.constants) {
        surveyApplyImportConstants(rec);
        for (double* value : {&rec.y, &rec.x, &rec.z})
            if (!std::isfinite(*value))
                *value = 0;
    }
    return kModelMakerPoint;
}

std::array<long, 3> surveyModelMakerTriangle(std::string_view line) {
    const Items items = SplitItems(line);
    if (items.count < 6 || items.count > 9)
        return {0, 0, 0};
    // With 9 items the corners are items 3 to 5; with 6 they are items 0 to 2.
    const std::size_t first = items.count - 6;
    return {PointNumber(items.item[first]), PointNumber(items.item[first + 1]), PointNumber(items.item[first + 2])};
}

// Gives -1 when the file cannot be opened, 0 when it holds no usable point. Zero points neither
// widen the limits nor count.
long surveyScanModelMakerFile() {
    ImportCommandSettings& import = importCommandSettings();
    FILE* file = coreFileOpen(import.userFile.c_str(), "rb");
    if (file == nullptr)
        return -1;
    long count = 0;
    std::string line;
    // The heading.
    surveyReadTextLine(file, line);
    while (surveyReadTextLine(file, line) && line != kModelMakerTriangles) {
        SURVCOORD rec{};
        if (surveyReadModelMakerPoint(line, rec) != kModelMakerPoint)
            continue;
        surveyWidenSiteLimits(import.siteLimits, rec.y, rec.x);
        ++count;
    }
    coreFileClose(file);
    return count;
}
