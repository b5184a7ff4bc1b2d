#pragma once
// A road file that is there but that a repaint cannot open is listed in the
// DTM/Vazuv report window (an error box when the program lent the library
// none): a box would come back at every repaint.

#include <string>

void dbfReportUnopenedRoadFile(const std::string& path);
