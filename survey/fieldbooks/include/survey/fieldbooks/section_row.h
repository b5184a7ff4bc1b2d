#pragma once
// One row of the tacheometric section book as the reduction reads it, and
// what a row's name says: the station or side shot it observes and its
// comment.

#include <string>

struct SectionObservation {
    // The record letter of column 1 ("#{et"); '\0' when the cell is empty.
    char code = '\0';
    // Column 2, commas made blanks, trimmed, at most 16 characters.
    char name[17] = {};
    // Column 3, a zenith angle, radians.
    double vertical = 0.0;
    // Column 4, metres; the chainage on a "#" row.
    double distance = 0.0;
    // Column 5, metres: the instrument height on a set-up, else the target's.
    double stadia = 0.0;
};

// Row r (from 1) of the open section book into row; 0 when r is outside the
// sheet's filled rows or the row is empty, else 1.
int surveySectionReadRow(SectionObservation& row, int r);

// A name is a code and, behind a slash, a comment. Without a slash the code
// is the whole name and the comment the name itself when it is one of the
// station codes' run "CLL1L2L3L4L5R1R2R3R4R5" (two characters or more),
// else a blank.
void surveySectionSplitName(const char* name, std::string& code, std::string& comment);

// The stations of a section: CL 1, L1 to L5 2 to 6, R1 to R5 7 to 11.
inline constexpr int kSectionStations = 11;
// The station the first two characters of code name; 0 for none (a side
// shot or no station).
int surveySectionStationIndex(const std::string& code);
// How far right the station lies: L5 1, L4 3, ..., CL 11, ..., R5 21.
int surveySectionLateralOrder(int station);
