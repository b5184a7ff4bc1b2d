/*
 * Turns sheet cells into names, numbers and angles, and file lines into sheet rows, by rules the
 * field books share. FieldBookRowCells reads one row and notes in filled_ whether a cell held
 * something, so a caller reads its cells first and asks empty() last.
 */
#include "survey/fieldbooks/field_book_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "core/utf8_text.h"
#include "spread/spread_frame.h"
#include "survey/fieldbooks/traverse_book.h"

// Commas separate the fields of a file line, so one inside a name becomes a blank: " A,1 " gives
// "A 1". A name of blanks alone comes back empty.
std::string surveyBookName(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = coreUtf8Within(text.substr(first), 16);
    // The cut may end on a blank.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Zero stands for no observation, so a reading of exactly 0 counts as none.
bool surveyBookObserved(double value) {
    return std::fabs(value) >= 1e-12;
}

// sheet_ is null for a missing sheet or a row outside 1 to LastFilledRow. The readers below use it
// unchecked, so inSheet() has to be asked first.
FieldBookRowCells::FieldBookRowCells(CSpreadFrame* sheet, int r)
    : sheet_(sheet != nullptr && r >= 1 && r <= sheet->LastFilledRow() ? sheet : nullptr), r_(r) {}

char FieldBookRowCells::letter(int column) {
    const std::string text = sheet_->TextRC(r_, column);
    filled_ = filled_ || !text.empty();
    return text.empty() ? '\0' : text[0];
}

// The name has at most 16 bytes, which leaves the seventeenth for the terminator.
void FieldBookRowCells::name(int column, char (&into)[17]) {
    const std::string text = surveyBookName(sheet_->TextRC(r_, column));
    filled_ = filled_ || !text.empty();
    *std::copy(text.begin(), text.end(), into) = '\0';
}

double FieldBookRowCells::number(int column) {
    const double value = sheet_->NumberRC(r_, column);
    const double read = std::isfinite(value) ? value : 0.0;
    filled_ = filled_ || surveyBookObserved(read);
    return read;
}

double FieldBookRowCells::angle(int column) {
    return coreDmsRad(number(column));
}

int surveyBookFillRow(CSpreadFrame& sheet, int r, const char* line, std::span<const FieldBookNumberField> fields) {
    const char letter[2] = {coreGetFieldChar(line, ' ', 1, ','), '\0'};
    // Read whole, then cut to 16 bytes between two letters.
    std::string name(std::strlen(line) + 1, '\0');
    coreGetField(line, "", name.data(), static_cast<int>(name.size()), 2, ',');
    name.resize(std::strlen(name.c_str()));
    sheet.TextRC(r, 1, letter);
    sheet.TextRC(r, 2, coreUtf8Within(name, 16).c_str());
    int unsound = 0;
    for (const FieldBookNumberField& f : fields) {
        double value = coreGetFieldDouble(line, 0.0, f.field, ',');
        // No circle reading lies beyond a whole turn.
        const bool sound = std::isfinite(value) && (!f.angle || std::fabs(value) <= 360.0);
        if (f.angle && sound)
            value = surveyTraverseSheetDms(coreDmsRad(value));
        // An angle of 400 is counted and stored as 0, while a distance of 400 stands.
        if (!sound) {
            ++unsound;
            value = 0.0;
        }
        sheet.NumberRC(r, f.column, value);
    }
    return unsound;
}

std::string surveyBookListValue(double value, const char* format) {
    if (!surveyBookObserved(value))
        return " ";
    // Room for the largest double, which has 309 digits before the point.
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string surveyBookListAngle(double radians) {
    return surveyBookObserved(radians) ? surveyBookListValue(surveyTraverseSheetDms(radians), "%.4lf") : " ";
}
