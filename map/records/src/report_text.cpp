/*
 * Fits text to report columns and writes it to the output window, counting UTF-8 characters rather
 * than bytes so that accented names still line up.
 */
#include "map/records/report_text.h"

#include <cctype>
#include <cstddef>

#include "output/output_wnd.h"

namespace {

constexpr int kLongestLine = 1023;

// UTF-8 marks each byte after a character's first with the top bits 10.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (const char byte : text)
        count += ContinuesCharacter(byte) ? 0 : 1;
    return count;
}

// The text's first count characters.
void CutToCharacters(std::string& text, int count) {
    std::size_t end = 0;
    // The break falls on the first byte of character count + 1, so no character is split: cutting
    // "aéb" to 2 stops at byte 3, after both bytes of "é".
    for (int seen = 0; end < text.size(); ++end) {
        if (!ContinuesCharacter(text[end]) && seen++ == count)
            break;
    }
    text.resize(end);
}

}  // namespace

std::string mapRightTrimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

std::string mapFittedText(std::string text, int width, bool rightAligned) {
    const int length = CharacterCount(text);
    if (length >= width) {
        CutToCharacters(text, width);
        return text;
    }
    const std::string fill(static_cast<std::size_t>(width - length), ' ');
    return rightAligned ? fill + text : text + fill;
}

void mapAddReportLine(COutputWnd& output, std::string text) {
    // The cut comes before the indent, so a written line can reach 1025 characters.
    CutToCharacters(text, kLongestLine);
    output.Add(("  " + text).c_str());
}

void mapAddReportTitle(COutputWnd& output, const std::string& title) {
    output.Add(title.c_str());
    // Titles arrive with two leading blanks, which the rule leaves out: 12 characters get 10
    // signs.
    const int rule = CharacterCount(title) - 2;
    output.Add(("  " + std::string(static_cast<std::size_t>(rule > 0 ? rule : 0), '=')).c_str());
    output.NewLine();
}
