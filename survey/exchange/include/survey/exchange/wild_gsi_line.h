#pragma once
// A point as a Wild GSI record: the point-number word 11 with the running
// number of the point in the file and its name, then the words 81 (easting,
// the point's y), 82 (northing, x) and 83 (elevation, z) in millimetres,
// each word's data signed and filled with zeros to eight digits. A running
// number above 9999, a name of more than eight characters or a coordinate
// of 100 km or more is written whole, which widens its word past the GSI-8
// layout a GSI-8 reader expects.

#include <string>

#include "database/points/survey_coord.h"

// The record of point as the sequence-th of its file, without its line end,
// into line; true when a word is wider than GSI-8.
bool surveyFormatWildLine(std::string& line, long sequence, const SURVCOORD& point);
