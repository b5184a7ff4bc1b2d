#pragma once
// A road's design file ("<base>.<road>.des"), which the chainage marks and the
// alignment details of one road both read. A missing file's lookup walks the
// project folder for a name differing only in case, so the road being drawn
// looks it up once.

#include <string>

// The file's path, "" when the road has none: the one found when the road's
// drawing started while it lasts, else looked up now.
std::string dbfRoadDesignFile(int road);

// Between these the road's lookup is kept.
void dbfStartRoadDesignFile(int road);
void dbfEndRoadDesignFile();
