#pragma once
// The minimum link cover walk: each link of the sewer or storm table (a node
// and its outgoing link to NEXT_NODE) against the ground long section along
// it, reporting the links whose cover over the pipe falls below the cover
// their two nodes require, less a tolerance.

#include <functional>
#include <string>
#include <vector>

class TINIFile;

struct CoverFinding {
    std::string link;   // "Node A to Node B"
    double coverA = 0;  // minimum covers the nodes require
    double coverB = 0;
    double lowestCover = 0;                 // at C
    double distance = 0;                    // plan distance from A to C
    double xA = 0, yA = 0, xB = 0, yB = 0;  // the table's X_COORD, Y_COORD
};

struct CoverCheckSettings {
    int kind = 0;                  // 0 sewer, 1 storm
    TINIFile* settings = nullptr;  // the network's, for the link table
    unsigned short surface = 0;    // the soft material's terrain surface
    double search = 0;             // its search distance
    double tolerance = 0;          // metres taken off the required cover
};

// The cover a link needs at distance from A: a straight grade from A's to
// B's over the plan length; the larger of the two where A and B share a
// plan position, as there is no grade between them.
double coverRequiredAt(double coverA, double coverB, double distance, double length);

// Walks the table in NODE order (the ground at the nodes their Z_COORD),
// showing the link on the status line at its pace (which lets waiting
// messages run, so stop may be set meanwhile; the walk ends after the
// current link). found hears each problem link as it is found.
// Returns the links not checked because their next node has no record, as
// "Node A to Node B"; the walk goes on from each of them.
std::vector<std::string> coverCheckLinks(const CoverCheckSettings& check, const bool& stop,
                                         const std::function<void(const CoverFinding&)>& found);
