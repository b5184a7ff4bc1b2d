#include "survey/exchange/arcinfo_import.h"

#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_functions.h"
#include "core/string_functions.h"
#include "core/text_fields.h"
#include "core/utf8_text.h"
#include "database/points/database_utilities.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_string_points.h"
#include "survey/exchange/text_lines.h"

namespace {

std::string_view Field(std::string_view line, int field) {
    return coreFindField(line, field, ',').value_or(std::string_view());
}

// The integer a field begins with, as its digits: blanks before it, a
// sign, no leading zeros ("+007" is "7"), "0" when there is none. Held as
// text, IDs of any length stay apart: read into an int, all those beyond
// its range would be 0 and take the line of a heading or of feature 0.
std::string FeatureId(std::string_view field) {
    std::size_t at = field.find_first_not_of(" \t\r\n\f\v");
    if (at == std::string_view::npos)
        return "0";
    const bool negative = field[at] == '-';
    if (field[at] == '-' || field[at] == '+')
        ++at;
    std::size_t end = at;
    while (end < field.size() && field[end] >= '0' && field[end] <= '9')
        ++end;
    while (at < end && field[at] == '0')
        ++at;
    if (at == end)
        return "0";
    return (negative ? "-" : "") + std::string(field.substr(at, end - at));
}

// The attribute text of the feature: the second field, at most 16
// characters, of the first line whose first field is its ID; empty when no
// line is.
std::string AttributeText(FILE* attributes, const std::string& id) {
    std::string line;
    while (surveyReadTextLine(attributes, line)) {
        const std::string_view trimmed = coreTrimmedText(line);
        if (!trimmed.empty() && FeatureId(Field(trimmed, 1)) == id)
            return coreUtf8Within(coreTrimmedText(Field(trimmed, 2)), 16);
    }
    return {};
}

// Both files open, closed with the reader.
struct OpenFiles {
    FILE* lines = nullptr;
    FILE* attributes = nullptr;
    OpenFiles(const char* linesPath, const char* attributePath)
        : lines(coreFileOpen(linesPath, "rb")),
          attributes(lines != nullptr ? coreFileOpen(attributePath, "rb") : nullptr) {}
    ~OpenFiles() {
        if (attributes != nullptr)
            coreFileClose(attributes);
        if (lines != nullptr)
            coreFileClose(lines);
    }
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;
};

}  // namespace

int surveyReadArcInfoFiles(const char* linesPath, const char* attributePath, int pass) {
    const OpenFiles files(linesPath, attributePath);
    if (files.attributes == nullptr)
        return 0;
    ImportCommandSettings& import = importCommandSettings();
    ImportStringPoints string;
    bool open = false;
    std::string text;
    std::string line;
    while (surveyReadTextLine(files.lines, line)) {
        const std::string_view trimmed = coreTrimmedText(line);
        if (trimmed.find("END") != std::string_view::npos) {
            open = false;
        } else if (!trimmed.empty() && !open) {
            // A coordinate line where an ID line should stand opens a
            // feature all the same.
            open = true;
            string.Break();
            text.clear();
            if (pass == 1) {
                if (std::fseek(files.attributes, 0, SEEK_SET) != 0) {
                    import.escapeFlag = 1;
                    return 0;
                }
                text = AttributeText(files.attributes, FeatureId(Field(trimmed, 1)));
            }
        } else if (!trimmed.empty()) {
            const double y = coreTextNumber(Field(trimmed, 1));
            const double x = coreTextNumber(Field(trimmed, 2));
            if (pass == 0)
                surveyWidenSiteLimits(import.siteLimits, y, x);
            else
                string.Add(text, y, x, coreTextNumber(text), true);
        }
        if (surveyImportCancelled())
            return 0;
    }
    return 1;
}

void surveyImportArcInfo() {
    std::string linesPath;
    std::string attributePath;
    SurveyImportCommand command;
    command.choose = [&] {
        if (!surveyChooseImportFile("Select ARCINFO File to Import...", "ArcInfo", "lin"))
            return false;
        linesPath = importCommandSettings().userFile;
        char path[PATH_MAX] = "";
        if (dbfSelectOpenFile(path, sizeof path, "Select Attribute File to Import...", "ArcInfo", "atr", 0) !=
            1)
            return false;
        attributePath = path;
        return surveySurfaceSelectDialog(importCommandSettings(), nullptr, false) == 1;
    };
    // Escape answered Yes ends the scan alone: the import pass asks again.
    command.scan = [&](std::optional<ImportSquare>& square) {
        surveyReadArcInfoFiles(linesPath.c_str(), attributePath.c_str(), 0);
        square = surveySiteLimitsSquare(importCommandSettings().siteLimits, 10);
        return true;
    };
    command.importStatus = "Importing Arcinfo strings";
    command.importPass = [&] { surveyReadArcInfoFiles(linesPath.c_str(), attributePath.c_str(), 1); };
    surveyRunImport(command);
}
