#pragma once
// The records of the coordinate calculations, the heighting commands and the
// transformations: what each command reads from the settings at its start and
// the working values the group's commands keep. Each initialiser empties its
// record (no working value carried over from the last command) and reads its
// keys again.

#include <array>
#include <cstdint>
#include <string>

#include "survey/entry/survey_records.h"
#include "survey/entry/survey_settings_readings.h"

// The one record of the coordinate calculations, shared by all their
// dialogs: a dialog opens with the names and values last used and each
// Process leaves the values entered behind for the next. Every calculation
// command resets it at its start. The placing joins' point filter is the
// commands' current filter, surveyWork().filter, which the reset loads.
struct SurveyCalcState {
    SurveyAxisLetters axis;
    // Between degrees, minutes and seconds of listed angles.
    char dmsSeparator = '\0';
    // The surface of every new point.
    std::uint16_t destinationSurface = 0;
    // Base, first or only station; target or second station, arc centre or
    // middle point; third station or last point.
    std::string firstStation;
    std::string secondStation;
    std::string thirdStation;
    // The point to be created.
    std::string targetPoint;
    // The station observed for an orientation of a double polar.
    std::string orientationStation;
    // Radians. Directions observed; angle 2 is also the polar's orientation.
    double angle1 = 0;
    double angle2 = 0;
    double angle3 = 0;
    // Metres. Distances, radii, offsets; distance 2 and 3 are also the
    // polar's instrument and target heights.
    double distance1 = 0;
    double distance2 = 0;
    double distance3 = 0;
    // Radians, as zenith angles.
    double verticalAngle1 = 0;
    double verticalAngle2 = 0;
    // Metres per kilometre, of a double polar's distances.
    double correctionFactor = 0;
    // Of placing joins, in metres.
    double walkingDistance = 0;
    // The two points of a two-solution calculation as formatted for the
    // point adoption dialog, and the one adopted (1 or 2; 0 before any).
    CALC_SOLUTION solution;
    // The extra stations of placing joins.
    int extraStations = 0;
    // Set once Escape is seen during a scan (dbfCheckEscape).
    int escape = 0;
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

SurveyCalcState& surveyCalcState();
HeightingCommandSettings& heightingCommandSettings();
TransformCommandSettings& transformCommandSettings();

// The calculation state reset: stations "P1", "P2", "P3", target "C1",
// orientation station "TRIG", walking distance 100, every value 0, the
// solutions empty; the axis letters, the DMS separator and the project's
// destination surface read; the current point filter loaded.
void surveyInitCalcCommand();
void surveyInitHeightingCommand();
void surveyInitTransformCommand();
