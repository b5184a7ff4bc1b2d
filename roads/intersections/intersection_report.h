#pragma once
// The lines the intersection listings write to the report window: a title
// underlined as long as it is, and rows as printf formats them. Nothing is
// written while the library has no report window.

#include <string>

void IntersectionReportLine(const std::string& line);
void IntersectionReportNewLine();
// "  title", "  =====" as long as the title, and an empty line.
void IntersectionReportTitle(const std::string& title);
