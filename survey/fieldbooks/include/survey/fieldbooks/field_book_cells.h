#pragma once
// What the books of observations share about their cells: a row read as the
// reductions read it, a file line's numbers put into the sheet, and a value
// as the listing shows it. A value within 1e-12 of zero was not observed.

#include <span>
#include <string>

class CSpreadFrame;

// A station name as the books keep it: commas made blanks, trimmed, cut to
// 16 bytes between two letters.
std::string surveyBookName(std::string text);
bool surveyBookObserved(double value);

// One row of a book's sheet read cell by cell. A row is empty when it has no
// record letter, no name and no observed number; each kind reads only its
// own columns and asks at the end.
class FieldBookRowCells {
public:
    // Row r (from 1) of sheet; outside the sheet when there is none or r is
    // not among its filled rows.
    FieldBookRowCells(CSpreadFrame* sheet, int r);
    bool inSheet() const { return sheet_ != nullptr; }
    // The record letter; '\0' when the cell is empty.
    char letter(int column);
    // The cell's name into a row's 17 bytes.
    void name(int column, char (&into)[17]);
    // The number in the cell; one typed that is none (an overflow, "nan") is 0.
    double number(int column);
    // A DDD.MMSS reading in radians.
    double angle(int column);
    bool empty() const { return !filled_; }

private:
    CSpreadFrame* sheet_;
    int r_;
    bool filled_ = false;
};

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
