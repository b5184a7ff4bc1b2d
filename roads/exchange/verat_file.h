#pragma once
// The VERAT file of a road's vertical alignment: the VPIs of the left (or
// single) carriageway, each its chainage and level, those between the ends
// with their vertical curve length.

#include <string>
#include <vector>

#include "exchange/genio_lines.h"

// The file's lines. vpis are the rows of [LeftVertAlignment]; without the
// section (null), or with no row in it, the file holds its header alone.
std::vector<std::string> roadVeratLines(const std::string& roadName, const std::vector<std::string>* vpis);

// The VPI rows of the file as [LeftVertAlignment] holds them: chainage,
// level and curve length, a field left out 0. None when the file has no
// VERAT line or no VPI, when it ends before its "999" (cut) and when a VPI
// field is no number.
std::vector<std::string> roadReadVerat(const std::vector<GenioLine>& lines);
