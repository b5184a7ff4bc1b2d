#pragma once
// The walk's lines: the report window's, and the listing file's while the
// walk writes one.

#include <string>

// printf-formatted text.
std::string WalkFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line for the report window.
void WalkListText(const char* line);
void WalkListLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line for the listing file; nothing unless the walk writes one.
void WalkFileLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
