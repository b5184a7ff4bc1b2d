#pragma once
// DWG texts made into drawing text: the "%%" codes of single-line texts and
// attributes, the backslash codes and braces of multi-line texts, the bold,
// italic and colour of an MText's first font and colour codes, and measured
// values put into dimension texts. Codes cut short by the end of the text
// consume only what is there.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

CAD_EXPORT std::string cadTextFromDwg(const std::string& text, std::uint8_t& underline);
// The character of a "\M+cXXXX" code at position (eight characters): "?" when
// not of one byte or cut short.
CAD_EXPORT char cadMifChar(const std::string& text, std::size_t at);
// The character of a "\U+XXXX" code at position (seven characters) in code
// page 1252: "?" for one the code page does not hold or a code cut short.
CAD_EXPORT char cadUnicodeChar(const std::string& text, std::size_t at);
// The symbol of the tolerance symbol file for a letter "a" to "x" of the
// GD&T font in a tolerance string ("ANGULARITY" for "a" ...); empty for
// letters that name no symbol.
CAD_EXPORT std::string cadToleranceSymbolName(char letter);
CAD_EXPORT std::string cadMTextToText(const std::string& contents, double width, double height);
// One MText code at position (at the "\" or the first "%"), appended to out; the position moves past it.
CAD_EXPORT void cadMTextCode(const std::string& contents, std::string& out, std::size_t& at);

struct tMTextFont {
    bool bold = false, italic = false;
    std::int32_t pen = 0;
};
CAD_EXPORT void cadApplyMTextFont(const std::string& contents, tMTextFont& font);
// kind 1 length, 2 angle (degree sign), 3 radius ("R"), 4 diameter ("Ø"); decimals 0 to 9.
CAD_EXPORT int cadFormatDimensionText(std::string& text, double value, int decimals, int kind);
