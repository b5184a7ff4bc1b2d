#pragma once
// The records of the coordinate and file conversions: what each command
// reads from the settings at its start and the working values the group's
// commands keep. Each initialiser empties its record (no working value
// carried over from the last command) and reads its keys again.

#include <string>

#include "survey/entry/survey_settings_readings.h"

struct COORD_CONVERSION;

struct CoordConvertCommandSettings {
    SurveyAxisLetters axis;
    char dmsSeparator = '\0';
    // Destination surface of converted points.
    int baseSurface = 0;
    std::string pointName;
};

struct FileConvertCommandSettings {
    SurveyAxisLetters axis;
    char dmsSeparator = '\0';
    int baseSurface = 0;
    // The projection's LO system.
    int lo = 0;
    std::string fileName;
};

CoordConvertCommandSettings& coordConvertCommandSettings();
FileConvertCommandSettings& fileConvertCommandSettings();

// Also empties the command's conversion record: from the projection's LO to
// the next one east (west of a negative LO), no constants, point "P1".
void surveyInitCoordConvertCommand(COORD_CONVERSION& conversion);
// Also loads the current point filter from the project.
void surveyInitFileConvertCommand();
