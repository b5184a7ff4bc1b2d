#pragma once
// What every horizontal alignment command does first: the CAD window's
// function ended, a terrain open, and the current alignment in the form the
// command works on; the code of the operation under way.

#include <functional>

#include "horizontal/hor_alignment.h"

// Kept in horState().operation while the operation runs.
enum HorOperation : int {
    kHorEditAlignment = 0,
    kHorGraphicalDeleteOrEdit = 1,
    kHorGraphicalInsert = 2,
    kHorCoordinate = 3,
    kHorJoinData = 4,
    kHorPlacingData = 5,
    kHorOffsetCoords = 6,
    kHorFitCurve = 7,
    kHorReview = 8,
    kHorCoordToSurvey = 9,
    kHorCoordFromSurvey = 10,
    kHorTangentData = 11,
    kHorGraphicalMove = 12,
    kHorChainageStart = 14,
    kHorChainageStartChosen = 15,
    kHorTrack = 16,
};

enum class HorCommandForm {
    // Edited in its spreadsheet: an alignment without one is replaced.
    Graphical,
    // Without a spreadsheet, made for the query alone when there is none.
    Query,
    // Any current alignment, else one made without a spreadsheet.
    Direct,
};

// The CAD window's function ended and its abort flag cleared; 0 when no
// terrain database is open and the command does nothing.
int roadHorizontalCommandOpens();
// The current alignment as the form needs it; null when the command stops
// (another road function still runs). A step of the design sequence leaves
// the sequence's wizard flag as it stands.
CHorAlignment* roadHorizontalCommandAlignment(HorCommandForm form, bool designStep = false);

// A query that made its own alignment (horState().temporary) takes it away
// at its end.
void roadDropTemporaryAlignment();

// After another road function wrote [HorizontalAlignment]: under the PI
// method the element rows derived again from the PIs stored, as a load of
// the alignment derives them, so that what reads [HorizontalElements] meets
// the alignment written. An alignment edited in its spreadsheet, and the
// element method, whose elements are the alignment, keep theirs.
void roadHorizontalElementsFollowStoredPIs();

// A direct command's run: the current alignment in the direct form, the
// road busy while the operation runs with its code in horState(), the
// stored alignment read first when it is not yet (a design step shows the
// road prompt before). The operation's result; 0 when the command stopped
// before it.
int roadHorizontalDirectCommand(int operation, bool designStep, const std::function<int(CHorAlignment&)>& run);

// The design sequence's step that opens the alignment for editing in its
// spreadsheet; nothing when run is 0.
void roadHorizontalEditStep(int run);
