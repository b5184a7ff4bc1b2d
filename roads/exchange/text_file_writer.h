#pragma once
// An exchange file written whole through Core's atomic writer: its lines,
// each ended by "\n", replace the file only once all of them are on the
// disk, so a failed write leaves the old file as it was.

#include <string>
#include <vector>

// Empty when written; else what failed, with the file's name and the
// system's reason.
std::string roadWriteTextFile(const std::string& path, const std::vector<std::string>& lines);
