#include "survey/fieldbooks/tache_row.h"

#include <algorithm>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/tache_book.h"

namespace {

enum TacheColumn { kCode = 1, kName, kHorizontal, kVertical, kDistance, kHeight };

}  // namespace

int surveyTacheReadRow(TacheObservation& row, int r) {
    row = TacheObservation{};
    CSpreadFrame* sheet = surveyTacheBook().Window();
    if (sheet == nullptr || r < 1 || r > sheet->LastFilledRow())
        return 0;
    const std::string code = sheet->TextRC(r, kCode);
    row.code = code.empty() ? '\0' : code[0];
    const std::string name = surveyBookCellName(*sheet, r, kName);
    std::copy(name.begin(), name.end(), row.name);
    const double horizontal = surveyBookCellNumber(*sheet, r, kHorizontal);
    const double vertical = surveyBookCellNumber(*sheet, r, kVertical);
    row.distance = surveyBookCellNumber(*sheet, r, kDistance);
    row.height = surveyBookCellNumber(*sheet, r, kHeight);
    row.horizontal = coreDmsRad(horizontal);
    row.vertical = coreDmsRad(vertical);
    const bool anyNumber = surveyBookObserved(horizontal) || surveyBookObserved(vertical) ||
                           surveyBookObserved(row.distance) || surveyBookObserved(row.height);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}
