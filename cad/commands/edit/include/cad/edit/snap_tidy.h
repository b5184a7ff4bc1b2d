#pragma once
// Snap tidy and clip tidy: clean-up passes over the line elements (type 3)
// of the objects met by a polygon. Snap tidy deletes short lines and, on
// request, lines lying on others, and closes small gaps between line ends;
// clip tidy moves a line end lying near a crossing line onto the crossing.
// Distances are Manhattan distances in drawing units.

#include <array>
#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tCadEngine;

// The tolerances in world units as last typed (0 until first asked), kept
// for every window until the program ends.
struct tTidyTolerances {
    double snap = 0;
    double minimumLength = 0;
    double dangle = 0;
};
CAD_EXPORT tTidyTolerances& cadTidyTolerances();

// The tidied mark of an object: bit 5 of its type byte, set while one
// polygon is tidied so that the search for the next object skips it.
inline constexpr std::uint8_t kTidiedMark = 0x20;
CAD_EXPORT void cadMarkTidied(std::uint8_t* object);

// A place a line end may snap to: end 1 the line's start, 2 its end.
struct tSnapCandidate {
    double x = 0, y = 0;
    std::int16_t end = 0;
};
// What the candidate search found for one line. Entry 0 is the start point
// found by the overlap test, entry 1 its end point; entries 2 onwards hold
// the snap candidates (at most kMaxSnapCandidates; more are not kept).
inline constexpr int kSnapTableSize = 100;
inline constexpr int kMaxSnapCandidates = kSnapTableSize - 2;
struct tSnapCandidateTable {
    std::array<tSnapCandidate, kSnapTableSize> entries{};
    std::int16_t startCount = 0;
    std::int16_t endCount = 0;
    std::int16_t startFlag = 0;  // entry 0 filled
    std::int16_t endFlag = 0;    // entry 1 filled
    std::int16_t covered = 0;    // the line lies on another
    int Used() const { return 2 + startCount + endCount; }
};

// The new ends clip tidy found for one line.
struct tClipResult {
    double startX = 0, startY = 0;
    double endX = 0, endY = 0;
    std::int16_t startFound = 0;
    std::int16_t endFound = 0;
};

// Whether an end of line L lies within the tolerance of an end of line R:
// 0 no, 1 L's start, 2 L's end, with the point it snaps to (R's end, or the
// lines' intersection when that lies from 4000 to twice the tolerance away
// from R's end, so that nearly meeting lines close at their true corner).
CAD_EXPORT std::int16_t cadSnapLineEnd(const std::uint8_t* lineL, const std::uint8_t* lineR, double tolerance,
                                       double& x, double& y);
// The candidate one end (1 start, 2 end) of a line moves to, among the
// table's first `used` entries: the only one, else the one nearest to the
// mean of them all and the end itself (x, y in: the end; out: the choice).
CAD_EXPORT void cadChooseSnapPoint(const tSnapCandidateTable& table, int end, double& x, double& y, int used);

// Stores the current object and clears the tidied mark of every object.
CAD_EXPORT void cadResetTidyMarks(tCadEngine& engine);
// Makes current the first object not yet tidied that may be tidied and
// meets the polygon's box: 1 when one was found, 0 when none is left.
CAD_EXPORT std::int16_t cadNextObjectToTidy(tCadEngine& engine, const std::vector<tPolygonPoint>& polygon);
// The snap candidates of a line of the current object (tolerance in drawing
// units); with overlap on, also whether it lies on another line and the
// ends of lines overlapping it.
CAD_EXPORT void cadFindSnapCandidates(tCadEngine& engine, const std::uint8_t* line,
                                      tSnapCandidateTable& table, bool overlap, double tolerance);
// The crossing points of other lines within the tolerance of the line's ends.
CAD_EXPORT void cadFindDangleCrossing(tCadEngine& engine, const std::uint8_t* line, tClipResult& result,
                                      double tolerance);

// The two passes, each looping over polygons until the polygon entry is
// cancelled; every change of one run is one undo step. 0.
CAD_EXPORT std::int32_t cadSnapTidy(tCadEngine& engine);
CAD_EXPORT std::int32_t cadClipTidy(tCadEngine& engine);
