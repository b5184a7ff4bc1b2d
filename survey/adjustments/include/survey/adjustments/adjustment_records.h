#pragma once
// What the reductions and adjustments hand their dialogs and take back.

// One leg of a height traverse. Entry 0 of a table holds only the starting
// station; entries 1 on the points in traverse order, each with its height
// difference from the point before.
struct TraverseHeightEntry {
    double difference = 0.0;
    // At most 16 characters, blanks trimmed.
    char name[17] = {};
};

// An observation of a least-squares adjustment: from one station to another,
// radians for an angle or direction, metres for a distance.
struct AdjustObservation {
    char from[17] = {};
    char to[17] = {};
    double value = 0.0;
};

// The misclosure of the observation of the same index, observed less
// computed, radians or metres as the observation is; the inspection dialog
// shows it as the observation's residual.
struct AdjustMisclosure {
    double residual = 0.0;
    // Non-zero for an angular observation.
    int angular = 0;
};
