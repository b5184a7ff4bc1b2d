// The editing, review and survey exchange commands of the alignment.

#include "horizontal/alignment_commands.h"
#include "horizontal/curve_criteria.h"
#include "roads/road_alignment_review.h"
#include "shell/module_values.h"

// The criteria are read afresh on each run, before either listing starts. The mode is looked up
// inside the callback, so it is the one in force when the alignment is listed.
void roadHorizontalReviewAlignment() {
    roadHorizontalDirectCommand(kHorReview, false, [](CHorAlignment& alignment) {
        ReadHorDesignCriteria();
        if (roadModules().horizontal.elementMode)
            alignment.ListElements();
        else
            alignment.ListAlignment();
        return 1;
    });
}

// The callback returns 1 whatever CoordToSurvey did.
void roadHorizontalCoordToSurvey() {
    roadHorizontalDirectCommand(kHorCoordToSurvey, false, [](CHorAlignment& alignment) {
        alignment.CoordToSurvey();
        return 1;
    });
}

void roadHorizontalCoordFromSurvey() {
    roadHorizontalDirectCommand(kHorCoordFromSurvey, false, [](CHorAlignment& alignment) {
        alignment.CoordFromSurvey();
        return 1;
    });
}
