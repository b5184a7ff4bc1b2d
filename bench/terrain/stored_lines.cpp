/*
 * Walks every coordinate record to collect owner and end pairs, which the two functions below
 * replay line by line while one CBulkBucketWrites lives for the whole loop.
 */
#include "stored_lines.h"

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"

std::vector<tStoredLine> PlainLines() {
    std::vector<tStoredLine> lines;
    SURVCOORD rec;
    // Bit n of features marks slot n as a feature line: with features 2, slot 1 is passed over.
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        for (int slot = 0; slot < kOwnLines; ++slot)
            if (rec.lines[slot] != 0 && (rec.features & (1u << slot)) == 0)
                lines.emplace_back(ref, rec.lines[slot]);
    return lines;
}

void AddPlainLines(const std::vector<tStoredLine>& lines) {
    const CBulkBucketWrites bulk;
    for (const tStoredLine& line : lines)
        dbfAddLine(line.first, line.second, 0, 0);
}

void DeletePlainLines(const std::vector<tStoredLine>& lines) {
    const CBulkBucketWrites bulk;
    for (const tStoredLine& line : lines)
        dbfDelLine(line.first, line.second, 0, 0);
}
