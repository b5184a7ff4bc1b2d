/*
 * Holds one shared set of routines, built on first use so that load-time registration finds it
 * ready.
 */
#include "templates/template_test_routines.h"

namespace {

TemplateTestRoutines& Routines() {
    static TemplateTestRoutines routines;
    return routines;
}

}  // namespace

void roadSetTemplateTestRoutines(const TemplateTestRoutines& routines) {
    Routines() = routines;
}

const TemplateTestRoutines& roadTemplateTestRoutines() {
    return Routines();
}
