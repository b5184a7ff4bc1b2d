#include "tache_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/survey_functions.h"
#include "core/utf8_text.h"

std::string_view tacheField(std::string_view line, int n, char separator) {
    for (int field = 1; field < n; ++field) {
        const auto next = line.find(separator);
        if (next == std::string_view::npos)
            return {};
        line.remove_prefix(next + 1);
    }
    if (n < 1)
        return {};
    return line.substr(0, line.find(separator));
}

std::string_view tacheColumns(std::string_view line, int first, int last) {
    if (first < 1 || last < first || static_cast<std::size_t>(first) > line.size())
        return {};
    return tacheTrimmed(line.substr(first - 1, last - first + 1));
}

std::string_view tacheTrimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

double tacheNumber(std::string_view text) {
    // strtod needs an end inside the text.
    const std::string bounded(tacheTrimmed(text));
    const double value = std::strtod(bounded.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

namespace {

// A number near the largest double passes it on its way into radians.
double FiniteAngle(double radians) {
    return std::isfinite(radians) ? radians : 0.0;
}

}  // namespace

double tacheDmsAngle(std::string_view text) {
    return FiniteAngle(coreDmsRad(tacheNumber(text)));
}

double tacheDegreesAngle(std::string_view text) {
    return FiniteAngle(tacheNumber(text) * M_PI / 180.0);
}

void tacheSetName(TacheObservation& record, std::string_view text) {
    const std::string name = coreUtf8Within(tacheTrimmed(text), 16);
    std::fill(std::begin(record.name), std::end(record.name), '\0');
    std::copy(name.begin(), name.end(), record.name);
}
