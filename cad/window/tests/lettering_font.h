#pragma once
// A small stroke font of capitals, digits and a few signs for drawing labels,
// written as a real font file the way the font editor stores one. Glyphs sit
// in the 60 by 80 unit cell with capitals 56 units high on a baseline 16 units
// up, the room below it a descender's, so the letters stand in the cell as a
// platform font's do.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/notices.h"
#include "cad/store/stroke_font.h"

inline constexpr int kLetteringBaseline = 16;

// Strokes as points "x,y" from the baseline joined by lines; "|" lifts the
// pen; "aX,Y" between two points is an anticlockwise arc about (X, Y), "rX,Y"
// a clockwise one.
inline std::vector<tStrokeEntry> LetteringGlyph(const char* strokes) {
    std::vector<tStrokeEntry> out;
    enum { kStart, kAfterPoint, kAfterArc } state = kStart;
    std::istringstream in(strokes);
    for (std::string token; in >> token;) {
        if (token == "|") {
            state = kStart;
            continue;
        }
        const bool arc = std::isalpha(static_cast<unsigned char>(token[0])) != 0;
        int x = 0, y = 0;
        std::sscanf(token.c_str() + (arc ? 1 : 0), "%d,%d", &x, &y);
        y += kLetteringBaseline;
        const auto entry = [](int px, int py) {
            return tStrokeEntry{static_cast<std::int8_t>(px), static_cast<std::int8_t>(py), kStrokePenUp};
        };
        if (arc) {
            out.back().code = token[0] == 'a' ? kStrokeArc : kStrokeArcReversed;
            out.push_back(entry(x, y));
            out.push_back(entry(0, 0));  // whole-unit centres have no 256ths
            state = kAfterArc;
            continue;
        }
        if (state == kAfterPoint)
            out.back().code = kStrokeLine;
        out.push_back(entry(x, y));
        state = kAfterPoint;
    }
    if (out.empty())
        out.push_back({});
    out.back().code = kStrokeEnd;
    return out;
}

inline const std::vector<std::pair<char, const char*>>& LetteringStrokes() {
    static const std::vector<std::pair<char, const char*>> glyphs = {
        {'A', "8,0 26,56 44,0 | 14,19 38,19"},
        {'B', "8,0 8,56 34,56 42,48 42,36 34,28 | 8,28 36,28 44,20 44,8 36,0 8,0"},
        {'C', "42,47 a26,38 8,38 8,18 a26,18 42,9"},
        {'D', "8,0 8,56 26,56 r26,38 44,38 44,18 r26,18 26,0 8,0"},
        {'E', "44,56 8,56 8,0 44,0 | 8,28 34,28"},
        {'F', "44,56 8,56 8,0 | 8,28 34,28"},
        {'G', "42,47 a26,38 8,38 8,18 a26,18 44,18 44,26 28,26"},
        {'H', "8,0 8,56 | 44,0 44,56 | 8,28 44,28"},
        {'I', "26,0 26,56 | 16,56 36,56 | 16,0 36,0"},
        {'J', "40,56 40,16 r24,16 8,16"},
        {'K', "8,0 8,56 | 44,56 8,20 | 20,32 44,0"},
        {'L', "8,56 8,0 44,0"},
        {'M', "8,0 8,56 26,24 44,56 44,0"},
        {'N', "8,0 8,56 44,0 44,56"},
        {'O', "44,18 44,38 a26,38 8,38 8,18 a26,18 44,18"},
        {'P', "8,0 8,56 34,56 44,46 44,34 34,24 8,24"},
        {'Q', "44,18 44,38 a26,38 8,38 8,18 a26,18 44,18 | 30,14 46,-2"},
        {'R', "8,0 8,56 34,56 44,46 44,34 34,24 8,24 | 26,24 44,0"},
        {'S', "44,48 36,56 16,56 8,48 8,36 16,28 36,28 44,20 44,8 36,0 16,0 8,8"},
        {'T', "8,56 44,56 | 26,56 26,0"},
        {'U', "8,56 8,18 a26,18 44,18 44,56"},
        {'V', "8,56 26,0 44,56"},
        {'W', "4,56 14,0 26,40 38,0 48,56"},
        {'X', "8,0 44,56 | 8,56 44,0"},
        {'Y', "8,56 26,28 44,56 | 26,28 26,0"},
        {'Z', "8,56 44,56 8,0 44,0"},
        {'0', "40,14 40,42 a26,42 12,42 12,14 a26,14 40,14"},
        {'1', "16,44 28,56 28,0 | 16,0 40,0"},
        {'2', "10,40 r26,40 42,40 8,0 44,0"},
        {'3', "8,48 16,56 36,56 44,48 44,36 36,28 20,28 | 36,28 44,20 44,8 36,0 16,0 8,8"},
        {'4', "34,0 34,56 8,16 44,16"},
        {'5', "42,56 10,56 8,30 34,32 44,22 44,8 36,0 14,0 8,6"},
        {'6', "40,56 22,56 8,38 8,8 16,0 36,0 44,8 44,22 36,30 8,30"},
        {'7', "8,56 44,56 20,0"},
        {'8', "16,28 8,36 8,48 16,56 36,56 44,48 44,36 36,28 16,28 8,20 8,8 16,0 36,0 44,8 44,20 36,28"},
        {'9', "44,26 16,26 8,34 8,48 16,56 36,56 44,48 44,18 30,0 12,0"},
        {'.', "24,0 28,0 28,4 24,4 24,0"},
        {':', "24,14 28,14 28,18 24,18 24,14 | 24,38 28,38 28,42 24,42 24,38"},
        {'-', "14,28 38,28"},
    };
    return glyphs;
}

// Stores the font as the file and leaves the process's table empty again.
inline bool MakeLetteringFont(const std::filesystem::path& file) {
    tNotices notices;
    cadInitFontTable();
    bool made = true;
    for (const auto& [code, strokes] : LetteringStrokes())
        made = made &&
               cadReplaceFontCharacter(static_cast<unsigned char>(code), LetteringGlyph(strokes), notices);
    made = made && cadStoreStrokeFont(file.string(), notices);
    cadInitFontTable();
    return made;
}
