#include <algorithm>
#include <climits>
#include <string>

#include "core/survey_functions.h"
#include "survey/fieldbooks/control_book.h"
#include "survey/fieldbooks/field_book_cells.h"

namespace {

enum ControlColumn { kCode = 1, kName, kHorLeft, kHorRight, kDist, kVerLeft, kVerRight };

}  // namespace

int surveyControlReadRow(ControlObservation& row, int r) {
    row = ControlObservation{};
    CSpreadFrame* sheet = surveyControlBook().Window();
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
    row.horizontalLeft = coreDmsRad(horLeft);
    row.horizontalRight = coreDmsRad(horRight);
    row.verticalLeft = coreDmsRad(verLeft);
    row.verticalRight = coreDmsRad(verRight);
    const bool anyNumber = surveyBookObserved(horLeft) || surveyBookObserved(horRight) ||
                           surveyBookObserved(verLeft) || surveyBookObserved(verRight) ||
                           surveyBookObserved(row.distance);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}

ControlSetups surveyControlFindSetups() {
    ControlSetups setups;
    setups.firstRow = INT_MAX;
    ControlObservation row;
    int r = 1;
    for (; surveyControlReadRow(row, r) != 0; ++r) {
        if (row.code != '{')
            continue;
        setups.rows.push_back(r);
        setups.firstRow = std::min(setups.firstRow, r);
        setups.lastRow = std::max(setups.lastRow, r);
    }
    setups.rows.push_back(r);
    return setups;
}
