#pragma once
// The text of the selection reports' lines: fixed-width columns counted in
// characters (a UTF-8 value is never cut inside a character) and the report
// window's line rules.

#include <string>

class COutputWnd;

// Without its trailing white space.
std::string mapRightTrimmed(std::string text);
// Exactly width characters: cut, or filled with blanks after the text (or
// before it, right-aligned).
std::string mapFittedText(std::string text, int width, bool rightAligned);
// The line after two blanks, at most 1023 characters after them.
void mapAddReportLine(COutputWnd& output, std::string text);
// The title (its two leading blanks included), a rule of "=" under its text
// and an empty line.
void mapAddReportTitle(COutputWnd& output, const std::string& title);
