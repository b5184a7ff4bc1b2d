#pragma once
// The five lines at the top of every printed report page.

#include <array>
#include <string>

struct PageDate {
    int day = 1;
    int month = 1;
    unsigned year = 2000;
};

// Page number at the right, a blank line, the heading with the date at the
// right, the heading underlined with '=', a blank line; laid out for
// charsPerLine characters.
std::array<std::string, 5> BuildPageHeading(int charsPerLine, int pageNo, const std::string& heading,
                                            const PageDate& date);
// Today's local date.
PageDate TodaysDate();
