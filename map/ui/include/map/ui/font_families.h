#pragma once
// The font families installed for the screen, as the pages that choose a
// font list them.

#include <string>
#include <vector>

#include "platform/win/windefs.h"

// One installed font family as the font list reports it.
struct FontSaver {
    std::string faceName;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
};

// Every family once, in the order the screen reports them.
std::vector<FontSaver> mapListFontFamilies();
// Faces differ in case between systems: the last family of the name, -1 for none.
int mapFontIndex(const std::vector<FontSaver>& fonts, const std::string& face);
