#pragma once
// What the books of observations share about their cells: a station name and
// a number as the reductions read them, a file line's numbers put into the
// sheet, and a value as the listing shows it. A value within 1e-12 of zero
// was not observed.

#include <span>
#include <string>

class CSpreadFrame;

// The name in a cell: commas made blanks, trimmed, at most 16 characters.
std::string surveyBookCellName(CSpreadFrame& sheet, int r, int column);
// The number in a cell; one typed that is none (an overflow, "nan") is 0.
double surveyBookCellNumber(CSpreadFrame& sheet, int r, int column);
bool surveyBookObserved(double value);

// A file line's field (from 1) and the sheet column it fills; an angle is a
// DDD.MMSS reading shown to whole seconds.
struct FieldBookNumberField {
    int field;
    int column;
    bool angle;
};

// Row r from a comma-separated line: the letter in column 1, the name (cut
// to 16 characters) in column 2 and the numbers where fields says; returns
// how many numbers were unsound (no number, an angle beyond a turn) and put as 0.
int surveyBookFillRow(CSpreadFrame& sheet, int r, const char* line, std::span<const FieldBookNumberField> fields);

// A value as a listing shows it, a blank when not observed; an angle in
// radians as DDD.MMSS to whole seconds.
std::string surveyBookListValue(double value, const char* format);
std::string surveyBookListAngle(double radians);
