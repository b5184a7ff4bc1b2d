#pragma once
// The field books' records: what each book command reads from the settings
// at its start, and the working values the book's own commands keep in it.
// Each initialiser empties its record (every working value zero or empty,
// none carried over from the last command) and reads its keys again.

#include <array>
#include <string>

#include "survey/entry/survey_settings_readings.h"

struct TacheBookSettings {
    // Added to the names of reduced points; none when '\0'.
    char suffix = '\0';
    // Of tacheometry book files, at most 3 characters.
    std::string extension;
    SurveyAxisLetters axis;
    int maxRows = 0;
    char dmsSeparator = '\0';
    int baseSurface = 0;
    std::string instrumentFile;
};

struct SectionBookSettings {
    int maxRows = 0;
    char dmsSeparator = '\0';
    std::string extension;
    std::string name;
};

struct LevelBookSettings {
    int maxRows = 0;
    // Of the heights the book shows and reduces.
    int heightDecimals = 0;
    // The bend point a loop is re-adjusted onto: its name and elevation,
    // kept from one reduction to the next.
    std::string startStation;
    double bendElevation = 0;
    std::string secondStation;
    std::string extension;
    // The book's file; empty until it is loaded or first saved.
    std::string name;
};

struct TraverseBookSettings {
    SurveyAxisLetters axis;
    int maxRows = 0;
    char dmsSeparator = '\0';
    int baseSurface = 0;
    std::string name;
    // The reduction's orientation correction at a set-up, radians, as the
    // orientation dialog shows it and the user leaves it.
    double orientation = 0;
    // What the full reduction applies: metres, metres per kilometre.
    double meanElevation = 0;
    double temperatureCorrection = 0;
};

struct ErrorFigureBookSettings {
    // The pens the error figure is drawn with.
    std::array<int, 3> pens{};
    char dmsSeparator = '\0';
    int maxRows = 0;
    std::string name;
};

struct ControlBookSettings {
    SurveyAxisLetters axis;
    int maxRows = 0;
    char dmsSeparator = '\0';
    int baseSurface = 0;
    std::string name;
};

TacheBookSettings& tacheBookSettings();
SectionBookSettings& sectionBookSettings();
LevelBookSettings& levelBookSettings();
TraverseBookSettings& traverseBookSettings();
ErrorFigureBookSettings& errorFigureBookSettings();
ControlBookSettings& controlBookSettings();

void surveyInitTacheBook();
void surveyInitSectionBook();
void surveyInitLevelBook();
void surveyInitTraverseBook();
void surveyInitErrorFigureBook();
void surveyInitControlBook();
