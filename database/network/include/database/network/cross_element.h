#pragma once
// One pipe that crosses (or runs along) an alignment: where along it, at
// which level, how big and of which service, as the crossing-pipe finder
// makes it and long sections, cross sections and plots draw it. Sizes are
// whole millimetres, offsets and levels metres. Kept in UI_LISTs, which
// delete their elements.

#include <cstdint>

#include "core/ui_list.h"

class TINIFile;

// What a crossing holds, apart from its list links.
struct CrossEleValues {
    // Marks an offset or level a crossing does not have.
    static constexpr double kNoEnd = -2147483647.0;

    std::int32_t size1 = 0;  // nominal width or diameter
    std::int32_t size2 = 0;  // nominal height (boxes, culverts)
    std::int32_t overallWidth = 0;
    std::int32_t insideHeight = 0;
    std::int32_t overallHeight = 0;  // 0 for round pipes
    std::int32_t kneeHeight = 0;     // portal culverts
    std::int32_t kneeOffset = 0;
    std::int32_t roadNumber = 0;  // when the crossings of all roads are gathered
    std::int32_t count = 1;       // pipes side by side
    char linkType[65] = "";       // label L_TYPE
    char sizeText[26] = "";       // "%d" or "%d X %d"; label L_SIZE
    char node[26] = "";           // start node (an erf's number); label NODE
    char nextNode[26] = "";       // label NEXT
    char name[65] = "";           // label PIPE
    // "Sewer", "Storm", "Water", "ErfCon", "Pipe" or a pipe database's name;
    // label SERVICE.
    char service[256] = "";
    char shape[16] = "";  // "Pipe", "Box", "Portal", "Custom" or "Open Drain"
    // The route node on whose element it was found: what crossings are
    // grouped and reversed by (empty on road alignments).
    char reference[65] = "";
    double offset = 0;            // along the alignment; label CHAIN
    double level = 0;             // invert there, or at the first end; label ELEV
    double boundaryDistance = 0;  // erf connections: BOUND_DIST
    double connectionSlope = 0;   // erf connections: CON_SLOPE, percent
    // The other end of a pipe that runs along the alignment.
    double secondOffset = kNoEnd;
    double secondLevel = kNoEnd;
};

class CrossEle : public UI_ELEMENT, public CrossEleValues {
public:
    CrossEle() = default;
    // A copy is on no list.
    CrossEle(const CrossEle& other) : UI_ELEMENT(), CrossEleValues(other) {}
    // Takes every value; the target stays where it is on its list.
    CrossEle& operator=(const CrossEle& other) {
        CrossEleValues::operator=(other);
        return *this;
    }

    // From the current link of the open sewer (kind 1) or storm (kind 2)
    // table: SIZE, L_TYPE, NODE, NEXT_NODE, SIZE1, SIZE2 and NO, no name and
    // the service. Any other kind changes nothing.
    void SetFromNetworkRecord(int kind);
};

// The crossing's shape and outside sizes from the link type sections of a
// network's settings: the first section of its link type holding a set of
// its sizes (an open drain's named by its size text). Sizes no set gives
// stay as they are; no settings change nothing.
void netLookupCrossingSizes(TINIFile* settings, CrossEle& crossing);
