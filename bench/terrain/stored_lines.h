#pragma once
// The plain lines of the open point database (every own line that is not a
// feature line), as the triangulation command leaves its triangle edges, and
// adding or deleting such lines one by one, outside safe mode as the command
// stores them (the buckets reach the file as they leave the cache).

#include <utility>
#include <vector>

using tStoredLine = std::pair<unsigned, unsigned>;  // owner's and other end's database positions

std::vector<tStoredLine> PlainLines();
void AddPlainLines(const std::vector<tStoredLine>& lines);
void DeletePlainLines(const std::vector<tStoredLine>& lines);
