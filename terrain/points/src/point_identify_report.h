#pragma once
// The report window's lines written by the identification and bank-marking
// commands; nothing is written while the library has no report window.

#include <initializer_list>

// A new report (the destinations asked quietly), then the heading's lines.
void terrainReportStart(std::initializer_list<const char*> heading);
void terrainReportLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
