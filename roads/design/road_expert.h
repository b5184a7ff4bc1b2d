#pragma once
// The road design expert: the eight design steps run alone from the menu or
// in order, the steps still to do and those that show their input dialogs
// taken from the project, and the sequence resumed after an editor window it
// opened closes.

class RoadExpert {
public:
    // mode 1: step alone, as a menu command runs it; a missing prerequisite
    // switches to the sequence up to the step. mode 0: the sequence from
    // start up to step (the Road Expert dialog first when showDialog is set,
    // which may change the end; Cancel runs nothing). The step the run
    // stopped at.
    static int Run(int mode, int step, int showDialog, int start);
    // Step k of the run in force: k when done or not chosen, 99 when the run
    // stops (an editor window opened, the step failed or was cancelled), or,
    // in mode 1 with a prerequisite missing, k + 1 with the mode switched to
    // the sequence.
    static int Step(int k);
};

// What the expert keeps between runs, in memory only.
struct RoadExpertState {
    int lastStep = 0;   // the end of the last run, less one
    int extracted = 0;  // the last ground-section extraction's result
};
RoadExpertState& roadExpertState();
