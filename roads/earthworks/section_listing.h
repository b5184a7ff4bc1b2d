#pragma once
// One section's block of the area listing and its comma-separated line.

#include <string>

#include "earthworks/area_volume.h"

class COutputWnd;

// The block of the section at the chainage into the report. templates is the
// section's template names after a template run (nullptr otherwise). False
// when Escape ended the block early (after the rule, the elevations or the
// slopes); escape keeps the run's flag.
bool roadListSection(COutputWnd* report, double chainage, const SectionResult& r, const char* templates, int& escape);
// The comma-separated file's heading, and one section's line: each bank's
// length in its side's cut or fill column, 0 in the other. Without newlines.
std::string roadSectionCsvHeader();
std::string roadSectionCsvLine(double chainage, const SectionResult& r);
