#pragma once
// The font families installed for the screen, as the pages that choose a
// font list them.

#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/font_enum.h"

class CWnd;

// One installed font family as the enumeration reports it.
struct FontSaver {
    FontSaver() = default;
    FontSaver(std::string face, BYTE charSet, BYTE pitchAndFamily)
        : faceName(std::move(face)), charSet(charSet), pitchAndFamily(pitchAndFamily) {}

    std::string faceName;
    BYTE charSet = 0;
    BYTE pitchAndFamily = 0;
};

// The enumeration's callback: lParam is the caller's std::vector<FontSaver>.
// Appends the reported family and goes on.
int mapFontEnumProc(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD fontType, LPARAM lParam);

// Every family once, in the order the window's device context reports them.
std::vector<FontSaver> mapListFontFamilies(CWnd* window);
// Faces differ in case between systems: the family of exactly that name, else
// the last whose name differs only in case; -1 for none.
int mapFontIndex(const std::vector<FontSaver>& fonts, const std::string& face);
