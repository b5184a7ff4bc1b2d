#pragma once
// The HALGN file of a road's horizontal alignment. Written: the straights
// between consecutive PIs, each followed by the arc of the curved PI it
// leads into. Read: a PI at each crossing of consecutive straights, with the
// arc read between them, the ends at the first straight's start and the
// last one's end.

#include <string>
#include <vector>

#include "exchange/genio_lines.h"

// The file's lines. pis and elements are the rows of [HorizontalAlignment]
// and [HorizontalElements]; without either section (null) the file holds
// its header alone. coordCode is the 300 record's CE value.
std::vector<std::string> roadHalgnLines(const std::string& roadName, int coordCode,
                                        const std::vector<std::string>* pis,
                                        const std::vector<std::string>* elements);

// The PI rows of the file's alignment as [HorizontalAlignment] holds them:
// an empty name, the radius (the start chainage on the first row), the two
// transition lengths, Y and X, and 0. None when the file has no HALGN line,
// no 300 record after it or no straight, and when a record of its alignment
// is damaged: a straight without all four values, an arc without its
// radius, a value given that is no number.
std::vector<std::string> roadReadHalgn(const std::vector<GenioLine>& lines);
