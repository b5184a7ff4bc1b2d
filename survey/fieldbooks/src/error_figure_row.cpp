#include "survey/fieldbooks/error_figure_row.h"

#include <algorithm>
#include <cmath>

#include "core/survey_functions.h"
#include "core/utf8_text.h"
#include "survey/fieldbooks/error_figure_book.h"

namespace {

enum ErrorFigureColumn { kCode = 1, kBase, kTarget, kValue };

}  // namespace

std::string surveyErrorFigureName(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text = coreUtf8Within(text.substr(first), 16);
    // The cut may end on a blank.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

int surveyErrorFigureReadRow(ErrorFigureRow& row, int r) {
    row = ErrorFigureRow{};
    CSpreadFrame* sheet = surveyErrorFigureBook().Window();
    if (sheet == nullptr || r < 1 || r > sheet->LastFilledRow())
        return 0;
    const std::string code = sheet->TextRC(r, kCode);
    row.code = code.empty() ? '\0' : code[0];
    const std::string base = surveyErrorFigureName(sheet->TextRC(r, kBase));
    const std::string target = surveyErrorFigureName(sheet->TextRC(r, kTarget));
    std::copy(base.begin(), base.end(), row.base);
    std::copy(target.begin(), target.end(), row.target);
    // A number typed that is none (an overflow, "nan") was not observed.
    double value = sheet->NumberRC(r, kValue);
    if (!std::isfinite(value))
        value = 0.0;
    if (row.code == '%')
        row.value = coreDmsRad(value);
    else if (row.code == '*')
        row.value = value;
    const bool empty = row.code == '\0' && base.empty() && target.empty() && std::fabs(value) < 1e-12;
    return empty ? 0 : 1;
}
