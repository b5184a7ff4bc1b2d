/*
 * Six commands share one sequence and differ in the listing type they pass. Nothing is printed
 * unless the listing can begin and the constants dialog returns nonzero; setup and heading then
 * come before the dialog, whose lines follow beneath them.
 */
#include "survey/entry/survey_output.h"
#include "survey/points/list_dialog_runners.h"
#include "survey/points/list_report.h"
#include "survey/points/listing_frame.h"
#include "survey/points/point_listings.h"

namespace {

void ListManually(int type) {
    if (!surveyBeginListing(type) || surveyListConstants() == 0)
        return;
    surveyOutputSetup();
    surveyListHeading();
    surveyManualListDialog();
    surveyOutputNewLine();
}

}  // namespace

void surveyListYX() {
    ListManually(kListYX);
}

void surveyListYXZ() {
    ListManually(kListYXZ);
}

void surveyListYXC() {
    ListManually(kListYXC);
}

void surveyListYXZC() {
    ListManually(kListYXZC);
}

void surveyListYXPC() {
    ListManually(kListYXPC);
}

void surveyListYXZPC() {
    ListManually(kListYXZPC);
}
