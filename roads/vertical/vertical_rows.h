#pragma once
// The design-file rows of the vertical alignment: three numbers after
// commas ("%.3lf,%.3lf,%.3lf" for VPIs, a grade of seven decimals for
// element rows), read and written by every vertical reader and writer.

#include <string>

#include "vertical/vertical_alignment.h"

inline constexpr const char* kLeftAlignmentSection = "LeftVertAlignment";
inline constexpr const char* kRightAlignmentSection = "RightVertAlignment";
inline constexpr const char* kLeftGradesSection = "LeftVertGrades";
inline constexpr const char* kRightGradesSection = "RightVertGrades";

// The row's fields, a missing third one 0; false for a row whose chainage
// or level is missing, or any field that is no number within 1e9.
bool verticalParseRow(const char* text, VerticalRow& row);
std::string verticalAlignmentLine(const VerticalRow& row);
std::string verticalGradeLine(const VerticalRow& row);

// Told when a design-file row cannot be read: the file, the section and the
// row's number in it (from 1, lines of blanks not counted).
void verticalTellDamagedRow(INI_LIST* file, const char* section, int line, const char* text);
