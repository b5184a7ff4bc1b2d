#include "survey/fieldbooks/traverse_row.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/survey_functions.h"
#include "core/utf8_text.h"
#include "survey/fieldbooks/traverse_book.h"

namespace {

// The sheet's columns: code, name, then the numbers.
enum TraverseColumn { kCode = 1, kName, kHorLeft, kHorRight, kDist, kVerLeft, kVerRight, kHeight };

std::string TrimmedName(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return coreUtf8Within(text, 16);
}

// A number typed that is none (an overflow, "nan") was not observed.
double CellNumber(CSpreadFrame& sheet, int r, int column) {
    const double value = sheet.NumberRC(r, column);
    return std::isfinite(value) ? value : 0.0;
}

bool Observed(double value) {
    return std::fabs(value) >= 1e-12;
}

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
    const std::string name = TrimmedName(sheet->TextRC(r, kName));
    std::copy(name.begin(), name.end(), row.name);
    const double horLeft = CellNumber(*sheet, r, kHorLeft);
    const double horRight = CellNumber(*sheet, r, kHorRight);
    const double verLeft = CellNumber(*sheet, r, kVerLeft);
    const double verRight = CellNumber(*sheet, r, kVerRight);
    row.distance = CellNumber(*sheet, r, kDist);
    row.height = CellNumber(*sheet, r, kHeight);
    row.horizontalLeft = coreDmsRad(horLeft);
    row.horizontalRight = coreDmsRad(horRight);
    row.verticalLeft = coreDmsRad(verLeft);
    row.verticalRight = coreDmsRad(verRight);
    const bool anyNumber = Observed(horLeft) || Observed(horRight) || Observed(verLeft) || Observed(verRight) ||
                           Observed(row.distance) || Observed(row.height);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}
