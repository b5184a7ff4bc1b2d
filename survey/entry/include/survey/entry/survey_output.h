#pragma once
// A survey command's report in the output window; nothing happens without
// a window.

// The window made ready for a new report, its print manager shown only when
// the window's Warn setting is on.
void surveyOutputSetup();
// An empty line.
void surveyOutputNewLine();
// One line, formatted as printf does, cut at 511 characters.
void surveyOutputLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
