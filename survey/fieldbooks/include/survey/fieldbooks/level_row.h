#pragma once
// One row of the level field book as its commands read it: the staff
// readings in metres. Only lower-case "c" (a change point) and "i" (an
// intermediate sight) are readings; "#" opens a cross section, whose name
// column holds the chainage, and a capital letter holds in its backsight a
// constant that later rows name (a section point's offset).

struct LevelObservation {
    // The record letter of column 1; '\0' when the cell is empty.
    char code = '\0';
    double backsight = 0.0;
    double intermediate = 0.0;
    double foresight = 0.0;
    // Column 2, commas made blanks, trimmed, at most 16 characters.
    char name[17] = {};
};

// The level book's record letters.
inline constexpr const char* kLevelLetters = "ci#ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Row r (from 1) of the open level book into row; 0 when r is outside the
// sheet's filled rows or the row is empty, else 1.
int surveyLevelReadRow(LevelObservation& row, int r);

// A constant's letter: 'A' to 'Z'.
inline bool surveyLevelIsConstant(char code) {
    return code >= 'A' && code <= 'Z';
}
// 1 when text is not empty and every character is one of "0123456789+-. ".
int surveyIsNumericName(const char* text);
// A "#" row's chainage: the leading decimal number of its text; 0 when it
// has none or it is too large for a number.
double surveyLevelChainage(const char* text);
