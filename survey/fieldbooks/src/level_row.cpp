#include "survey/fieldbooks/level_row.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <string>

#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/level_book.h"

namespace {

enum LevelColumn { kCode = 1, kName, kBacksight, kIntermediate, kForesight };

}  // namespace

int surveyLevelReadRow(LevelObservation& row, int r) {
    row = LevelObservation{};
    CSpreadFrame* sheet = surveyLevelBook().Window();
    if (sheet == nullptr || r < 1 || r > sheet->LastFilledRow())
        return 0;
    const std::string code = sheet->TextRC(r, kCode);
    row.code = code.empty() ? '\0' : code[0];
    const std::string name = surveyBookCellName(*sheet, r, kName);
    std::copy(name.begin(), name.end(), row.name);
    row.backsight = surveyBookCellNumber(*sheet, r, kBacksight);
    row.intermediate = surveyBookCellNumber(*sheet, r, kIntermediate);
    row.foresight = surveyBookCellNumber(*sheet, r, kForesight);
    const bool anyNumber = surveyBookObserved(row.backsight) || surveyBookObserved(row.intermediate) ||
                           surveyBookObserved(row.foresight);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}

int surveyIsNumericName(const char* text) {
    return text[0] != '\0' && std::strspn(text, "0123456789+-. ") == std::strlen(text) ? 1 : 0;
}

double surveyLevelChainage(const char* text) {
    // The decimal form only: "0x1A" reads as 0, "inf" and "nan" as no number.
    const char* first = text + std::strspn(text, " ");
    first += *first == '+' ? 1 : 0;
    const char lead = first[*first == '-' ? 1 : 0];
    if (std::isdigit(static_cast<unsigned char>(lead)) == 0 && lead != '.')
        return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(first, first + std::strlen(first), value);
    return error == std::errc{} ? value : 0;
}
