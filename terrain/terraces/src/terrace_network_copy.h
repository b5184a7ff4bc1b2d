#pragma once
// The temporary copy of a terrace network the merge works on: the network's
// points copied onto the temporary surface (0) with the lines among them, by
// way of two work files in the swap folder, and the network and perimeter
// files turned to the copies.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "database/points/survey_coord.h"

class CMemFile;
class CsvRecordReader;

// One line of the points work file: a network point by its place in the
// network (its sequence number, from 1).
struct TerraceCopyRecord {
    std::string name;  // as stored, at most 16 characters
    double y = 0;
    double x = 0;
    double z = 0;
    // The sequence number of each own line's other end, negative for a
    // feature line, 0 for none.
    std::int32_t lines[kOwnLines] = {};
    std::int32_t corner = 0;  // 1 for a corner-flagged point
};

// The record's fields: the name, y, x and elevation to 3 decimals, the eight
// line numbers and the corner flag.
std::vector<std::string> terrainTerraceCopyFields(const TerraceCopyRecord& record);
// Writes the record as one CSV line, the name quoted where it must be; false
// when the stream refused it.
bool terrainWriteTerraceCopyRecord(std::FILE* file, const TerraceCopyRecord& record);

enum class TerraceCopyRead { kRecord, kEnd, kDamaged };
// The next record; kEnd at the end of the file or at an empty line,
// kDamaged for a line of other than 13 fields, a name over 16 characters, a
// coordinate that is not a finite number, a line number or flag that is not
// a 32-bit whole number, or a read failure.
TerraceCopyRead terrainReadTerraceCopyRecord(CsvRecordReader& reader, TerraceCopyRecord& record);

// Copies the n points of the network file, clearing the temporary surface
// first, and turns every reference of the network and perimeter files to
// the copy. 1 on success; 0 at Escape, when a work file cannot be opened,
// read or written, or a copy cannot be added. The work files are gone
// afterwards however it ends.
int terrainDuplicateTerraceNetwork(unsigned n, CMemFile& network, CMemFile& perimeter);
