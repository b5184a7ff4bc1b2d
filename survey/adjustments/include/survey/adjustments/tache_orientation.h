#pragma once
// The orientation observations of one tacheometric set-up and the
// orientation correction they propose: each enabled observation's join
// bearing from the station to its known point minus the observed direction,
// the corrections brought within half a turn of the smallest one and meaned.

#include <array>
#include <string>
#include <vector>

// A set-up keeps this many orientation observations; further ones are ignored.
inline constexpr int kTacheMaxOrientations = 20;

struct TacheOrientEntry {
    char name[17] = {};
    // The observed horizontal direction, radians.
    double direction = 0.0;
    int enabled = 1;
};

struct TacheOrientSet {
    int count = 0;
    // The entry the edit dialog works on.
    int current = 0;
    char station[17] = {};
    double stationY = 0.0;
    double stationX = 0.0;
    // Radians: what the orientation dialog's OK took.
    double correction = 0.0;
    std::array<TacheOrientEntry, kTacheMaxOrientations> entries{};
};

// The set emptied for the station at y, x.
void surveyTacheStartOrientations(TacheOrientSet& set, const char* station, double y, double x);
// The observation added as a new enabled entry; false when the set is full.
bool surveyTacheAddOrientation(TacheOrientSet& set, const char* name, double direction);

// One observation's correction (join bearing less observed direction)
// turned by full turns to lie within half a turn of reference.
double surveyTacheCorrectionNear(double correction, double reference);

struct TacheOrientProposal {
    // Radians, in [0, 2π); 0 without an entry to use.
    double correction = 0.0;
    // One line per entry for the dialog's list.
    std::vector<std::string> lines;
};

// The correction the enabled entries propose. Each entry's point is looked up
// once (asked for when missing); an entry whose point is not obtained is
// disabled.
TacheOrientProposal surveyTacheProposeOrientation(TacheOrientSet& set);
