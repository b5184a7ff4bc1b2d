// The design file's horizontal elements read into a list of HorElement.

#include "horizontal/element_list.h"

#include "core/survey_functions.h"
#include "core/ui_list.h"
#include "horizontal/design_rows.h"
#include "horizontal/road_elements.h"
#include "shell/design_section.h"

int roadReadElementList(INI_LIST* design, int maxRows, UI_LIST& elements) {
    // Emptying comes before the section is looked for, so a design without it leaves an empty list
    // and not the previous road's elements.
    elements.Destroy();
    return roadReadDesignSection(design, kElementSection, maxRows, [&elements](int, const char* text) {
        const HorElementRow row = roadParseElementLine(text);
        auto* element = new HorElement;
        // A missing type becomes a blank, which the plan code matches to no kind of element and so
        // neither draws nor locates.
        element->type = row.type ? row.type : ' ';
        element->startChainage = row.chainage;
        element->radius = row.radius;
        element->y = row.y;
        element->x = row.x;
        element->bearing = coreDmsRad(row.bearing);
        element->number = row.number;
        elements.Add(static_cast<UI_ELEMENT*>(nullptr), element);
    });
}
