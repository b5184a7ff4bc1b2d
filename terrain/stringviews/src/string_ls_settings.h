#pragma once
// What the string long-section editor keeps between runs: its five ground
// line sets and five overlay string slots in the project file, and its
// window placement in the program defaults.

#include <string>

#include "platform/ui/wnd.h"
#include "string_ls_more_dlg.h"

constexpr int kStringLSSets = 5;

struct StringGroundLineSet {
    int enabled = 0;
    double raise = 0;  // metres added to every ground elevation of the set
    int surface = 0;
    int pen = 0;
};

struct StringLSSettings {
    StringGroundLineSet ground[kStringLSSets];
    StringOverlaySlot overlay[kStringLSSets];
};

// The sets and slots as they start: set n on surface n with the site
// display's pen of surface n + 1, slot n with pen n + 1, all off.
StringLSSettings stringsLSDefaultSettings();
// "StringGroundLines" and "StringLSLines" "Set1".."Set5": an absent or empty
// key keeps the defaults, a missing field reads 0 (an overlay pen 1).
void stringsLSReadSettings(StringLSSettings& settings);
void stringsLSWriteSettings(const StringLSSettings& settings);
// The values of one key, as written and read.
std::string stringsLSFormatGround(const StringGroundLineSet& set);
std::string stringsLSFormatOverlay(const StringOverlaySlot& slot);
void stringsLSParseGround(const char* value, StringGroundLineSet& set);
void stringsLSParseOverlay(const char* value, StringOverlaySlot& slot);

// The placement in nine fields (show state, maximised x and y, minimised x
// and y, normal bottom, left, right, top), zeros written as empty fields.
std::string stringsLSFormatPlacement(const WINDOWPLACEMENT& placement);
// False for an empty text or a normal rectangle with no room; missing or
// empty fields read 0.
bool stringsLSParsePlacement(const char* text, WINDOWPLACEMENT& placement);
