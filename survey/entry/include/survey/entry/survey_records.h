#pragma once
// The records the survey reductions and coordinate calculations hand to the
// shared point dialogs: a two-solution calculation's state, a coordinate
// conversion's constants and a control-network station's status.

#include <string>

// A calculation with two possible points (an arc and a line, a
// trilateration): the two solutions as the calculation formatted them for
// the user, and the one chosen.
struct CALC_SOLUTION {
    std::string firstSolution;
    std::string secondSolution;
    // 1 or 2.
    int solution = 1;
};

// The constants of a coordinate conversion: converted = (old + old
// constant) x factor - new constant, the factor being the caller's.
struct COORD_CONVERSION {
    double newYConstant = 0;  // subtracted after the conversion
    double newXConstant = 0;
    double oldYConstant = 0;  // added before it
    double oldXConstant = 0;
    // The LO systems converted from and to.
    int sourceLo = 0;
    int destinationLo = 0;
    // The point a conversion of one point works on.
    std::string pointName;
};

// One station of a control-network adjustment; the array belongs to the
// adjustment.
struct ADJ_STATION {
    std::string name;
    // The station's place among the free stations, -1 for a fixed one.
    int freeIndex = -1;
    int free = 0;
};
