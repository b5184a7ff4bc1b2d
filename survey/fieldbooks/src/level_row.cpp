/*
 * Reads one level book row into a LevelObservation and interprets names as numbers. The zero that
 * surveyLevelReadRow returns off the sheet or on an empty row is what ends the row loops of the
 * reduction.
 */
#include "survey/fieldbooks/level_row.h"

#include <cctype>
#include <charconv>
#include <cstring>

#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/level_book.h"

namespace {

enum LevelColumn { kCode = 1, kName, kBacksight, kIntermediate, kForesight };

}  // namespace

int surveyLevelReadRow(LevelObservation& row, int r) {
    // Cleared first, so a row off the sheet leaves nothing of the previous one behind.
    row = LevelObservation{};
    FieldBookRowCells cells(surveyLevelBook().Window(), r);
    if (!cells.inSheet())
        return 0;
    row.code = cells.letter(kCode);
    cells.name(kName, row.name);
    row.backsight = cells.number(kBacksight);
    row.intermediate = cells.number(kIntermediate);
    row.foresight = cells.number(kForesight);
    return cells.empty() ? 0 : 1;
}

int surveyIsNumericName(const char* text) {
    // Tests the characters and not the form: "12-5" passes too, while an empty name does not.
    return text[0] != '\0' && std::strspn(text, "0123456789+-. ") == std::strlen(text) ? 1 : 0;
}

double surveyLevelChainage(const char* text) {
    // The decimal form only: "0x1A" reads as 0, "inf" and "nan" as no number.
    const char* first = text + std::strspn(text, " ");
    // from_chars takes no leading plus sign, so it is stepped over here.
    first += *first == '+' ? 1 : 0;
    const char lead = first[*first == '-' ? 1 : 0];
    if (std::isdigit(static_cast<unsigned char>(lead)) == 0 && lead != '.')
        return 0;
    double value = 0;
    // Text after the number is ignored: "125.5m" gives 125.5.
    const auto [end, error] = std::from_chars(first, first + std::strlen(first), value);
    return error == std::errc{} ? value : 0;
}
