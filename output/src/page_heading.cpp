/*
 * Lays out the heading texts that the printer code writes at the top of a page; the second and
 * fifth lines stay empty.
 */
#include "page_heading.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

std::array<std::string, 5> BuildPageHeading(int charsPerLine, int pageNo, const std::string& heading,
                                            const PageDate& date) {
    char text[512];
    std::array<std::string, 5> lines;
    // At 80 characters, 62 blanks and nine characters of text end at column 71.
    std::snprintf(text, sizeof text, "%*sPage %4d", std::max(charsPerLine - 18, 0), "", pageNo);
    lines[0] = text;
    char dateText[32];
    std::snprintf(dateText, sizeof dateText, "%d/%d/%u", date.day, date.month, date.year);
    // A heading too long for the line gets no padding rather than a negative width.
    const int gap =
        charsPerLine - static_cast<int>(std::string(dateText).size()) - static_cast<int>(heading.size()) - 14;
    // At 80, an 11-character heading and an 8-character date leave a gap of 47, so this line too
    // ends at column 71.
    std::snprintf(text, sizeof text, "     %s%*s%s", heading.c_str(), std::max(gap, 0), "", dateText);
    lines[2] = text;
    lines[3] = "     " + std::string(heading.size(), '=');
    return lines;
}

PageDate TodaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return PageDate{local.tm_mday, local.tm_mon + 1, static_cast<unsigned>(local.tm_year + 1900)};
}
