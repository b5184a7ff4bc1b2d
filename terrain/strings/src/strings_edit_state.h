#pragma once
// The state the interactive string edits share: the string and vertex being
// edited, the points its rubber band is drawn from, and the string's plot
// style, which the band is drawn in.

#include <cstdint>
#include <cstdio>

#include "core/geometry_records.h"
#include "strings_family_file.h"

struct StringEditState {
    char path[260] = "";  // the family file
    char name[kStringNameSize] = "";
    int picked = 0;  // vertex index, from 0
    PNT_2D_record start{};      // the picked vertex
    PNT_2D_record end{};        // the vertex after it, or the range's end
    PNT_2D_record previous{};   // the vertex before it
    PNT_2D_record reference{};  // an offset string's parent vertex, else the pick
    PNT_2D_record direction{};  // 100 from the reference in the offset direction
    // An offset string's vertex moves along the line from the reference
    // through the direction point, never behind the reference.
    bool offsetLine = false;
    double baseOffset = 0;
    int forward = 1;  // 1: the edit runs forward along the string
    int right = 1;    // 1: the right side
    // The plot style.
    int shown = 0;
    int band = 1;  // the band towards the parent is drawn
    int pen = 0;
    int lineType = 0;  // from 0
    double width = 0;
    // The drag.
    PNT_2D_record dragReference{};
    std::uint32_t masterPosition = 0;
};

StringEditState& stringsEditState();

// Forgets the string and the drag's reference point.
void stringsClearEditState();
// The plot style, points, pick and offset back to their start values.
void stringsResetEditState();

// The string's plot style from its family's "StrLines_" settings: shown (a
// string without settings is shown, as the site display shows it), band,
// pen (255 unless set), line type (its number less one, at least 0) and width.
void stringsReadPlotStyle(const char* name, FILE* file);
