#pragma once
// The records of the coordinate calculations, the heighting commands and the
// transformations: what each command reads from the settings at its start and
// the working values the group's commands keep. Each initialiser empties its
// record (no working value carried over from the last command) and reads its
// keys again.

#include <array>
#include <string>

#include "survey/entry/survey_records.h"
#include "survey/entry/survey_settings_readings.h"

struct CalcCommandSettings {
    SurveyAxisLetters axis;
    char dmsSeparator = '\0';
    // Destination surface of calculated points.
    int baseSurface = 0;
    std::string firstStation;
    std::string secondStation;
    std::string thirdStation;
    std::string targetPoint;
    // The station observed for the orientation of a polar calculation.
    std::string orientationStation;
    // Of placing joins, in metres.
    double walkingDistance = 0;
    // The two points of an arc-line intersection or a trilateration, as
    // formatted for the point adoption dialog, and the one adopted.
    CALC_SOLUTION solution;
};

struct HeightingCommandSettings {
    char dmsSeparator = '\0';
    // Zenith readings, radians.
    double circleLeft = 0;
    double circleRight = 0;
    // Metres; simultaneous heighting keeps its two stations' instrument
    // heights in instrumentHeight and targetHeight.
    double instrumentHeight = 0;
    double targetHeight = 0;
    double slopeDistance = 0;
    // Radians.
    double rejectionLimit = 0;
    // Set by Esc (dbfCheckEscape); cleared at every command's start.
    int escape = 0;
    // The last starting station and the last point the heighting dialogs
    // took, and the last value typed with that point.
    std::string baseStation;
    std::string targetStation;
    double lastValue = 0;
    // Of the height traverse the last accepted traverse heighting returned.
    int legCount = 0;
};

// The point arrays of a transformation hold as many points as its point
// selection takes.
inline constexpr int kTransformPoints = 100;

struct TransformCommandSettings {
    char dmsSeparator = '\0';
    std::string pointName;
    // 1 transforms points picked one by one, 2 every point a filter passes.
    int mode = 0;
    // The fit's common points: their count and their old-system points.
    int commonCount = 0;
    std::array<unsigned, kTransformPoints> commonPoints{};
    // Of the fit as the common points dialog last read it; swing in radians.
    double scale = 0;
    double swing = 0;
    int selectedCount = 0;
    std::array<unsigned, kTransformPoints> selectedPoints{};
    int escapeFlag = 0;
};

CalcCommandSettings& calcCommandSettings();
HeightingCommandSettings& heightingCommandSettings();
TransformCommandSettings& transformCommandSettings();

// Also loads the current point filter from the project.
void surveyInitCalcCommand();
void surveyInitHeightingCommand();
void surveyInitTransformCommand();
