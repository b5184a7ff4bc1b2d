/*
 * Imports points from a text file with fixed columns, using one reader for two passes. Pass 0 only
 * widens the shared site limits, from which the scan step makes its square; the other pass adds
 * the points. The command at the end hands these steps to the common import runner, and both
 * passes take the path from the shared settings.
 */
#include "survey/exchange/survpro_import.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_functions.h"
#include "core/text_fields.h"
#include "survey/entry/surface_select_runner.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_frame.h"
#include "survey/exchange/import_rescale.h"
#include "survey/exchange/import_string_points.h"
#include "survey/exchange/text_lines.h"

namespace {

// Columns first to last, counted from 1, as far as the line reaches.
std::string_view Columns(std::string_view line, std::size_t first, std::size_t last) {
    // A line may end before a column range does: 15 characters give columns 11 to 21 as their last
    // five, and columns 22 to 32 as empty text. Without this test, substr would throw for a start
    // beyond the end.
    if (first > line.size())
        return {};
    return line.substr(first - 1, last - first + 1);
}

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

}  // namespace

int surveyReadSurvProFile(const char* path, int pass) {
    FILE* file = coreFileOpen(path, "rb");
    if (file == nullptr)
        return 0;
    ImportCommandSettings& import = importCommandSettings();
    ImportStringPoints string;
    bool serial = false;
    int result = 1;
    std::string line;
    while (surveyReadTextLine(file, line)) {
        // The keywords match anywhere in the line, in this exact case, and Random wins if both
        // occur.
        if (line.find("Random") != std::string::npos) {
            serial = false;
        } else if (line.find("Serial") != std::string::npos) {
            serial = true;
            string.Break();
        } else {
            const double y = coreTextNumber(Columns(line, 1, 10));
            const double x = coreTextNumber(Columns(line, 11, 21));
            // Only a record with both coordinates zero is dropped; a point on one axis is kept,
            // and the height plays no part.
            if (!IsZero(y) || !IsZero(x)) {
                if (pass == 0)
                    surveyWidenSiteLimits(import.siteLimits, y, x);
                else
                    string.Add(coreTrimmedText(Columns(line, 34, 44)), y, x,
                               coreTextNumber(Columns(line, 22, 32)), serial);
            }
        }
        if (surveyImportCancelled()) {
            result = 0;
            break;
        }
    }
    coreFileClose(file);
    return result;
}

void surveyImportSurvPro() {
    SurveyImportCommand command;
    command.choose = [] {
        // The surface dialog opens only once a file has been chosen.
        return surveyChooseImportFile("Select SURVPRO File to Import...", "SurvPro", "dat") &&
               surveySurfaceSelectDialog(importCommandSettings(), nullptr, false) == 1;
    };
    // Escape answered Yes ends the scan alone: the import pass asks again.
    command.scan = [](std::optional<ImportSquare>& square) {
        surveyReadSurvProFile(importCommandSettings().userFile.c_str(), 0);
        // After an Escape the limits hold just the points read up to then.
        square = surveySiteLimitsSquare(importCommandSettings().siteLimits, 10);
        return true;
    };
    command.importStatus = "Importing Survpro file";
    command.importPass = [] { surveyReadSurvProFile(importCommandSettings().userFile.c_str(), 1); };
    surveyRunImport(command);
}
