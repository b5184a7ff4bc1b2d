/*
 * Copies the project's settings into the caller's record, replacing only the datum.
 */
#include "platform/proj/projection.h"
#include "project_constants.h"

void projSetupLOConstants(unsigned short datumNumber, LOLATCONST* c) {
    if (!c)
        return;
    *c = tvproj::Constants(nullptr);
    c->datum = datumNumber;
}
