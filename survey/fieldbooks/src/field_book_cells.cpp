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

std::string surveyBookCellName(CSpreadFrame& sheet, int r, int column) {
    std::string text = sheet.TextRC(r, column);
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return coreUtf8Within(text, 16);
}

double surveyBookCellNumber(CSpreadFrame& sheet, int r, int column) {
    const double value = sheet.NumberRC(r, column);
    return std::isfinite(value) ? value : 0.0;
}

bool surveyBookObserved(double value) {
    return std::fabs(value) >= 1e-12;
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
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string surveyBookListAngle(double radians) {
    return surveyBookObserved(radians) ? surveyBookListValue(surveyTraverseSheetDms(radians), "%.4lf") : " ";
}
