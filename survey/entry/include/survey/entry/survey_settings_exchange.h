#pragma once
// The records of the imports and exports and of the listings: what each
// command reads from the settings at its start and the working values the
// group's commands keep. Each initialiser empties its record (no working
// value carried over from the last command) and reads its keys again.

#include <array>
#include <cstdint>
#include <string>

#include "survey/entry/survey_settings_readings.h"

// The site limits an import's scan finds in its file.
struct ImportSiteLimits {
    double minY = 0;
    double minX = 0;
    double maxY = 0;
    double maxX = 0;

    bool operator==(const ImportSiteLimits&) const = default;
};

struct ImportCommandSettings {
    // The least spacing of points the serial-data import keeps.
    double radius = 0;
    // The GENIO column layout of the MOSS exchange: 3 one point per line,
    // any other value two.
    int mossColumns = 0;
    std::string userFile;
    // The surface of the point database new points go onto (1 to 128), or
    // 129 when the strings go to terrain strings files.
    std::uint16_t destinationSurface = 0;
    int exchangeKind = 0;
    ImportSiteLimits siteLimits;
    // Set by the Escape polls and kept set once Escape was seen, until the
    // user declines to cancel.
    int escapeFlag = 0;
    // Marks of the surfaces 0 to 128 the file uses.
    std::array<unsigned char, 129> surfaceUsed{};
    // The destination surface of each source surface 0 to 128.
    std::array<std::uint16_t, 129> surfaceMap{};
};

struct ListCommandSettings {
    SurveyAxisLetters axis;
    // The projection's LO system.
    int lo = 0;
    int listingType = 0;
    int kind = 0;
    int sortKey = 0;
    int escapeFlag = 0;
    // Added to the listed coordinates.
    double yConstant = 0;
    double xConstant = 0;
    double heightConstant = 0;
    std::string pointName;
    std::string bookPage;
    std::string calcPage;
};

ImportCommandSettings& importCommandSettings();
ListCommandSettings& listCommandSettings();

void surveyInitImport();
void surveyInitListCommand();
