#include "survey/fieldbooks/tache_row.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/survey_functions.h"
#include "core/utf8_text.h"
#include "survey/fieldbooks/tache_book.h"

namespace {

enum TacheColumn { kCode = 1, kName, kHorizontal, kVertical, kDistance, kHeight };

std::string TacheCellName(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    return coreUtf8Within(text, 16);
}

// A number typed that is none (an overflow, "nan") was not observed.
double TacheCellNumber(CSpreadFrame& sheet, int r, int column) {
    const double value = sheet.NumberRC(r, column);
    return std::isfinite(value) ? value : 0.0;
}

bool TacheObserved(double value) {
    return std::fabs(value) >= 1e-12;
}

}  // namespace

int surveyTacheReadRow(TacheObservation& row, int r) {
    row = TacheObservation{};
    CSpreadFrame* sheet = surveyTacheBook().Window();
    if (sheet == nullptr || r < 1 || r > sheet->LastFilledRow())
        return 0;
    const std::string code = sheet->TextRC(r, kCode);
    row.code = code.empty() ? '\0' : code[0];
    const std::string name = TacheCellName(sheet->TextRC(r, kName));
    std::copy(name.begin(), name.end(), row.name);
    const double horizontal = TacheCellNumber(*sheet, r, kHorizontal);
    const double vertical = TacheCellNumber(*sheet, r, kVertical);
    row.distance = TacheCellNumber(*sheet, r, kDistance);
    row.height = TacheCellNumber(*sheet, r, kHeight);
    row.horizontal = coreDmsRad(horizontal);
    row.vertical = coreDmsRad(vertical);
    const bool anyNumber = TacheObserved(horizontal) || TacheObserved(vertical) || TacheObserved(row.distance) ||
                           TacheObserved(row.height);
    return row.code != '\0' || row.name[0] != '\0' || anyNumber ? 1 : 0;
}
