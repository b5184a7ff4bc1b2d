#pragma once
// The terrain strings of the project on the site display: each string listed
// in [TerrainStrings] StrName1..64 whose family is plotted, with its vertex
// circles, chainage and height labels, then the strings derived from it, each
// drawn once a pass, and where asked the bank symbol between a derived string
// and the string it derives from. A family whose strings were changed has
// its derived strings recalculated before they are drawn.

#include <cstdio>

class UI_LIST;

// The drawing settings of one string: a line of its family's "StrLines_"
// section, keyed by the string's name.
struct StringPlotSettings {
    int draw = 1;  // 0: this string is not drawn (its derived strings are)
    int bank = 0;  // the bank symbol towards the string it derives from
    int pen = 1;
    int lineType = 1;
    float width = 0;
    double circleSize = 0;  // vertex circles, a share of the view's larger side
    int chainages = 0;      // chainage labels, on strings named "CHG_..."
    int heights = 0;        // height labels
};

StringPlotSettings dbfReadStringPlotSettings(const char* section, const char* name);

// escaped: the caller's Escape latch, cleared at the start. Escape ends the
// derived strings of the listed string and of every later one; the listed
// strings themselves are still drawn.
void dbfPlotStrings(int& escaped);

// One string of the open strings file as its settings say.
void dbfPlotString(const char* name, FILE* file, const StringPlotSettings& settings);

// The bank symbol between a string (vertices) and its parent, piece by piece
// along the parent chainages of the string's vertices; escaped is its own.
void dbfPlotStringBank(UI_LIST& parent, UI_LIST& vertices, int& escaped, int closed);
