#pragma once
// What the geographical and LO conversion commands share: their start, the
// report's pairs and axis letters in display order, an angle as the
// listings break it down, Escape, and the file the converted points go to.

#include <cstdio>
#include <memory>
#include <string>

#include "survey/entry/survey_settings_readings.h"

class AtomicFile;

// The CAD function ended and its abort cleared; false without an open point
// database, where the command ends at once.
bool surveyGeoLoCommandStarts();
// y and x in display order: x first in a north-east drawing.
void surveyGeoLoOrder(double y, double x, double& first, double& second);
// The axis letters in display order.
void surveyGeoLoAxisOrder(const SurveyAxisLetters& axis, char& first, char& second);

// An angle in degrees as the listings print it: the sign character ("-" or
// a blank), whole degrees, separator, two-digit minutes, separator, seconds.
// padded: minutes "%02d" and seconds "%07.4lf", else "%2d" and "%7.4lf".
std::string surveyGeoLoAngle(double degrees, char separator, bool padded);

// Escape pressed since the walk began (dbfCheckEscape on the state's flag).
bool surveyGeoLoEscaped();

// A file of converted points: chosen by the user, written beside the target
// and put in place whole when the command ends.
class GeoLoPointFile {
public:
    GeoLoPointFile();
    ~GeoLoPointFile();
    // False when the choice is cancelled or the file cannot be made (told).
    bool Choose(const char* title);
    // The file at path; false when it cannot be made (told).
    bool Open(const std::string& path);
    // One line, printf style; false (told "Error writing to file") when it
    // could not be written.
    bool Line(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // What was written replaces the chosen file; told when it could not.
    void Commit();

private:
    std::string m_path;
    std::unique_ptr<AtomicFile> m_file;
    FILE* m_stream = nullptr;
};
