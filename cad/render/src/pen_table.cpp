/*
 * Fills cadPenTable from one of two colour sets, native or AutoCAD, chosen by cadAutoCadColours at
 * the moment of building. The native set is sixteen editable colours followed by generated shades;
 * the AutoCAD set comes from fixed tables. Reading the ini file changes the editable colours and
 * the mode but not the table, so a rebuild has to follow. The lookups for standard pens and
 * palette rows test the mode on each call and do not depend on the table having been built.
 */
#include "cad/render/pen_table.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "cad/base/all_paths.h"
#include "core/colour_functions.h"
#include "platform/win/profile.h"

namespace {

// Colours below are written RRGGBB, as people read them.
constexpr COLORREF Hex(unsigned value) {
    // RGB puts red in the low byte, so the bytes swap ends: 0x800000 becomes the COLORREF
    // 0x000080, still dark red.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

constexpr unsigned kFactoryNative[kNativePenCount] = {
    0x800000, 0xFF0000, 0x808000, 0xFFFF00, 0x00FF00, 0x008000, 0x008080, 0x00FFFF,
    0x0000FF, 0x000080, 0x800080, 0xFF00FF, 0xFFFFFF, 0x808080, 0x000000, 0xC0C0C0,
};

// First index is the mode (0 native, 1 AutoCAD), second the standard colour; the entries are pen
// numbers, not colours.
constexpr std::int32_t kStandardPens[2][kNativePenCount] = {
    {18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {12, 1, 52, 2, 3, 92, 132, 4, 5, 172, 212, 6, 7, 8, 255, 9},
};

// Shade offsets by palette row, native first. In an AutoCAD column of ten, even offsets are the
// strong shades and odd ones the paler, so 8, 6, 4, 2, 0 climbs from darkest to brightest and 1,
// 3, 5, 7, 9 goes back down through the pale ones. Native offsets start at 6 because generated
// pens start at 16: on a base of 10 they give pens 16 to 25.
constexpr int kRowShades[2][10] = {
    {6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {8, 6, 4, 2, 0, 1, 3, 5, 7, 9},
};

constexpr unsigned kGreys[kGreyShadeCount] = {0x535353, 0x737373, 0x9C9C9C, 0xBDBDBD, 0xCECECE, 0x000000};

// The generated native palette: saturation and lightness (of 240) by i mod 10.
constexpr int kSaturation[10] = {240, 120, 240, 80, 120, 180, 240, 150, 240, 240};
constexpr int kLightness[10] = {40, 80, 80, 120, 120, 120, 120, 180, 180, 200};

constexpr unsigned kAcadFirstNine[9] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF,
                                        0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};

// Pens 10 to 249: 24 columns of ten shades.
constexpr unsigned kAcadColumns[240] = {
    0xFF0000, 0xFF7D7B, 0xCE0000, 0xCE6563, 0x9C0000, 0x9C4D4A, 0x7B0000, 0x7B3C39, 0x4A0000, 0x4A2421,
    0xFF3C00, 0xFF9E7B, 0xCE3000, 0xCE7D63, 0x9C2400, 0x9C5D4A, 0x7B1C00, 0x7B4D39, 0x4A1000, 0x4A2C21,
    0xFF7D00, 0xFFBE7B, 0xCE6500, 0xCE9A63, 0x9C4D00, 0x9C714A, 0x7B3C00, 0x7B5D39, 0x4A2400, 0x4A3821,
    0xFFBE00, 0xFFDF7B, 0xCE9A00, 0xCEBB63, 0x9C7100, 0x9C864A, 0x7B5D00, 0x7B6D39, 0x4A3800, 0x4A4121,
    0xFFFF00, 0xFFFF7B, 0xCECF00, 0xCECF63, 0x9C9A00, 0x9C9A4A, 0x7B7D00, 0x7B7D39, 0x4A4D00, 0x4A4D21,
    0xBDFF00, 0xDEFF7B, 0x9CCF00, 0xB5CF63, 0x739A00, 0x849A4A, 0x5A7D00, 0x6B7D39, 0x394D00, 0x424D21,
    0x7BFF00, 0xBDFF7B, 0x63CF00, 0x9CCF63, 0x4A9A00, 0x739A4A, 0x397D00, 0x5A7D39, 0x214D00, 0x394D21,
    0x39FF00, 0x9CFF7B, 0x31CF00, 0x7BCF63, 0x219A00, 0x5A9A4A, 0x187D00, 0x4A7D39, 0x104D00, 0x294D21,
    0x00FF00, 0x7BFF7B, 0x00CF00, 0x63CF63, 0x009A00, 0x4A9A4A, 0x007D00, 0x397D39, 0x004D00, 0x214D21,
    0x00FF39, 0x7BFF9C, 0x00CF31, 0x63CF7B, 0x009A21, 0x4A9A5A, 0x007D18, 0x397D4A, 0x004D10, 0x214D29,
    0x00FF7B, 0x7BFFBD, 0x00CF63, 0x63CF9C, 0x009A4A, 0x4A9A73, 0x007D39, 0x397D5A, 0x004D21, 0x214D39,
    0x00FFBD, 0x7BFFDE, 0x00CF9C, 0x63CFB5, 0x009A73, 0x4A9A84, 0x007D5A, 0x397D6B, 0x004D39, 0x214D42,
    0x00FFFF, 0x7BFFFF, 0x00CFCE, 0x63CFCE, 0x009A9C, 0x4A9A9C, 0x007D7B, 0x397D7B, 0x004D4A, 0x214D4A,
    0x00BEFF, 0x7BDFFF, 0x009ACE, 0x63B2CE, 0x00719C, 0x4A869C, 0x005D7B, 0x396D7B, 0x00384A, 0x21414A,
    0x007DFF, 0x7BBEFF, 0x0065CE, 0x639ACE, 0x004D9C, 0x4A719C, 0x003C7B, 0x395D7B, 0x00244A, 0x21384A,
    0x003CFF, 0x7B9EFF, 0x0030CE, 0x637DCE, 0x00249C, 0x4A5D9C, 0x001C7B, 0x394D7B, 0x00104A, 0x212C4A,
    0x0000FF, 0x7B7DFF, 0x0000CE, 0x6365CE, 0x00009C, 0x4A4D9C, 0x00007B, 0x393C7B, 0x00004A, 0x21244A,
    0x3900FF, 0x9C7DFF, 0x3100CE, 0x7B65CE, 0x21009C, 0x5A4D9C, 0x18007B, 0x4A3C7B, 0x10004A, 0x29244A,
    0x7B00FF, 0xBD7DFF, 0x6300CE, 0x9C65CE, 0x4A009C, 0x734D9C, 0x39007B, 0x5A3C7B, 0x21004A, 0x39244A,
    0xBD00FF, 0xDE7DFF, 0x9C00CE, 0xB565CE, 0x73009C, 0x844D9C, 0x5A007B, 0x6B3C7B, 0x39004A, 0x42244A,
    0xFF00FF, 0xFF7DFF, 0xCE00CE, 0xCE65CE, 0x9C009C, 0x9C4D9C, 0x7B007B, 0x7B3C7B, 0x4A004A, 0x4A244A,
    0xFF00BD, 0xFF7DDE, 0xCE009C, 0xCE65B5, 0x9C0073, 0x9C4D84, 0x7B005A, 0x7B3C6B, 0x4A0039, 0x4A2442,
    0xFF007B, 0xFF7DBD, 0xCE0063, 0xCE659C, 0x9C004A, 0x9C4D73, 0x7B0039, 0x7B3C5A, 0x4A0021, 0x4A2439,
    0xFF0039, 0xFF7D9C, 0xCE0031, 0xCE657B, 0x9C0021, 0x9C4D5A, 0x7B0018, 0x7B3C4A, 0x4A0010, 0x4A2429,
};

constexpr int kFirstAcadColumnPen = 10;
constexpr int kFirstGreyPen = 250;

// Set by the first build and never cleared; cadEnsurePenTable relies on it.
bool gTableBuilt = false;

bool AcadMode() {
    return cadAutoCadColours != 0;
}

COLORREF InitialNative(int pen) {
    return Hex(kFactoryNative[pen]);
}

// Reads one whole number; false when the text does not start with one.
bool ReadNumber(const char*& text, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    if (end == text)
        return false;
    // Moving the caller's pointer past the number lets the next call go on from there; strtol
    // itself skips the blanks between numbers, but not a comma.
    text = end;
    return true;
}

const char* IniPath() {
    AllPaths* paths = cadFindAllPaths();
    // The pointer belongs to the AllPaths string and holds only while that string is unchanged.
    // Null means there is no ini file to use, and both the reader and the writer then do nothing.
    return paths != nullptr && !paths->cadIniPath.empty() ? paths->cadIniPath.c_str() : nullptr;
}

}  // namespace

// Starts with the factory colours; cadReadPenColours may replace single entries, and the native
// branch of cadBuildPenTable copies them to pens 0 to 15.
COLORREF cadNativePenColours[kNativePenCount] = {
    InitialNative(0),  InitialNative(1),  InitialNative(2),  InitialNative(3),
    InitialNative(4),  InitialNative(5),  InitialNative(6),  InitialNative(7),
    InitialNative(8),  InitialNative(9),  InitialNative(10), InitialNative(11),
    InitialNative(12), InitialNative(13), InitialNative(14), InitialNative(15),
};
COLORREF cadNativePalette[kPenCount] = {};
COLORREF cadAcadPalette[kPenCount] = {};
std::int32_t cadColourModeChanged = 0;

void cadBuildPenTable() {
    gTableBuilt = true;
    if (!AcadMode()) {
        std::copy(cadNativePenColours, cadNativePenColours + kNativePenCount, cadPenTable);
        // Hue rises by 1.5 per pen while saturation and lightness repeat every ten. For i = 12,
        // pen 28 gets hue 18, saturation 240/240 = 1 and lightness 80/240, about 0.33.
        for (int i = 0; i < kPenCount - kNativePenCount; ++i) {
            cadPenTable[kNativePenCount + i] =
                coreHSLtoRGB(1.5 * i, kSaturation[i % 10] / 240.0, kLightness[i % 10] / 240.0);
        }
        return;
    }
    // Pen 0 keeps the colour it had.
    for (int pen = 1; pen <= 9; ++pen)
        cadPenTable[pen] = Hex(kAcadFirstNine[pen - 1]);
    for (int i = 0; i < 240; ++i)
        cadPenTable[kFirstAcadColumnPen + i] = Hex(kAcadColumns[i]);
    // Pens 250 to 255; the last of them is black.
    for (int i = 0; i < kGreyShadeCount; ++i)
        cadPenTable[kFirstGreyPen + i] = Hex(kGreys[i]);
}

// Builds the table once in each mode to take a copy of both palettes. The AutoCAD build leaves pen
// 0 alone, so cadAcadPalette[0] is whatever the table held on entry.
void cadBuildPalettes() {
    const std::int32_t mode = cadAutoCadColours;
    cadAutoCadColours = 1;
    cadBuildPenTable();
    std::copy(cadPenTable, cadPenTable + kPenCount, cadAcadPalette);
    cadAutoCadColours = 0;
    cadBuildPenTable();
    std::copy(cadPenTable, cadPenTable + kPenCount, cadNativePalette);
    // The mode must be restored before this third build, or the live table would stay native.
    // Since the native build ran just before, pen 0 holds cadNativePenColours[0] in either mode.
    cadAutoCadColours = mode;
    cadBuildPenTable();
}

// Needed after a change to the mode or to cadNativePenColours, neither of which reaches the table
// by itself.
void cadRefreshPalettes() {
    cadBuildPalettes();
}

void cadEnsurePenTable() {
    if (!gTableBuilt)
        cadBuildPalettes();
}

// Expects three whole numbers, red, green, blue, separated by blanks; text after the third is
// ignored. The colour is written only when all three were read, so on failure the caller keeps its
// old value.
bool cadParseColourValue(const char* text, COLORREF& colour) {
    if (text == nullptr)
        return false;
    long parts[3];
    for (long& part : parts) {
        if (!ReadNumber(text, part))
            return false;
    }
    // Only the low byte of each number counts: 256 becomes 0 and -1 becomes 255.
    colour = RGB(parts[0] & 0xFF, parts[1] & 0xFF, parts[2] & 0xFF);
    return true;
}

void cadReadPenColours() {
    const char* file = IniPath();
    if (file == nullptr)
        return;
    char key[16];
    char value[80];
    for (int pen = 0; pen < kNativePenCount; ++pen) {
        std::snprintf(key, sizeof key, "pen%d", pen);
        GetPrivateProfileString("COLORS", key, "", value, sizeof value, file);
        // A missing key yields the empty default, which does not parse, so that pen keeps its
        // present colour.
        cadParseColourValue(value, cadNativePenColours[pen]);
    }
    // Unlike the colours, a missing mode entry does not keep the current value but selects native
    // mode.
    cadAutoCadColours =
        static_cast<std::int32_t>(GetPrivateProfileInt("COLORS", "Use_AutoCAD_Colors", 0, file));
}

void cadWritePenColours() {
    const char* file = IniPath();
    if (file == nullptr)
        return;
    char key[16];
    char value[48];
    for (int pen = 0; pen < kNativePenCount; ++pen) {
        // The native colours are saved even in AutoCAD mode, in the blank-separated form that
        // cadParseColourValue reads.
        const COLORREF c = cadNativePenColours[pen];
        std::snprintf(key, sizeof key, "pen%d", pen);
        std::snprintf(value, sizeof value, "%d %d %d", GetRValue(c), GetGValue(c), GetBValue(c));
        WritePrivateProfileString("COLORS", key, value, file);
    }
    std::snprintf(value, sizeof value, "%d", static_cast<int>(cadAutoCadColours));
    WritePrivateProfileString("COLORS", "Use_AutoCAD_Colors", value, file);
}

std::int32_t cadStandardPen(int colour) {
    // An unknown colour falls back to pen 1, which is red in the AutoCAD set and in the factory
    // native one.
    if (colour < 0 || colour >= kNativePenCount)
        return 1;
    return kStandardPens[AcadMode() ? 1 : 0][colour];
}

std::int32_t cadHighlightPen() {
    // Gives pen 10 in native mode and pen 212 in AutoCAD mode.
    return cadStandardPen(10);
}

int cadStandardPenCount() {
    // Counted from pen 1: AutoCAD's columns begin at pen 10, the generated native pens at 16.
    return AcadMode() ? 9 : 15;
}

int cadPaletteRowShade(int row) {
    if (row < 0 || row >= 10)
        return 0;
    return kRowShades[AcadMode() ? 1 : 0][row];
}

COLORREF cadGreyShade(int index) {
    return index >= 0 && index < kGreyShadeCount ? Hex(kGreys[index]) : RGB(0, 0, 0);
}
