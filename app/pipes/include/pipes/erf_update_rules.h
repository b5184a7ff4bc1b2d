#pragma once
// How far one sewer link must come down so that the erf connections on it
// that cannot drain ("Not possible") can: its new fixed invert and fixed
// slope, and the fixed invert its next node needs. Levels and lengths are
// metres, slopes percent; no table is read or written here.

#include <string>
#include <vector>

// One "Not possible" connection on the link.
struct ErfConnectionLevels {
    double connectionInvert = 0;    // IL_CON
    double highestSewerInvert = 0;  // MAX_ILS
    double distance = 0;            // DIST_NODE, from the link's upstream node
};

struct ErfLinkLevels {
    double inLevel = 0, outLevel = 0, length = 0, slope = 0;
    double fixInvert = 0;  // 0: not fixed
    double minimumSlope = 0.5;
    double minimumVelocity = 0.7, velocity = 0;  // velocity: full-bore or actual
    double increment = 0;                        // how far below a connection the sewer must lie
    // The next node's record; without one its inlet is taken at the link's
    // outlet, nothing fixed and no manhole bottom, so it never comes down.
    bool hasNextNode = false;
    double nextInLevel = 0, nextFixInvert = 0;
    std::string nextBottom;  // MH_BOTTOM: Invert, Soffit, Drop or a drop in metres
};

struct ErfLinkResult {
    double fixInvert = 0, fixSlope = 0;
    double nextFixInvert = 0;  // 0: the next node keeps what it has
    // False when the values give no finite level (a damaged record).
    bool finite = true;
};

ErfLinkResult UpdateLinkLevels(const ErfLinkLevels& link,
                               const std::vector<ErfConnectionLevels>& connections);

// The update's tolerant comparisons.
bool ErfExceeds(double a, double b);
bool ErfBelow(double a, double b);
bool ErfIsZero(double a);
