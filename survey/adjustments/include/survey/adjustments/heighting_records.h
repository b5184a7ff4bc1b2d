#pragma once
// What the heighting commands and their dialogs hand each other.

#include <functional>

// Mean heighting's observations a command takes at most.
inline constexpr int kHeightingMostObservations = 100;

// A known station of mean heighting: its point, the height difference
// measured from the base station to it and its plan distance from the base.
struct MeanHeightObservation {
    unsigned ref = 0;
    double difference = 0;
    double distance = 0;
};

// A mean heighting accepted: the base station's point and how many of the
// caller's observations were filled.
struct MeanHeightInput {
    unsigned base = 0;
    int count = 0;
};

// What a heighting dialog's "Process" runs, on the values just taken into
// heightingCommandSettings(); true when the dialog should go back to its
// first station for the next observation.
using HeightingProcess = std::function<bool()>;
