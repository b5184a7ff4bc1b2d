#pragma once
// Where the numbers of a section file's line stand, and how they are read:
// a field is the characters of its columns (counted from 1, both ends
// included, cut at the line's end) or the delimited field of its number
// (no quoting), taken whole however long; its blanks are removed and it
// reads as the decimal or whole number it begins with, 0 when it begins
// with none or holds one too large for a number.

#include <string>
#include <string_view>

#include "shell/module_values.h"

// A field's place in both forms of file: its columns and its field number.
struct SectionLineField {
    ColumnSpan columns;
    int field = 0;
};

struct SectionLineLayout {
    bool fixed = false;
    char delimiter = ',';

    // The field's text in the line, empty when the line does not reach it.
    std::string_view Text(std::string_view line, const SectionLineField& place) const;
    // The field as a decimal number; scratch keeps the blank-free copy.
    double Number(std::string_view line, const SectionLineField& place, std::string& scratch) const;
    // The field as a whole number, saturated at the limits of an int.
    int Whole(std::string_view line, const SectionLineField& place, std::string& scratch) const;
};

// The number a text begins with once its blanks are gone: an optional sign,
// digits with one decimal point, an optional exponent; 0 otherwise.
double LeadingDecimal(std::string_view text, std::string& scratch);
int LeadingWhole(std::string_view text, std::string& scratch);
// The length of the line without the blanks at either end.
std::size_t TrimmedLength(std::string_view line);
