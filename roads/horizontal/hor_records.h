#pragma once
// The rows of the horizontal alignment: an entry of the PI array (entry 0
// the start point, the last the end point; under the element method an
// element's start) and a PI spreadsheet row as a record.

// Names as read from the design file keep at most this many characters.
constexpr int kPINameLength = 16;

struct HorCurveRec {
    // PI method: the PI's name; element method: the type letter first.
    char name[18];
    short number;
    // +1 right-hand, -1 left-hand.
    short turn;
    double y;
    double x;
    // Entry 0: the start chainage; the last entry: the end chainage once
    // computed; element method: the signed radius.
    double radius;
    // Element method: the element's start chainage.
    double trIn;
    double trOut;
    double shiftIn;
    double shiftOut;
    double t1;
    double t2;
    // Radians, not negative.
    double deflection;
    // Element method: the bearing at the element's start.
    double forwardBearing;
    double backBearing;
    double bcChainage, bcY, bcX;
    double ecChainage, ecY, ecX;
    double btcChainage, btcY, btcX;
    double etcChainage, etcY, etcX;
    double centreY, centreX;
    // TrIn / 2R; 0 without an entry transition.
    double entryAngle;
    // Sideways shift of the PI, positive to the right.
    double offset;
};

struct HorPIRow {
    char name[24];
    double radius;
    double trIn;
    double trOut;
    double y;
    double x;
    short number;
    double offset;

    void Clear() { *this = HorPIRow{}; }
};
