#pragma once
// The two changes the database layer makes to names the catalogue or a
// stored row gives: case folded for comparing with reserved words and SQL
// keywords, and the blanks a fixed-width text column pads with removed.

#include <string>

// The text in upper case (ASCII).
std::string mapUpperText(std::string text);
// The text without its trailing spaces (leading ones are part of the value).
std::string mapTrimmedRight(std::string text);
