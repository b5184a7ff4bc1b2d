#pragma once
// The text work of map publishing: a template line filled with the publishing
// values, and one symbol of the map server's symbol set.

#include <array>
#include <cstdio>
#include <string>

// Where each of the publishing values stands.
enum MapPublishValue {
    kPublishName,
    kPublishExtents,  // four numbers, "%.3f %.3f %.3f %.3f"
    kPublishOutputFolder,
    kPublishDataFolder,
    kPublishTemplateFile,
    kPublishImageType,
    kPublishImageSize,
    kPublishRefImageSize,
    kPublishMinScale,
    kPublishMaxScale,
    kPublishValueCount
};

using MapPublishValues = std::array<std::string, kPublishValueCount>;

// Every placeholder of the line ([NAME], [EXTENTS], [IMAGESIZE],
// [REFIMAGESIZE], [IMAGETYPE], [MINSCALE], [MAXSCALE], in that order) replaced
// by its value; the line grows as it needs. A line of one character or none
// stays as it is.
void mapPublishFillTemplate(std::string& line, const MapPublishValues& values);

// The text as a quoted string of the map file: a double quote or backslash
// inside it would end or bend the string.
std::string mapPublishQuoted(const std::string& text);

// The font's name in the map's font set and in its symbols: the font set
// takes a name of one word, so blanks, tabs, quotes and backslashes become
// "_".
std::string mapPublishFontKey(const std::string& fontName);

// The symbol of a point legend entry drawn with the character of the font;
// the map's font set must list the font by mapPublishFontKey. 0 when written, -1 when
// a line could not be (the writer has told the user).
int mapPublishWriteSymbol(FILE* file, const std::string& fontName, int character);
