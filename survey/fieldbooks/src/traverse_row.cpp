#include "survey/fieldbooks/traverse_row.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/field_book_cells.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

// The sheet's columns: code, name, then the numbers.
enum TraverseColumn { kCode = 1, kName, kHorLeft, kHorRight, kDist, kVerLeft, kVerRight, kHeight };

}  // namespace

double surveyTraverseSheetDms(double radians) {
    const double dms = coreRadDms(radians, 1);
    return dms == 0.0 && std::fabs(radians) > M_PI ? std::copysign(360.0, radians) : dms;
}

int surveyTraverseReadRow(TraverseRow& row, int r) {
    row = TraverseRow{};
    CSpreadFrame* sheet = surveyTraverseBook().Window();
    if (sheet == nullptr || r < 1 || r > sheet->LastFilledRow())
        return 0;
    const std::string code = sheet->TextRC(r, kCode);
    row.code = code.empty() ? '\0' : code[0];
    const std::string name = surveyBookCellName(*sheet, r, kName);
    std::copy(name.begin(), name.end(), row.name);
    const double horLeft = surveyBookCellNumber(*sheet, r, kHorLeft);
    const double horRight = surveyBookCellNumber(*sheet, r, kHorRight);
    const double verLeft = surveyBookCellNumber(*sheet, r, kVerLeft);
    const double verRight = surveyBookCellNumber(*sheet, r, kVerRight);
    row.distance = surveyBookCellNumber(*sheet, r, kDist);
    row.height = surveyBookCellNumber(*sheet, r, kHeight);
    row.horizontalLeft = coreDmsRad(horLeft);
    row.horizontalRight = coreDmsRad(horRight);
    row.verticalLeft = coreDmsRad(verLeft);
    row.verticalRight = coreDmsRad(verRight);
    const bool anyNumber = surveyBookObserved(horLeft) || surveyBookObserved(horRight) ||
                           surveyBookObserved(verLeft) || surveyBookObserved(verRight) ||
                           surveyBookObserved(row.distance) || surveyBookObserved(row.height);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}
