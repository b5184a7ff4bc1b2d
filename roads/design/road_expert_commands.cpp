// The expert's menu commands and the calls other parts of the program make
// of it: every design step from the menu runs through the expert, so a
// missing prerequisite opens the sequence up to that step.

#include "database/road/road_state.h"
#include "design/road_expert.h"
#include "horizontal/alignment_commands.h"
#include "roads/road_edges.h"
#include "roads/road_expert.h"

namespace {

// As every road command, a step from the menu first ends the CAD window's
// function and does nothing without a terrain: no road to test what it
// holds, no Road Expert over nothing.
void Alone(int step) {
    if (roadHorizontalCommandOpens())
        RoadExpert::Run(1, step, 1, 0);
}

}  // namespace

void roadHorizontalEditAlignment() {
    Alone(0);
}

void roadHorizontalCoordinate() {
    Alone(1);
}

void roadVerticalEditAlignment() {
    Alone(3);
}

void roadVerticalGenerateLevels() {
    Alone(4);
}

void roadEdgeEditSuper() {
    Alone(5);
}

void roadSlaveSuper() {
    Alone(5);
    roadEdgeSlaveSuper(0);
}

void roadEdgeGenerateLevels() {
    Alone(6);
}

void roadAreaVolApplyTemplate() {
    Alone(7);
}

int roadCrossSectionExtract() {
    roadExpertState().extracted = 0;
    Alone(2);
    return roadExpertState().extracted;
}

void RoadAutomaticDesign() {
    if (roadHorizontalCommandOpens() && dbfRoadChangeOrExit())
        RoadExpert::Run(0, 10, 1, 0);
}

void RerunRoadExpert(int mode, int /*ignored*/, int showDialog, int start) {
    RoadExpert::Run(mode, roadExpertState().lastStep + 1, showDialog, start);
}
