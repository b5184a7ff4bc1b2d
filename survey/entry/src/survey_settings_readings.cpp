/*
 * Reads the defaults that several survey commands share, so that they all use the same keys and
 * fallbacks. The string settings go through surveyReadLine, whose size counts the terminator.
 */
#include "survey/entry/survey_settings_readings.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"

namespace {
// The label and the separator are lines of at most 10 and 9 characters.
constexpr int kAxisLabelSize = 11;
constexpr int kDmsSeparatorSize = 10;
}  // namespace

std::string surveyReadLine(const char* section, const char* key, const char* defaultValue, int size) {
    std::string line(static_cast<std::size_t>(size), '\0');
    coreGetDefault(section, key, defaultValue, line.data(), size);
    // Cuts the string at its first null. Without this it would keep the full buffer length, and
    // the empty() test in surveyReadDmsSeparator could not succeed.
    line.resize(std::char_traits<char>::length(line.c_str()));
    return line;
}

SurveyAxisLetters surveyReadAxisLetters() {
    // Each letter falls back on its own: a label of "Y" gives Y and V.
    const std::string label =
        surveyReadLine("Global", dbfGetHemisphere() != 0 ? "NHAxisLabel" : "SHAxisLabel", "", kAxisLabelSize);
    return {coreGetFieldChar(label.c_str(), 'H', 1, ','), coreGetFieldChar(label.c_str(), 'V', 2, ',')};
}

char surveyReadDmsSeparator() {
    const std::string separator = surveyReadLine("Terrain", "DMSSeparator", "", kDmsSeparatorSize);
    return separator.empty() ? ' ' : separator.front();
}

int surveyReadBaseSurface() {
    return coreGetJobDefaultInt("Terrain", "BaseSurf", 1);
}
