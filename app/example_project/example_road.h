#pragma once
// The example site's road: its section file (a chainage every 5 m with its
// cross section of a low embankment), its design file (two straights and
// one bend to the left) and the project settings that show it on the site
// with its edges, banks, chainage marks every 20 m, name and bend details.

#include <filesystem>

class TINIFile;

bool MakeExampleRoad(const std::filesystem::path& sectionFile, const std::filesystem::path& designFile);
void WriteExampleRoadSettings(TINIFile& project);
