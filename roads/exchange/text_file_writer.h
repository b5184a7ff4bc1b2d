#pragma once
// An exchange file written whole through Core's atomic writer: its text
// replaces the file only once all of it is on the disk, so a failed write
// leaves the old file as it was.

#include <string>
#include <string_view>
#include <vector>

// The text as it stands. Empty when written; else what failed, with the
// file's name and the system's reason.
std::string roadWriteText(const std::string& path, std::string_view text);

// The lines, each ended by "\n"; answered as roadWriteText.
std::string roadWriteTextFile(const std::string& path, const std::vector<std::string>& lines);
