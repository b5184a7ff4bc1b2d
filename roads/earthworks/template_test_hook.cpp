// The template view's test applies templates as the area and volume run does.

#include "earthworks/template_application.h"
#include "templates/template_test_routines.h"

namespace {

int CalcPricks(XAREA* area, TEMPLATE* tpl, XSECTION* ground, XSECTION* design, PNT_2D_record& ends) {
    return roadCalcPricks(area, tpl, ground, design, ends);
}

[[maybe_unused]] const bool kTestRoutinesSet =
    (roadSetTemplateTestRoutines(TemplateTestRoutines{&CalcPricks, &roadAddCompulsory}), true);

}  // namespace
