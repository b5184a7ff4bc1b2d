/*
 * Turns the long-section editor's line sets, overlay slots and window placement into
 * comma-separated text and back. Reading and writing go through the job defaults, one key per set
 * in each of two sections, with a format and a parse function for each kind of value. Reading
 * changes only the sets whose key holds a value, so the caller should pass settings already filled
 * with the defaults. The placement functions only convert; storing that text is left to their
 * caller.
 */
#include "string_ls_settings.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/defaults.h"
#include "database/points/site_display.h"

namespace {

constexpr const char* kGroundSection = "StringGroundLines";
constexpr const char* kOverlaySection = "StringLSLines";
// A string's name is at most 31 characters.
constexpr std::size_t kNameLength = 31;

// Empty fields are kept, so positions stay fixed: "1,,3" gives three fields, and a closing comma
// adds an empty last one. The value must not be null.
std::vector<std::string> SplitFields(const char* value) {
    std::vector<std::string> fields;
    std::string field;
    for (const char* c = value; *c != '\0'; ++c) {
        if (*c == ',') {
            fields.push_back(field);
            field.clear();
        } else {
            field += *c;
        }
    }
    fields.push_back(field);
    return fields;
}

// The fallback is for a field that is absent; one that is present but empty or not a number reads
// 0 through atoi.
int IntField(const std::vector<std::string>& fields, std::size_t index, int missing = 0) {
    return index < fields.size() ? std::atoi(fields[index].c_str()) : missing;
}

double DoubleField(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? std::atof(fields[index].c_str()) : 0.0;
}

// Sets count from 0 in memory and from 1 in the keys, so set 0 is "Set1".
std::string KeyOf(int n) {
    return "Set" + std::to_string(n + 1);
}

}  // namespace

StringLSSettings stringsLSDefaultSettings() {
    StringLSSettings settings;
    for (int n = 0; n < kStringLSSets; ++n) {
        settings.ground[n].surface = n;
        settings.ground[n].pen = dbfTerrainPen(static_cast<unsigned short>(n + 1));
        settings.overlay[n].pen = n + 1;
    }
    return settings;
}

// The raise is rounded to three decimals, so a set on surface 2 with pen 5 and raise 0.25 is
// stored as "1,2,5,0.250" when enabled.
std::string stringsLSFormatGround(const StringGroundLineSet& set) {
    char value[128];
    std::snprintf(value, sizeof value, "%d,%d,%d,%.3f", set.enabled, set.surface, set.pen, set.raise);
    return value;
}

// The name is written as it is, commas included, which is why the parser takes the pen from the
// end.
std::string stringsLSFormatOverlay(const StringOverlaySlot& slot) {
    return std::to_string(slot.enabled) + "," + slot.name.substr(0, kNameLength) + "," + std::to_string(slot.pen);
}

void stringsLSParseGround(const char* value, StringGroundLineSet& set) {
    if (value == nullptr || *value == '\0') {
        return;
    }
    const std::vector<std::string> fields = SplitFields(value);
    set.enabled = IntField(fields, 0);
    set.surface = IntField(fields, 1);
    set.pen = IntField(fields, 2);
    set.raise = DoubleField(fields, 3);
}

void stringsLSParseOverlay(const char* value, StringOverlaySlot& slot) {
    if (value == nullptr || *value == '\0') {
        return;
    }
    const std::vector<std::string> fields = SplitFields(value);
    slot.enabled = IntField(fields, 0);
    // A name may hold commas of its own: with more than three fields, all
    // but the first and the last are the name.
    std::string name = fields.size() > 1 ? fields[1] : std::string();
    for (std::size_t i = 2; i + 1 < fields.size(); ++i) {
        name += "," + fields[i];
    }
    slot.name = name.substr(0, kNameLength);
    // "1,A,B,4" has four fields, so the name is "A,B" and the pen is the last field, 4. "1,ROAD"
    // has no pen field and gets pen 1.
    slot.pen = IntField(fields, fields.size() > 3 ? fields.size() - 1 : 2, 1);
}

void stringsLSReadSettings(StringLSSettings& settings) {
    for (int n = 0; n < kStringLSSets; ++n) {
        char value[256] = "";
        coreGetJobDefault(kGroundSection, KeyOf(n).c_str(), "", value, sizeof value);
        stringsLSParseGround(value, settings.ground[n]);
        // The buffer is shared by both reads; clearing it keeps the ground text from being parsed
        // as an overlay should the call leave the buffer alone.
        value[0] = '\0';
        coreGetJobDefault(kOverlaySection, KeyOf(n).c_str(), "", value, sizeof value);
        stringsLSParseOverlay(value, settings.overlay[n]);
    }
}

void stringsLSWriteSettings(const StringLSSettings& settings) {
    for (int n = 0; n < kStringLSSets; ++n) {
        coreSetJobDefault(kGroundSection, KeyOf(n).c_str(), stringsLSFormatGround(settings.ground[n]).c_str());
        coreSetJobDefault(kOverlaySection, KeyOf(n).c_str(), stringsLSFormatOverlay(settings.overlay[n]).c_str());
    }
}

// The rectangle goes out as bottom, left, right, top, and the parser relies on that order. Show
// state 1, maximised at -1,-1 and a normal window of 800 by 600 at the origin give
// "1,-1,-1,,,600,,800,,".
std::string stringsLSFormatPlacement(const WINDOWPLACEMENT& p) {
    const long fields[9] = {static_cast<long>(p.showCmd),  p.ptMaxPosition.x,      p.ptMaxPosition.y,
                            p.ptMinPosition.x,             p.ptMinPosition.y,      p.rcNormalPosition.bottom,
                            p.rcNormalPosition.left,       p.rcNormalPosition.right, p.rcNormalPosition.top};
    std::string text;
    for (long field : fields) {
        // A zero is written as nothing.
        if (field != 0) {
            text += std::to_string(field);
        }
        text += ',';
    }
    return text;
}

// An empty text leaves p untouched, but a rejected rectangle has already been written into it, so
// p is to be used only on true.
bool stringsLSParsePlacement(const char* text, WINDOWPLACEMENT& p) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    const std::vector<std::string> fields = SplitFields(text);
    // Windows requires the length to be set before the structure is applied; neither it nor the
    // flags are part of the text.
    p.length = sizeof(WINDOWPLACEMENT);
    p.flags = 0;
    p.showCmd = static_cast<UINT>(IntField(fields, 0));
    p.ptMaxPosition = POINT{IntField(fields, 1), IntField(fields, 2)};
    p.ptMinPosition = POINT{IntField(fields, 3), IntField(fields, 4)};
    p.rcNormalPosition.bottom = IntField(fields, 5);
    p.rcNormalPosition.left = IntField(fields, 6);
    p.rcNormalPosition.right = IntField(fields, 7);
    p.rcNormalPosition.top = IntField(fields, 8);
    // A rectangle with no room (a damaged or foreign value) would open the
    // modal editor where nobody can see it, over a disabled main window.
    return p.rcNormalPosition.right > p.rcNormalPosition.left && p.rcNormalPosition.bottom > p.rcNormalPosition.top;
}
